/*
 * Moves a world object in and out by flipping the animator's "go" flag, then waits for the clips'
 * events to report that each move has ended. The busy flag spans the whole visit, so a second
 * Appear before the outro event or a Reset does nothing. Setup must come first, because it finds
 * the animator that the moves use.
 */
#include "game/world/powerups/rv_game_object.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::RVGameObject);

namespace Game {

void RVGameObject::Describe(Reflect<RVGameObject>& type) {
    type.Field("activateVFX", &RVGameObject::activateVFX);
    type.Field("offerAfterArrived", &RVGameObject::offerAfterArrived);
    type.Field("Type", &RVGameObject::type);
    type.Method("OnAppear", &RVGameObject::OnAppear);
    type.Method("OnDisappear", &RVGameObject::Disappeared);
}

void RVGameObject::Setup(IdleTemplateGameManager& idleGameManager) {
    gameManager = idleGameManager;
    animator = GetGameObject().GetComponentInChildren<Engine::Animator>(true);
    SetEnabled(false);
    GetGameObject().SetActive(false);
}

void RVGameObject::Appear() {
    if (busy) return;
    GetGameObject().SetActive(true);
    animator->SetBool("go", true);
    busy = true;
}

void RVGameObject::OnAppear() { OnIntroAnimDone(*this); }

void RVGameObject::Disappear() { animator->SetBool("go", false); }

void RVGameObject::Disappeared() {
    busy = false;
    GetGameObject().SetActive(false);
    // The default OnDisappear calls Reset, so the amount is already 0 when listeners of
    // OnOutroAnimDone run.
    OnDisappear();
    OnOutroAnimDone(*this);
}

void RVGameObject::Reset() {
    SetEnabled(false);
    busy = false;
    amount = 0;
    GetGameObject().SetActive(false);
    if (activateVFX) activateVFX->SetActive(false);
    animator->SetBool("go", false);
    animator->SetTrigger("reset");
}

void RVGameObject::Activate() {
    if (activateVFX) activateVFX->SetActive(true);
}

}
