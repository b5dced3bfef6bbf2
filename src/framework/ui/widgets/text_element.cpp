/*
 * Fits a label's text to its rectangle by choosing a font from the group and then searching for a
 * size. Enabling and changes of text, rectangle, parent or canvas all pass through
 * CheckInitialised, which has to save the authored font and size before FitText replaces them.
 * Trial fits and layout measurement share one text generator, created on demand and dropped on
 * disable.
 */
#include "framework/ui/widgets/text_element.h"

#include <algorithm>

#include "base/reflection.h"

namespace Zelvoran::Ui {

using Engine::Font;

REGISTER_TYPE(Zelvoran::Ui::FontGroup);
REGISTER_TYPE(Zelvoran::Ui::TextElement);

void FontGroup::Describe(Reflect<FontGroup>& type) { type.Field("fontsBySize", &FontGroup::fontsBySize).Required(); }

const Shared<Font>& FontGroup::GetBestFontForSize(int fontSize) const {
    // The binary search relies on the ascending native sizes. With fonts of 20, 40 and 80, a
    // request for 30 gives 40, and one for 100 runs off the end and gives 80.
    const auto found = std::ranges::lower_bound(fontsBySize, fontSize, {}, [](auto& font) { return font->nativeSize; });
    return found == fontsBySize.end() ? LargestFont() : *found;
}

void TextElement::Describe(Reflect<TextElement>& type) {
    type.Field("bestFitFontGroup", &TextElement::bestFitFontGroup);
}

void TextElement::SetText(const std::string& value) {
    const bool wasInitialised = CheckInitialised();
    if (value == Text()) return;
    Label::SetText(value);
    if (wasInitialised && bestFitFontGroup) FitText();
}

void TextElement::OnEnable() {
    Label::OnEnable();
    // The rectangle may have changed while the label was off, when its changes are not heard.
    if (CheckInitialised() && bestFitFontGroup) FitText();
}

void TextElement::OnDisable() {
    Label::OnDisable();
    cachedTextGeneratorForBestFit.reset();
}

void TextElement::OnRectSizeChanged() {
    Label::OnRectSizeChanged();
    FitIfShown();
}

void TextElement::OnParentChanged() {
    Label::OnParentChanged();
    FitIfShown();
}

void TextElement::OnCanvasHierarchyChanged() {
    Label::OnCanvasHierarchyChanged();
    FitIfShown();
}

bool TextElement::CheckInitialised() {
    // The saved font doubles as the flag, so while the label has no font, the next call saves
    // again.
    if (initialFont) return true;
    initialFont = GetFont();
    initialFontSize = FontSize();
    if (bestFitFontGroup) FitText();
    return false;
}

void TextElement::FitIfShown() {
    if (CheckInitialised() && IsActiveAndEnabled() && bestFitFontGroup) FitText();
}

void TextElement::FitText() {
    const Rect area = PixelAdjustedRect();
    if (area.width > 0 && area.height > 0) {
        // The first that is too large, so that the chosen font is shrunk and never enlarged.
        const std::vector<Shared<Font>>& fonts = bestFitFontGroup->Fonts();
        const auto tooLarge = std::ranges::find_if(fonts, [&](auto& font) { return !Fits(font, font->nativeSize); });
        const Shared<Font>& font = tooLarge == fonts.end() ? bestFitFontGroup->LargestFont() : *tooLarge;
        // With nothing fitting, a minimum of 1 gives 0 and falls through to the choice below,
        // whereas a minimum of 10 gives 9, which is applied.
        if (const int size = LargestFittingSize(font); size > 0) {
            SetFont(font);
            SetFontSize(size);
            return;
        }
    }
    // Also reached with an empty rectangle. The size stays as it is and only the font changes.
    SetFont(bestFitFontGroup->GetBestFontForSize(FontSize()));
}

bool TextElement::Fits(const Shared<Font>& font, int size) {
    Engine::TextSettings settings = GenerationSettings(PixelAdjustedRect().Size());
    settings.shaping.font = font;
    settings.size = static_cast<float>(size);
    Engine::TextGenerator& trial = Generator();
    return trial.Populate(Text(), settings) && trial.VisibleCharacterCount() == std::ssize(trial.Characters());
}

/// One below the range when nothing fits.
int TextElement::LargestFittingSize(const Shared<Font>& font) {
    int min = BestFitMinimum();
    int max = BestFitMaximum();
    if (max < min) return min - 1;
    // A binary search, which assumes that whatever fits at one size fits at all smaller ones. With
    // a range of 10 to 20 where 13 is the largest fit, it tries 15 (no), 12 (yes), 13 (yes) and 14
    // (no), and returns 13.
    while (true) {
        const int size = (min + max) / 2;
        if (Fits(font, size)) {
            if (size >= max) return size;
            min = size + 1;
        } else {
            if (min >= size) return min - 1;
            max = size - 1;
        }
    }
}

// Measuring with the fitted font instead would let a fit alter the preferred size, and through it
// the rectangle that the fit came from.
Vector2 TextElement::MeasureAsAuthored(float width) {
    if (Text().empty()) return {};
    // Layout may ask before the label is first enabled, when no authored font has been saved.
    CheckInitialised();
    Engine::TextSettings settings = SettingsFor({width, infinity});
    settings.shaping.font = initialFont;
    settings.size = static_cast<float>(initialFontSize);
    Generator().Populate(Text(), settings);
    return Generator().Size();
}

Engine::TextGenerator& TextElement::Generator() {
    return cachedTextGeneratorForBestFit ? *cachedTextGeneratorForBestFit : cachedTextGeneratorForBestFit.emplace();
}

}
