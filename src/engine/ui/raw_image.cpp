/*
 * Draws a texture as one quad, with `uvRect` choosing the part shown. Setters mark just what
 * changed: a new texture dirties the material, a new part the vertices.
 */
#include "engine/ui/raw_image.h"

#include "base/reflection.h"
#include "engine/render/texture.h"

namespace Engine {

REGISTER_TYPE(Engine::RawImage);

void RawImage::Describe(Reflect<RawImage>& type) {
    type.Field("texture", &RawImage::texture);
    type.Field("uvRect", &RawImage::uvRect);
}

void RawImage::SetTexture(const Shared<Texture>& value) {
    if (Assign(texture, value)) SetMaterialDirty();
}

void RawImage::SetUvRect(const Rect& value) {
    if (Assign(uvRect, value)) SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!texture) return;
    RectTransform& rect = GetRectTransform();
    // With the anchors together, the size delta is the whole size.
    rect.SetAnchorMax(rect.AnchorMin());
    // Half the width of a 256 by 128 texture gives 128 by 128.
    rect.SetSizeDelta(texture->Size() * uvRect.Size());
}

void RawImage::FillMesh(MeshBuilder& mesh) {
    const Rect rect = PixelAdjustedRect();
    mesh.AddQuad(rect.Min(), rect.Max(), GetColour(), uvRect.Min(), uvRect.Max());
}

}
