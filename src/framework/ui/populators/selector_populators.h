// The selector populators that show a state at once and report nothing.

#pragma once

#include "engine/animation/particle_system.h"
#include "engine/text/label.h"
#include "engine/text/rich_label.h"
#include "framework/ui/binding/nodes/image_nodes.h"
#include "framework/ui/populators/image_target.h"
#include "framework/ui/populators/label_text.h"
#include "framework/ui/populators/ui_prefab_controller.h"
#include "framework/ui/populators/ui_selector_populator_enable.h"
#include "framework/ui/widgets/scroll_view_selector.h"

namespace Zelvoran::Ui {

/// A state without an entry shows the image as it was authored.
template <class TState>
class UiImageSelectorPopulatorOf : public UiSelectorPopulatorOf<TState>, public ImageTarget {
public:
    using State = TState;

    void OnAfterLoad() override { DefaultToImageOn(this->GetGameObject()); }

protected:
    bool Setup() override { return HasImage() && UiSelectorPopulatorOf<TState>::Setup(); }
    void Initialise() override {
        defaultSprite = ImageSprite();
        defaultColour = ImageColor();
    }
    /// The first entry named like the whole state, when it has its node.
    const TState* ValidEntry() {
        const TState* entry = this->CurrentEntry();
        return entry && entry->Valid() ? entry : nullptr;
    }

    Shared<Engine::Sprite> defaultSprite;
    Colour defaultColour;
};

struct ImageState : SelectorState {
    static void Describe(Reflect<ImageState>& type) { type.Field("imageData", &ImageState::imageData); }
    bool Valid() const { return static_cast<bool>(imageData); }

    Shared<UiDataStorageNodeImage> imageData;
    UiPopulator::SpriteValue spriteValue;
    UiPopulator::ColourValue colourValue;
};

class UiSelectorPopulatorImage : public UiImageSelectorPopulatorOf<ImageState> {
public:
    static void Describe(Reflect<UiSelectorPopulatorImage>& type) { DescribeStates(type, "imageData"); }

    void Refresh() override;

private:
    void Initialise() override;
};

struct ColourState : SelectorState {
    static void Describe(Reflect<ColourState>& type) { type.Field("colourData", &ColourState::colourData); }
    /// The colour is a value of the entry itself, so it is always there.
    bool Valid() const { return true; }

    UiDataStorageNode::ColourValue colourData;
    UiPopulator::ColourValue colourValue;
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
        const State* entry = ValidEntry();
        ImageGraphic().SetColour(entry ? entry->colourValue.Value() : defaultColour);
    }

private:
    void Initialise() override {
        UiImageSelectorPopulatorOf::Initialise();
        for (State& state : stateList) state.colourValue = {state.colourData, defaultColour};
    }
};

struct PrefabState : SelectorState {
    static void Describe(Reflect<PrefabState>& type) {
        type.Field("prefabData", &PrefabState::prefabData);
        type.Field("progress", &PrefabState::progress);
    }
    bool Valid() const { return static_cast<bool>(prefabData); }

    UiPopulator::PrefabValue prefab;
    UiPopulator::RectTransformChildValue parent;
    Shared<UiDataStorageNodePrefab> prefabData;
    UiPrefabController::Progress progress;
};

/// States that name the same template share one copy of it.
class UiSelectorPopulatorPrefab : public UiSelectorPopulatorOf<PrefabState> {
public:
    using State = PrefabState;

    static void Describe(Reflect<UiSelectorPopulatorPrefab>& type) { DescribeStates(type, "prefabData"); }

    void Refresh() override;

private:
    void Initialise() override;
    void Spawn(const State& entry);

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
    using State = ParticleState;

    static void Describe(Reflect<UiParticleSelectorActivatePopulator>& type) {
        DescribeStates(type, "activateParticleSystemList");
    }

    void Refresh() override;
};

/// An entry of a per-state text: the state's own text node, and its colour with the label's as the default.
template <class TNodeText>
struct TextState : SelectorState {
    static void Describe(Reflect<TextState>& type) { type.Field("textData", &TextState::textData).Required(); }
    template <class TSelector>
    void Initialise(const TSelector& selectorText) {
        colourValue = {textData->colour, selectorText.defaultColour};
    }

    Shared<TNodeText> textData;
    UiPopulator::ColourValue colourValue;
};

/// What a rich-text label adds: the state's font.
template <class TNodeText>
struct GlyphraTextState : TextState<TNodeText> {
    Shared<Engine::Font> FontValue() const { return fontValue.Value(); }
    template <class TSelector>
    void Initialise(const TSelector& selectorText) {
        TextState<TNodeText>::Initialise(selectorText);
        fontValue = {this->textData->proFont, selectorText.DefaultFont()};
    }

    UiPopulator::GlyphraFontValue fontValue;
};

/// The entry of one kind, with the element value on its node's text.
template <class TBase, class TElementValue>
struct ConcreteTextState : TBase {
    std::string TextValue() const { return TextOf(text); }
    template <class TSelector>
    void Initialise(const TSelector& selectorText) {
        TBase::Initialise(selectorText);
        text = {this->textData->text, selectorText.DefaultText()};
    }

    TElementValue text;
};

/// Shows each state's own text node on one label; a state without an entry shows the label as it was authored. The
/// kind's entries are a parameter, as a list of them is no list of their common record.
template <class TNodeText, class TFont, class TState>
class UiSelectorPopulatorTextCommon : public UiSelectorPopulatorOf<TState> {
public:
    using State = TextState<TNodeText>;

    const std::string& DefaultText() const { return defaultText; }
    const TFont& DefaultFont() const { return defaultFont; }

    /// A cloned selector lists the clones of the states' nodes, which take their places.
    void Register(const Shared<UiDataStorageNode>& node) override {
        UiSelectorPopulator::Register(node);
        if (!this->data) return;
        for (TState& entry : this->stateList) {
            if (!entry.textData) continue;
            for (const Ref<UiDataStorageNode>& reference : this->data->referenceList) {
                const Ref<TNodeText> clone = reference.template As<TNodeText>();
                if (clone && clone->Matches(*entry.textData)) entry.textData = clone;
            }
        }
    }

    void Refresh() override { Refresh(this->CurrentEntry()); }

protected:
    virtual void Refresh(const TState* textState) = 0;
    /// Takes the defaults from the label as authored.
    virtual void TakeDefaults() = 0;

    void Initialise() override {
        TakeDefaults();
        for (TState& state : this->stateList) state.Initialise(*this);
    }

    std::string defaultText;
    Colour defaultColour;
    TFont defaultFont{};

    friend State;
};

/// On a plain label, which takes no case and no font.
template <class TNodeText, class TElementValue>
class UiVantorSelectorPopulatorTextCommon
    : public UiSelectorPopulatorTextCommon<TNodeText, Shared<Engine::Font>,
                                           ConcreteTextState<TextState<TNodeText>, TElementValue>> {
public:
    using ConcreteState = ConcreteTextState<TextState<TNodeText>, TElementValue>;

    static void Describe(Reflect<UiVantorSelectorPopulatorTextCommon>& type) {
        UiVantorSelectorPopulatorTextCommon::DescribeStates(type, "textData");
        type.Field("text", &UiVantorSelectorPopulatorTextCommon::text);
    }

    void OnAfterLoad() override { this->DefaultToOwn(text); }

protected:
    bool Setup() override { return text && UiSelectorPopulatorOf<ConcreteState>::Setup(); }
    void TakeDefaults() override {
        this->defaultText = text->Text();
        this->defaultColour = text->GetColour();
    }
    void Refresh(const ConcreteState* textState) override {
        text->SetColour(textState ? textState->colourValue.Value() : this->defaultColour);
        // The setter of a label that fits its text is costly even for an equal one.
        const std::string shown = textState ? textState->textData->Format(textState->TextValue()) : this->defaultText;
        if (shown != text->Text()) text->SetText(shown);
    }

    Ref<Engine::Label> text;
};

/// On a rich-text label, in a case of its own and with each state's font.
template <class TNodeText, class TElementValue>
class UiSelectorPopulatorGlyphraCommon
    : public UiSelectorPopulatorTextCommon<TNodeText, Shared<Engine::Font>,
                                           ConcreteTextState<GlyphraTextState<TNodeText>, TElementValue>> {
public:
    using DisplayMode = TextCase;
    using CommonState = GlyphraTextState<TNodeText>;
    using ConcreteState = ConcreteTextState<CommonState, TElementValue>;

    static void Describe(Reflect<UiSelectorPopulatorGlyphraCommon>& type) {
        UiSelectorPopulatorGlyphraCommon::DescribeStates(type, "textData");
        type.Field("mode", &UiSelectorPopulatorGlyphraCommon::mode);
        type.Field("text", &UiSelectorPopulatorGlyphraCommon::text);
    }

    void OnAfterLoad() override { this->DefaultToOwn(text); }

protected:
    std::string ModeFormat(const std::string& shown) const { return Ui::ModeFormat(mode, shown); }

    bool Setup() override { return text && UiSelectorPopulatorOf<ConcreteState>::Setup(); }
    void TakeDefaults() override {
        this->defaultText = text->Text();
        this->defaultColour = text->GetColour();
        this->defaultFont = text->GetFont();
    }
    void Refresh(const ConcreteState* textState) override {
        text->SetColour(textState ? textState->colourValue.Value() : this->defaultColour);
        text->SetText(ModeFormat(textState ? textState->textData->Format(textState->TextValue()) : this->defaultText));
        text->SetFont(textState ? textState->FontValue() : this->defaultFont);
    }

    DisplayMode mode = DisplayMode::AsIs;
    Ref<Engine::RichLabel> text;
};

class UiSelectorPopulatorText
    : public UiVantorSelectorPopulatorTextCommon<UiDataStorageNodeText, UiPopulator::LocalisationValue> {};

class UiSelectorPopulatorRawText
    : public UiVantorSelectorPopulatorTextCommon<UiDataStorageNodeRawText, UiPopulator::StringValue> {};

class UiSelectorPopulatorGlyphra
    : public UiSelectorPopulatorGlyphraCommon<UiDataStorageNodeText, UiPopulator::LocalisationValue> {};

class UiSelectorPopulatorRawGlyphra
    : public UiSelectorPopulatorGlyphraCommon<UiDataStorageNodeRawText, UiPopulator::StringValue> {};

}
