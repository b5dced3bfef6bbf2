#pragma once

#include "base/vector.h"

/// How glyphs are stored and addressed. An atlas holds in its alpha the distance to the glyph's edge, which lies at a
/// half. A vertex asks for a fatter glyph by adding a multiple of 2 to its u, so text and outline share one draw.
namespace Engine::GlyphCoordinates {

constexpr int pixelsPerEm = 48;
/// How many pixels beyond the edge the distance falls to 0.
constexpr int spread = 10;
/// The steps of growth in that distance.
constexpr int growthSteps = 40;

/// What to add to u to grow a glyph by that fraction of its size on every side.
inline float GrowthOffset(float ems) {
    // The last steps are left for the smooth edge.
    return 2.0f * Base::Clamp(Base::RoundToInt(ems * pixelsPerEm / spread * growthSteps), 0, growthSteps * 3 / 4);
}

}
