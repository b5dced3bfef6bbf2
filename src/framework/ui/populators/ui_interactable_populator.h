#pragma once

#include "engine/ui/pointer_event.h"
#include "framework/ui/binding/nodes/button_nodes.h"
#include "framework/ui/populators/ui_populator.h"

namespace Engine {
class Button;
class Graphic;
class Image;
class Material;
}

namespace Zelvoran::Ui {

class ZelvoranGlyphra;
class ZelvoranImage;

/// A populator that also answers its node once in every late update.
class UiFeedbackPopulator : public UiPopulator {
public:
    void OnEnable() override;
    UpdateState OnLateUpdate() override;

protected:
    virtual void Feedback() = 0;
    void RegisterForUpdate() override;
    void UnregisterForUpdate() override;
};

enum class ImageChangeFlags { None = 0, Colour = 1, Material = 2 };
DESCRIBE_FLAGS(ImageChangeFlags, None, Colour, Material)
FLAG_OPERATORS(ImageChangeFlags)

/// The node's looks for one graphic, with what it showed at the set-up as their fallback. A pressable populator holds
/// those of its button's own image.
struct InteractableLooks {
    ElementValue<Colour> colourValue;
    ElementValue<Shared<Engine::Material>> materialValue;
    ElementValue<Colour> disabledColourValue;
    ElementValue<Shared<Engine::Material>> disabledMaterialValue;
};

/// The base of everything pressable. It enables the button by its node, and can give it and other graphics the node's
/// enabled or disabled look.
class UiInteractablePopulator : public UiFeedbackPopulator,
                                public Engine::IPointerClickHandler,
                                protected InteractableLooks {
public:
    static void Describe(Reflect<UiInteractablePopulator>& type);

    using Looks = InteractableLooks;
    struct ImageReference : Looks {
        static void Describe(Reflect<ImageReference>& type);
        Ref<Engine::Image> image;
    };
    struct ZelvoranImageReference : Looks {
        static void Describe(Reflect<ZelvoranImageReference>& type);
        Ref<ZelvoranImage> image;
    };
    struct TextReference : Looks {
        static void Describe(Reflect<TextReference>& type);
        Ref<ZelvoranGlyphra> text;
    };

    /// The node, as the kind of node that every pressable one is.
    virtual Shared<UiDataStorageNodeInteractable> InteractableData() const = 0;
    const Ref<Engine::Button>& ButtonComponent() const { return button; }
    void SetButtonComponent(const Ref<Engine::Button>& value) { button = value; }

    void Refresh() override;
    void OnPointerClick(const Engine::PointerEvent& event) override { pointerData = event; }
    void OnAfterLoad() override;
    void OnDisable() override;

protected:
    /// False without a button or node. Otherwise records the authored looks, which stand in for what the node lacks;
    /// the kind's own `Initialise` runs after it.
    bool SetupInteractable();
    /// The frame's click, if there was one and the button takes it.
    std::optional<Engine::PointerEvent> TakeClick();

    Ref<Engine::Button> button;
    /// Of the frame's last pointer event.
    std::optional<Engine::PointerEvent> pointerData;

private:
    void Prepare(Looks& looks, UiDataStorageNodeInteractable& node, Engine::Graphic& graphic, bool isLabel) const;
    void Show(const Looks& looks, Engine::Graphic& graphic, bool on) const;
    void ShowLabel(const Looks& looks, ZelvoranGlyphra& label, bool on) const;

    std::vector<ZelvoranImageReference> zelvoranImageChangeList;
    std::vector<ImageReference> imageChangeList;
    std::vector<TextReference> textChangeList;
    bool allowImageChanges = false;
    ImageChangeFlags imageChangeFlags = ImageChangeFlags::None;

    ElementValue<bool> interactableValue;
};

/// An interactable populator of one kind of node.
template <class TNode>
class UiInteractablePopulatorOf : public UiPopulatorOf<TNode, UiInteractablePopulator> {
public:
    Shared<UiDataStorageNodeInteractable> InteractableData() const override { return this->data; }

protected:
    bool Setup() override {
        return this->SetupInteractable() && UiPopulatorOf<TNode, UiInteractablePopulator>::Setup();
    }
    void Feedback() override {
        if (const auto click = this->TakeClick()) this->data->OnPressed(&*click);
    }
};

}
