/*
 * Packs glyph distance fields into square textures and remembers where the field of each typeface
 * and glyph lies. Finding a glyph reserves its place at once, but its field waits in the page's
 * list until the page's pixels are asked for. When a page has no room for a glyph, a new one takes
 * over, while earlier entries still refer to the old one.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/render/glyph_coordinates.h"
#include "engine/text/typeface.h"

namespace Engine {

/// One texture of the atlas, filled in shelves from the bottom.
class GlyphPage : public Texture {
public:
    static constexpr int side = 1024;

    GlyphPage() { size = {side, side}; }

    /// Nothing when the page is full.
    std::optional<Vector2Int> Reserve(Typeface& face, uint32_t glyph, Vector2Int needed) {
        // A glyph 30 wide at x = 1000 would end at 1030, past 1024, so it starts the next shelf,
        // above the tallest glyph so far.
        if (cursor.x + needed.x > side) cursor = {0, shelfTop};
        if (cursor.x + needed.x > side || cursor.y + needed.y > side) return std::nullopt;
        const Vector2Int corner = cursor;
        cursor.x += needed.x + 1;
        shelfTop = std::max(shelfTop, cursor.y + needed.y + 1);
        pending.push_back({face, glyph, corner});
        ++version;
        return corner;
    }

    const Picture& Pixels() override {
        if (picture.IsEmpty()) picture = Picture(side, side);
        for (const Pending& next : std::exchange(pending, {})) next.face->DrawField(next.glyph, picture, next.corner);
        return picture;
    }

    bool IsGlyphAtlas() const override { return true; }

private:
    struct Pending {
        Ref<Typeface> face;
        uint32_t glyph;
        Vector2Int corner;
    };

    std::vector<Pending> pending;
    Vector2Int cursor;
    int shelfTop = 0;
};

const GlyphAtlas::Entry& GlyphAtlas::Find(Typeface& face, uint32_t glyph) {
    const auto [found, isNew] = entries.try_emplace({&face, glyph});
    Entry& entry = found->second;
    if (!isNew) return entry;

    const Typeface::FieldBox box = face.Measure(glyph);
    // The blank entry stays in the map, so that the glyph is not measured again.
    if (box.size.x == 0) return entry;
    std::optional<Vector2Int> corner = openPage ? openPage->Reserve(face, glyph, box.size) : std::nullopt;
    if (!corner) {
        openPage = CreateAsset<GlyphPage>();
        corner = openPage->Reserve(face, glyph, box.size);
    }
    // A field larger than a whole page fits on no page, and its entry stays blank.
    if (!corner) return entry;

    const auto scaled = [&](Vector2 from, float unit) {
        return Rect::FromCorners(from / unit, (from + Vector2(box.size)) / unit);
    };
    return entry = {openPage, scaled(box.corner, GlyphCoordinates::pixelsPerEm), scaled(*corner, GlyphPage::side)};
}

}
