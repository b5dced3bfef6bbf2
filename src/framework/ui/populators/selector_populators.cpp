// The selector populators that show a state at once and report nothing. Only content names them.

#include "base/reflection.h"
#include "base/text.h"
#include "engine/animation/particle_system.h"
#include "engine/text/label.h"
#include "engine/text/rich_label.h"
#include "engine/ui/image.h"
#include "framework/ui/binding/nodes/image_nodes.h"
#include "framework/ui/populators/image_target.h"
#include "framework/ui/populators/label_text.h"
#include "framework/ui/populators/ui_prefab_controller.h"
#include "framework/ui/populators/ui_selector_populator_enable.h"
#include "framework/ui/widgets/scroll_view_selector.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiSelectorPopulatorEnable);

void UiSelectorPopulatorEnable::Describe(Reflect<UiSelectorPopulatorEnable>& type) {
    DescribeStates(type, "enableList");
    type.Field("invert", &UiSelectorPopulatorEnable::invert);
}

void UiSelectorPopulatorEnable::Refresh() {
    if (!TakeChange()) return;
    const std::vector<std::string> names = Split(*previousState, ",");
    OrderedSet<Ref<GameObject>> on;
    for (const EnableEntry& entry : stateList) {
        if (!std::ranges::count(names, entry.state)) continue;
        for (const Ref<GameObject>& object : entry.enableList) on.Add(object);
    }
    for (const Ref<GameObject>& object : on) object->SetActive(!invert);
    for (const EnableEntry& entry : stateList) {
        for (const Ref<GameObject>& object : entry.enableList) {
            if (!on.Contains(object)) object->SetActive(invert);
        }
    }
}

void UiSelectorPopulatorEnable::Dereference(const OrderedSet<Ref<GameObject>>& objectSet,
                                            const OrderedSet<Ref<Engine::Component>>&) {
    for (EnableEntry& entry : stateList) {
        OrderedSet<Ref<GameObject>> kept;
        for (const Ref<GameObject>& object : entry.enableList) {
            if (!objectSet.Contains(object)) kept.Add(object);
        }
        if (kept.size() != entry.enableList.size()) entry.enableList = kept.ToList();
    }
}

void UiSelectorPopulatorEnable::ReplaceAllInstancesOfGameObjectWith(const Ref<GameObject>& replaceObject,
                                                                    const Ref<GameObject>& withObject) {
    for (EnableEntry& entry : stateList) std::ranges::replace(entry.enableList, replaceObject, withObject);
}

void EnableEntry::Describe(Reflect<EnableEntry>& type) { type.Field("enableList", &EnableEntry::enableList); }

namespace {

/// A state without an entry shows the image as it was authored.
template <class TState>
class UiImageSelectorPopulatorOf : public UiSelectorPopulatorOf<TState>, public ImageTarget {
public:
    void OnAfterLoad() override { DefaultToImageOn(this->GetGameObject()); }

protected:
    bool Setup() override { return HasImage() && UiSelectorPopulatorOf<TState>::Setup(); }
    void Initialise() override {
        defaultSprite = ImageSprite();
        defaultColour = ImageColor();
    }

    Shared<Engine::Sprite> defaultSprite;
    Colour defaultColour;
};

struct ImageState : SelectorState {
    static void Describe(Reflect<ImageState>& type) { type.Field("imageData", &ImageState::imageData); }
    Shared<UiDataStorageNodeImage> imageData;
};

class UiSelectorPopulatorImage : public UiImageSelectorPopulatorOf<ImageState> {
public:
    static void Describe(Reflect<UiSelectorPopulatorImage>& type) { DescribeStates(type, "imageData"); }

    void Refresh() override {
        const ImageState* entry = CurrentEntry();
        const UiDataStorageNodeImage* node = entry ? entry->imageData.Get() : nullptr;
        SetImageSprite(node ? node->sprite.ValueOr(defaultSprite) : defaultSprite);
        ImageGraphic().SetColour(node ? node->colour.ValueOr(defaultColour) : defaultColour);
    }
};

struct ColourState : SelectorState {
    static void Describe(Reflect<ColourState>& type) { type.Field("colourData", &ColourState::colourData); }
    DataValue<Colour> colourData;
};

class UiSelectorPopulatorImageColour : public UiImageSelectorPopulatorOf<ColourState> {
public:
    static void Describe(Reflect<UiSelectorPopulatorImageColour>& type) { DescribeStates(type, "colourData"); }

    // Of the two images, this kind prefers the toolkit's.
    void OnAfterLoad() override {
        UiImageSelectorPopulatorOf::OnAfterLoad();
        if (image) zelvoranImage = nullptr;
    }
    void Refresh() override {
        const ColourState* entry = CurrentEntry();
        ImageGraphic().SetColour(entry ? entry->colourData.ValueOr(defaultColour) : defaultColour);
    }
};

struct PrefabState : SelectorState {
    static void Describe(Reflect<PrefabState>& type) {
        type.Field("prefabData", &PrefabState::prefabData);
        type.Field("progress", &PrefabState::progress);
    }
    Shared<UiDataStorageNodePrefab> prefabData;
    UiPrefabController::Progress progress;
};

/// States that name the same template share one copy of it.
class UiSelectorPopulatorPrefab : public UiSelectorPopulatorOf<PrefabState> {
public:
    static void Describe(Reflect<UiSelectorPopulatorPrefab>& type) { DescribeStates(type, "prefabData"); }

    void Refresh() override {
        const PrefabState* entry = CurrentEntry();
        const Shared<GameObject> wanted =
            entry && entry->prefabData ? entry->prefabData->prefab.ValueOr(nullptr) : nullptr;
        if (wanted.Get() != prefabReference.Get()) {
            prefabReference = wanted;
            if (prefabInstance) prefabController.ShutdownInstance(*shownData);
            Engine::Destroy(std::exchange(prefabInstance, nullptr));
            if (wanted) Spawn(*entry);
        }
        prefabController.Refresh();
    }

private:
    void Spawn(const PrefabState& entry) {
        shownData = entry.prefabData;
        const Ref<Engine::RectTransform> own = GetComponent<Engine::RectTransform>();
        RectTransformChild parent = shownData->parent.ValueOr({own});
        // A child name with no root is looked for under this object, as the prefab populator does.
        if (!parent.RootRectTransform) parent.RootRectTransform = own;
        prefabInstance = Engine::Instantiate(*prefabReference, {.parent = parent.GetRectTransform()->GetGameObject()});
        prefabController.SetupInstance(shownData, *prefabInstance, entry.progress);
    }

    Shared<GameObject> prefabReference;
    Ref<GameObject> prefabInstance;
    /// The node that was told of the copy, and so must be told when it goes.
    Shared<UiDataStorageNodePrefab> shownData;
    UiPrefabController prefabController;
};

/// Scrolls to the locator named like the state, each time that the state is set.
class UiSelectorPopulatorScrollView : public UiSelectorPopulator {
public:
    static void Describe(Reflect<UiSelectorPopulatorScrollView>& type) {
        type.Field("scrollViewSelector", &UiSelectorPopulatorScrollView::scrollViewSelector);
    }

    void OnAfterLoad() override { DefaultToOwn(scrollViewSelector); }
    void Refresh() override {
        if (TakeChange() && !scrollViewSelector->Select(*previousState)) previousState.reset();
    }

private:
    bool Setup() override { return scrollViewSelector && UiSelectorPopulator::Setup(); }
    void Initialise() override {
        listened = data;
        listened->stateSetAction.Add(this, [this] { previousState.reset(); });
    }
    void Shutdown() override { listened->stateSetAction.RemoveAll(this); }

    Ref<ScrollViewSelector> scrollViewSelector;
    /// The node heard since set-up, whatever is registered later.
    Shared<UiDataStorageNodeSelector> listened;
};

struct ParticleState : SelectorState {
    static void Describe(Reflect<ParticleState>& type) {
        type.Field("activateParticleSystemList", &ParticleState::activateParticleSystemList);
    }
    std::vector<Ref<Engine::ParticleSystem>> activateParticleSystemList;
};

class UiParticleSelectorActivatePopulator : public UiSelectorPopulatorOf<ParticleState> {
public:
    static void Describe(Reflect<UiParticleSelectorActivatePopulator>& type) {
        DescribeStates(type, "activateParticleSystemList");
    }

    void Refresh() override {
        if (!TakeChange()) return;
        const ParticleState* current = CurrentEntry();
        const auto on = current ? current->activateParticleSystemList : std::vector<Ref<Engine::ParticleSystem>>();
        for (const auto& system : on) system->Play();
        for (const ParticleState& entry : stateList) {
            for (const auto& system : entry.activateParticleSystemList) {
                if (!std::ranges::count(on, system)) system->Stop();
            }
        }
    }
};

template <class TNode>
struct TextState : SelectorState {
    static void Describe(Reflect<TextState>& type) { type.Field("textData", &TextState::textData).Required(); }
    Shared<TNode> textData;
};

/// Shows each state's own text node on one label; a state without an entry shows the label as it was authored.
template <class TNode, class TLabel>
class UiSelectorPopulatorTextCommon : public UiSelectorPopulatorOf<TextState<TNode>> {
public:
    static void Describe(Reflect<UiSelectorPopulatorTextCommon>& type) {
        UiSelectorPopulatorTextCommon::DescribeStates(type, "textData");
        type.Field("text", &UiSelectorPopulatorTextCommon::text);
        if (isRich) type.Field("mode", &UiSelectorPopulatorTextCommon::mode);
    }

    void OnAfterLoad() override { this->DefaultToOwn(text); }

    /// A cloned selector lists the clones of the states' nodes, which take their places.
    void Register(const Shared<UiDataStorageNode>& node) override {
        UiSelectorPopulator::Register(node);
        if (!this->data) return;
        for (TextState<TNode>& entry : this->stateList) {
            for (const Ref<UiDataStorageNode>& reference : this->data->referenceList) {
                const Ref<TNode> clone = reference.template As<TNode>();
                if (clone && entry.textData && clone->Matches(*entry.textData)) entry.textData = clone;
            }
        }
    }

    void Refresh() override {
        const TextState<TNode>* entry = this->CurrentEntry();
        text->SetColour(entry ? entry->textData->colour.ValueOr(defaultColour) : defaultColour);
        const std::string shown = ModeFormat(mode, entry ? LabelText(*entry->textData, defaultText) : defaultText);
        if (shown != text->Text()) text->SetText(shown);
        if (isRich) text->SetFont(entry ? entry->textData->proFont.ValueOr(defaultFont) : defaultFont);
    }

private:
    /// Only a rich-text label takes a case and a font.
    static constexpr bool isRich = std::is_same_v<TLabel, Engine::RichLabel>;

    bool Setup() override { return text && UiSelectorPopulator::Setup(); }
    void Initialise() override {
        defaultText = text->Text();
        defaultColour = text->GetColour();
        defaultFont = text->GetFont();
    }

    Ref<TLabel> text;
    TextCase mode = TextCase::AsIs;
    std::string defaultText;
    Colour defaultColour;
    Shared<Engine::Font> defaultFont;
};

class UiSelectorPopulatorText : public UiSelectorPopulatorTextCommon<UiDataStorageNodeText, Engine::Label> {};
class UiSelectorPopulatorRawText : public UiSelectorPopulatorTextCommon<UiDataStorageNodeRawText, Engine::Label> {};
class UiSelectorPopulatorGlyphra : public UiSelectorPopulatorTextCommon<UiDataStorageNodeText, Engine::RichLabel> {};
class UiSelectorPopulatorRawGlyphra
    : public UiSelectorPopulatorTextCommon<UiDataStorageNodeRawText, Engine::RichLabel> {};

REGISTER_TYPE(UiSelectorPopulatorImage);
REGISTER_TYPE(UiSelectorPopulatorImageColour);
REGISTER_TYPE(UiSelectorPopulatorPrefab);
REGISTER_TYPE(UiSelectorPopulatorScrollView);
REGISTER_TYPE(UiParticleSelectorActivatePopulator);
REGISTER_TYPE(UiSelectorPopulatorText);
REGISTER_TYPE(UiSelectorPopulatorRawText);
REGISTER_TYPE(UiSelectorPopulatorGlyphra);
REGISTER_TYPE(UiSelectorPopulatorRawGlyphra);

}
}
