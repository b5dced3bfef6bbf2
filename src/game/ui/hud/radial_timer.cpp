/*
 * Drives a ring from progress values pushed through UpdateTimer, turns it to the main camera
 * unless told otherwise, and reports changes between empty and filled to the animator.
 */
#include "game/ui/hud/radial_timer.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

REGISTER_TYPE(Game::RadialTimer);

namespace Game {

void RadialTimer::Describe(Reflect<RadialTimer>& type) {
    type.Field("radialImage", &RadialTimer::radialImage).Required();
    type.Field("animator", &RadialTimer::animator).Required();
    type.Field("dontLookAtCam", &RadialTimer::dontLookAtCam);
}

void RadialTimer::OnWake() {
    animActive = Engine::ParameterId("Active").id;
    cam = Engine::Camera::Main();
}

void RadialTimer::UpdateTimer(float progress, bool show) {
    // The raw progress is kept even while the ring is hidden, so FillAmmount can be above zero
    // with nothing shown.
    fillAmmount = progress;
    radialImage->SetFillAmount(show ? progress : 0);
    if (!dontLookAtCam) GetTransform().LookAt(cam->GetTransform().Position());
    // The image's own fill, which is clamped and never NaN, decides the edges.
    const float fill = radialImage->FillAmount();
    // toggleShow holds the last state sent, so the animator is written only on a change.
    if (toggleShow && fill <= 0) {
        toggleShow = false;
        animator->SetBool(animActive, false);
    } else if (!toggleShow && fill > 0) {
        toggleShow = true;
        animator->SetBool(animActive, true);
    }
}

}
