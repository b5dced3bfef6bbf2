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
    if (previousTouches != MAX_TOUCHES) lastSpan = PinchSpan().value_or(lastSpan);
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
    return sum / static_cast<float>(activeTouches);
}

TouchGesture::Pinch TouchGesture::GetPinchAndRotation() {
    const std::optional<Vector2> span = PinchSpan();
    if (!span) return {};
    const Vector2 last = std::exchange(lastSpan, *span);
    return {.closing = glm::length(last) - glm::length(*span), .hasTurned = SignedAngle(*span, last) != 0};
}

bool TouchGesture::Counts(const Touch& touch) const {
    if (touch.IsOver()) return false;
    if (active) return true;
    if (touch.phase != TouchPhase::Began) return false;
    const Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
    return !events || !events->IsPointerOverUi(touch.fingerId);
}

std::optional<Vector2> TouchGesture::PinchSpan() const {
    const auto& [first, second] = touches;
    if (activeTouches < MAX_TOUCHES || first.IsOver() || second.IsOver()) return std::nullopt;
    return second.position - first.position;
}

}
