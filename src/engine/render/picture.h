#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/colour.h"
#include "base/vector.h"

namespace Engine {

using namespace Base;

/// Pixels in memory, in rows from the bottom up. Colours are not multiplied by alpha.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Colour32> pixels;

    Picture() = default;
    Picture(int width, int height, Colour32 fill = {});

    /// From PNG, JPEG or SVG; an SVG is rasterised at `svgScale` times its own size. Throws `FormatError`, with `name`.
    static Picture Decode(std::string_view bytes, const std::string& name, int svgScale = 1);
    /// The size that `Decode` would give, with the same checks, without drawing an SVG at its scale.
    static Vector2Int Measure(std::string_view bytes, const std::string& name, int svgScale = 1);
    Bytes EncodePng() const;
    Bytes EncodeJpeg(int quality = 75) const;
    /// Throws `IoError`.
    void SavePng(const std::string& file) const;

    bool IsEmpty() const { return pixels.empty(); }
    /// These throw `ArgumentOutOfRangeError` outside the picture.
    Colour32& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    Colour32 At(int x, int y) const { return pixels[IndexOf(x, y)]; }
    Picture Cropped(int x, int y, int croppedWidth, int croppedHeight) const;

private:
    size_t IndexOf(int x, int y) const;
};

}
