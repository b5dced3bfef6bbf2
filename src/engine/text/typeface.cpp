/*
 * Finds installed fonts through Fontconfig, shapes text with HarfBuzz and draws glyphs with
 * FreeType. A `Typeface` opens its file in both of the latter, and the glyph ids that `Shape`
 * returns are the ones that `Measure` and `DrawField` take. Those two load into the face's single
 * glyph slot, so although they are const, they must not run at the same time on one face.
 * `Typefaces` owns the faces by file and index, while its other two maps only refer to them.
 */
#include "engine/text/typeface.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <hb.h>

#include "base/text.h"
#include "engine/render/glyph_coordinates.h"

namespace Engine {
namespace {

using GlyphCoordinates::pixelsPerEm;
using GlyphCoordinates::spread;

// A unique pointer that releases through a C function. The constant converts to the function's
// pointer, which makes it callable as a deleter.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// Hinting would bend the outlines to one pixel size, but a field is scaled to many. `Measure` and
// `DrawField` must share these flags, or the box would not match the pixels.
constexpr FT_Int32 loadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

const FcChar8* AsFc(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

/// Fontconfig always answers with some font, so the answer has to be checked.
bool Satisfies(const FcPattern& match, const std::string& family, char32_t character) {
    // For a character only the coverage counts, not the family, since a generic name is answered
    // by a font of another name. The set still belongs to the pattern and is not released here.
    if (character) {
        FcCharSet* characters = nullptr;
        return FcPatternGetCharSet(&match, FC_CHARSET, 0, &characters) == FcResultMatch &&
               FcCharSetHasChar(characters, character);
    }
    FcChar8* name = nullptr;
    // A font can carry several family names, such as one for each language; any of them will do.
    for (int i = 0; FcPatternGetString(&match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (EqualsIgnoringCase(reinterpret_cast<const char*>(name), family)) return true;
    }
    return false;
}

}

struct Typeface::Handles {
    /// Closes its face too.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

Typeface::Typeface(const std::string& fontFile, int faceIndex)
    : handles(std::make_unique<Handles>()), file(fontFile), index(faceIndex) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    handles->library.reset(library);
    // FreeType returns 0 for success. The order matters, as the later checks need an open face. On
    // a throw, `handles` is already complete and releases the library.
    if (!library || FT_New_Face(library, file.c_str(), index, &handles->face) || !FT_IS_SCALABLE(handles->face) ||
        FT_Set_Pixel_Sizes(handles->face, 0, pixelsPerEm)) {
        throw IoError(fmt::format("The font {} cannot be read", file));
    }
    // This module makes fields out of bitmaps. Its spread has to be the one that `Measure` adds
    // around a glyph.
    FT_Property_Set(library, "bsdf", "spread", &spread);

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), index));
    // HarfBuzz objects keep references to what they were made from, so the blob and the face can
    // be let go here. With no scale set, positions come in font units.
    handles->shaper.reset(hb_font_create(face.get()));

    // Loaded unscaled, so the height is in font units: 1400 in an em of 2000 gives 0.7.
    const bool hasCapital = FT_Load_Char(handles->face, 'H', FT_LOAD_NO_SCALE) == 0;
    capitalHeight = hasCapital ? 1.0f * handles->face->glyph->metrics.height / handles->face->units_per_EM : Ascent();
}

Typeface::~Typeface() = default;

float Typeface::Ascent() const { return 1.0f * handles->face->ascender / handles->face->units_per_EM; }

// FreeType's descender is negative below the baseline: -500 in an em of 2000 gives 0.25.
float Typeface::Descent() const { return -1.0f * handles->face->descender / handles->face->units_per_EM; }

// Index 0 is the glyph for missing characters.
bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(handles->face, character) != 0; }

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view text, bool kerning) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const int length = static_cast<int>(text.size());
    // With one element per character, the clusters that come back are indices into `text`.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Fills in only what is unset, so the direction has to be set before it; otherwise a
    // right-to-left script would turn the run around.
    hb_buffer_guess_segment_properties(buffer.get());
    const hb_feature_t features[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END},
                                     {HB_TAG('k', 'e', 'r', 'n'), kerning, 0, HB_FEATURE_GLOBAL_END}};
    hb_shape(handles->shaper.get(), buffer.get(), features, std::size(features));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = handles->face->units_per_EM;
    std::vector<Glyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // The number of glyphs can differ from that of characters, as when a base and its accent
        // merge, so `cluster` is what ties them together.
        glyphs.push_back({infos[i].codepoint,
                          infos[i].cluster,
                          positions[i].x_advance / em,
                          {positions[i].x_offset / em, positions[i].y_offset / em}});
    }
    return glyphs;
}

Typeface::FieldBox Typeface::Measure(uint32_t glyph) const {
    const FT_GlyphSlot slot = handles->face->glyph;
    // Loading already sets the bitmap's dimensions, without drawing it. A failed load counts as
    // blank.
    if (FT_Load_Glyph(handles->face, glyph, loadFlags) || !slot->bitmap.width || !slot->bitmap.rows) return {};
    const Vector2Int size(slot->bitmap.width, slot->bitmap.rows);
    // `bitmap_top` is the upper edge above the baseline. With a top of 20, 26 rows and a spread of
    // 4, the corner's y is 20 - 26 - 4 = -10 and the height 34.
    return {Vector2Int(slot->bitmap_left, slot->bitmap_top - size.y) - spread, size + 2 * spread};
}

void Typeface::DrawField(uint32_t glyph, Picture& picture, Vector2Int corner) const {
    // By way of a bitmap: the field that is made straight from an outline breaks where contours overlap.
    const FT_GlyphSlot slot = handles->face->glyph;
    // The second call widens the slot's bitmap by the spread on each side, which gives it the
    // measured size. If either fails, the picture stays untouched.
    if (FT_Load_Glyph(handles->face, glyph, loadFlags | FT_LOAD_RENDER) || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
        return;
    }
    const int rows = static_cast<int>(slot->bitmap.rows);
    for (int y = 0; y < rows; ++y) {
        // FreeType's first row is the top one, but y counts upwards here: of 34 rows, y = 0 reads
        // row 33.
        const uint8_t* row = slot->bitmap.buffer + (rows - 1 - y) * slot->bitmap.pitch;
        for (int x = 0; x < static_cast<int>(slot->bitmap.width); ++x)
            picture.At(corner.x + x, corner.y + y).a = row[x];
    }
}

Typeface& Typefaces::Find(const std::string& family, int weight) {
    // A family that is not found leaves an empty entry, so the next call searches, and throws,
    // again.
    Ref<Typeface>& known = byFamily[{family, weight}];
    if (!known) known = Match(family, weight, 0);
    if (!known) throw FileNotFoundError(fmt::format("The font \"{}\" is not installed", family));
    return *known;
}

Typeface& Typefaces::Covering(char32_t character, Typeface& wanted) {
    if (character < ' ' || wanted.Has(character)) return wanted;
    // An empty answer is kept too, so a character that no font has is searched for just once. The
    // key is the character alone: its fallback is sought at weight 700, whatever the weight of
    // `wanted`.
    const auto [entry, isNew] = fallbacks.try_emplace(character);
    if (isNew) entry->second = Match("sans-serif", 700, character);
    return entry->second ? *entry->second : wanted;
}

Ref<Typeface> Typefaces::Match(const std::string& family, int weight, char32_t character) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, AsFc(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    if (character) {
        const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
        FcCharSetAddChar(characters.get(), character);
        // The pattern takes its own reference to the set, so the local one may go.
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
    }
    // Matching expects both steps: first the configuration's rules, then defaults for what is
    // still open.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* file = nullptr;
    FcBool hasOutlines = FcFalse;
    int index = 0;
    if (!match || !Satisfies(*match, family, character)) return nullptr;
    FcPatternGetString(match.get(), FC_FILE, 0, &file);
    FcPatternGetBool(match.get(), FC_OUTLINE, 0, &hasOutlines);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    if (!file || !hasOutlines) return nullptr;

    const std::string path = reinterpret_cast<const char*>(file);
    // Families and weights that lead to the same file share one face. Elements of a map never
    // move, which the references in the other maps rely on. If the file cannot be read, nothing is
    // added and the exception passes through.
    return byFile.try_emplace({path, index}, path, index).first->second;
}

}
