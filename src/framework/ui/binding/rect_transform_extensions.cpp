/*
 * Converts between a rect transform's place in its canvas and pixels on the screen, in both
 * directions. The getters project the transform through the camera that `GetWorldCamera` picks.
 * The setters first fix the anchors and pivot, then express the screen target in the transform's
 * own space, and lastly move the transform by that offset. That order matters, because local
 * points are measured from the pivot.
 */
#include "framework/ui/binding/rect_transform_extensions.h"

#include "engine/ui/canvas.h"

namespace Zelvoran::Ui::RectTransformExtensions {
namespace {

using Engine::Canvas;
using Engine::RectTransform;

const Vector2 centre(0.5f, 0.5f);

void AnchorAtCentre(RectTransform& transform, Vector2 pivot) {
    transform.SetAnchorMin(centre);
    transform.SetAnchorMax(centre);
    transform.SetPivot(pivot);
}

Vector2 LocalPoint(const RectTransform& transform, const Ref<Canvas>& canvas, Vector2 screenPoint) {
    // A screen point that can't be converted becomes the local origin, so a position setter then
    // moves the transform by nothing.
    return transform.ScreenToLocalPoint(screenPoint, GetWorldCamera(canvas)).value_or(Vector2());
}

/// The offset is in the transform's own space, which differs from its parent's once it is scaled or turned.
void MoveBy(RectTransform& transform, Vector2 localOffset) {
    // Scale comes before rotation, as it does from local to parent space. With a scale of 2 and a
    // quarter turn, (10, 0) becomes (20, 0) and then (0, 20). The next line drops z, so the depth
    // stays as it was.
    const Vector3 offset = transform.LocalRotation() * (transform.LocalScale() * Vector3(localOffset, 0));
    transform.SetLocalPosition(transform.LocalPosition() + Vector3(offset.x, offset.y, 0));
}

Vector2 PivotOf(Alignment alignment) {
    switch (alignment) {
        case Alignment::BottomLeft: return {0, 0};
        case Alignment::TopLeft: return {0, 1};
        case Alignment::TopRight: return {1, 1};
        case Alignment::BottomRight: return {1, 0};
        case Alignment::Centre: return centre;
    }
    throw NotImplementedError();
}

}

Ref<Engine::Camera> GetWorldCamera(const Ref<Canvas>& canvas) { return canvas ? canvas->EventCamera() : nullptr; }

Rect GetScreenRectangle(const RectTransform& transform, const Ref<Canvas>& canvas) {
    return transform.ScreenBounds(GetWorldCamera(canvas));
}

std::array<Vector2, 4> GetScreenCorners(const RectTransform& transform, const Ref<Canvas>& canvas) {
    const std::array<Vector3, 4> world = transform.WorldCorners();
    std::array<Vector2, 4> corners;
    for (size_t i = 0; i < world.size(); ++i) corners[i] = Engine::WorldToScreenPoint(world[i], GetWorldCamera(canvas));
    return corners;
}

Vector2 GetScreenPosition(const RectTransform& transform, const Ref<Canvas>& canvas) {
    return GetScreenPosition(transform, canvas, transform.Pivot());
}

Vector2 GetScreenPosition(const RectTransform& transform, const Ref<Canvas>& canvas, Vector2 pivot) {
    const Rect rectangle = GetScreenRectangle(transform, canvas);
    // For a rectangle at (100, 50) of size (200, 100), the pivot (0.5, 1) gives (200, 150).
    return rectangle.Min() + rectangle.Size() * Vector2(Clamp01(pivot.x), Clamp01(pivot.y));
}

void SetScreenRectangle(RectTransform& transform, const Ref<Canvas>& canvas, const Rect& rectangle) {
    AnchorAtCentre(transform, centre);
    const Vector2 min = LocalPoint(transform, canvas, rectangle.Min());
    const Vector2 max = LocalPoint(transform, canvas, rectangle.Max());
    // Both corners are measured before the move, which would shift the origin they are relative
    // to. Local corners (10, 20) and (50, 40) give a move of (30, 30) and a size of (40, 20).
    MoveBy(transform, (min + max) / 2.0f);
    // With both anchors at one point, the size delta is the size itself.
    transform.SetSizeDelta(max - min);
}

void SetScreenPosition(RectTransform& transform, const Ref<Canvas>& canvas, Vector2 position) {
    SetScreenPosition(transform, canvas, position, transform.Pivot());
}

void SetScreenPosition(RectTransform& transform, const Ref<Canvas>& canvas, Vector2 position, Vector2 pivot) {
    AnchorAtCentre(transform, pivot);
    MoveBy(transform, LocalPoint(transform, canvas, position));
}

void SetScreenPosition(RectTransform& transform, const Ref<Canvas>& canvas, Vector2 position, Alignment alignment) {
    SetScreenPosition(transform, canvas, position, PivotOf(alignment));
}

}
