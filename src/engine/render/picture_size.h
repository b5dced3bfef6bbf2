#pragma once

#include <string_view>

#include "base/vector.h"

namespace Engine {

using namespace Base;

/// The largest picture that the engine decodes: a side of 8192 pixels, and 16,777,216 pixels (64 MiB) in all. A picture
/// is small on disk for its size, so the bound is checked against the size that its header states, before decoding.
struct PictureBound {
    static constexpr int LongestSide = 8192;
    static constexpr int64_t MostPixels = int64_t(4096) * 4096;
};

/// The size that a PNG, JPEG or SVG states in its header, an SVG's at `svgScale` times. Throws `FormatError` with the
/// reason, without the picture's name, for a picture of another kind, one cut short in its header, one whose header
/// is invalid or states no size, and one beyond `PictureBound`; and for a PNG that is not whole to its end, with
/// every checksum right.
Vector2Int StatedPictureSize(std::string_view bytes, int svgScale = 1);

}
