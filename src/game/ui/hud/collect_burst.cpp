/*
 * Plays a particle burst and pays a sum out through a callback as its particles arrive. A burst
 * goes through Start, which stores the sum and callback and finds the particle system, and then
 * places, activates and plays. OnParticleHit later works out a share of the sum, and PayNextFrame
 * hands it over one frame on.
 */
#include "game/ui/hud/collect_burst.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(Game::CollectBurst);

namespace Game {

void CollectBurst::Describe(Reflect<CollectBurst>& type) {
    type.Field("currencyType", &CollectBurst::currencyType);
    type.Field("bounceAnimator", &CollectBurst::bounceAnimator);
}

void CollectBurst::Burst(double value, Action<double, bool> onParticleHit) {
    const Ref<Engine::Canvas> canvas = Start(value, std::move(onParticleHit));
    const Rect pixels = canvas->PixelRect();
    const float scale = canvas->ScaleFactor();
    // Screen pixels become canvas units by the scale factor: a canvas 1080 pixels wide at x = 0
    // with scale 2 has its middle at 270.
    GetComponent<Engine::RectTransform>()->SetAnchoredPosition(
        {(pixels.x + pixels.width * 0.5f) / scale, (pixels.y + pixels.height * 0.5f) / scale});
    GetGameObject().SetActive(true);
    pSystem->Play();
}

void CollectBurst::Burst(double value, Action<double, bool> onParticleHit, const Ref<Engine::Animator>& bounce,
                         Vector2 screenPos) {
    bounceAnimator = bounce;
    Start(value, std::move(onParticleHit));
    GetComponent<Engine::RectTransform>()->SetAnchoredPosition(screenPos);
    GetGameObject().SetActive(true);
    pSystem->Play();
}

void CollectBurst::Burst(double value, Action<double, bool> onParticleHit, const Ref<Engine::Animator>& bounce,
                         const Engine::Camera& camera, Vector3 worldPos) {
    // The conversion to Vector2 drops the depth of the screen point.
    Burst(value, std::move(onParticleHit), bounce, Vector2(camera.WorldToScreenPoint(worldPos)));
}

Ref<Engine::Canvas> CollectBurst::Start(double value, Action<double, bool> onParticleHit) {
    amount = value;
    onParticleHitEvent = std::move(onParticleHit);
    pSystem = GetComponentInChildren<Engine::ParticleSystem>(true);
    return GetComponentInParent<Engine::Canvas>();
}

void CollectBurst::OnParticleHit() {
    if (bounceAnimator) bounceAnimator->SetTrigger("go");
    double share = amount;
    // With 100 left and 4 living, 25 is paid and 75 stays; at the next hit, with 3 living, it is
    // 25 again. The test keeps a count of 0 out of the division.
    if (const int living = pSystem->ParticleCount(); living > 0) {
        share = amount / living;
        amount -= share;
    }
    StartRoutine(PayNextFrame(share));
}

// The callback is read when it runs, so a newer burst's callback pays an older burst's coins.
Routine CollectBurst::PayNextFrame(double share) {
    co_await NextFrame();
    if (onParticleHitEvent) onParticleHitEvent(share, false);
}

}
