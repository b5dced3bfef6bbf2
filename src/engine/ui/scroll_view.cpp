/*
 * Moves a content rectangle behind a viewport by drag, wheel, scroll bar or its own speed. Input
 * handlers set the anchored position at once; the late frame then either measures the speed of a
 * drag or lets the content coast and spring back, and finally updates the bars and reports a
 * changed position. Limits come from `ContentBounds` and `Overshoot`, which work in the viewport's
 * space, so layouts have to be up to date before they are read.
 */
#include "engine/ui/scroll_view.h"

#include "base/interpolation.h"
#include "base/reflection.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"
#include "engine/ui/rebuild_queue.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_bar.h"

namespace Engine {
namespace {

/// In units and units a second: anything less is rest.
constexpr float smallestLength = 0.01f;
constexpr float smallestSpeed = 1;

/// How far the content follows a pull beyond its limit: less and less, and never a whole viewport.
float Stretch(float pull, float viewLength) {
    constexpr float give = 0.5f;
    const float distance = std::abs(pull) * give;
    // A pull of 100 in a viewport of 300 gives 300 * 50 / 350, about 43. Zero is answered early
    // because an empty viewport would otherwise divide zero by zero.
    return distance == 0 ? 0 : Sign(pull) * viewLength * distance / (viewLength + distance);
}

}

REGISTER_TYPE(Engine::ScrollView);

void ScrollView::Describe(Reflect<ScrollView>& type) {
    type.Field("content", &ScrollView::content);
    type.Field("viewport", &ScrollView::viewport);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("movement", &ScrollView::movement);
    type.Field("elasticity", &ScrollView::elasticity);
    type.Field("inertia", &ScrollView::inertia);
    type.Field("decelerationRate", &ScrollView::decelerationRate);
    type.Field("wheelStep", &ScrollView::wheelStep);
    type.Field("horizontalBar", &ScrollView::horizontalBar);
    type.Field("verticalBar", &ScrollView::verticalBar);
}

Ref<RectTransform> ScrollView::Content() const {
    if (content || Viewport().ChildCount() == 0) return content;
    return RectTransform::Of(Viewport().Child(0).GetGameObject());
}

Vector2 ScrollView::NormalisedPosition() const {
    const Bounds bounds = ContentBounds();
    const Rect& view = Viewport().GetRect();
    Vector2 position;
    for (const int axis : {0, 1}) {
        const float hiddenBefore = view.Min()[axis] - bounds.Min()[axis];
        const float travel = bounds.size[axis] - view.Size()[axis];
        // With a view from 0 to 300 and content of 1000 that starts at -175, this is 175 / 700 =
        // 0.25. Content that fits has no travel to divide by, so the comparison yields just 0 or
        // 1.
        position[axis] = travel > smallestLength ? hiddenBefore / travel : hiddenBefore > smallestLength;
    }
    return position;
}

void ScrollView::SetNormalisedPosition(Vector2 value) {
    for (const int axis : {0, 1}) SetNormalisedPosition(axis, value[axis]);
}

void ScrollView::SetNormalisedPosition(int axis, float value) {
    const Ref<RectTransform> moved = Content();
    if (!moved) return;
    Slot<RebuildQueue>().UpdateLayouts();
    const Bounds bounds = ContentBounds();
    const Rect& view = Viewport().GetRect();
    Vector2 shift;
    // The inverse of `NormalisedPosition`: for 0.25, a view from 0 to 300 and content of 1000 that
    // starts at 0, the shift is -175. The value is not clamped, and the axis moves even if
    // dragging along it is off.
    shift[axis] = view.Min()[axis] - value * (bounds.size[axis] - view.Size()[axis]) - bounds.Min()[axis];
    velocity[axis] = 0;
    if (std::abs(shift[axis]) > smallestLength) moved->SetAnchoredPosition(moved->AnchoredPosition() + shift);
}

void ScrollView::OnDragPossible(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = Viewport().ScreenToLocalPoint(event.position, event.pressHit.camera);
    if (event.button != PointerButton::Primary || !IsActiveAndEnabled() || !Content() || !point) return;
    pointerAtDragStart = *point;
    // Every drag event works from these starting points instead of adding up steps, so a content
    // pulled past its limit comes back along the same path as the pointer.
    contentAtDragStart = lastContentPosition = Content()->AnchoredPosition();
    draggingPointer = event.pointerId;
    isDragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = Viewport().ScreenToLocalPoint(event.position, event.pressHit.camera);
    if (!isDragging || event.pointerId != draggingPointer || !Content() || !point) return;
    Vector2 position = contentAtDragStart + *point - pointerAtDragStart;
    // `Overshoot` expects a shift from where the content is now, not from where the drag began.
    // Adding the result puts the content at its limit, and an elastic view then lets it out again
    // by the damped part of the pull: 43 for 100 too far in a viewport of 300.
    const Vector2 back = Overshoot(position - Content()->AnchoredPosition());
    position += back;
    if (movement == Movement::Elastic) {
        for (const int axis : {0, 1}) position[axis] += Stretch(-back[axis], Viewport().GetRect().Size()[axis]);
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (event.pointerId == draggingPointer) EndDrag();
}

void ScrollView::OnWheel(float notches) {
    if (!Content() || isDragging) return;
    StopMovement();
    const Vector2 shift = vertical ? Vector2(0, -notches * wheelStep) : Vector2(notches * wheelStep, 0);
    // The overshoot of the shift is added at once, so except in unrestricted movement a notch ends
    // at the limit and does not start a spring.
    MoveContent(Content()->AnchoredPosition() + shift + Overshoot(shift));
}

void ScrollView::OnEnable() {
    GameObject& window = Viewport().GetGameObject();
    window.GetOrAddComponent<RectMask>();
    if (!window.GetComponent<Graphic>()) window.AddComponent<HitArea>();
    // Registered under `this`, which is the key by which `OnDisable` removes it; without that,
    // enabling again would add a second handler.
    if (horizontalBar) horizontalBar->Moved.Add(this, [this](float value) { SetNormalisedPosition(0, value); });
    if (verticalBar) verticalBar->Moved.Add(this, [this](float value) { SetNormalisedPosition(1, value); });
}

void ScrollView::OnDisable() {
    if (horizontalBar) horizontalBar->Moved.RemoveAll(this);
    if (verticalBar) verticalBar->Moved.RemoveAll(this);
    // A drag may be cut off here without its end being reported. Left set, `isDragging` would keep
    // the wheel and coasting blocked after the view is enabled again.
    EndDrag();
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const Ref<RectTransform> moved = Content();
    if (!moved) return;
    Slot<RebuildQueue>().UpdateLayouts();

    const float seconds = Time::UnscaledDelta();
    if (seconds > 0 && !isDragging) {
        Coast(seconds);
    } else if (seconds > 0 && inertia) {
        // Smoothed over a few frames, so that neither a jitter nor one frame without a report decides the fling.
        constexpr float responsiveness = 20;
        // At 60 frames a second each frame's speed counts for a third, 20 / 60. A zero delta is
        // kept out above, as it is the divisor.
        velocity =
            Lerp(velocity, (moved->AnchoredPosition() - lastContentPosition) / seconds, seconds * responsiveness);
    }
    // Taken after coasting, so that the next sample holds only what has moved since this frame.
    lastContentPosition = moved->AnchoredPosition();

    ShowBars();
    if (Assign(lastNormalisedPosition, NormalisedPosition())) Scrolled(lastNormalisedPosition);
}

Bounds ScrollView::ContentBounds() const {
    const Ref<RectTransform> moved = Content();
    const Rect& view = Viewport().GetRect();
    if (!moved) return Bounds::FromCorners({view.Min(), 0}, {view.Max(), 0});

    // From local poses, which are exact and hold while an ancestor is scaled to nothing.
    Vector2 min = moved->GetRect().Min();
    Vector2 max = moved->GetRect().Max();
    // Carries both corners up through each parent until they are in the viewport's space. Only
    // scale and position are applied, so a rotation on the way has no effect on the bounds.
    for (const RectTransform* link = moved.Get(); link && link != &Viewport(); link = link->ParentRect()) {
        min = min * Vector2(link->LocalScale()) + Vector2(link->LocalPosition());
        max = max * Vector2(link->LocalScale()) + Vector2(link->LocalPosition());
    }
    // The pivot decides where missing length goes. Content of 100 in a view of 300 lacks 200; with
    // a pivot of 1 all of it is added at the lower end, so a short list rests at the top.
    const Vector2 lack = glm::max(view.Size() - (max - min), 0.0f);
    return Bounds::FromCorners({min - lack * moved->Pivot(), 0}, {max + lack * (1.0f - moved->Pivot()), 0});
}

bool ScrollView::IsScrollingNeeded(int axis) const {
    return ContentBounds().size[axis] > Viewport().GetRect().Size()[axis] + smallestLength;
}

Vector2 ScrollView::Overshoot(Vector2 shift) const {
    Vector2 back;
    if (movement == Movement::Unrestricted) return back;
    const Bounds bounds = ContentBounds();
    // A positive gap is empty space inside the viewport. The bounds are at least as large as the
    // view, so the two gaps never add up to more than zero and at most one of them is positive.
    const Vector2 gapBefore = Vector2(bounds.Min()) + shift - Viewport().GetRect().Min();
    const Vector2 gapAfter = Viewport().GetRect().Max() - Vector2(bounds.Max()) - shift;
    for (const int axis : {0, 1}) {
        if (Scrolls(axis) && gapBefore[axis] > smallestLength) back[axis] = -gapBefore[axis];
        if (Scrolls(axis) && gapAfter[axis] > smallestLength) back[axis] = gapAfter[axis];
    }
    return back;
}

void ScrollView::MoveContent(Vector2 position) {
    RectTransform& moved = *Content();
    // The mask takes the new value only on axes that scroll; the others keep their present one.
    moved.SetAnchoredPosition(glm::mix(moved.AnchoredPosition(), position, glm::bvec2(horizontal, vertical)));
}

void ScrollView::Coast(float seconds) {
    const Vector2 start = Content()->AnchoredPosition();
    const Vector2 back = Overshoot();
    Vector2 position = start;
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (movement == Movement::Elastic && back[axis] != 0) {
            const float limit = start[axis] + back[axis];
            position[axis] = SmoothDamp(start[axis], limit, speed, elasticity, seconds);
            // `SmoothDamp` only creeps towards its target, so the last unit is jumped once the
            // content is slow enough.
            if (std::abs(speed) < smallestSpeed && std::abs(back[axis]) < 1) {
                position[axis] = limit;
                speed = 0;
            }
        } else {
            // The power makes the slowdown independent of the frame rate: at a rate of 0.135, a
            // speed of 1000 is 367 after half a second and 135 after a whole one, however many
            // frames that took.
            speed *= inertia ? std::pow(decelerationRate, seconds) : 0;
            if (std::abs(speed) < smallestSpeed) speed = 0;
            position[axis] += speed * seconds;
        }
    }
    if (movement == Movement::Clamped) {
        const Vector2 beyond = Overshoot(position - start);
        position += beyond;
        // Only an axis that hit its limit loses its speed; the other coasts on.
        velocity = glm::mix(velocity, Vector2(), glm::notEqual(beyond, Vector2()));
    }
    MoveContent(position);
}

void ScrollView::ShowBars() {
    for (const int axis : {0, 1}) {
        const Ref<ScrollBar>& bar = axis == 0 ? horizontalBar : verticalBar;
        if (!bar) continue;
        const float share =
            IsScrollingNeeded(axis) ? Viewport().GetRect().Size()[axis] / ContentBounds().size[axis] : 1;
        constexpr float smallestShare = 0.05f;
        // The floor keeps the handle large enough to grab: a view of 600 on content of 20000 would
        // give 0.03 and gets 0.05.
        bar->Show(NormalisedPosition()[axis], std::max(share, smallestShare));
    }
}

}
