/*
 * Feeds a sprite and its drawing settings into the graphic's rebuild. Setters mark everything
 * dirty where layout or material may change too, and only the vertices otherwise. During a rebuild
 * `FillMesh` passes the settings to `BuildImageMesh`, and `UpdateMaterial` hands over the textures
 * and waits for a late atlas. The override sprite, when set, takes the sprite's place throughout.
 */
#include "engine/ui/image.h"

#include "base/reflection.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"

namespace Engine {

Json ExpandImageShorthand(const Json& written) {
    // A text that parses as a colour becomes the colour, so a sprite whose name reads as one has
    // to be written out as a field.
    if (written.IsText()) return Json::Object({{Colour::TryParse(written.AsText()) ? "colour" : "sprite", written}});
    if (!written.Find("fill")) return written;
    // Works on a copy, as `written` belongs to the caller. The type is set last and so replaces an
    // image type written beside "fill".
    Json fields = written;
    fields.Set("fillMethod", fields.Take("fill"));
    fields.Set("imageType", "Filled");
    return fields;
}

REGISTER_TYPE(Engine::Image);

void Image::Describe(Reflect<Image>& type) {
    type.Field("sprite", &Image::sprite);
    type.Field("imageType", &Image::imageType);
    type.Field("preserveAspect", &Image::preserveAspect);
    type.Field("useSpriteMesh", &Image::useSpriteMesh);
    type.Field("fillCentre", &Image::fillCentre);
    type.Field("fillMethod", &Image::fillMethod);
    type.Field("fillAmount", &Image::fillAmount);
    type.Field("fillClockwise", &Image::fillClockwise);
    type.Field("fillOrigin", &Image::fillOrigin);
    type.Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
    type.Shorthand(ExpandImageShorthand);
}

void Image::SetSprite(const Shared<Sprite>& value) {
    if (Assign(sprite, value)) SetAllDirty();
}

void Image::SetOverrideSprite(const Shared<Sprite>& value) {
    if (Assign(overrideSprite, value)) SetAllDirty();
}

ImageType Image::GetImageType() const {
    const bool hasBorder = ActiveSprite() && ActiveSprite()->Border() != Vector4();
    // A chosen type outlives changes of sprite; the default follows the border of whichever sprite
    // is active.
    return imageType.value_or(hasBorder ? ImageType::Sliced : ImageType::Simple);
}

void Image::SetImageType(ImageType value) {
    // The type also decides whether the image has a preferred size, so the layout has to be marked
    // as well.
    if (Assign(imageType, value)) SetAllDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (Assign(preserveAspect, value)) SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value, int origin) {
    if (Assign(fillMethod, value)) SetVerticesDirty();
    // Two separate tests, because joining them with a short-circuiting "or" would leave the origin
    // unstored whenever the method had changed.
    if (Assign(fillOrigin, origin)) SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // NaN is caught before the clamp, whose comparisons cannot put it in range, and counts as an
    // empty fill.
    if (Assign(fillAmount, std::isnan(value) ? 0 : Clamp01(value))) SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The mesh builder divides by this factor, so the setter keeps it above 0.
    if (Assign(pixelsPerUnitMultiplier, std::max(value, 0.01f))) SetVerticesDirty();
}

float Image::PixelsPerUnit() const {
    const Ref<Canvas> canvas = GetCanvas();
    // A sprite at 200 on a canvas at 100 gives 2, so 64 sprite pixels cover 32 units. 100 stands
    // in for a missing sprite or canvas.
    return (ActiveSprite() ? ActiveSprite()->PixelsPerUnit() : 100) / (canvas ? canvas->ReferencePixelsPerUnit() : 100);
}

Shared<Texture> Image::MainTexture() {
    if (ActiveSprite()) return ActiveSprite()->GetTexture();
    const Shared<Material>& authored = AuthoredMaterial();
    // Without a sprite, the authored material's own texture comes before plain white.
    return authored && authored->MainTexture() ? authored->MainTexture() : Graphic::MainTexture();
}

void Image::SetNativeSize() {
    if (!ActiveSprite()) return;
    RectTransform& rect = GetRectTransform();
    // With the anchors together the size delta is the size itself; with them apart, the parent's
    // extent between them would be added.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(ActiveSprite()->GetRect().Size() / PixelsPerUnit());
}

void Image::FillMesh(MeshBuilder& mesh) {
    if (!ActiveSprite()) return Graphic::FillMesh(mesh);
    BuildImageMesh(mesh, *ActiveSprite(),
                   {.rect = PixelAdjustedRect(),
                    .pivot = GetRectTransform().Pivot(),
                    .colour = GetColour(),
                    .uv = ActiveSprite()->OuterUv(),
                    .pixelsPerUnit = PixelsPerUnit() * pixelsPerUnitMultiplier,
                    .type = GetImageType(),
                    .preserveAspect = preserveAspect,
                    .useSpriteMesh = useSpriteMesh,
                    .fillCentre = fillCentre,
                    .fillMethod = fillMethod,
                    .fillAmount = Clamp01(fillAmount),
                    .fillClockwise = fillClockwise,
                    .fillOrigin = fillOrigin,
                    .objectName = Name()});
}

void Image::UpdateMaterial() {
    Graphic::UpdateMaterial();
    GetCanvasRenderer().alphaTexture = ActiveSprite() ? ActiveSprite()->AlphaSplitTexture() : nullptr;
    // A sprite without a texture is waiting for its atlas.
    SpriteAtlas::Registered().Remove(atlasToken);
    // The previous subscription has just been removed, so repeated updates hold one at most. A
    // registered atlas marks the image dirty, which leads back here, and it subscribes again only
    // if the texture is still absent.
    if (ActiveSprite() && !ActiveSprite()->GetTexture()) {
        atlasToken = SpriteAtlas::Registered().Add(this, [this](SpriteAtlas&) { SetAllDirty(); });
    }
}

Vector2 Image::PreferredSize() const {
    const ImageType type = GetImageType();
    // -1 stands for no opinion. Simple and filled images ask for the sprite's own size in canvas
    // units.
    if (!ActiveSprite() || type == ImageType::Sliced || type == ImageType::Tiled) return {-1, -1};
    return ActiveSprite()->GetRect().Size() / PixelsPerUnit();
}

}
