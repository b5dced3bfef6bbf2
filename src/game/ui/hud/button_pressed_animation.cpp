/*
 * Passes a click on to an animator as a named trigger, with the animator and the name set as
 * described fields.
 */
#include "game/ui/hud/button_pressed_animation.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"

REGISTER_TYPE(Game::ButtonPressedAnimation);
REGISTER_TYPE(Game::ButtonPressedAnimationHelper);

namespace Game {

void ButtonPressedAnimation::Describe(Reflect<ButtonPressedAnimation>& type) {
    type.Field("animator", &ButtonPressedAnimation::animator);
    type.Field("pressedTrigger", &ButtonPressedAnimation::pressedTrigger);
}

void ButtonPressedAnimation::OnPointerClick(const Engine::PointerEvent&) {
    // Without an animator or with an empty name the click does nothing, so both may be left unset.
    if (animator && !pressedTrigger.empty()) animator->SetTrigger(pressedTrigger);
}

void ButtonPressedAnimationHelper::Describe(Reflect<ButtonPressedAnimationHelper>& type) {
    type.Field("pressedTrigger", &ButtonPressedAnimationHelper::pressedTrigger);
}

}
