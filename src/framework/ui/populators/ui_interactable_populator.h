#pragma once

#include "engine/ui/pointer_event.h"
#include "framework/ui/binding/nodes/button_nodes.h"
#include "framework/ui/populators/ui_populator.h"

namespace Engine {
class Button;
class Graphic;
}

namespace Zelvoran::Ui {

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
DESCRIBE_ENUM(ImageChangeFlags, None, Colour, Material)
FLAG_OPERATORS(ImageChangeFlags)

/// The base of everything pressable. It enables the button by its node, and can give it and other graphics the node's
/// enabled or disabled look.
class UiInteractablePopulator : public UiFeedbackPopulator, public Engine::IPointerClickHandler {
public:
    static void Describe(Reflect<UiInteractablePopulator>& type);

    const Ref<Engine::Button>& ButtonComponent() const { return button; }
    void SetButtonComponent(const Ref<Engine::Button>& value) { button = value; }

    void Refresh() override;
    void OnPointerClick(const Engine::PointerEvent& event) override { pointerData = event; }
    void OnAfterLoad() override;
    void OnDisable() override;

protected:
    /// False without a button or node. Otherwise records the authored looks, which stand in for what the node lacks.
    bool SetupInteractable();
    /// The frame's click, if there was one and the button takes it.
    std::optional<Engine::PointerEvent> TakeClick();

    Ref<Engine::Button> button;
    /// Of the frame's last pointer event.
    std::optional<Engine::PointerEvent> pointerData;

private:
    struct Look {
        Ref<Engine::Graphic> graphic;
        Colour colour;
        Shared<Engine::Material> material;
    };

    void Show(const Look& look, bool on) const;

    std::vector<Ref<Engine::Graphic>> imageChangeList;
    std::vector<Ref<Engine::Graphic>> zelvoranImageChangeList;
    std::vector<Ref<Engine::Graphic>> textChangeList;
    bool allowImageChanges = false;
    ImageChangeFlags imageChangeFlags = ImageChangeFlags::None;

    Shared<UiDataStorageNodeInteractable> interactableData;
    ElementValue<bool> interactableValue;
    std::vector<Look> authoredLooks;
};

/// An interactable populator of one kind of node.
template <class TNode>
class UiInteractablePopulatorOf : public UiPopulatorOf<TNode, UiInteractablePopulator> {
protected:
    bool Setup() override {
        return this->SetupInteractable() && UiPopulatorOf<TNode, UiInteractablePopulator>::Setup();
    }
    void Feedback() override {
        if (const auto click = this->TakeClick()) this->data->OnPressed(&*click);
    }
};

}
