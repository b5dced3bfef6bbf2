/*
 * Cues the tutorial character's animations and brings its speech bubble in and out. Show and Hide
 * may come in any order: both set the same animator bool, and at most one delayed routine is left
 * to switch the bubble's object off.
 */
#include "game/ui/tutorial/tutorial_character.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"

REGISTER_TYPE(Game::TutorialCharacter);
REGISTER_TYPE(Game::TutorialCanvasListener);

namespace Game {

namespace {

constexpr float hideSeconds = 0.5f;

}

void TutorialCharacter::Describe(Reflect<TutorialCharacter>& type) {
    type.Field("controller", &TutorialCharacter::controller).Required();
}

// Trigger::Salute sets the animator trigger "Salute", so an enumerator and its trigger must be
// renamed together.
void TutorialCharacter::SetTrigger(Trigger trigger) { controller->SetTrigger(EnumName(trigger)); }

void TutorialCanvasListener::Describe(Reflect<TutorialCanvasListener>& type) {
    type.Field("toHide", &TutorialCanvasListener::toHide).Required();
    type.Method("HideDelayed", &TutorialCanvasListener::HideDelayed);
}

void TutorialCanvasListener::Show() {
    GetComponent<Engine::Animator>()->SetBool("Show", true);
    toHide->SetActive(true);
    // Otherwise a hide begun less than half a second ago would still take away the bubble just
    // shown.
    hideDelayed.Stop();
}

void TutorialCanvasListener::Hide() {
    GetComponent<Engine::Animator>()->SetBool("Show", false);
    // A finger held down hides it every frame: the first hide that is still to come stands for them all.
    if (!hideDelayed.IsRunning()) hideDelayed = CallLater(hideSeconds, Bind(this, [this] { HideDelayed(); }));
}

void TutorialCanvasListener::HideDelayed() { toHide->SetActive(false); }

}
