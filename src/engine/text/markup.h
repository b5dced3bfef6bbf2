#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/colour.h"
#include "engine/text/font.h"

namespace Engine {

/// What the tags round a character say about it.
struct CharacterStyle {
    FontStyles flags = FontStyles::Normal;
    /// The size is the label's times the scale, plus the offset.
    float sizeScale = 1;
    float sizeOffset = 0;
    /// These replace the label's colour and multiply its alpha.
    std::optional<Colour> colour;
    float alpha = 1;

    float SizeFor(float labelSize) const { return std::max(labelSize * sizeScale + sizeOffset, 0.0f); }
    bool operator==(const CharacterStyle&) const = default;
};

struct StyledCharacter {
    char32_t code = 0;
    CharacterStyle style;
    /// For a picture, its place among the font's sprites.
    std::optional<int> sprite;
};

/// The characters of a text, with the case that their style asks for. docs/drawing.md lists the tags; anything else in
/// angle brackets stays as it is written. Escapes are "\n" and "\t" spelt with a backslash.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, FontStyles style, bool tags, bool escapes);

}
