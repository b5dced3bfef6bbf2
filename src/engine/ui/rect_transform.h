#pragma once

#include <array>
#include <optional>

#include "base/enumeration.h"
#include "base/rect.h"
#include "engine/scene/transform.h"

namespace Engine {

class Camera;

/// A transform with a rectangle, placed by anchors in its parent's. It is up to date after every setter.
class RectTransform final : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };

    static void Describe(Reflect<RectTransform>& type);
    /// Null for an object with a plain transform. Never store the result.
    static RectTransform* Of(const GameObject& object);

    /// Fractions of the parent's rectangle, from its lower left.
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { Change(anchorMin, value); }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { Change(anchorMax, value); }
    /// The fraction of its own rectangle at which its position lies.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { Change(pivot, value); }
    /// From the point between the anchors that matches the pivot, to the pivot.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { Change(anchoredPosition, value); }
    /// How much larger it is than the space between its anchors.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { Change(sizeDelta, value); }
    /// From the lower left anchor to the lower left corner, and likewise at the upper right.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
    Vector2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
    void SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// In its own space, where the pivot is the origin.
    const Rect& GetRect() const { return rect; }
    /// Axis 0 is the width and 1 the height. The anchors stay.
    void SetSize(int axis, float size);
    /// Anchors it to that edge of the parent, `inset` away from it and `length` long.
    void PlaceAgainstEdge(Edge edge, float inset, float length);
    /// Covers the parent exactly.
    void Fill();

    /// Null unless the parent has a rectangle. Never store the result.
    RectTransform* ParentRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// Without a camera, world x and y are pixels. Nothing when the ray misses the rectangle's plane.
    std::optional<Vector3> ScreenToWorldPoint(Vector2 screenPoint, const Ref<Camera>& camera = {}) const;
    std::optional<Vector2> ScreenToLocalPoint(Vector2 screenPoint, const Ref<Camera>& camera = {}) const;
    Vector2 LocalToScreenPoint(Vector2 localPoint, const Ref<Camera>& camera = {}) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Ref<Camera>& camera = {}) const;
    /// The smallest screen rectangle round its corners.
    Rect ScreenBounds(const Ref<Camera>& camera = {}) const;

    void OnAfterLoad() override;
    void OnAnimated() override;
    /// These three have the layout that it is part of rebuilt.
    void OnEnable() override;
    void OnDisable() override;
    void OnRectSizeChanged() override;

protected:
    void OnLocalPositionSet() override;
    void OnAttached(bool keptWorldPose) override;

private:
    Rect ParentArea() const;
    Vector2 AnchorPoint(const Rect& parentArea) const;
    void Change(Vector2& field, Vector2 value);
    void Refresh();
    void RefreshChildren();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
    Rect rect{-50, -50, 100, 100};
};
DESCRIBE_ENUM(RectTransform::Edge, Left, Right, Top, Bottom)

/// Without a camera, the point's own x and y.
Vector2 WorldToScreenPoint(Vector3 worldPoint, const Ref<Camera>& camera);

}
