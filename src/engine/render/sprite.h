#pragma once

#include <array>
#include <vector>

#include "base/geometry.h"
#include "base/rect.h"
#include "engine/render/texture.h"

namespace Engine {

/// A rectangle of a texture with a pivot and nine-slice borders. Every picture file gives one of its whole area.
/// Groups of four are ordered left, bottom, right, top.
class Sprite : public Asset {
public:
    static void Describe(Reflect<Sprite>& type);

    /// An empty rectangle means the whole texture. The pivot is a fraction of the rectangle.
    static Shared<Sprite> Create(Shared<Texture> texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                                 float pixelsPerUnit = 100, Vector4 border = {});

    /// The whole of a texture, as a sub-asset of it.
    static Shared<Sprite> CreateWithin(Texture& texture);

    /// In pixels, with the padding.
    Rect GetRect() const;
    /// The part of the texture that holds the picture: the rectangle without the padding.
    Rect TextureRect() const;
    Vector4 Border() const { return border; }
    /// The transparent margin that was trimmed off the picture, in pixels.
    Vector4 Padding() const { return padding; }
    /// In pixels from the lower left corner of the rectangle.
    Vector2 Pivot() const { return pivot * GetRect().Size(); }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// In units, about the pivot.
    Bounds GetBounds() const;

    /// Empty while the sprite waits for its atlas.
    const Shared<Texture>& GetTexture() const { return texture; }
    const Shared<Texture>& AlphaSplitTexture() const { return alphaSplitTexture; }
    /// Whether the sprite shares its texture with others, so that it cannot be tiled by repeating that.
    bool IsPacked() const;
    /// Least u and v, then greatest u and v. The inner ones leave out the borders. All 0 without a texture.
    Vector4 OuterUv() const;
    Vector4 InnerUv() const;

    /// The sprite's own mesh, in units about the pivot. Arrays, so that an image rebuilt from it allocates nothing.
    std::array<Vector2, 4> Vertices() const;
    std::array<Vector2, 4> Uvs() const;
    std::array<int, 6> Triangles() const { return {0, 1, 2, 2, 3, 0}; }

    void OnAfterLoad() override;

private:
    friend class SpriteAtlas;

    Shared<Texture> texture;
    Shared<Texture> alphaSplitTexture;
    Rect rect;
    Vector4 border;
    Vector4 padding;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    bool repeats = false;
};

/// A texture shared by sprites, which have none until it is loaded.
class SpriteAtlas : public Asset {
public:
    static void Describe(Reflect<SpriteAtlas>& type);

    /// Raised when an atlas has loaded and its sprites have their texture.
    static Event<SpriteAtlas&>& Registered();

    bool CanBindTo(const Sprite& sprite) const;

    void OnEnable() override;

private:
    Shared<Texture> texture;
    std::vector<Shared<Sprite>> sprites;
};

}
