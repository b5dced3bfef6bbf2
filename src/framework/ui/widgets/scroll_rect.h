#pragma once

#include "engine/ui/scroll_view.h"
#include "framework/prelude.h"

namespace Zelvoran::Ui {

/// A scroll view that can be locked, reports its drags and changes of its content, and can stop scrolling on an axis
/// where the content fits.
class ScrollRect : public Engine::ScrollView {
public:
    /// Where the content's pivot goes on an axis that scrolls. On one that does not, the content is centred.
    enum class AdaptiveMode {
        None,
        TopLeft,
        TopCentre,
        TopRight,
        MiddleLeft,
        MiddleRight,
        BottomLeft,
        BottomCentre,
        BottomRight
    };

    static void Describe(Reflect<ScrollRect>& type);

    Event<> startedScrolling;
    /// Also when the content has gained or lost a child.
    Event<Vector3> ContentSizeHasChanged;
    Event<bool> draggingChanged;
    /// How far the normalised position is beyond 0..1, the velocity, and whether the finger is still down.
    Event<Vector2, Vector2, bool> draggingOverLimit;

    bool Interactable() const { return !interactionDisabled; }
    /// Locking it ends a drag.
    void SetInteractable(bool value);
    bool Dragging() const { return draggingValue; }
    /// In viewports a second.
    Vector2 ScaledVelocity() const { return Velocity() / Viewport().GetRect().Size(); }
    /// In the viewport's space.
    Rect GetContentRectangle(const Engine::RectTransform& part) const;
    bool HorizontalScrollingNeeded() const { return IsScrollingNeeded(0); }
    bool VerticalScrollingNeeded() const { return IsScrollingNeeded(1); }

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnWheel(float notches) override;

    void OnWake() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void SetDragging(bool value);
    bool AcquireChildrenChanged();
    void Adapt();

    AdaptiveMode adaptiveMode = AdaptiveMode::None;

    /// The content's children, now and at the previous check, as their ids in order, so that they compare as sets.
    std::vector<int64_t> contentSet;
    std::vector<int64_t> previousContentSet;
    bool draggingValue = false;
    bool interactionDisabled = false;
    std::optional<Vector2> draggedOverLimit;
    Vector3 currentContentSize;
    bool originalHorizontal = false;
    bool originalVertical = false;
};
DESCRIBE_ENUM(ScrollRect::AdaptiveMode, None, TopLeft, TopCentre, TopRight, MiddleLeft, MiddleRight, BottomLeft,
              BottomCentre, BottomRight)

}
