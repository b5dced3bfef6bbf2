/*
 * Changes how images are drawn, hit and measured by overriding single steps of the engine's
 * graphics. SkewImage shifts the vertices of the finished mesh, while GradientImage and
 * GreyscaleImage work through their default materials. NonDrawingGraphic lets the pointer through
 * its holes, and AutoAdjustImage fits its pixels per unit before a preferred size or the geometry
 * is worked out.
 */
#include "framework/ui/widgets/image_effects.h"

#include <algorithm>

#include "base/format.h"
#include "base/reflection.h"
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace Zelvoran::Ui {
namespace {

Shared<Engine::Material> LoadMaterial(std::string_view name) {
    Shared<Engine::Material> material = Engine::Slot<Engine::Content>().Load<Engine::Material>(name);
    // Throwing here lets callers use the result without a null check, as GradientImage does when
    // it clones it.
    if (!material) throw Engine::ContentError(Concat("There is no material \"", name, "\""));
    return material;
}

}

REGISTER_TYPE(Zelvoran::Ui::SkewImage);
REGISTER_TYPE(Zelvoran::Ui::GradientImage);
REGISTER_TYPE(Zelvoran::Ui::GreyscaleImage);
REGISTER_TYPE(Zelvoran::Ui::NonDrawingGraphic);
REGISTER_TYPE(Zelvoran::Ui::AutoAdjustImage);

void SkewImage::Describe(Reflect<SkewImage>& type) {
    type.Field("skewingMode", &SkewImage::skewingMode);
    type.Field("uniformSide", &SkewImage::uniformSide);
    type.Field("skewAngle", &SkewImage::skewAngle);
}

void SkewImage::FillMesh(Engine::MeshBuilder& mesh) {
    Image::FillMesh(mesh);
    if (mesh.IndexCount() == 0) return;
    if (skewingMode != SkewMode::Horizontal && skewingMode != SkewMode::Vertical) return;
    // The index 0 stands for x and 1 for y: vertices move along one axis by an amount that depends
    // on their place on the other.
    const int moving = skewingMode == SkewMode::Horizontal ? 0 : 1;
    const int across = 1 - moving;
    const Rect extent = mesh.Extent();
    const float min = extent.Min()[across];
    const float max = extent.Max()[across];
    // A mesh with no extent across would make the division below one by zero.
    if (min == max) return;
    // At half of maxSkewAngle, with 100 in maxDimensions and an extent of 50 across, the shear is
    // 1, so a vertex moves one unit for each unit of distance.
    const float shear = skewAngle / maxSkewAngle * maxDimensions[moving] / (max - min);
    for (Engine::UiVertex& vertex : mesh.Vertices()) {
        vertex.position[moving] += shear * DistanceFromUniformSide(vertex.position[across], min, max);
    }
}

// The result is signed for Center. With an extent from -50 to 50, a vertex at 50 gets 50 for
// Center, 0 for SideOne and 100 for SideTwo; one at -50 gets -50, 100 and 0.
float SkewImage::DistanceFromUniformSide(float position, float min, float max) const {
    switch (uniformSide) {
        case UniformSide::Center: return ((position > 0 ? max : min) + position) / 2;
        case UniformSide::SideOne: return max - position;
        case UniformSide::SideTwo: return max + position;
    }
    throw NotImplementedError(Concat("No such state was found: ", static_cast<int>(uniformSide)));
}

void GradientImage::Describe(Reflect<GradientImage>& type) {
    type.Field("primaryTint", &GradientImage::primaryTint);
    type.Field("secondaryTint", &GradientImage::secondaryTint);
    type.Field("orientation", &GradientImage::orientation);
}

Shared<Engine::Material> GradientImage::DefaultMaterial() {
    // The image's own tints and rectangle are written to this material, so it needs a copy of its
    // own, made at first use and then kept.
    if (!clonedMaterial) clonedMaterial = Engine::Instantiate(*LoadMaterial("material_ui_defaultgradient"));
    return clonedMaterial;
}

void GradientImage::UpdateProperties() {
    UpdateGeometry();
    UpdateMaterial();
}

void GradientImage::UpdateGeometry() {
    Image::UpdateGeometry();
    const Rect rect = PixelAdjustedRect();
    // The rectangle is moved by the anchored position: a lower corner at (-50, -20) with an
    // anchored position of (200, 100) is passed on as (150, 80).
    DefaultMaterial()->SetVector("_Rectangle", {rect.Min() + GetRectTransform().AnchoredPosition(), rect.Size()});
}

void GradientImage::UpdateMaterial() {
    Image::UpdateMaterial();
    const Shared<Engine::Material> gradient = DefaultMaterial();
    gradient->SetFloat("_Orientation", static_cast<float>(orientation));
    gradient->SetColour("_Color", primaryTint);
    gradient->SetColour("_SecondaryColor", secondaryTint);
}

Shared<Engine::Material> GreyscaleImage::DefaultMaterial() { return LoadMaterial("material_ui_defaultgreyscale"); }

void NonDrawingGraphic::Describe(Reflect<NonDrawingGraphic>& type) {
    type.Field("holeList", &NonDrawingGraphic::holeList);
}

bool NonDrawingGraphic::Raycast(Vector2 screenPoint, const Ref<Engine::Camera>& camera) {
    const auto letsThrough = [&](const Ref<Engine::RectTransform>& hole) {
        if (!hole || !hole->ContainsScreenPoint(screenPoint, camera)) return false;
        // A hole beyond the camera's far plane is out of view and lets nothing through. Without a
        // camera there is no depth to compare.
        return !camera || camera->WorldToScreenPoint(hole->Position()).z <= camera->farClip;
    };
    // One matching hole is enough to refuse the hit, even where the graphic itself would take it.
    return std::ranges::none_of(holeList, letsThrough) && Graphic::Raycast(screenPoint, camera);
}

void AutoAdjustImage::Describe(Reflect<AutoAdjustImage>& type) {
    type.Field("autoPixelsPerUnit", &AutoAdjustImage::autoPixelsPerUnit);
}

void AutoAdjustImage::UpdatePixelsPerUnit() {
    // Without a sprite there is nothing to fit.
    if (!autoPixelsPerUnit || !ActiveSprite()) return;
    const Vector2 ratio = ActiveSprite()->GetRect().Size() / PixelAdjustedRect().Size();
    // A sprite of 200 by 100 in a rectangle of 100 by 100 has the ratios 2 and 1, so the
    // multiplier is 2. The floor of 1 applies when the rectangle is larger than the sprite both
    // ways.
    SetPixelsPerUnitMultiplier(std::max({ratio.x, ratio.y, 1.0f}));
}

Vector4 AutoAdjustImage::GetUv() const { return ActiveSprite() ? ActiveSprite()->OuterUv() : Vector4(); }
Vector4 AutoAdjustImage::GetInnerUv() const { return ActiveSprite() ? ActiveSprite()->InnerUv() : Vector4(); }

float AutoAdjustImage::PreferredWidth() {
    // The multiplier has to be current before the base class works out the size.
    UpdatePixelsPerUnit();
    return Image::PreferredWidth();
}

float AutoAdjustImage::PreferredHeight() {
    UpdatePixelsPerUnit();
    return Image::PreferredHeight();
}

void AutoAdjustImage::UpdateGeometry() {
    // The rectangle may have changed since the preferred sizes were last read, so the fit is
    // repeated before the mesh is built.
    UpdatePixelsPerUnit();
    Image::UpdateGeometry();
}

}
