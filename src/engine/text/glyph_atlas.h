#pragma once

#include <map>

#include "base/rect.h"
#include "engine/render/texture.h"

namespace Engine {

class GlyphPage;
class Typeface;

/// Where the glyphs of every font lie: `Slot<GlyphAtlas>()`. One distance field serves all sizes. A glyph is only
/// rasterised when a renderer asks for its page's pixels, and never moves.
class GlyphAtlas {
public:
    struct Entry {
        /// Empty for a blank glyph.
        Shared<Texture> page;
        /// In ems from the glyph's origin.
        Rect quad;
        Rect uv;
    };

    const Entry& Find(Typeface& face, uint32_t glyph);

private:
    std::map<std::pair<const Typeface*, uint32_t>, Entry> entries;
    Shared<GlyphPage> openPage;
};

}
