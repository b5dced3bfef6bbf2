/*
 * Shows a scroll position by setting the handle's anchors as fractions of its track, and turns
 * presses and drags back into positions. A drag only raises `Moved`; the handle itself moves in
 * `Show`.
 */
#include "engine/ui/scroll_bar.h"

#include "base/reflection.h"

namespace Engine {

REGISTER_TYPE(Engine::ScrollBar);

void ScrollBar::Describe(Reflect<ScrollBar>& type) { type.Field("handle", &ScrollBar::handle).Required(); }

void ScrollBar::Show(float position, float size) {
    handle->GetGameObject().SetActive(size < 1);
    Vector2 min(0);
    Vector2 max(1);
    // Position 0.5 with size 0.2 leaves 0.8 to travel, so the handle spans 0.4 to 0.6.
    min[Axis()] = Clamp01(position) * (1 - size);
    max[Axis()] = min[Axis()] + size;
    handle->SetAnchorMin(min);
    handle->SetAnchorMax(max);
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const std::optional<float> place = PlaceOf(event);
    if (!place) return;
    const float start = handle->AnchorMin()[Axis()];
    const float end = handle->AnchorMax()[Axis()];
    // A press on the handle keeps the grabbed point under the pointer; a press elsewhere brings
    // the handle's middle there.
    grip = *place >= start && *place <= end ? *place - start : (end - start) / 2;
    OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    const std::optional<float> place = PlaceOf(event);
    const float travel = 1 - (handle->AnchorMax() - handle->AnchorMin())[Axis()];
    // Undoes the sum in `Show`: (0.5 - 0.1) / 0.8 = 0.5. A handle as long as its track has no
    // travel to divide by.
    if (place && travel > 0 && AcceptsInput(event)) Moved(Clamp01((*place - grip) / travel));
}

int ScrollBar::Axis() const { return Track().GetRect().width > Track().GetRect().height ? 0 : 1; }

std::optional<float> ScrollBar::PlaceOf(const PointerEvent& event) const {
    const std::optional<Vector2> point = Track().ScreenToLocalPoint(event.position, event.pressHit.camera);
    if (!point) return std::nullopt;
    return InverseLerp(Track().GetRect().Min()[Axis()], Track().GetRect().Max()[Axis()], (*point)[Axis()]);
}

}
