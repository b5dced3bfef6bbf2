#include "game/world/tap_detector.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"

namespace Game {

namespace {

constexpr double longestTapSeconds = 0.3;
constexpr float longestStepPixels = 6;

bool IsOverUi(const Engine::Touch& touch) {
    const Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
    return events && events->IsPointerOverUi(touch.fingerId);
}

}

std::optional<Vector2> TapDetector::Poll() {
    const Engine::Input& input = Engine::Slot<Engine::Input>();
    if (input.TouchCount() == 0) return std::nullopt;

    const Engine::Touch& touch = input.GetTouch(0);
    const double now = Engine::Time::Now();
    switch (touch.phase) {
        case Engine::TouchPhase::Began:
            // A short turn of the wheel would pass for a tap.
            if (touch.isWheelPinch || IsOverUi(touch)) {
                tapTime.reset();
                break;
            }
            tapTime = now;
            lastTap = touch.position;
            break;
        case Engine::TouchPhase::Moved:
            if (glm::length(touch.delta) > longestStepPixels) tapTime.reset();
            break;
        case Engine::TouchPhase::Stationary: break;
        case Engine::TouchPhase::Cancelled: tapTime.reset(); break;
        case Engine::TouchPhase::Ended:
            const std::optional<double> began = std::exchange(tapTime, std::nullopt);
            if (began && now - *began < longestTapSeconds) return touch.position;
            break;
    }
    return std::nullopt;
}

}
