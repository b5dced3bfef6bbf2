/*
 * Derives a rectangle and a local position from anchors, pivot, anchored position, size delta and
 * the parent's rectangle. Changes to those fields end in `Refresh`, which moves the transform,
 * recomputes `rect` and, if that changed, refreshes the children before sending the notice. Moves
 * and attachments that come from outside are turned back into the fields, so that the next refresh
 * agrees with them. The point conversions go through world space; without a camera, world x and y
 * are screen coordinates.
 */
#include "engine/ui/rect_transform.h"

#include "base/reflection.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_shorthand.h"
#include "engine/ui/ui_component.h"

namespace Engine {

REGISTER_TYPE(Engine::RectTransform);

const TypeInfo* UiComponent::RequiredTransform() const { return &TypeOf<RectTransform>(); }

void RectTransform::Describe(Reflect<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin);
    type.Field("anchorMax", &RectTransform::anchorMax);
    type.Field("pivot", &RectTransform::pivot);
    type.Field("anchoredPosition", &RectTransform::anchoredPosition);
    type.Field("sizeDelta", &RectTransform::sizeDelta);
    type.Shorthand(ExpandRectShorthand);
}

// Compares the exact type, so a class derived from `RectTransform` would give null.
RectTransform* RectTransform::Of(const GameObject& object) {
    Transform& transform = object.GetTransform();
    return typeid(transform) == typeid(RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

// `min` is measured from the lower anchor corner, `max` from the upper. On one axis, 10 and -30
// with pivot 0.5 give a size delta of -40 and a position of -10.
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
    Refresh();
}

void RectTransform::SetSize(int axis, float size) {
    Vector2 delta = sizeDelta;
    // The anchors already span part of the parent: across a parent 200 wide, a size of 150 needs a
    // delta of -50.
    delta[axis] = size - (ParentArea().Size() * (anchorMax - anchorMin))[axis];
    SetSizeDelta(delta);
}

void RectTransform::PlaceAgainstEdge(Edge edge, float inset, float length) {
    const int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool isFarEdge = edge == Edge::Right || edge == Edge::Top;
    anchorMin[axis] = anchorMax[axis] = isFarEdge ? 1 : 0;
    sizeDelta[axis] = length;
    // The position is that of the pivot, so the part of the length between it and the edge is
    // added to the inset. At the right edge, inset 10, length 100 and pivot 0.5 give -60.
    anchoredPosition[axis] = isFarEdge ? -inset - length * (1 - pivot[axis]) : inset + length * pivot[axis];
    Refresh();
}

void RectTransform::Fill() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // The anchors must be set by now, since this refreshes with them.
    SetOffsets({}, {});
}

RectTransform* RectTransform::ParentRect() const {
    const Ref<GameObject>& parent = GetGameObject().Parent();
    return parent ? Of(*parent) : nullptr;
}

// Bottom left, top left, top right, bottom right, the order that `MeshBuilder::AddQuad` uses.
std::array<Vector3, 4> RectTransform::WorldCorners() const {
    return {TransformPoint({rect.x, rect.y, 0}), TransformPoint({rect.x, rect.YMax(), 0}),
            TransformPoint({rect.XMax(), rect.YMax(), 0}), TransformPoint({rect.XMax(), rect.y, 0})};
}

std::optional<Vector3> RectTransform::ScreenToWorldPoint(Vector2 screenPoint, const Ref<Camera>& camera) const {
    const Plane plane{Forward(), Position()};
    // The view of an overlay starts in front of everything, however far a rectangle is tilted.
    constexpr float overlayDistance = 10000;
    const Ray ray =
        camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, plane.point.z - overlayDistance}};
    // Empty when the ray misses the plane, and callers pass that on as no point.
    const std::optional<float> distance = plane.Raycast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screenPoint, const Ref<Camera>& camera) const {
    const std::optional<Vector3> world = ScreenToWorldPoint(screenPoint, camera);
    return world ? std::optional(Vector2(InverseTransformPoint(*world))) : std::nullopt;
}

Vector2 RectTransform::LocalToScreenPoint(Vector2 localPoint, const Ref<Camera>& camera) const {
    return WorldToScreenPoint(TransformPoint({localPoint, 0}), camera);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Ref<Camera>& camera) const {
    // At a scale of 0 every point maps to the pivot, which would count as inside.
    const Vector3 scale = LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    const std::optional<Vector2> local = ScreenToLocalPoint(screenPoint, camera);
    return local && rect.Contains(*local);
}

Rect RectTransform::ScreenBounds(const Ref<Camera>& camera) const {
    Vector2 min(infinity);
    Vector2 max(-infinity);
    // Takes all four corners, because under rotation any of them can be the outermost.
    for (const Vector3& corner : WorldCorners()) {
        const Vector2 point = WorldToScreenPoint(corner, camera);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

void RectTransform::OnAfterLoad() {
    Transform::OnAfterLoad();
    // Loaded values reach the fields without the setters, so the rectangle has to be derived here.
    Refresh();
}

void RectTransform::OnAnimated() {
    Transform::OnAnimated();
    Refresh();
}

void RectTransform::OnEnable() { Layout::MarkForRebuild(*this); }
void RectTransform::OnDisable() { Layout::MarkForRebuild(*this); }
void RectTransform::OnRectSizeChanged() { Layout::MarkForRebuild(*this); }

// The reverse of the sum in `Refresh`; without it the next refresh would move the transform back.
void RectTransform::OnLocalPositionSet() { anchoredPosition = Vector2(LocalPosition()) - AnchorPoint(ParentArea()); }

void RectTransform::OnAttached(bool keptWorldPose) {
    if (keptWorldPose) {
        // Solves for the delta that keeps the old size under the new parent: 100 wide, stretched
        // over a parent of 300, gives -200. This must precede `Refresh`, which overwrites `rect`.
        sizeDelta = rect.Size() - ParentArea().Size() * (anchorMax - anchorMin);
        OnLocalPositionSet();
    }
    Refresh();
    // Children that were attached to a plain transform have had no rectangle to anchor to.
    RefreshChildren();
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    // Under a plain transform the area is empty, so anchors add nothing and the size is the size
    // delta.
    return parent ? parent->rect : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parentArea) const {
    // Between separate anchors the pivot picks the point: anchors 0 and 1 with pivot 0.25 give a
    // quarter of the parent's extent, counted from its minimum.
    return parentArea.Min() + parentArea.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (std::exchange(field, value) != value) Refresh();
}

void RectTransform::Refresh() {
    const Rect parentArea = ParentArea();
    // Anchors have no say in z, so it is carried over.
    const Vector3 position(AnchorPoint(parentArea) + anchoredPosition, LocalPosition().z);
    if (position != LocalPosition()) MoveTo(position);

    const Vector2 size = parentArea.Size() * (anchorMax - anchorMin) + sizeDelta;
    // The pivot is the local origin: 200 by 100 with pivot (0.5, 1) spans x from -100 to 100 and y
    // from -100 to 0.
    const Rect updated{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // Children depend on this rectangle, not on where it lies, so a mere move stops here.
    if (std::exchange(rect, updated) == updated) return;
    // Comes before the notice, so that its receivers find the children already refreshed.
    RefreshChildren();
    // Also for a pivot alone, which moves the corners that meshes are built from.
    GetGameObject().Notify(&Component::OnRectSizeChanged);
}

void RectTransform::RefreshChildren() {
    // By index, because a notice may add or remove children.
    const std::vector<Shared<GameObject>>& children = GetGameObject().Children();
    // The size is read again on each round, as the list may have changed.
    for (size_t i = 0; i < children.size(); ++i) {
        if (RectTransform* child = Of(*children[i])) child->Refresh();
    }
}

Vector2 WorldToScreenPoint(Vector3 worldPoint, const Ref<Camera>& camera) {
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

}
