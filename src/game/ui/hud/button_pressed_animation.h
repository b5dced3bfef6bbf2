#pragma once

#include "engine/ui/pointer_event.h"
#include "game/world/forward.h"

namespace Game {

/// Fires a trigger of an animator whenever it is clicked.
class ButtonPressedAnimation : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static void Describe(Reflect<ButtonPressedAnimation>& type);

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    Ref<Engine::Animator> animator;
    std::string pressedTrigger;
};

/// Names a trigger for content; it does nothing itself.
class ButtonPressedAnimationHelper : public Engine::Component {
public:
    static void Describe(Reflect<ButtonPressedAnimationHelper>& type);

private:
    std::string pressedTrigger;
};

}
