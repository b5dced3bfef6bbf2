#pragma once

#include "game/prelude.h"

namespace Engine {
class Animator;
}

namespace Game {

/// The officer who speaks the tutorial's lines. Each trigger is an animator trigger of the same name.
class TutorialCharacter : public Engine::Component {
public:
    enum class Trigger { Idle = 0, Salute = 1, Upset = 2 };

    static void Describe(Reflect<TutorialCharacter>& type);

    void SetTrigger(Trigger trigger);

private:
    Ref<Engine::Animator> controller;
};
DESCRIBE_ENUM(TutorialCharacter::Trigger, Idle, Salute, Upset)

/// Brings the speech bubble in and out with its animator's bool "Show", and takes it away once the way out has played.
class TutorialCanvasListener : public Engine::Component {
public:
    static void Describe(Reflect<TutorialCanvasListener>& type);

    /// Cancels a hide that is still to come.
    void Show();
    /// `toHide` goes half a second of game time later.
    void Hide();
    void HideDelayed();

private:
    Ref<GameObject> toHide;
    RoutineHandle hideDelayed;
};

}
