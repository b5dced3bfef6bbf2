/*
 * Decodes, measures and encodes pictures through SDL_image. Both reading methods go through
 * `Load`, which returns no surface on failure and leaves the reason in SDL's error for them to
 * throw. SDL's rows run from the top and a picture's from the bottom, so rows are flipped on the
 * way in and out.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "base/errors.h"
#include "engine/render/picture_size.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int largestSvgSide = 4096;

// The stream reads the caller's bytes in place, so they must outlive it.
Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

struct Loaded {
    Surface surface{nullptr, SDL_FreeSurface};
    /// Of the picture at its scale.
    Vector2Int size;
};

/// Without `drawing`, only reads the picture for its size, without drawing an SVG at its scale.
Loaded Load(std::string_view bytes, int svgScale, bool drawing = true) {
    Loaded loaded;
    Surface& surface = loaded.surface;
    // Before the decoder, which takes the memory for any size that it is told and complains of a bad header on stderr.
    try {
        StatedPictureSize(bytes, svgScale);
    } catch (const FormatError& error) {
        // The message goes in as an argument, so that a percent sign in it is not taken for a
        // format.
        SDL_SetError("%s", error.what());
        return loaded;
    }
    const Stream stream = Open(bytes);
    if (!stream) return loaded;

    const bool isSvg = IMG_isSVG(stream.get());
    // False leaves the stream open, as its owner closes it.
    surface.reset(IMG_Load_RW(stream.get(), false));
    if (!surface) return loaded;
    loaded.size = {surface->w, surface->h};
    if (isSvg && svgScale > 1) {
        // The size is scaled and checked even when nothing is drawn, so `Measure` refuses what
        // `Decode` would: an SVG 1500 wide passes at scale 2 with 3000 and fails at 3 with 4500.
        loaded.size *= svgScale;
        if (std::max(loaded.size.x, loaded.size.y) > largestSvgSide) {
            SDL_SetError("it is too large");
            surface.reset();
        } else if (drawing) {
            // Reads from a new stream, since the first load has used up the other one.
            surface.reset(IMG_LoadSizedSVG_RW(Open(bytes).get(), loaded.size.x, loaded.size.y));
        }
    }
    // This format has its bytes in the order red, green, blue, alpha on any machine, which lets
    // `Decode` copy whole rows. For measuring it is not needed.
    if (surface && drawing) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return loaded;
}

// In a surface 3 high, y = 0 is SDL's row 2. Rows are `pitch` bytes apart, which can be more than
// their pixels take.
uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

// `save` writes the surface to the stream and returns 0 on success.
template <class Save>
Bytes Encode(const Picture& picture, Save save) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || picture.IsEmpty()) throw InvalidOperationError("An empty picture cannot be encoded");
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(RowFromBottom(*surface, y), &picture.pixels[static_cast<size_t>(y) * picture.width],
                    picture.width * sizeof(Colour32));
    }

    // More than either format needs for noise.
    Bytes bytes(picture.pixels.size() * 6 + 4096);
    // This stream cannot grow, so the buffer has to be large enough beforehand: 64096 bytes for
    // 100 by 100 pixels.
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (save(surface.get(), stream.get()) != 0)
        throw IoError(fmt::format("Cannot encode a picture: {}", SDL_GetError()));
    // The stream's position is the number of bytes written; the rest of the buffer is cut off.
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

}

Picture::Picture(int width, int height, Colour32 fill) : width(width), height(height) {
    if (width < 0 || height < 0) throw ArgumentOutOfRangeError("A picture cannot have a negative size");
    // Widened before multiplying, so that a large picture does not overflow an int.
    pixels.assign(static_cast<size_t>(width) * height, fill);
}

Picture Picture::Decode(std::string_view bytes, const std::string& name, int svgScale) {
    const Surface surface = Load(bytes, svgScale).surface;
    if (!surface || surface->w < 1 || surface->h < 1) {
        throw FormatError(fmt::format("The picture {} cannot be read: {}", name, SDL_GetError()));
    }
    Picture picture(surface->w, surface->h);
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(&picture.At(0, y), RowFromBottom(*surface, y), picture.width * sizeof(Colour32));
    }
    return picture;
}

Vector2Int Picture::Measure(std::string_view bytes, const std::string& name, int svgScale) {
    const Loaded loaded = Load(bytes, svgScale, false);
    if (!loaded.surface || loaded.size.x < 1 || loaded.size.y < 1) {
        throw FormatError(fmt::format("The picture {} cannot be read: {}", name, SDL_GetError()));
    }
    // For an SVG this is the scaled size, while the surface still has the unscaled one.
    return loaded.size;
}

Bytes Picture::EncodePng() const {
    return Encode(*this,
                  [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, false); });
}

Bytes Picture::EncodeJpeg(int quality) const {
    return Encode(*this, [=](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, false, quality);
    });
}

void Picture::SavePng(const std::string& file) const {
    std::ofstream stream(file, std::ios::binary);
    // Flushed so that a failed write shows in the stream's state below, as does a file that could
    // not be opened.
    stream << TextOf(EncodePng()) << std::flush;
    if (!stream) throw IoError(fmt::format("Cannot write {}", file));
}

// Pixels go through `At`, so an area that reaches outside throws instead of being filled up. A
// size of 0 gives an empty picture.
Picture Picture::Cropped(int x, int y, int croppedWidth, int croppedHeight) const {
    Picture part(croppedWidth, croppedHeight);
    for (int row = 0; row < croppedHeight; ++row) {
        for (int column = 0; column < croppedWidth; ++column) part.At(column, row) = At(x + column, y + row);
    }
    return part;
}

size_t Picture::IndexOf(int x, int y) const {
    // Both coordinates are checked, since an x that is too large would otherwise land in the next
    // row: in a picture 4 wide, (5, 0) would be (1, 1).
    if (x < 0 || y < 0 || x >= width || y >= height) throw ArgumentOutOfRangeError("The pixel is outside the picture");
    return static_cast<size_t>(y) * width + x;
}

}
