#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/handles.h"
#include "base/vector.h"
#include "engine/render/picture.h"

namespace Engine {

/// One font file. Lengths are in ems, unless they are called pixels.
class Typeface : public Tracked {
public:
    struct Glyph {
        uint32_t id = 0;
        /// The first character that it stands for.
        size_t character = 0;
        float advance = 0;
        Vector2 offset;
    };
    /// A glyph's distance field, in pixels from its origin.
    struct FieldBox {
        Vector2Int corner;
        Vector2Int size;
    };

    /// Throws `IoError`, with the file's name.
    Typeface(const std::string& file, int index);
    ~Typeface() override;

    /// Where it was read from, for another reader of the same font.
    const std::string& File() const { return file; }
    int Index() const { return index; }
    float Ascent() const;
    /// Positive.
    float Descent() const;
    float CapitalHeight() const { return capitalHeight; }
    bool Has(char32_t character) const;
    /// Left to right and without optional ligatures, so that characters can be revealed one by one.
    std::vector<Glyph> Shape(std::u32string_view text, bool kerning) const;

    /// Of size 0 for a blank glyph.
    FieldBox Measure(uint32_t glyph) const;
    /// Writes the field into the alpha of a place of the size that `Measure` gave.
    void DrawField(uint32_t glyph, Picture& picture, Vector2Int corner) const;

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
    std::string file;
    int index = 0;
    float capitalHeight = 0;
};

/// The installed fonts: `Slot<Typefaces>()`.
class Typefaces {
public:
    /// The family's nearest weight. Throws `FileNotFoundError` when the family is not installed.
    Typeface& Find(const std::string& family, int weight);
    /// `wanted`, unless it lacks the character and another font has it.
    Typeface& Covering(char32_t character, Typeface& wanted);

private:
    Ref<Typeface> Match(const std::string& family, int weight, char32_t character);

    std::map<std::pair<std::string, int>, Typeface> byFile;
    std::map<std::pair<std::string, int>, Ref<Typeface>> byFamily;
    std::map<char32_t, Ref<Typeface>> fallbacks;
};

}
