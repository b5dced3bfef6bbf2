#pragma once

#include <string>
#include <vector>

#include "base/rect.h"
#include "engine/text/markup.h"

namespace Engine {

class Typeface;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
DESCRIBE_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight)

/// What decides which glyphs a text turns into.
struct ShapingSettings {
    /// Without one, the default.
    Shared<Font> font;
    FontStyles style = FontStyles::Normal;
    bool richText = false;
    bool parsesEscapes = false;
    bool kerning = true;

    bool operator==(const ShapingSettings&) const = default;
};

struct TextSettings {
    ShapingSettings shaping;
    float size = 32;
    /// The area, whose lower left corner is the origin of the result.
    Vector2 extents{infinity, infinity};
    TextAlignment alignment = TextAlignment::TopLeft;
    float lineSpacing = 1;
    bool wraps = true;
    /// Whether the text ends where it would leave the area.
    bool truncates = false;

    bool operator==(const TextSettings&) const = default;
};

/// Shapes a text and breaks it into lines. It needs no renderer, and repeats only the work whose inputs have changed.
/// Counts are of characters, without the tags.
class TextGenerator {
public:
    struct Character : StyledCharacter {
        /// In ems.
        float advance = 0;
        /// On the baseline.
        Vector2 origin;
    };
    struct Glyph {
        Ref<Typeface> face;
        uint32_t id = 0;
        size_t character = 0;
        /// In ems from its character's origin.
        Vector2 offset;
        /// A bold character in a family that has nothing bolder.
        bool needsFattening = false;
    };

    /// False, with nothing visible, for a size of 0 or less.
    bool Populate(const std::string& text, const TextSettings& settings);
    /// Populates at the largest size of the range that fits, or else at its least.
    void PopulateToFit(const std::string& text, TextSettings settings, float leastSize, float greatestSize, float step);

    /// The text's length, unless it was truncated.
    int VisibleCharacterCount() const { return static_cast<int>(visibleCount); }
    /// How many characters the first words take up.
    int CharactersInWords(int words) const;
    int LineCount() const { return static_cast<int>(lines.size()); }
    /// Of all the lines, truncated or not.
    Vector2 Size() const { return size; }
    /// Whether everything lies inside the area with no word broken.
    bool Fits() const;
    /// The line before a character, or after the last, from descent to ascent.
    Rect CaretAt(int character) const;

    const TextSettings& Settings() const { return settings; }
    const std::vector<Character>& Characters() const { return characters; }
    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    /// Empty for a character that is no picture, or whose picture the font lacks.
    Shared<Sprite> SpriteOf(const Character& character) const;
    float CapitalHeight() const;

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        /// Without the spaces at its end.
        float width = 0;
        float fontSize = 0;
        float baseline = 0;
        float left = 0;
    };

    void Shape();
    void ShapeRun(size_t begin, size_t end, Typeface& runFace, bool needsFattening);
    void BreakLines();
    Line TakeLine(size_t begin);
    void Place();
    float AdvanceOf(size_t character) const;

    std::string text;
    TextSettings settings;
    Ref<Typeface> face;
    std::vector<Character> characters;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Vector2 size;
    size_t visibleCount = 0;
    bool brokeWord = false;
};

}
