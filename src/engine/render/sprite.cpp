/*
 * Turns a sprite's pixel rectangle, padding and pivot into the corners and texture coordinates of
 * a quad, and gives the sprites of an atlas their texture. Most results are worked out on each
 * call from `GetRect` and `TextureRect`, so they follow the fields with no cache to refresh. A
 * sprite without a texture yields zero texture coordinates until its atlas is enabled and fills it
 * in.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/scene/runtime.h"

REGISTER_TYPE(Engine::Sprite);
REGISTER_TYPE(Engine::SpriteAtlas);

namespace Engine {
namespace {

struct AtlasNotices {
    Event<SpriteAtlas&> registered;
};

Rect Inset(const Rect& rect, Vector4 by) {
    return Rect::FromCorners(rect.Min() + Vector2(by.x, by.y), rect.Max() - Vector2(by.z, by.w));
}

// Pixels over texture size: 32 to 64 in a texture 128 wide gives 0.25 to 0.5.
Vector4 UvOf(const Rect& rect, const Shared<Texture>& texture) {
    return texture ? Vector4(rect.Min() / texture->Size(), rect.Max() / texture->Size()) : Vector4();
}

// Lower left, upper left, upper right, lower right. `Vertices` and `Uvs` must both use this order,
// because they are paired by index and `Triangles` relies on it.
std::array<Vector2, 4> CornersOf(Vector2 min, Vector2 max) { return {min, {min.x, max.y}, max, {max.x, min.y}}; }

}

void Sprite::Describe(Reflect<Sprite>& type) {
    type.Field("texture", &Sprite::texture);
    type.Field("alphaSplitTexture", &Sprite::alphaSplitTexture);
    type.Field("rect", &Sprite::rect);
    type.Field("border", &Sprite::border);
    type.Field("padding", &Sprite::padding);
    type.Field("pivot", &Sprite::pivot);
    type.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
    type.Field("repeats", &Sprite::repeats);
}

Shared<Sprite> Sprite::Create(Shared<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
    const Shared<Sprite> sprite = CreateAsset<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->border = border;
    return sprite;
}

Shared<Sprite> Sprite::CreateWithin(Texture& texture) {
    const auto sprite = MakeShared<Sprite>();
    sprite->texture = &texture;
    return sprite;
}

// An empty rectangle is resolved on each call rather than stored, so it follows the texture's
// size, and stays empty without a texture.
Rect Sprite::GetRect() const { return rect == Rect() && texture ? Rect::FromCorners({}, texture->Size()) : rect; }

Rect Sprite::TextureRect() const { return Inset(GetRect(), padding); }

Bounds Sprite::GetBounds() const {
    const Vector2 size = GetRect().Size() / pixelsPerUnit;
    // The centre lies away from the pivot: 200x100 pixels at 100 per unit with pivot (0, 0) give a
    // size of (2, 1) about (1, 0.5).
    return {{(0.5f - pivot) * size, 0}, {size, 0}};
}

bool Sprite::IsPacked() const { return !texture || TextureRect() != Rect::FromCorners({}, texture->Size()); }

Vector4 Sprite::OuterUv() const { return UvOf(TextureRect(), texture); }

// Borders are measured from the untrimmed rectangle, so on each side the larger of border and
// padding counts. With a border of 4 and a padding of 6, the inner area starts at 6, where the
// picture does.
Vector4 Sprite::InnerUv() const { return UvOf(Inset(GetRect(), glm::max(border, padding)), texture); }

std::array<Vector2, 4> Sprite::Vertices() const {
    // The pivot in texture pixels. For a rectangle 100 wide from x = 50 with pivot 0.5 it is 100;
    // with 10 trimmed off the left, the quad starts at (60 - 100) / 100 = -0.4 units.
    const Vector2 origin = GetRect().Min() + Pivot();
    return CornersOf((TextureRect().Min() - origin) / pixelsPerUnit, (TextureRect().Max() - origin) / pixelsPerUnit);
}

std::array<Vector2, 4> Sprite::Uvs() const {
    const Vector4 uv = OuterUv();
    return CornersOf({uv.x, uv.y}, {uv.z, uv.w});
}

void Sprite::OnAfterLoad() {
    // Sizes are divided by this value, and a negative one would mirror the quad.
    if (pixelsPerUnit <= 0) throw ArgumentOutOfRangeError("A sprite's pixelsPerUnit must be above 0");
    // This sets the texture's own mode, so it holds for everything that uses the texture.
    if (repeats && texture) texture->wrapMode = TextureWrapMode::Repeat;
}

void SpriteAtlas::Describe(Reflect<SpriteAtlas>& type) {
    type.Field("texture", &SpriteAtlas::texture).Required();
    type.Field("sprites", &SpriteAtlas::sprites);
}

Event<SpriteAtlas&>& SpriteAtlas::Registered() { return Slot<AtlasNotices>().registered; }

bool SpriteAtlas::CanBindTo(const Sprite& sprite) const {
    // Compares identity: another sprite with equal fields does not count.
    return std::ranges::any_of(sprites, [&](const Shared<Sprite>& own) { return own == &sprite; });
}

void SpriteAtlas::OnEnable() {
    for (const Shared<Sprite>& sprite : sprites) {
        if (sprite) sprite->texture = texture;
    }
    // Raised after the loop, so that listeners find the sprites with their texture in place.
    Registered()(*this);
}

}
