#pragma once

#include <optional>

#include "base/enumeration.h"
#include "base/vector.h"
#include "engine/render/picture.h"
#include "engine/scene/asset.h"

namespace Engine {

enum class TextureWrapMode { Repeat, Clamp };
DESCRIBE_ENUM(TextureWrapMode, Repeat, Clamp)

/// A picture that can be drawn. Texture coordinate (0, 0) is its lower left corner.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Picture picture) { SetPixels(std::move(picture)); }

    /// One white pixel, shared.
    static const Shared<Texture>& White();
    /// From the bytes of a PNG, JPEG or SVG file. Throws `FormatError`, with `name`.
    static Shared<Texture> Decode(std::string_view bytes, const std::string& name);

    /// The size as authored. A vector picture keeps more pixels than that, to stay sharp on a large screen.
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vector2 Size() const { return size; }

    /// A texture decoded from a file makes its pixels again when they were let go.
    virtual const Picture& Pixels();
    /// `density` is the number of the picture's pixels to one of the texture's, each way.
    void SetPixels(Picture value, int density = 1);
    /// Keeps the file instead of its pixels, which are decoded again when they are asked for: most pictures are
    /// only ever wanted once, by the renderer, and none at all without one. Throws `FormatError`, with `name`.
    void SetEncoded(std::string bytes, std::string name, int density = 1);
    /// Lets the pixels go when they can be made again, as once the renderer holds its own copy.
    void ReleasePixels();
    bool HasPixelsInMemory() const { return !picture.IsEmpty(); }
    /// Changes whenever the pixels do.
    uint32_t Version() const { return version; }
    /// Nothing when the pixels are not in memory, as for a render texture.
    std::optional<Colour> SampleBilinear(Vector2 uv);

    /// Whether this holds glyphs, which are drawn as engine/render/glyph_coordinates.h describes.
    virtual bool IsGlyphAtlas() const { return false; }

    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    /// Smaller copies keep a picture smooth when it is drawn small. Leave them off for one that changes often.
    bool hasMipmaps = false;

protected:
    Vector2Int size;
    Picture picture;
    uint32_t version = 1;

private:
    struct Encoded {
        std::string bytes;
        std::string name;
        int density = 1;
    };
    std::optional<Encoded> encoded;
};

/// A texture that a camera draws into.
class RenderTexture : public Texture {
public:
    /// Throws `ArgumentOutOfRangeError` for a side below 1.
    RenderTexture(int width, int height, int depthBits = 16);

    int DepthBits() const { return depthBits; }
    /// What was last drawn; transparent when there is no renderer.
    Picture ReadPixels() const;

private:
    int depthBits;
};

}
