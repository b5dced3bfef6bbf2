/*
 * Reads the first touch each frame and reports its position if it ends less than 0.3 seconds after
 * it began, with tapTime carrying the candidate between calls.
 */
#include "game/world/tap_detector.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"

namespace Game {

namespace {

constexpr double longestTapSeconds = 0.3;
constexpr float longestStepPixels = 6;

bool IsOverUi() {
    const Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
    return events && events->IsPointerOverUi(0);
}

}

std::optional<Vector2> TapDetector::Poll() {
    const Engine::Input& input = Engine::Slot<Engine::Input>();
    if (input.TouchCount() == 0) return std::nullopt;

    const Engine::Touch& touch = input.GetTouch(0);
    const double now = Engine::Time::Now();
    switch (touch.phase) {
        case Engine::TouchPhase::Began:
            if (IsOverUi()) break;
            tapTime = static_cast<float>(now);
            lastTap = touch.position;
            break;
        case Engine::TouchPhase::Moved:
            // The limit applies to one step, not to the whole path: steps of 5 pixels keep the
            // candidate alive.
            if (glm::length(touch.delta) > longestStepPixels) tapTime = 0;
            break;
        case Engine::TouchPhase::Stationary: break;
        case Engine::TouchPhase::Cancelled: tapTime = 0; break;
        case Engine::TouchPhase::Ended:
            // At 12.5 a touch begun at 12.3 passes with 0.2, while a dropped one gives 12.5 - 0
            // and fails.
            if (now - tapTime >= longestTapSeconds) break;
            tapTime = 0;
            return touch.position;
    }
    return std::nullopt;
}

}
