// The populators of labels. The node decides what the text says, and these how it looks.

#pragma once

#include "base/utf8.h"
#include "engine/text/world_label.h"
#include "framework/foundation/helper/animation_typewrite.h"
#include "framework/ui/populators/label_text.h"
#include "framework/ui/populators/ui_populator.h"
#include "framework/ui/widgets/scaled_labels.h"

namespace Zelvoran::Ui {

enum class GlyphraDisplayMode { None, Characters, Words, Ellipses };

DESCRIBE_ENUM(GlyphraDisplayMode, None, Characters, Words, Ellipses)

/// The case and the look of a label, whatever its kind and its node's.
class UiTextPopulatorCommon : public UiPopulator {
public:
    using DisplayMode = TextCase;

    static void Describe(Reflect<UiTextPopulatorCommon>& type) { type.Field("mode", &UiTextPopulatorCommon::mode); }

protected:
    std::string ModeFormat(const std::string& text) const { return Ui::ModeFormat(mode, text); }
    /// The size to give the label: size times scale, cut to a whole number.
    int ScaledFontSize() const { return Saturate(fontSize.Value() * fontScale.Value()); }

    ColourValue colourValue;
    FloatValue fontSize;
    FloatValue fontScale;
    DisplayMode mode = DisplayMode::AsIs;
};

/// A label populator of one kind of text node. The node's text value, and the element value on it, follow from the
/// node's kind.
template <class TNodeText>
class UiTextPopulatorCommonOf : public UiPopulatorOf<TNodeText, UiTextPopulatorCommon> {
public:
    using TDataValue = decltype(TNodeText::text);
    using TElementValue = ElementValue<std::remove_cvref_t<decltype(std::declval<TDataValue&>().Value())>>;

    static void Describe(Reflect<UiTextPopulatorCommonOf>& type) {
        UiTextPopulatorCommonOf::DescribeNode(type, "textData");
    }

protected:
    /// What the node makes of the text value.
    std::string FormattedText() const { return this->data->Format(TextOf(textValue)); }

    TElementValue textValue;
};

/// For a rich-text label, which can reveal each new text bit by bit on the UI clock.
template <class TNodeText>
class UiGlyphraPopulatorCommon : public UiTextPopulatorCommonOf<TNodeText> {
public:
    using DisplayMode = GlyphraDisplayMode;

    static void Describe(Reflect<UiGlyphraPopulatorCommon>& type) {
        type.Field("text", &UiGlyphraPopulatorCommon::text);
        type.Field("displayMode", &UiGlyphraPopulatorCommon::displayMode);
        type.Field("displayRate", &UiGlyphraPopulatorCommon::displayRate);
        type.Field("displayDelay", &UiGlyphraPopulatorCommon::displayDelay);
    }

    void OnAfterLoad() override { this->DefaultToOwn(text); }

    void Refresh() override {
        Engine::RichLabel& label = *text;
        label.SetColour(this->colourValue.Value());
        label.SetFont(fontValue.Value());
        label.SetFontStyle(fontStyle.Value());
        RefreshDisplay();
        const int size = this->ScaledFontSize();
        if (const Ref<ScaledGlyphra> scaled = text.template As<ScaledGlyphra>()) scaled->SetTargetFontSize(size);
        if (!label.AutoSize()) label.SetFontSize(static_cast<float>(size));
        SetText(this->FormattedText());
    }

protected:
    bool Setup() override { return text && UiTextPopulatorCommonOf<TNodeText>::Setup(); }
    void Initialise() override {
        const Ref<ScaledGlyphra> scaled = text.template As<ScaledGlyphra>();
        this->fontScale = {this->data->fontScale, 1};
        this->textValue = {this->data->text, text->Text()};
        this->colourValue = {this->data->colour, text->GetColour()};
        fontValue = {this->data->proFont, text->GetFont()};
        fontStyle = {this->data->proFontStyle, text->GetFontStyle()};
        this->fontSize = {this->data->fontSize,
                          static_cast<float>(scaled ? scaled->TargetFontSize() : text->FontSize())};
    }

    void SetText(const std::string& newText) {
        std::string shown = this->ModeFormat(newText);
        if (displayMode == DisplayMode::None) return text->SetText(shown);
        if (displayMode == DisplayMode::Ellipses) shown += "...";
        if (shown == text->Text()) return;
        displayCount = 0;
        displayTimer = displayDelay;
        // Before the new text goes in: the dots are counted from the text they replace until the next refresh.
        RefreshDisplayCount();
        text->SetText(shown);
    }

    Ref<Engine::RichLabel> text;

private:
    static constexpr float lastCount = 99999;

    void RefreshDisplay() {
        if (displayMode == DisplayMode::None) return;
        const float seconds = this->data->GetManager()->DeltaTime();
        if (displayTimer > epsilon) {
            displayTimer -= seconds;
        } else {
            displayCount += seconds * displayRate;
        }
        if (displayCount < lastCount) RefreshDisplayCount();
    }

    void RefreshDisplayCount() {
        Engine::RichLabel& label = *text;
        const int count = CeilToInt(displayCount);
        if (displayMode == DisplayMode::Characters) label.SetMaxVisibleCharacters(count);
        if (displayMode == DisplayMode::Words) label.SetMaxVisibleWords(count);
        if (displayMode == DisplayMode::Ellipses)
            label.SetMaxVisibleCharacters(CountCodePoints(label.Text()) + count % 3 - 2);
    }

    DisplayMode displayMode = DisplayMode::None;
    float displayRate = 20;
    float displayDelay = 0;
    float displayTimer = 0;
    float displayCount = 0;
    UiPopulator::GlyphraFontValue fontValue;
    ElementValue<Engine::FontStyles> fontStyle;
};

/// For a plain label.
template <class TNodeText>
class UiVantorTextPopulatorCommon : public UiTextPopulatorCommonOf<TNodeText> {
public:
    static void Describe(Reflect<UiVantorTextPopulatorCommon>& type) {
        type.Field("text", &UiVantorTextPopulatorCommon::text);
    }

    void OnAfterLoad() override { this->DefaultToOwn(text); }

    // A scaled label under a layout controller has its size scaled again whenever it is laid out; elsewhere it shows
    // the size written here.
    void Refresh() override {
        Engine::Label& label = *text;
        label.SetFont(fontValue.Value());
        label.SetFontStyle(fontStyle.Value());
        label.SetColour(this->colourValue.Value());
        const int size = this->ScaledFontSize();
        if (const Ref<ScaledText> scaled = text.template As<ScaledText>()) scaled->SetTargetFontSize(size);
        label.SetFontSize(size);
        SetText(this->FormattedText());
    }

protected:
    bool Setup() override { return text && UiTextPopulatorCommonOf<TNodeText>::Setup(); }
    void Initialise() override {
        const Ref<ScaledText> scaled = text.template As<ScaledText>();
        this->fontScale = {this->data->fontScale, 1};
        this->textValue = {this->data->text, text->Text()};
        this->colourValue = {this->data->colour, text->GetColour()};
        fontValue = {this->data->font, text->GetFont()};
        fontStyle = {this->data->fontStyle, text->GetFontStyle()};
        this->fontSize = {this->data->fontSize,
                          static_cast<float>(scaled ? scaled->TargetFontSize() : text->FontSize())};
    }

    virtual void SetText(const std::string& newText) { Show(this->ModeFormat(newText)); }
    // The setter of a label that fits its text is costly even for an equal one.
    void Show(const std::string& shown) {
        if (shown != text->Text()) text->SetText(shown);
    }

    Ref<Engine::Label> text;

private:
    UiPopulator::FontValue fontValue;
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
    void SetText(const std::string& newText) override;
    Routine UpdateAnimation();

    float letterPause = 0;
    std::optional<Helper::AnimationTypewrite> typewrite;
    RoutineHandle animation;
};

class Ui3dTextPopulator : public UiComponentPopulator<UiDataStorageNodeText, Engine::WorldLabel> {
public:
    static void Describe(Reflect<Ui3dTextPopulator>& type) { DescribeParts(type, "textData", "textMesh"); }

    void Refresh() override { target->SetText(data->Format(TextOf(textValue))); }

private:
    void Initialise() override { textValue = {data->text, target->Text()}; }

    LocalisationValue textValue;
};

}
