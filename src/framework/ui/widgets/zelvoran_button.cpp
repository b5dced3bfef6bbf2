/*
 * Turns a held primary pointer into start, repeat and end events, and switches the button's looks
 * with its state. OnPointerDown opens a press and starts the repeat routine; release, disabling
 * and an app pause all close it through StopRepeat. The flags for tracking, validity and focus are
 * shared between the pointer handlers and the routine.
 */
#include "framework/ui/widgets/zelvoran_button.h"

#include "base/reflection.h"
#include "engine/scene/time.h"

namespace Zelvoran::Ui {
namespace {

using Engine::PointerEvent;

bool IsPrimary(const PointerEvent& event) { return event.button == Engine::PointerButton::Primary; }

void Show(const std::vector<Ref<GameObject>>& looks, bool shown) {
    for (const Ref<GameObject>& look : looks) {
        if (look) look->SetActive(shown);
    }
}

}

REGISTER_TYPE(Zelvoran::Ui::ZelvoranButton);

void ZelvoranButton::Describe(Reflect<ZelvoranButton>& type) {
    type.Field("repeatDelay", &ZelvoranButton::repeatDelay);
    type.Field("repeatDelayMininum", &ZelvoranButton::repeatDelayMininum);
    type.Field("repeatDelayMaximum", &ZelvoranButton::repeatDelayMaximum);
    type.Field("repeatRateDuration", &ZelvoranButton::repeatRateDuration);
}

void ZelvoranButton::SetEnabled(bool on) {
    if (!awake) return;
    Show(onList, on);
    Show(offList, !on);
    Show(downList, false);
}

void ZelvoranButton::SetPressed() {
    // Without a "_down" look the present look stays, since hiding the others would leave nothing
    // to show. The list is also empty before wake, so no separate check is needed.
    if (downList.empty()) return;
    Show(onList, false);
    Show(offList, false);
    Show(downList, true);
}

void ZelvoranButton::StopRepeat() {
    // Clearing the flag before raising the event gives one end for each press, even if a handler
    // calls StopRepeat again.
    if (!std::exchange(isTracking, false)) return;
    repeatRoutine.Stop();
    PressHasEnded(valid && Interactable() && hasFocus);
}

void ZelvoranButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!IsPrimary(event) || isTracking) return;
    valid = Interactable();
    PressHasStarted(valid);
    // A handler that hides the button leaves no routine running, but the release still reaches it and ends the press.
    isTracking = true;
    // The routine's loop tests isTracking, so the flag has to be set before it first runs.
    repeatRoutine = StartRoutine(RepeatWhileHeld());
}

void ZelvoranButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (IsPrimary(event)) StopRepeat();
}

void ZelvoranButton::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    if (IsPrimary(event)) hasFocus = true;
}

void ZelvoranButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    if (IsPrimary(event)) hasFocus = false;
}

void ZelvoranButton::OnWake() {
    Button::OnWake();
    for (const Ref<Engine::Transform>& part : GetComponentsInChildren<Engine::Transform>(true)) {
        // The match is case-sensitive: "Glow_on" is collected, "Glow_On" is not.
        if (part->Name().ends_with("_on")) onList.push_back(part->GetGameObject());
        if (part->Name().ends_with("_off")) offList.push_back(part->GetGameObject());
        if (part->Name().ends_with("_down")) downList.push_back(part->GetGameObject());
    }
    awake = true;
}

void ZelvoranButton::OnDisable() {
    Button::OnDisable();
    // A disabled button is not told of the release.
    hasFocus = false;
    // With focus already cleared, the end is reported as not counting, so disabling a button in
    // mid-press does not trigger it.
    StopRepeat();
}

void ZelvoranButton::OnAppPause(bool paused) {
    if (paused) StopRepeat();
}

void ZelvoranButton::DoStateTransition(State state, bool instant) {
    Button::DoStateTransition(state, instant);
    switch (state) {
        case State::Normal: return SetEnabled(true);
        case State::Highlighted: return SetHighlighted();
        case State::Selected: return SetSelected();
        case State::Pressed: return SetPressed();
        case State::Disabled: return SetEnabled(false);
    }
}

// The wait shortens with the sum of the waits so far. With the defaults the first repeat comes
// after 0.5 s; the next waits are 0.25, then 0.2 (rate 0.5 / 2), then 0.175 (rate 0.75 / 2).
Routine ZelvoranButton::RepeatWhileHeld() {
    float delay = repeatDelay;
    float lerpTimer = 0;
    float timer = 0;
    while (isTracking) {
        // Off the button the timer stands still but the press goes on, and repeats resume when the
        // pointer returns. Unscaled time keeps them coming while the game's time is slowed or
        // stopped.
        if (hasFocus) timer += Engine::Time::UnscaledDelta();
        if (hasFocus && timer > delay) {
            // Subtracting keeps the overshoot for the next interval. At most one repeat is raised
            // per frame, so a long frame is caught up over the following ones.
            timer -= delay;
            // With no time to speed up over, 0/0 would make every later interval NaN, and the hold would stop.
            const float rate = repeatRateDuration == 0 ? 1 : lerpTimer / repeatRateDuration;
            lerpTimer += std::exchange(delay, Lerp(repeatDelayMininum, repeatDelayMaximum, rate));
            PressHasRepeated(valid && Interactable());
        }
        co_await NextFrame();
    }
}

}
