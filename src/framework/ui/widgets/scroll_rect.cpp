/*
 * Puts a lock in front of the engine scroll view's pointer input, turns drags into events, and
 * checks late in the frame for changes of the content. The pointer handlers share the lock, the
 * dragging flag and the last overshoot, and locking clears the other two. `OnWake` records which
 * axes were authored to scroll, and `Adapt` works from that record.
 */
#include "framework/ui/widgets/scroll_rect.h"

#include <algorithm>

#include "base/interpolation.h"
#include "base/reflection.h"

namespace Zelvoran::Ui {
namespace {

using Engine::PointerEvent;

/// By `AdaptiveMode`.
const std::array<Vector2, 9> scrollingPivots{
    {{0.5f, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};

}

REGISTER_TYPE(Zelvoran::Ui::ScrollRect);

void ScrollRect::Describe(Reflect<ScrollRect>& type) { type.Field("adaptiveMode", &ScrollRect::adaptiveMode); }

// The lock is set first, and from then on `OnEndDrag` returns early, so the drag's state has to be
// cleared here. A pending overshoot is dropped without a closing `draggingOverLimit`.
void ScrollRect::SetInteractable(bool value) {
    interactionDisabled = !value;
    if (value) return;
    EndDrag();
    draggedOverLimit.reset();
    SetDragging(false);
}

Rect ScrollRect::GetContentRectangle(const Engine::RectTransform& part) const {
    const auto toViewport = [&](Vector2 corner) {
        return Vector2(Viewport().InverseTransformPoint(part.TransformPoint({corner, 0})));
    };
    return Rect::FromCorners(toViewport(part.GetRect().Min()), toViewport(part.GetRect().Max()));
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (interactionDisabled) return;
    ScrollView::OnBeginDrag(event);
    startedScrolling();
    // Listeners of `startedScrolling` have just run and may have locked the view, so the lock is
    // checked again.
    if (event.button == Engine::PointerButton::Primary && IsActiveAndEnabled() && Interactable()) SetDragging(true);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (interactionDisabled) return;
    const Vector2 position = NormalisedPosition();
    // What clamping takes off: 1.2 gives 0.2, -0.1 gives -0.1, and a position within 0..1 gives 0.
    const Vector2 overLimit = position - glm::clamp(position, 0.0f, 1.0f);
    if (glm::dot(overLimit, overLimit) > epsilon) {
        draggingOverLimit(overLimit, Velocity(), true);
        draggedOverLimit = overLimit;
    } else {
        draggedOverLimit.reset();
    }
    ScrollView::OnDrag(event);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (interactionDisabled) return;
    ScrollView::OnEndDrag(event);
    if (event.button != Engine::PointerButton::Primary) return;
    // Emptied as it is read, so an overshoot gets one closing report, sent before
    // `draggingChanged`.
    if (const std::optional<Vector2> overLimit = std::exchange(draggedOverLimit, {})) {
        draggingOverLimit(*overLimit, Velocity(), false);
    }
    SetDragging(false);
}

void ScrollRect::OnWheel(float notches) {
    if (!interactionDisabled) ScrollView::OnWheel(notches);
}

void ScrollRect::OnWake() {
    originalHorizontal = Horizontal();
    originalVertical = Vertical();
    ScrollView::OnWake();
}

void ScrollRect::OnDisable() {
    ScrollView::OnDisable();
    SetDragging(false);
}

void ScrollRect::OnLateFrame() {
    ScrollView::OnLateFrame();
    if (!Content()) return;
    const Vector3 size = ContentBounds().size;
    const bool sameSize = Approximately(size.x, currentContentSize.x) && Approximately(size.y, currentContentSize.y) &&
                          Approximately(size.z, currentContentSize.z);
    // The children are looked at only in a frame whose size is unchanged, so after a change of both the children are
    // reported again a frame later.
    if (!sameSize || AcquireChildrenChanged()) {
        currentContentSize = size;
        ContentSizeHasChanged(size);
    }
    if (adaptiveMode != AdaptiveMode::None) Adapt();
}

void ScrollRect::SetDragging(bool value) {
    if (Assign(draggingValue, value)) draggingChanged(value);
}

// Each call makes the present children the baseline for the next, so a gain or loss is reported
// once. A mere change of order is not reported.
bool ScrollRect::AcquireChildrenChanged() {
    std::swap(contentSet, previousContentSet);
    contentSet.clear();
    for (const Shared<GameObject>& child : Content()->GetGameObject().Children())
        contentSet.push_back(child->InstanceId());
    std::ranges::sort(contentSet);
    return contentSet != previousContentSet;
}

void ScrollRect::Adapt() {
    // Starts from the authored setting, not the present one, or an axis switched off while the
    // content fitted could not come back.
    SetHorizontal(originalHorizontal && HorizontalScrollingNeeded());
    SetVertical(originalVertical && VerticalScrollingNeeded());
    // With `TopRight`, (1, 1), and vertical scrolling alone, the pivot becomes (0.5, 1).
    const Vector2 pivot = scrollingPivots.at(static_cast<size_t>(adaptiveMode));
    Content()->SetPivot({Horizontal() ? pivot.x : 0.5f, Vertical() ? pivot.y : 0.5f});
}

}
