/*
 * Holds a texture's pixels as a picture, as the encoded file that can make the picture again, or
 * as both. The importers take the encoded way: the file is measured at once and decoded when
 * `Pixels` is first called, and `ReleasePixels` may then drop the result. Setting pixels directly
 * ends that, as there is no file to go back to. A render texture has just a size here and reads
 * its pixels from the backend.
 */
#include "engine/render/texture.h"

#include "base/reflection.h"
#include "engine/content/content.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite.h"
#include "engine/scene/runtime.h"

REGISTER_TYPE(Engine::RenderTexture);

namespace Engine {
namespace {

constexpr int svgDensity = 2;

struct WhiteTexture {
    Shared<Texture> texture = CreateAsset<Texture>(Picture(1, 1, {255, 255, 255}));
};

// The texture comes back without being enabled. `Decode` enables its own, while an importer hands
// it on as it is.
Shared<Texture> DecodeTexture(std::string_view bytes, const std::string& name, int density) {
    TypeOf<Texture>();
    const auto texture = MakeShared<Texture>();
    texture->SetEncoded(std::string(bytes), name, density);
    texture->hasMipmaps = true;
    return texture;
}

template <int density>
Shared<Asset> ImportPicture(const std::string& fileName, std::string bytes) {
    const Shared<Texture> texture = DecodeTexture(bytes, fileName, density);
    texture->AddSubAsset(Sprite::CreateWithin(*texture));
    return texture;
}

REGISTER_IMPORTER(".png", ImportPicture<1>);
REGISTER_IMPORTER(".jpg", ImportPicture<1>);
REGISTER_IMPORTER(".jpeg", ImportPicture<1>);
REGISTER_IMPORTER(".svg", ImportPicture<svgDensity>);

}

const Shared<Texture>& Texture::White() { return Slot<WhiteTexture>().texture; }

Shared<Texture> Texture::Decode(std::string_view bytes, const std::string& name) {
    const Shared<Texture> texture = DecodeTexture(bytes, name, 1);
    texture->Enable();
    return texture;
}

const Picture& Texture::Pixels() {
    if (picture.IsEmpty() && encoded) picture = Picture::Decode(encoded->bytes, encoded->name, encoded->density);
    return picture;
}

void Texture::SetPixels(Picture value, int density) {
    picture = std::move(value);
    // The size is in authored units: a picture of 200 by 100 pixels with a density of 2 gives a
    // texture of 100 by 50.
    size = Vector2Int(picture.width, picture.height) / density;
    // An older file must go, or `ReleasePixels` would drop the new pixels and `Pixels` would bring
    // the old ones back.
    encoded.reset();
    ++version;
}

void Texture::SetEncoded(std::string bytes, std::string name, int density) {
    // Measured here, so that a damaged file is named where it is loaded.
    size = Picture::Measure(bytes, name, density) / density;
    picture = {};
    encoded = Encoded{std::move(bytes), std::move(name), density};
    ++version;
}

void Texture::ReleasePixels() {
    if (encoded) picture = {};
}

std::optional<Colour> Texture::SampleBilinear(Vector2 uv) {
    const Picture& source = Pixels();
    if (source.IsEmpty()) return std::nullopt;

    const auto wrap = [&](int index, int count) {
        // The remainder of a negative index is negative, hence the second step: with 4 texels, -1
        // repeats to 3 and clamps to 0.
        return wrapMode == TextureWrapMode::Repeat ? (index % count + count) % count : Clamp(index, 0, count - 1);
    };
    // Texel centres lie at halves. With a width of 4, u = 0.5 gives 1.5, halfway between texels 1
    // and 2.
    const Vector2 point = uv * Vector2(source.width, source.height) - 0.5f;
    const auto texel = [&](int right, int up) {
        return source.At(wrap(FloorToInt(point.x + right), source.width), wrap(FloorToInt(point.y + up), source.height))
            .ToColour();
    };
    const Vector2 fraction = glm::fract(point);
    return Lerp(Lerp(texel(0, 0), texel(1, 0), fraction.x), Lerp(texel(0, 1), texel(1, 1), fraction.x), fraction.y);
}

RenderTexture::RenderTexture(int width, int height, int depthBits) : depthBits(depthBits) {
    if (width < 1 || height < 1) throw ArgumentOutOfRangeError("A render texture needs a width and a height");
    size = {width, height};
}

Picture RenderTexture::ReadPixels() const {
    const Ref<RenderBackend> backend = Slot<RenderWorld>().backend;
    return backend ? backend->ReadTexture(*this) : Picture(Width(), Height());
}

}
