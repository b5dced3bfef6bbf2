/*
 * Keeps a record of each finger and turns it into averages, pinch and turn. UpdateTouches fills
 * the slots and the count of active touches; the getters read that state, so they answer for the
 * last update. A gesture starts with a touch that begins off the UI; from then on other fingers
 * join it wherever they land, until none counts.
 */
#include "game/ui/camera/touch_gesture.h"

#include "base/interpolation.h"
#include "engine/ui/event_system.h"

namespace Game {

using Engine::Touch;
using Engine::TouchPhase;

void TouchGesture::UpdateTouches() {
    const std::vector<Touch>& reported = Engine::Slot<Engine::Input>().Touches();
    if (reported.empty()) {
        // The release may have come while nobody was looking.
        ResetTouches();
        // ResetTouches leaves this flag set, so it is cleared here; the next gesture must again
        // begin off the UI.
        active = false;
        return;
    }

    const int previousTouches = std::exchange(activeTouches, 0);
    for (const Touch& touch : reported) {
        if (touch.fingerId >= MAX_TOUCHES) continue;
        if (Counts(touch)) {
            ++activeTouches;
            active = true;
        }
        touches.at(touch.fingerId) = touch;
    }
    // Measuring from where the second finger lands keeps the zoom from jumping.
    if (previousTouches != MAX_TOUCHES && activeTouches == MAX_TOUCHES) {
        if (const std::optional<Vector2> span = PinchSpan()) {
            lastAngleVector = *span;
            lastPinch = glm::length(*span);
        }
    }
    if (activeTouches == 0) active = false;
}

void TouchGesture::ResetTouches() {
    for (Touch& touch : touches) touch.phase = TouchPhase::Ended;
    activeTouches = 0;
}

Vector2 TouchGesture::GetAverageTouchPosition() const {
    if (!HasTouches()) return {};
    Vector2 sum;
    for (const Touch& touch : touches) {
        if (!touch.IsOver()) sum += touch.position;
    }
    return sum / static_cast<float>(activeTouches);
}

Vector2 TouchGesture::GetAverageTouchDelta() const {
    if (!HasTouches()) return {};
    Vector2 sum;
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Moved) sum += touch.delta;
    }
    // Resting fingers add nothing but still divide: one finger moving by 10 beside a still one
    // gives 5.
    return sum / static_cast<float>(activeTouches);
}

TouchGesture::Pinch TouchGesture::GetPinchAndRotation() {
    const std::optional<Vector2> span = PinchSpan();
    if (!span) return {};
    // Both results are measured before the stored span is replaced, so a second call without new
    // touches reports no change. From 200 to 150 pixels, closing is 50.
    const Pinch pinch{.closing = lastPinch - glm::length(*span), .hasTurned = SignedAngle(*span, lastAngleVector) != 0};
    lastPinch = glm::length(*span);
    lastAngleVector = *span;
    return pinch;
}

bool TouchGesture::Counts(const Touch& touch) const {
    if (touch.IsOver()) return false;
    if (active) return true;
    if (touch.phase != TouchPhase::Began) return false;
    const Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
    return !events || !events->IsPointerOverUi(touch.fingerId);
}

std::optional<TouchGesture::PinchIndices> TouchGesture::GetPinchIndices() const {
    if (activeTouches <= 1) return std::nullopt;
    std::optional<int> first;
    for (int slot = 0; slot < MAX_TOUCHES; ++slot) {
        if (touches.at(slot).IsOver()) continue;
        if (first) return PinchIndices{*first, slot};
        first = slot;
    }
    return std::nullopt;
}

std::optional<Vector2> TouchGesture::PinchSpan() const {
    const std::optional<PinchIndices> pinch = GetPinchIndices();
    if (!pinch) return std::nullopt;
    // Going from the lower slot to the higher keeps the sense fixed between frames; swapped ends
    // would read as a half turn.
    return touches.at(pinch->second).position - touches.at(pinch->first).position;
}

}
