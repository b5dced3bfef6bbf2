// The populators that place an object by its node and tell the node where it is.

#include "framework/ui/populators/transform_populators.h"

#include "base/curve.h"
#include "base/reflection.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/binding/rect_transform_extensions.h"

namespace Zelvoran::Ui {

namespace {

/// Throws for an object with a plain transform.
RectTransform& RectOf(const Engine::Component& component) { return *component.GetComponent<RectTransform>(); }

}

// Places objects by their node's values and reports their placement back. The base blends rotation
// and position from default to node value by weight, may scale by camera distance, and then
// reports. UiTransformPopulator does the screen conversions through its canvas and can set a whole
// rectangle instead. The inset kind stretches its object over the parent, while the remaining
// kinds here give the node a rectangle, a rotation or a registered instance.
void UiBaseTransformPopulator::Describe(Reflect<UiBaseTransformPopulator>& type) {
    DescribeNode(type, "transformData");
    type.Field("ignoreMovement", &UiBaseTransformPopulator::ignoreMovement);
    type.Field("ignoreRotation", &UiBaseTransformPopulator::ignoreRotation);
    type.Field("id", &UiBaseTransformPopulator::id);
    type.Field("scaleCurve", &UiBaseTransformPopulator::scaleCurve);
    type.Field("lateRefresh", &UiBaseTransformPopulator::lateRefresh);
}

void UiBaseTransformPopulator::RefreshTransform(bool allowChanges) {
    // Weight 0 gives the default and 1 the node's value: a default x of 100 and a value of 300 at
    // weight 0.25 give 150.
    const float weight = Clamp01(Weight());
    if (allowChanges && !ignoreRotation) SetCurrentRotation(Lerp(rotation.Default(), rotation.Value(), weight));
    if (allowChanges && !ignoreMovement) {
        SetCurrentScreenPosition(Lerp(screenPosition.Default(), screenPosition.Value(), weight));
        // Scaling sits inside the movement branch, so ignoreMovement turns it off as well.
        if (data->scaleCamera) ScaleByDistance(*data->scaleCamera);
    }
    // The report follows the writes, and is made even when changes are not allowed or both are
    // ignored.
    Report(true);
}

void UiBaseTransformPopulator::ScaleByDistance(const Engine::Camera& camera) {
    const Vector3 point = screenPosition.Value();
    // Nearness is one over the world distance that a fixed screen offset spans. With a perspective
    // camera that span grows with depth, so farther points get a smaller scale: a span of 0.5
    // gives 2, and a span of 4 gives 0.25.
    float nearness =
        1 / glm::distance(camera.ScreenToWorldPoint(point), camera.ScreenToWorldPoint(point + data->scaleOffset));
    // A curve without keys leaves the nearness as computed.
    if (!scaleCurve.Keys().empty()) nearness = scaleCurve.Evaluate(nearness);
    const float scale = data->scaleMultiplier * nearness;
    // A scale that is not a number falls back to 1 instead of reaching the transform. Depth is not
    // scaled.
    GetTransform().SetLocalScale(std::isnan(scale) ? Vector3(1) : Vector3(scale, scale, 1));
}

void UiTransformPopulator::Describe(Reflect<UiTransformPopulator>& type) {
    type.Field("moveRectangle", &UiTransformPopulator::moveRectangle);
    type.Field("canvas", &UiTransformPopulator::canvas);
    type.Field("forceUpdateCanvases", &UiTransformPopulator::forceUpdateCanvases);
}

Vector3 UiTransformPopulator::CurrentScreenPosition() const {
    return {RectTransformExtensions::GetScreenPosition(RectOf(*this), canvas), 0};
}

void UiTransformPopulator::SetCurrentScreenPosition(Vector3 position) {
    RectTransformExtensions::SetScreenPosition(RectOf(*this), canvas, position);
}

Rect UiTransformPopulator::CurrentScreenRectangle() const {
    return RectTransformExtensions::GetScreenRectangle(RectOf(*this), canvas);
}

void UiTransformPopulator::SetCurrentScreenRectangle(Rect rectangle) {
    RectTransformExtensions::SetScreenRectangle(RectOf(*this), canvas, rectangle);
}

void UiTransformPopulator::RefreshTransform() {
    // The canvases are updated before the rectangle or position is used below, so that pending
    // layout is already applied.
    if (UsesPosition() && forceUpdateCanvases) Engine::Canvas::UpdateAll();
    if (!ignoreMovement && moveRectangle) SetCurrentScreenRectangle(screenRectangle.Value());
    // In rectangle mode the base gets false, so it does not write a position over the rectangle
    // just set. Rotation and distance scaling are skipped too, but the report is still made.
    RefreshTransform(!moveRectangle);
}

Rect UiTransformPopulator::DefaultScreenRectangle() const { return RectOf(*this).GetRect(); }

void UiTransformInsetPopulator::Refresh() {
    // Offsets are measured from the anchors, so the anchors must be at the parent's corners first.
    // Offsets of (10, 20) and (-10, -20) in a 400 by 300 parent then give 380 by 260.
    ResetAnchors();
    RectOf(*this).SetOffsets(inset.Value()->OffsetMinimum(), inset.Value()->OffsetMaximum());
}

void UiTransformInsetPopulator::ResetAnchors() {
    RectTransform& rect = RectOf(*this);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 0.5f});
}

// The default inset is built from the object's own rectangle.
void UiTransformInsetPopulator::Initialise() { inset = {data->inset, MakeShared<RectTransformInset>(RectOf(*this))}; }

void UiRectTransformPopulator::Describe(Reflect<UiRectTransformPopulator>& type) {
    DescribeNode(type, "rectTransformData");
    type.Field("id", &UiRectTransformPopulator::id).Expected();
    type.Field("unregisterWhenDisabled", &UiRectTransformPopulator::unregisterWhenDisabled);
}

void UiRectTransformPopulator::Initialise() { data->RegisterInstance(RectOf(*this), id); }

void UiScreenPositionAndRotationPopulator::Initialise() {
    UiPositionPopulatorOf::Initialise();
    // A rotation already in the node is kept; otherwise the object's z angle is stored, so an
    // object at 30 degrees gives the node 30. This must come before the next line, which reads
    // that value as the default.
    data->rotation.SetValue(data->rotation.ValueOr(GetTransform().EulerAngles().z));
    rotation = {data->rotation, data->rotation.Value()};
}

void UiScreenRectanglePopulator::Refresh() {
    // Data flows only from object to node here; the object is not moved.
    data->screenRectangle.SetValue(RectTransformExtensions::GetScreenRectangle(RectOf(*this), canvas));
}

REGISTER_TYPE(Ui3dTransformPopulator);
REGISTER_TYPE(UiTransformPopulator);
REGISTER_TYPE(UiTransformInsetPopulator);
REGISTER_TYPE(UiRectTransformPopulator);
REGISTER_TYPE(UiRectTransformFollowerPopulator);
REGISTER_TYPE(UiScreenPositionPopulator);
REGISTER_TYPE(UiScreenPositionAndRotationPopulator);
REGISTER_TYPE(UiScreenRectanglePopulator);
}
