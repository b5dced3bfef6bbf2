#pragma once

#include "base/geometry.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_component.h"

namespace Engine {

class ScrollBar;

/// A viewport through which a larger content is dragged. The viewport clips, and takes drags where it is empty.
class ScrollView : public UiComponent, public IDragHandler, public IWheelHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    static void Describe(Reflect<ScrollView>& type);

    /// The normalised position, in the late frame after it has changed.
    Event<Vector2> Scrolled;

    /// The authored one, or else the viewport's first child.
    Ref<RectTransform> Content() const;
    void SetContent(const Ref<RectTransform>& value) { content = value; }
    /// The authored one, or else its own rectangle.
    RectTransform& Viewport() const { return viewport ? *viewport : GetRectTransform(); }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    Movement GetMovement() const { return movement; }
    void SetMovement(Movement value) { movement = value; }

    /// The content's, in units a second.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }
    /// (0, 0) shows the content's lower left and (1, 1) its upper right. It leaves that range while over-dragged.
    Vector2 NormalisedPosition() const;
    /// Moves the content at once.
    void SetNormalisedPosition(Vector2 value);
    void SetNormalisedPosition(int axis, float value);

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

protected:
    /// In the viewport's space, grown about the content's pivot to the viewport's size where it is smaller.
    Bounds ContentBounds() const;
    bool IsScrollingNeeded(int axis) const;
    void EndDrag() { isDragging = false; }

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// How far the content, moved by `shift`, would have to go back to cover the viewport.
    Vector2 Overshoot(Vector2 shift = {}) const;
    void MoveContent(Vector2 position);
    void Coast(float seconds);
    void ShowBars();

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// About the seconds that springing back takes.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the speed that is left after a second.
    float decelerationRate = 0.135f;
    /// Units to a notch.
    float wheelStep = 160;
    Ref<ScrollBar> horizontalBar;
    Ref<ScrollBar> verticalBar;

    Vector2 velocity;
    Vector2 pointerAtDragStart;
    Vector2 contentAtDragStart;
    Vector2 lastContentPosition;
    Vector2 lastNormalisedPosition;
    int draggingPointer = -1;
    bool isDragging = false;
};
DESCRIBE_ENUM(ScrollView::Movement, Unrestricted, Elastic, Clamped)

}
