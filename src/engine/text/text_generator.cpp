/*
 * Turns a text and its settings into placed characters and glyphs in three steps. Shaping parses
 * the markup, finds typefaces and stores advances as multiples of the font size. Line breaking
 * scales them to the present size and cuts the text into lines; placing sets baselines, origins
 * and the count of visible characters. Each step reads what the one before it left in shared
 * lists, so their order is fixed. A new size or new extents repeat just the last two, which spares
 * the search for a fitting size from shaping again.
 */
#include "engine/text/text_generator.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/runtime.h"
#include "engine/text/typeface.h"

namespace Engine {
namespace {

constexpr int boldIncrease = 300;
constexpr float tabAdvance = 1;
// In multiples of the font size, like the tab's advance.
constexpr float spriteHeight = 1.1f;

/// A label that was given its own preferred size must not wrap over a rounding error.
bool Exceeds(float length, float limit) { return length > limit * 1.0001f; }

bool IsSpace(char32_t code) { return code <= ' ' || code == 0x200B || code == 0x3000; }

bool IsIdeograph(char32_t code) { return code >= 0x3040 && code <= 0x9FFF; }

// A hyphen before a digit does not end a line, so "-5" and "1-2" stay whole while "well-known" may
// break.
bool MayBreakBetween(char32_t before, char32_t after) {
    const bool isAfterHyphen = before == '-' && (after < '0' || after > '9');
    return IsSpace(before) || isAfterHyphen || IsIdeograph(after);
}

const Font& FontOf(const TextSettings& settings) {
    return *(settings.shaping.font ? settings.shaping.font : Font::Default());
}

}

bool TextGenerator::Populate(const std::string& newText, const TextSettings& newSettings) {
    // An empty `face` means that no shaping has finished yet, so the text is shaped even if
    // nothing has changed.
    const bool needsShaping = !face || newText != text || newSettings.shaping != settings.shaping;
    if (needsShaping || newSettings != settings) {
        settings = newSettings;
        if (needsShaping) {
            text = newText;
            Shape();
        }
        BreakLines();
        Place();
    }
    return settings.size > 0;
}

// Bisects over the number of steps down from the greatest size. `tooFew` is a count known not to
// fit, and `enough` is one that fits or the least size, which is accepted even if it does not.
// From 40 to 10 by 1, the first middle is 15 steps, a size of 25.
void TextGenerator::PopulateToFit(const std::string& newText, TextSettings trial, float leastSize, float greatestSize,
                                  float step) {
    const auto fitsAt = [&](int stepsDown) {
        trial.size = std::max(greatestSize - stepsDown * step, leastSize);
        return Populate(newText, trial) && Fits();
    };
    if (fitsAt(0)) return;
    int tooFew = 0;
    int enough = CeilToInt((greatestSize - leastSize) / step);
    while (enough - tooFew > 1) {
        const int middle = tooFew + (enough - tooFew) / 2;
        (fitsAt(middle) ? enough : tooFew) = middle;
    }
    // The last trial may have been a size that failed, so the chosen one is laid out again.
    fitsAt(enough);
}

// Gives the index at which the first word beyond the limit starts. For "to be or" and 2 words that
// is 6, so the space before "or" is still counted.
int TextGenerator::CharactersInWords(int words) const {
    for (size_t i = 0; i < characters.size(); ++i) {
        const bool startsWord = !IsSpace(characters[i].code) && (i == 0 || IsSpace(characters[i - 1].code));
        if (startsWord && words-- <= 0) return static_cast<int>(i);
    }
    return static_cast<int>(characters.size());
}

bool TextGenerator::Fits() const {
    // A word cut in two counts as not fitting even when its pieces stay within the extents, so
    // that a smaller size is tried first.
    return !brokeWord && !Exceeds(size.x, settings.extents.x) && !Exceeds(size.y, settings.extents.y);
}

Rect TextGenerator::CaretAt(int character) const {
    if (lines.empty()) return {};
    const size_t index = Clamp(character, 0, static_cast<int>(characters.size()));
    // The last line that starts at or before the index. The first line starts at 0, so there is
    // one to step back to; after a final line break it is the empty last line.
    const Line& line = *(std::ranges::upper_bound(lines, index, {}, &Line::begin) - 1);
    // At the start of a line the character before belongs to the line above, so the line's own
    // left edge is used.
    const float x = index == line.begin ? line.left : characters[index - 1].origin.x + AdvanceOf(index - 1);
    return {x, line.baseline - face->Descent() * line.fontSize, 0, (face->Ascent() + face->Descent()) * line.fontSize};
}

Shared<Sprite> TextGenerator::SpriteOf(const Character& character) const {
    if (!character.sprite) return nullptr;
    const std::vector<Shared<Sprite>>& sprites = FontOf(settings).sprites;
    // A negative index becomes a huge number in the cast and fails the same test as one that is
    // too large.
    return static_cast<size_t>(*character.sprite) < sprites.size() ? sprites[*character.sprite] : nullptr;
}

float TextGenerator::CapitalHeight() const { return face->CapitalHeight(); }

void TextGenerator::Shape() {
    // Cleared first, so that a missing font leaves nothing of the text before.
    face = nullptr;
    characters.clear();
    glyphs.clear();
    lines.clear();
    visibleCount = 0;

    Typefaces& typefaces = Slot<Typefaces>();
    const Font& font = FontOf(settings);
    Typeface& regular = typefaces.Find(font.family, font.weight);
    const ShapingSettings& shaping = settings.shaping;
    for (const StyledCharacter& parsed : ParseMarkup(text, shaping.style, shaping.richText, shaping.parsesEscapes)) {
        characters.push_back({parsed});
    }

    const auto isBold = [&](size_t i) { return HasFlag(characters[i].style.flags, FontStyles::Bold); };
    const auto wantedAt = [&](size_t i) -> Typeface& {
        // Bold is 300 above the font's own weight, up to 1000: 400 becomes 700, and 800 becomes
        // 1000.
        return isBold(i) ? typefaces.Find(font.family, std::min(font.weight + boldIncrease, 1000)) : regular;
    };
    const auto faceAt = [&](size_t i) -> Typeface* {
        const bool hasGlyph = !characters[i].sprite && characters[i].code >= ' ';
        // Pictures and control characters have no typeface, which also ends the run before them.
        return hasGlyph ? &typefaces.Covering(characters[i].code, wantedAt(i)) : nullptr;
    };
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        Character& first = characters[end++];
        if (Typeface* runFace = faceAt(begin)) {
            while (end < characters.size() && characters[end].style == first.style && faceAt(end) == runFace) ++end;
            // If bold text still ends up with the regular typeface, its glyphs are marked for
            // fattening.
            ShapeRun(begin, end, *runFace, isBold(begin) && runFace == &regular);
        } else if (const Shared<Sprite> sprite = SpriteOf(first); sprite && sprite->GetRect().height > 0) {
            // The width follows the picture's proportions: one of 20 by 10 advances by 2.2 font
            // sizes.
            first.advance = spriteHeight * sprite->GetRect().width / sprite->GetRect().height;
        } else if (first.code == '\t') {
            first.advance = tabAdvance;
        }
    }
    // Set last, so that an error on the way leaves `face` empty and the next `Populate` shapes
    // again.
    face = regular;
}

void TextGenerator::ShapeRun(size_t begin, size_t end, Typeface& runFace, bool needsFattening) {
    std::u32string codes;
    for (size_t i = begin; i < end; ++i) codes += characters[i].code;
    // Glyph positions count from the start of the run. Several glyphs may belong to one character:
    // with advances of 0.6 and 0.1, the second is shifted by 0.6 and the character ends up 0.7
    // wide. A character without a glyph of its own keeps an advance of 0.
    for (const Typeface::Glyph& shaped : runFace.Shape(codes, settings.shaping.kerning)) {
        const size_t index = begin + shaped.character;
        float& advance = characters.at(index).advance;
        glyphs.push_back({runFace, shaped.id, index, shaped.offset + Vector2(advance, 0), needsFattening});
        advance += shaped.advance;
    }
}

float TextGenerator::AdvanceOf(size_t character) const {
    return characters[character].advance * characters[character].style.SizeFor(settings.size);
}

void TextGenerator::BreakLines() {
    lines.clear();
    brokeWord = false;
    // Runs at least once, so that an empty text still has a line, which gives the caret a place
    // and a height.
    do {
        lines.push_back(TakeLine(lines.empty() ? 0 : lines.back().end));
    } while (lines.back().end < characters.size());
    // A final line break opens one more line with nothing in it.
    if (!characters.empty() && characters.back().code == '\n') lines.push_back(TakeLine(characters.size()));
}

// Takes characters until the next visible one would pass the limit, then goes back to the last
// place for a break. With advances of 10 and a limit of 35, "ab cd" passes it at "c" and gives "ab
// ", with a width of 20. "abcd" has no such place, so it is cut after "abc" and `brokeWord` is
// set.
TextGenerator::Line TextGenerator::TakeLine(size_t begin) {
    Line line{begin, begin};
    Line atLastBreak = line;
    float pen = 0;
    for (size_t i = begin; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        pen += AdvanceOf(i);
        if (!IsSpace(code)) {
            if (i > begin && MayBreakBetween(characters[i - 1].code, code)) atLastBreak = line;
            // The line must already have some width, so that a character wider than the limit
            // still gets a line and the loop in `BreakLines` moves on. A character without an
            // advance stays with the one before it.
            if (settings.wraps && line.width > 0 && characters[i].advance > 0 && Exceeds(pen, settings.extents.x)) {
                brokeWord |= atLastBreak.width == 0;
                return atLastBreak.width > 0 ? atLastBreak : line;
            }
            // Spaces move the pen but not the width, so those at the end of a line neither force a
            // wrap nor affect alignment.
            line.width = pen;
        }
        line.end = i + 1;
        // A line break's own size counts when it is alone on its line, and otherwise the text
        // before it decides.
        if (code != '\n' || i == begin)
            line.fontSize = std::max(line.fontSize, characters[i].style.SizeFor(settings.size));
        if (code == '\n') break;
    }
    if (line.begin == line.end) line.fontSize = settings.size;
    return line;
}

void TextGenerator::Place() {
    size = {};
    float visibleHeight = 0;
    visibleCount = settings.size > 0 ? characters.size() : 0;
    for (Line& line : lines) {
        const float height = (face->Ascent() + face->Descent()) * line.fontSize;
        size = {std::max(size.x, line.width), size.y + (line.begin == 0 ? height : height * settings.lineSpacing)};
        // The foot of the line is at -size.y, and the baseline lies the descent above it. With an
        // ascent of 1, a descent of 0.25 and size 20, the first line is 25 high and its baseline
        // is at -20.
        line.baseline = face->Descent() * line.fontSize - size.y;
        if (settings.truncates && Exceeds(size.y, settings.extents.y)) {
            // A line that passes the bottom is hidden whole. It still counts in `size`, but not in
            // the height used for alignment.
            visibleCount = std::min(visibleCount, line.begin);
        } else {
            visibleHeight = size.y;
        }
    }

    // Along an axis without a limit, the text is aligned about the origin.
    const auto limited = [](float extent) { return std::isfinite(extent) ? extent : 0; };
    const int alignment = static_cast<int>(settings.alignment);
    // The alignment counts row by row, three to a row. In a height of 100 with 40 visible, the top
    // of the text lies at 100, 70 or 40 for the three rows.
    const float top = Lerp(limited(settings.extents.y), visibleHeight, alignment / 3 / 2.0f);
    for (Line& line : lines) {
        line.baseline += top;
        line.left = (limited(settings.extents.x) - line.width) * (alignment % 3) / 2;
        float pen = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            characters[i].origin = {line.left + pen, line.baseline};
            pen += AdvanceOf(i);
            if (settings.truncates && !IsSpace(characters[i].code) && Exceeds(pen, settings.extents.x)) {
                // The visible characters are a single count from the start, so a cut here hides
                // the following lines as well.
                visibleCount = std::min(visibleCount, i);
            }
        }
    }
}

}
