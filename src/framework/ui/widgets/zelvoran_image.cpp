/*
 * Draws a sprite as a canvas graphic, with overrides for sprite, colour and material standing in
 * front of the authored values. Mesh, preferred size and hit testing start from ActiveSprite, and
 * PixelsPerUnit turns its pixels into canvas units. Setters that change the picture store a value
 * and mark the graphic dirty; FillMesh reads the fields when the mesh is rebuilt. A sprite whose
 * texture has not arrived is watched through the atlas event. The sheet variant advances a frame
 * with time and narrows GetUv to one cell, which the inherited FillMesh then draws.
 */
#include "framework/ui/widgets/zelvoran_image.h"

#include "base/interpolation.h"
#include "base/reflection.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/logger.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Zelvoran::Ui {
namespace {

using Engine::Sprite;

constexpr float defaultPixelsPerUnit = 100;
constexpr float smallestMultiplier = 0.01f;

Json ExpandImage(const Json& written) {
    Json fields = Engine::ExpandImageShorthand(written);
    // The member's own default is Simple, so an object that leaves the type out gets an explicit
    // null. That is what lets GetImageType choose by the sprite's borders.
    if (fields.IsObject() && !fields.Find("imageType")) fields.Set("imageType", Json());
    return fields;
}

Vector2 SizeOf(const Shared<Sprite>& sprite) { return sprite ? sprite->GetRect().Size() : Vector2(); }
Shared<Engine::Texture> TextureOf(const Shared<Sprite>& sprite) { return sprite ? sprite->GetTexture() : nullptr; }

// Two unset colours are alike, and a set one never matches an unset one. Otherwise the squared
// distance over all four channels must stay under 1e-10, a distance of 0.00001, so float noise
// causes no redraw.
bool LookAlike(const std::optional<Colour>& a, const std::optional<Colour>& b) {
    if (!a || !b) return !a && !b;
    const Vector4 difference(a->r - b->r, a->g - b->g, a->b - b->b, a->a - b->a);
    return glm::dot(difference, difference) < 1e-10f;
}

}

REGISTER_TYPE(Zelvoran::Ui::ZelvoranImage);
REGISTER_TYPE(Zelvoran::Ui::ZelvoranImageSheet);

void ZelvoranImage::Describe(Reflect<ZelvoranImage>& type) {
    type.Field("sprite", &ZelvoranImage::m_Sprite);
    type.Field("alpha", &ZelvoranImage::alpha);
    type.Field("imageType", &ZelvoranImage::m_Type);
    type.Field("preserveAspect", &ZelvoranImage::m_PreserveAspect);
    type.Field("fillCentre", &ZelvoranImage::m_FillCenter);
    type.Field("fillMethod", &ZelvoranImage::m_FillMethod);
    type.Field("fillAmount", &ZelvoranImage::m_FillAmount);
    type.Field("fillClockwise", &ZelvoranImage::m_FillClockwise);
    type.Field("fillOrigin", &ZelvoranImage::m_FillOrigin);
    type.Field("autoPixelsPerUnit", &ZelvoranImage::m_AutoPixelsPerUnit);
    type.Field("alphaHitTestMinimumThreshold", &ZelvoranImage::m_AlphaHitTestMinimumThreshold);
    type.Field("useSpriteMesh", &ZelvoranImage::m_UseSpriteMesh);
    type.Field("spritePixelScale", &ZelvoranImage::spritePixelScale);
    type.Field("pixelsPerUnitMultiplier", &ZelvoranImage::m_PixelsPerUnitMultiplier);
    type.Shorthand(ExpandImage);
}

void ZelvoranImage::SetSprite(const Shared<Sprite>& value) {
    if (value == m_Sprite) return;
    // Layout also reads the borders, since they decide the type and the least size of a sliced image.
    skipLayoutUpdate =
        SizeOf(m_Sprite) == SizeOf(value) && (!m_Sprite || !value || m_Sprite->Border() == value->Border());
    // Both flags compare the old sprite with the new one, so they must be worked out before
    // m_Sprite is replaced. TrackAtlas must come after, since it looks at the sprite now active.
    skipMaterialUpdate = TextureOf(m_Sprite) == TextureOf(value);
    m_Sprite = value;
    SetAllDirty();
    TrackAtlas();
}

Shared<Sprite> ZelvoranImage::ActiveSprite() const {
    if (useEmptySprite) return nullptr;
    return m_OverrideSprite ? m_OverrideSprite : m_Sprite;
}

void ZelvoranImage::SetOverrideSprite(const Shared<Sprite>& value) {
    if (!Assign(m_OverrideSprite, value)) return;
    SetAllDirty();
    TrackAtlas();
}

void ZelvoranImage::SetOverrideColour(std::optional<Colour> value) {
    if (LookAlike(m_OverrideColour, value)) return;
    m_OverrideColour = value;
    SetAllDirty();
}

void ZelvoranImage::SetOverrideMaterial(const Shared<Engine::Material>& value) {
    if (Assign(m_OverrideMaterial, value)) SetAllDirty();
}

void ZelvoranImage::SetOverrideEmptySprite(bool value) {
    if (!Assign(useEmptySprite, value)) return;
    SetAllDirty();
    TrackAtlas();
}

Colour ZelvoranImage::ActiveColour() const {
    // The qualified call reads the authored colour; the virtual GetColour leads back here and
    // would recurse without end. The multiplier applies to an override too: an override alpha of
    // 0.8 with alpha 0.5 draws at 0.4.
    Colour active = m_OverrideColour.value_or(Graphic::GetColour());
    active.a *= alpha;
    return active;
}

// The override wins, then the authored material, then a default. Only the default depends on the
// sprite: one that keeps its alpha in a separate texture needs the material that reads both.
Shared<Engine::Material> ZelvoranImage::GetMaterial() {
    if (m_OverrideMaterial) return m_OverrideMaterial;
    if (AuthoredMaterial()) return AuthoredMaterial();
    const Shared<Sprite> sprite = ActiveSprite();
    return sprite && sprite->AlphaSplitTexture() ? DefaultETC1GraphicMaterial() : DefaultMaterial();
}

Shared<Engine::Texture> ZelvoranImage::MainTexture() {
    if (const Shared<Sprite> sprite = ActiveSprite()) return sprite->GetTexture();
    const Shared<Engine::Texture> ofMaterial = GetMaterial()->MainTexture();
    return ofMaterial ? ofMaterial : Graphic::MainTexture();
}

void ZelvoranImage::SetFillMethod(FillMethod value) {
    if (!Assign(m_FillMethod, value)) return;
    // The same number means another edge or corner under another method, and 3 is valid for the
    // radial methods but not for the linear ones. A caller that wants a particular origin must
    // therefore set it after the method.
    m_FillOrigin = 0;
    SetVerticesDirty();
}

void ZelvoranImage::SetFillAmount(float value) { Reshape(m_FillAmount, std::isnan(value) ? 0 : Clamp01(value)); }

// With automatic scaling, a sprite sliced on one axis takes its scale from the other. A 100 by 50
// sprite with side borders in a 200 by 100 rectangle gives 50 / 100 = 0.5, so a 10-pixel border
// draws 20 units wide.
float ZelvoranImage::PixelsPerUnit() const {
    const Shared<Sprite> sprite = ActiveSprite();
    const Rect rect = PixelAdjustedRect();
    if (m_AutoPixelsPerUnit && sprite && rect.width > 0 && rect.height > 0) {
        const Vector2 ratio = SizeOf(sprite) / rect.Size();
        if (HorizontalSliced()) return ratio.y;
        if (VerticalSliced()) return ratio.x;
        // A nine-sliced sprite is only ever shrunk here. At 100 by 100 in a 50 by 80 rectangle the
        // ratios are 2 and 1.25; the larger wins, and a 10-pixel border draws as 5 units. In a
        // rectangle at least as large as the sprite, the ordinary scale below applies.
        if (NineSliced() && (ratio.x > 1 || ratio.y > 1)) return std::max(ratio.x, ratio.y);
    }
    // The canvas's value is remembered, so a call made while there is no canvas uses the last one
    // known.
    if (const Ref<Engine::Canvas> canvas = GetCanvas())
        m_CachedReferencePixelsPerUnit = canvas->ReferencePixelsPerUnit();
    return (sprite ? sprite->PixelsPerUnit() : defaultPixelsPerUnit) / m_CachedReferencePixelsPerUnit;
}

// Redraws also for an equal value, so that setting it refreshes borders whose scale changed elsewhere.
void ZelvoranImage::SetPixelsPerUnitMultiplier(float value) {
    // The multiplier ends up in a divisor when borders are scaled, so it is kept above zero.
    m_PixelsPerUnitMultiplier = std::max(value, smallestMultiplier);
    SetVerticesDirty();
}

bool ZelvoranImage::HasBorder() const {
    const Shared<Sprite> sprite = ActiveSprite();
    return sprite && sprite->Border() != Vector4();
}

// Edges 0 and 2 are the sides, 1 and 3 the ends. Both edges of a pair must agree, so a sprite with
// a left border but no right one is neither horizontally, vertically nor nine-sliced.
bool ZelvoranImage::HasBordersOn(bool sides, bool ends) const {
    const Shared<Sprite> sprite = ActiveSprite();
    if (!sprite) return false;
    const auto has = [border = sprite->Border()](int edge) { return !Approximately(border[edge], 0); };
    return has(0) == sides && has(2) == sides && has(1) == ends && has(3) == ends;
}

void ZelvoranImage::SetNativeSize() {
    if (!ActiveSprite()) return;
    const Vector2 size = SizeOf(ActiveSprite()) / PixelsPerUnit();
    Engine::RectTransform& rect = GetRectTransform();
    // Size delta is measured against the span between the anchors. Bringing them together makes
    // that span zero, so the delta set next is the size itself.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
    SetAllDirty();
}

Vector4 ZelvoranImage::GetInnerUv() const { return ActiveSprite() ? ActiveSprite()->InnerUv() : Vector4(); }
Vector4 ZelvoranImage::GetUv() const { return ActiveSprite() ? ActiveSprite()->OuterUv() : Vector4(); }

// A sliced or tiled image can stretch its middle, so it asks only for its borders: sides of 12 and
// 8 pixels at 2 pixels per unit prefer a width of 10. Other types ask for the whole sprite.
Vector2 ZelvoranImage::PreferredSize() const {
    const Shared<Sprite> sprite = ActiveSprite();
    if (!sprite) return {};
    const Vector4 border = sprite->Border();
    const bool stretches = GetImageType() == Type::Sliced || GetImageType() == Type::Tiled;
    return (stretches ? Vector2(border.x + border.z, border.y + border.w) : SizeOf(sprite)) / PixelsPerUnit();
}

// A threshold of 0 or less accepts every point, and one above 1 rejects every point, as no alpha
// can reach it. In between, the point is carried from the screen to the rectangle, then to sprite
// pixels, then to texture coordinates, where the alpha is sampled.
bool ZelvoranImage::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Engine::Camera>& camera) {
    if (m_AlphaHitTestMinimumThreshold <= 0) return true;
    if (m_AlphaHitTestMinimumThreshold > 1) return false;
    const Shared<Sprite> sprite = ActiveSprite();
    if (!TextureOf(sprite)) return true;
    const std::optional<Vector2> local = GetRectTransform().ScreenToLocalPoint(screenPoint, camera);
    if (!local) return false;

    Engine::Texture& texture = *sprite->GetTexture();
    const Vector2 pixel = sprite->TextureRect().Min() + ToSpritePixels(*local - PixelAdjustedRect().Min());
    if (const std::optional<Colour> sample = texture.SampleBilinear(pixel / texture.Size())) {
        return sample->a >= m_AlphaHitTestMinimumThreshold;
    }
    // Without readable pixels the whole rectangle accepts the touch, and each such test logs
    // again.
    Engine::Slot<Engine::Logger>().Log(
        Engine::LogType::Error,
        "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. "
        "Its pixels are not in memory. Also make sure to disable sprite packing for this sprite.");
    return true;
}

// Undoes the drawing: takes a point measured from the rectangle's lower left corner and returns
// the sprite pixel shown there. Sliced and tiled types need an active sprite, which
// IsRaycastLocationValid has already checked.
Vector2 ZelvoranImage::ToSpritePixels(Vector2 point) const {
    const Shared<Sprite> sprite = ActiveSprite();
    const Vector2 spriteSize = SizeOf(sprite);
    const Vector2 size = PixelAdjustedRect().Size();
    const Type type = GetImageType();
    if (type == Type::Simple || type == Type::Filled) return point * spriteSize / size;

    const Vector4 border = sprite->Border();
    const Vector4 drawn = Engine::AdjustedBorders(border / MultipliedPixelsPerUnit(), size);
    // Each axis is solved alone, as near border, far border or middle. Take a 100-pixel sprite
    // with borders of 10, drawn 200 units wide at one pixel per unit: the middle runs from 10 to
    // 190 on screen and from 10 to 90 in the sprite.
    for (const int axis : {0, 1}) {
        const float at = point[axis];
        const float drawnFrom = drawn[axis];
        const float drawnTo = size[axis] - drawn[axis + 2];
        const float from = border[axis];
        const float to = spriteSize[axis] - border[axis + 2];
        if (at <= drawnFrom) {
            point[axis] = from * InverseLerp(0, drawnFrom, at);
        } else if (at >= drawnTo) {
            point[axis] = Lerp(to, spriteSize[axis], InverseLerp(drawnTo, size[axis], at));
        } else if (type == Type::Sliced || to <= from) {
            // In that example, a sliced image maps 100, halfway along the middle, to pixel 50.
            // Borders that meet or overlap leave no tile to repeat, so a tiled image comes here as
            // well.
            point[axis] = Lerp(from, to, InverseLerp(drawnFrom, drawnTo, at));
        } else {
            // Tiling repeats the 80-pixel middle instead: 100 is 90 past the border, 90 wraps to
            // 10, and the result is pixel 20.
            point[axis] = from + Repeat((at - drawnFrom) * MultipliedPixelsPerUnit(), to - from);
        }
    }
    return point;
}

void ZelvoranImage::OnAfterLoad() {
    const bool isLinear = m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical;
    // Linear methods have two origins and radial ones four, so a loaded number outside its
    // method's range falls back to 0.
    if (m_FillOrigin < 0 || m_FillOrigin > (isLinear ? 1 : 3)) m_FillOrigin = 0;
    m_FillAmount = Clamp01(m_FillAmount);
    // A loaded pixel scale is turned into its inverse as a multiplier: 2 becomes 0.5. The scale is
    // reset to 1 so that another load does not convert it twice, and a multiplier that content has
    // already set takes precedence.
    if (spritePixelScale > 0 && !Approximately(spritePixelScale, 1) && Approximately(m_PixelsPerUnitMultiplier, 1)) {
        m_PixelsPerUnitMultiplier = 1 / std::exchange(spritePixelScale, 1);
    }
    m_PixelsPerUnitMultiplier = std::max(m_PixelsPerUnitMultiplier, smallestMultiplier);
}

void ZelvoranImage::OnEnable() {
    Graphic::OnEnable();
    TrackAtlas();
}

void ZelvoranImage::OnDisable() {
    Graphic::OnDisable();
    Engine::SpriteAtlas::Registered().Remove(atlasToken);
}

void ZelvoranImage::OnCanvasHierarchyChanged() {
    Graphic::OnCanvasHierarchyChanged();
    const Ref<Engine::Canvas> canvas = GetCanvas();
    m_CachedReferencePixelsPerUnit = canvas ? canvas->ReferencePixelsPerUnit() : defaultPixelsPerUnit;
}

void ZelvoranImage::TrackAtlas() {
    // Dropping the old subscription first keeps at most one per image, however often the sprite
    // changes.
    Engine::SpriteAtlas::Registered().Remove(atlasToken);
    if (!ActiveSprite() || ActiveSprite()->GetTexture()) return;
    atlasToken = Engine::SpriteAtlas::Registered().Add(this, [this](Engine::SpriteAtlas& atlas) {
        if (!ActiveSprite() || !atlas.CanBindTo(*ActiveSprite())) return;
        SetAllDirty();
        // One fitting atlas is enough; after the redraw there is nothing left to wait for.
        Engine::SpriteAtlas::Registered().Remove(atlasToken);
    });
}

void ZelvoranImage::FillMesh(Engine::MeshBuilder& mesh) {
    const Shared<Sprite> sprite = ActiveSprite();
    if (!sprite) return Graphic::FillMesh(mesh);
    // GetUv is virtual, which is how a sheet gets a single cell drawn without building its own
    // mesh.
    Engine::BuildImageMesh(mesh, *sprite,
                           {.rect = PixelAdjustedRect(),
                            .pivot = GetRectTransform().Pivot(),
                            .colour = GetColour(),
                            .uv = GetUv(),
                            .pixelsPerUnit = MultipliedPixelsPerUnit(),
                            .type = GetImageType(),
                            .preserveAspect = m_PreserveAspect,
                            .useSpriteMesh = m_UseSpriteMesh,
                            .fillCentre = m_FillCenter,
                            .fillMethod = m_FillMethod,
                            .fillAmount = Clamp01(m_FillAmount),
                            .fillClockwise = m_FillClockwise,
                            .fillOrigin = m_FillOrigin,
                            .objectName = Name()});
}

void ZelvoranImage::UpdateMaterial() {
    Graphic::UpdateMaterial();
    // Assigned without a sprite too, so the alpha texture of an earlier one does not linger.
    GetCanvasRenderer().alphaTexture = ActiveSprite() ? ActiveSprite()->AlphaSplitTexture() : nullptr;
}

void ZelvoranImageSheet::Describe(Reflect<ZelvoranImageSheet>& type) {
    type.Field("gridWidth", &ZelvoranImageSheet::gridWidth);
    type.Field("gridHeight", &ZelvoranImageSheet::gridHeight);
    type.Field("frameRate", &ZelvoranImageSheet::frameRate);
    type.Field("unscaledTime", &ZelvoranImageSheet::unscaledTime);
    type.Field("timer", &ZelvoranImageSheet::timer);
    type.Field("currentFrame", &ZelvoranImageSheet::currentFrame);
}

Vector4 ZelvoranImageSheet::GetUv() const {
    if (!IsAnimated()) return ZelvoranImage::GetUv();
    const Vector4 sheet = GetInnerUv();
    // Frames count from the top row while v grows upwards, so the row is flipped. In a grid of 4
    // by 2, frame 5 is column 1 of the lower row: cell (1, 0), spanning a quarter to a half of the
    // width and the lower half of the height.
    const Vector2 cell(currentFrame % gridWidth, gridHeight - 1 - currentFrame / gridWidth);
    const auto uvAt = [&](Vector2 corner) {
        const Vector2 share = glm::clamp(corner / Vector2(gridWidth, gridHeight), 0.0f, 1.0f);
        return glm::mix(Vector2(sheet.x, sheet.y), Vector2(sheet.z, sheet.w), share);
    };
    return {uvAt(cell), uvAt(cell + 1.0f)};
}

void ZelvoranImageSheet::OnEnable() {
    ZelvoranImage::OnEnable();
    // Replaces whatever type content gave the image.
    SetImageType(Type::Simple);
}

void ZelvoranImageSheet::OnFrame() {
    if (!IsAnimated()) {
        currentFrame = 0;
        return;
    }
    // Each side is widened before multiplying, so a huge grid cannot overflow an int.
    const float frameCount = static_cast<float>(gridWidth) * static_cast<float>(gridHeight);
    // The timer holds seconds and wraps after one loop: 8 cells at 10 a second last 0.8 seconds,
    // and a timer of 0.5 shows frame 5. The mesh is rebuilt only when the frame changes.
    timer =
        Repeat(timer + (unscaledTime ? Engine::Time::UnscaledDelta() : Engine::Time::Delta()), frameCount / frameRate);
    // Rounding can put the timer on the very end of the loop, where there is no cell.
    if (Assign(currentFrame, Saturate(std::min(timer * frameRate, frameCount - 1)))) SetVerticesDirty();
}

}
