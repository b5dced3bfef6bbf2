#include "engine/input/input.h"

#include <algorithm>

#include "engine/input/on_screen_keyboard.h"
#include "engine/input/screen.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

constexpr int64_t mouseId = std::numeric_limits<int64_t>::min();
constexpr int64_t pinchId = mouseId + 1;

// From the pinch's centre to each finger, in screen heights.
constexpr float startingReach = 0.2f;
constexpr float smallestReach = 0.02f;
constexpr float reachPerNotch = 0.02f;
/// A notch is spread over a few frames, so that the zoom glides.
constexpr float shareOfNotchesPerFrame = 0.35f;
constexpr int pinchLingerFrames = 3;

bool IsModifier(Key key) { return key == Key::Shift || key == Key::Control || key == Key::Alt; }

}

Input::Input() { Runtime::Current().Phase(FramePhase::Input).Add(this, &Input::BeginFrame); }

void Input::FeedMouseMove(Vector2 position) {
    mousePosition = position;
    mouseHasMoved = true;
    FeedFinger(mouseId, TouchPhase::Moved, position);
}

void Input::FeedMouseButton(bool down, Vector2 position) {
    mousePosition = position;
    FeedFinger(mouseId, down ? TouchPhase::Began : TouchPhase::Ended, position);
}

void Input::FeedWheel(float notches) { fedNotches += notches; }

void Input::FeedFinger(int64_t id, TouchPhase phase, Vector2 position) {
    const bool continuesMove = phase == TouchPhase::Moved && !fingerReports.empty() && fingerReports.back().id == id &&
                               fingerReports.back().phase == phase;
    if (continuesMove) fingerReports.pop_back();
    fingerReports.push_back({id, phase, position});
}

void Input::FeedKey(Key key, bool down) {
    if (key != Key::None) keyReports.push_back({{key, {}}, down});
}

void Input::FeedText(std::string text) { keyReports.push_back({{Key::None, std::move(text)}, true}); }

void Input::FeedInterruption() {
    fingerReports.clear();
    for (size_t i = 0; i < touches.size(); ++i) {
        if (!touches[i].isWheelPinch) FeedFinger(deviceIds[i], TouchPhase::Cancelled, touches[i].position);
    }
    for (size_t key = 0; key < keyCount; ++key) FeedKey(static_cast<Key>(key), false);
}

void Input::BeginFrame() {
    AgeTouches();
    StepPinch();
    while (!fingerReports.empty() && Apply(fingerReports.front())) fingerReports.pop_front();
    StepWheel();
    TrackPrimary();

    keysWentDown.reset();
    keysWentUp.reset();
    while (!keyReports.empty() && Apply(keyReports.front())) keyReports.pop_front();
}

void Input::AgeTouches() {
    for (int i = TouchCount() - 1; i >= 0; --i) {
        if (touches[i].IsOver()) {
            touches.erase(touches.begin() + i);
            deviceIds.erase(deviceIds.begin() + i);
        } else {
            touches[i].phase = TouchPhase::Stationary;
            touches[i].delta = {};
        }
    }
}

bool Input::Apply(const FingerReport& report) {
    const auto known = std::ranges::find(deviceIds, report.id);
    if (known == deviceIds.end()) {
        if (report.phase != TouchPhase::Began) return true;
        if (IsPinching()) {
            EndPinch();
            return false;
        }
        int fingerId = 0;
        while (std::ranges::find(touches, fingerId, &Touch::fingerId) != touches.end()) ++fingerId;
        touches.push_back({.fingerId = fingerId, .position = report.position});
        deviceIds.push_back(report.id);
        return true;
    }

    Touch& touch = touches[known - deviceIds.begin()];
    if (touch.IsOver()) return report.phase != TouchPhase::Began;
    if (touch.phase == TouchPhase::Began) return false;
    if (report.position != touch.position) touch.phase = TouchPhase::Moved;
    if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Cancelled) touch.phase = report.phase;
    touch.delta += report.position - touch.position;
    touch.position = report.position;
    return true;
}

bool Input::Apply(const KeyReport& report) {
    const Key key = report.stroke.key;
    const Shared<OnScreenKeyboard> keyboard = OnScreenKeyboard::Current();
    if (keyboard && report.down && !IsModifier(key)) {
        keyboard->Type(report.stroke, KeyIsDown(Key::Shift));
        return true;
    }
    if (key == Key::None || KeyIsDown(key) == report.down) return true;
    if (KeyWentDown(key) || KeyWentUp(key)) return false;
    // A copy, since answering may well replace it.
    if (const auto taker = takesBackKey; key == Key::Escape && report.down && taker && taker()) return true;
    keysDown[Index(key)] = report.down;
    (report.down ? keysWentDown : keysWentUp).set(Index(key));
    return true;
}

void Input::StepWheel() {
    wheelNotches = 0;
    // Notches that arrive while a pinch is ending start the next one.
    if (fedNotches == 0 || (IsPinching() && touches.front().IsOver())) return;
    const float notches = std::exchange(fedNotches, 0.0f);
    if (claimsWheel && claimsWheel(mousePosition)) {
        wheelNotches = notches;
    } else if (IsPinching()) {
        pinch.pendingNotches += notches;
    } else if (touches.empty()) {
        pinch = {.reach = startingReach * Screen::Size().y, .pendingNotches = notches};
        for (const int finger : {0, 1}) {
            const Vector2 offset(finger == 0 ? -pinch.reach : pinch.reach, 0);
            touches.push_back({.fingerId = finger, .position = mousePosition + offset, .isWheelPinch = true});
            deviceIds.push_back(pinchId);
        }
    }
}

void Input::StepPinch() {
    if (!IsPinching()) return;
    const float height = Screen::Size().y;
    const float pending = pinch.pendingNotches;
    const float notches = std::abs(pending) < 0.05f ? pending : pending * shareOfNotchesPerFrame;
    const float step = notches * reachPerNotch * height;
    pinch.idleFrames = step == 0 ? pinch.idleFrames + 1 : 0;
    if (pinch.idleFrames > pinchLingerFrames || pinch.reach <= smallestReach * height) return EndPinch();
    if (step == 0) return;

    const float reach = std::max(pinch.reach + step, smallestReach * height);
    for (Touch& touch : touches) {
        touch.delta.x = touch.fingerId == 0 ? pinch.reach - reach : reach - pinch.reach;
        touch.position += touch.delta;
        touch.phase = TouchPhase::Moved;
    }
    pinch.reach = reach;
    pinch.pendingNotches -= notches;
}

void Input::EndPinch() {
    // Cancelled, because a short touch that ends normally is a tap.
    for (Touch& touch : touches) touch.phase = TouchPhase::Cancelled;
}

void Input::TrackPrimary() {
    primaryWentDown = primaryWentUp = false;
    if (std::exchange(mouseHasMoved, false) || wheelNotches != 0) pointerPosition = mousePosition;
    if (touches.empty() || IsPinching()) return;

    const Touch& oldest = touches.front();
    pointerPosition = oldest.position;
    if (oldest.phase == TouchPhase::Began) {
        primaryFinger = oldest.fingerId;
        primaryWentDown = true;
    } else if (oldest.IsOver() && oldest.fingerId == primaryFinger) {
        primaryFinger = -1;
        primaryWentUp = true;
    }
}

}
