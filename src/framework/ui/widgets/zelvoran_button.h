#pragma once

#include "engine/ui/button.h"
#include "framework/prelude.h"

namespace Zelvoran::Ui {

/// A button that repeats ever faster while it is held, and shows the descendants whose names end in "_on", "_off" or
/// "_down" by its state.
class ZelvoranButton : public Engine::Button {
public:
    static void Describe(Reflect<ZelvoranButton>& type);

    /// These are raised on a button that is not interactable too. The argument says whether the press counts: it was
    /// interactable at the start and still is, and for the end, the pointer is still on it.
    Event<bool> PressHasStarted;
    Event<bool> PressHasRepeated;
    Event<bool> PressHasEnded;

    /// These choose the look only. `Component::SetEnabled` is what switches the component.
    void SetEnabled(bool on);
    void SetPressed();
    void SetSelected() { SetEnabled(Interactable()); }
    void SetHighlighted() { SetEnabled(Interactable()); }

    /// Ends the press, if there is one.
    void StopRepeat();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

    void OnWake() override;
    void OnStart() override { SetEnabled(Interactable()); }
    void OnDisable() override;
    void OnAppPause(bool paused) override;

protected:
    void DoStateTransition(State state, bool instant) override;

private:
    Routine RepeatWhileHeld();

    float repeatDelay = 0.5f;
    /// The interval at the least and at the greatest rate, so the first is the longer.
    float repeatDelayMininum = 0.25f;
    float repeatDelayMaximum = 0.05f;
    float repeatRateDuration = 2;

    /// The looks are switched only once they have been found.
    bool awake = false;
    std::vector<Ref<GameObject>> onList;
    std::vector<Ref<GameObject>> offList;
    std::vector<Ref<GameObject>> downList;
    RoutineHandle repeatRoutine;
    bool isTracking = false;
    bool valid = false;
    bool hasFocus = false;
};

}
