// The populators of labels. The node decides what the text says, and these how it looks. Only content names them.

#include "base/reflection.h"
#include "base/utf8.h"
#include "engine/scene/time.h"
#include "engine/text/world_label.h"
#include "framework/foundation/helper/animation_typewrite.h"
#include "framework/ui/binding/ui_manager.h"
#include "framework/ui/populators/label_text.h"
#include "framework/ui/populators/ui_populator.h"
#include "framework/ui/widgets/scaled_labels.h"

namespace Zelvoran::Ui {
namespace {

/// `TScaled` is the kind of `TLabel` that works its font size out from a target size.
template <class TNode, class TLabel, class TScaled>
class UiTextPopulatorCommonOf : public UiComponentPopulator<TNode, TLabel> {
public:
    static void Describe(Reflect<UiTextPopulatorCommonOf>& type) {
        UiTextPopulatorCommonOf::DescribeParts(type, "textData", "text");
        type.Field("mode", &UiTextPopulatorCommonOf::mode);
    }

    void Refresh() override {
        RefreshLook();
        SetText(ModeFormat(mode, LabelText(*this->data, authoredText)));
    }

protected:
    /// Everything but the text.
    virtual void RefreshLook() = 0;
    virtual void SetText(const std::string& newText) = 0;

    /// The size to give the label. A scaled label also keeps it as its target, from which its own scaling works.
    int PushFontSize() const {
        const int size = Saturate(fontSize.Value() * fontScale.Value());
        if (scaled) scaled->SetTargetFontSize(size);
        return size;
    }
    Colour GetColour() const { return colourValue.Value(); }

    void Initialise() override {
        TLabel& label = *this->target;
        scaled = this->target.template As<TScaled>();
        authoredText = label.Text();
        colourValue = {this->data->colour, label.GetColour()};
        fontScale = {this->data->fontScale, 1};
        fontSize = {this->data->fontSize, static_cast<float>(scaled ? scaled->TargetFontSize() : label.FontSize())};
    }

    ElementValue<Shared<Engine::Font>> fontValue;
    Ref<TScaled> scaled;

private:
    TextCase mode = TextCase::AsIs;
    std::string authoredText;
    ElementValue<Colour> colourValue;
    ElementValue<float> fontSize, fontScale;
};

enum class Reveal { None, Characters, Words, Ellipses };
DESCRIBE_ENUM(Reveal, None, Characters, Words, Ellipses)

/// For a rich-text label, which can reveal each new text bit by bit on the UI clock.
template <class TNode>
class UiGlyphraPopulatorCommon : public UiTextPopulatorCommonOf<TNode, Engine::RichLabel, ScaledGlyphra> {
public:
    static void Describe(Reflect<UiGlyphraPopulatorCommon>& type) {
        type.Field("displayMode", &UiGlyphraPopulatorCommon::displayMode);
        type.Field("displayRate", &UiGlyphraPopulatorCommon::displayRate);
        type.Field("displayDelay", &UiGlyphraPopulatorCommon::displayDelay);
    }

private:
    static constexpr float lastCount = 99999;

    void Initialise() override {
        UiTextPopulatorCommonOf<TNode, Engine::RichLabel, ScaledGlyphra>::Initialise();
        this->fontValue = {this->data->proFont, this->target->GetFont()};
        fontStyle = {this->data->proFontStyle, this->target->GetFontStyle()};
    }

    void RefreshLook() override {
        Engine::RichLabel& label = *this->target;
        label.SetColour(this->GetColour());
        label.SetFont(this->fontValue.Value());
        label.SetFontStyle(fontStyle.Value());
        RefreshDisplay();
        const int size = this->PushFontSize();
        if (!label.AutoSize()) label.SetFontSize(static_cast<float>(size));
    }

    void RefreshDisplay() {
        if (displayMode == Reveal::None) return;
        const float seconds = this->data->GetManager()->DeltaTime();
        if (displayTimer > epsilon) {
            displayTimer -= seconds;
        } else {
            displayCount += seconds * displayRate;
        }
        if (displayCount < lastCount) RefreshDisplayCount();
    }

    void SetText(const std::string& newText) override {
        if (displayMode == Reveal::None) return this->target->SetText(newText);
        const std::string shown = displayMode == Reveal::Ellipses ? newText + "..." : newText;
        if (shown == this->target->Text()) return;
        displayCount = 0;
        displayTimer = displayDelay;
        // Before the new text goes in: the dots are counted from the text they replace until the next refresh.
        RefreshDisplayCount();
        this->target->SetText(shown);
    }

    void RefreshDisplayCount() {
        Engine::RichLabel& label = *this->target;
        const int count = CeilToInt(displayCount);
        if (displayMode == Reveal::Characters) label.SetMaxVisibleCharacters(count);
        if (displayMode == Reveal::Words) label.SetMaxVisibleWords(count);
        if (displayMode == Reveal::Ellipses)
            label.SetMaxVisibleCharacters(CountCodePoints(label.Text()) + count % 3 - 2);
    }

    Reveal displayMode = Reveal::None;
    float displayRate = 20;
    float displayDelay = 0;
    float displayTimer = 0;
    float displayCount = 0;
    ElementValue<Engine::FontStyles> fontStyle;
};

/// For a plain label.
template <class TNode>
class UiVantorTextPopulatorCommon : public UiTextPopulatorCommonOf<TNode, Engine::Label, ScaledText> {
protected:
    // The setter of a label that fits its text is costly even for an equal one.
    void SetText(const std::string& newText) override {
        if (newText != this->target->Text()) this->target->SetText(newText);
    }

private:
    void Initialise() override {
        UiTextPopulatorCommonOf<TNode, Engine::Label, ScaledText>::Initialise();
        this->fontValue = {this->data->font, this->target->GetFont()};
        fontStyle = {this->data->fontStyle, this->target->GetFontStyle()};
    }
    // A scaled label under a layout controller has its size scaled again whenever it is laid out; elsewhere it shows
    // the size written here.
    void RefreshLook() override {
        Engine::Label& label = *this->target;
        label.SetFont(this->fontValue.Value());
        label.SetFontStyle(fontStyle.Value());
        label.SetColour(this->GetColour());
        label.SetFontSize(this->PushFontSize());
    }

    ElementValue<Engine::FontStyle> fontStyle;
};

class UiGlyphraPopulator : public UiGlyphraPopulatorCommon<UiDataStorageNodeText> {};
class UiRawGlyphraPopulator : public UiGlyphraPopulatorCommon<UiDataStorageNodeRawText> {};
class UiTextPopulator : public UiVantorTextPopulatorCommon<UiDataStorageNodeText> {};
class UiRawTextPopulator : public UiVantorTextPopulatorCommon<UiDataStorageNodeRawText> {};

/// Types each new text out, letter by letter, on scaled time. A reveal is replaced only when the text changes.
class UiTypewriteTextPopulator : public UiTextPopulator {
public:
    static void Describe(Reflect<UiTypewriteTextPopulator>& type) {
        type.Field("letterPause", &UiTypewriteTextPopulator::letterPause);
    }

private:
    void SetText(const std::string& newText) override {
        // A reveal that its object's deactivation cut short goes on from where it was.
        if (typewrite && typewrite->FullText() == newText) {
            if (!typewrite->Complete() && !animation.IsRunning()) animation = StartRoutine(UpdateAnimation());
            return;
        }
        UiTextPopulator::SetText(newText);
        animation.Stop();
        typewrite.reset();
        if (target->Text().empty()) return;
        typewrite.emplace(target->Text(), letterPause);
        UiTextPopulator::SetText({});
        animation = StartRoutine(UpdateAnimation());
    }

    Routine UpdateAnimation() {
        typewrite->Play();
        while (!typewrite->Complete()) {
            typewrite->Update(Engine::Time::Delta());
            UiTextPopulator::SetText(typewrite->Text());
            co_await NextFrame();
        }
    }

    float letterPause = 0;
    std::optional<Helper::AnimationTypewrite> typewrite;
    RoutineHandle animation;
};

class Ui3dTextPopulator : public UiComponentPopulator<UiDataStorageNodeText, Engine::WorldLabel> {
public:
    static void Describe(Reflect<Ui3dTextPopulator>& type) { DescribeParts(type, "textData", "textMesh"); }

    void Refresh() override { target->SetText(LabelText(*data, authoredText)); }

private:
    void Initialise() override { authoredText = target->Text(); }

    std::string authoredText;
};

REGISTER_TYPE(UiGlyphraPopulator);
REGISTER_TYPE(UiRawGlyphraPopulator);
REGISTER_TYPE(UiTextPopulator);
REGISTER_TYPE(UiRawTextPopulator);
REGISTER_TYPE(UiTypewriteTextPopulator);
REGISTER_TYPE(Ui3dTextPopulator);

}
}
