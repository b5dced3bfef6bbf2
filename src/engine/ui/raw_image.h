/*
 * Pairs a texture with the part of it to show, passing the first on through `MainTexture` and the
 * second through the mesh.
 */
#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

/// A texture, or part of one, stretched over the rectangle.
class RawImage : public Graphic {
public:
    static void Describe(Reflect<RawImage>& type);

    const Shared<Texture>& GetTexture() const { return texture; }
    void SetTexture(const Shared<Texture>& value);
    const Rect& UvRect() const { return uvRect; }
    void SetUvRect(const Rect& value);

    // Without a texture the base class decides.
    Shared<Texture> MainTexture() override { return texture ? texture : Graphic::MainTexture(); }
    void SetNativeSize() override;

protected:
    void FillMesh(MeshBuilder& mesh) override;

private:
    Shared<Texture> texture;
    // The whole texture; coordinates are fractions of its size, not pixels.
    Rect uvRect{0, 0, 1, 1};
};

}
