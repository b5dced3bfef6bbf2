/*
 * Runs one pooled burst of particles from a point of the world. `MoveToTarget` stores the amount
 * and callbacks, places the object and starts its particle systems; each hit then passes the
 * amount on and nudges the animator. The late frame hook returns the object to the pool when no
 * system plays any longer.
 */
#include "template/ui/earn_effect.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Template::EarnEffect);

namespace Template {

void EarnEffect::MoveToTarget(const IdleTemplateGameManager& gameManager, double value, Vector3 worldPosition,
                              const Ref<Engine::Animator>& animator, Action<double, bool> onHit) {
    amount = value;
    bounceAnimator = animator;
    onParticleHit = std::move(onHit);
    const Vector3 screen = gameManager.MainCam()->WorldToScreenPoint(worldPosition);
    // Screen pixels are divided by the canvas scale to give canvas units: (600, 300) at a scale of
    // 2 becomes (300, 150). The object must already have its parent, or the scale stays 1.
    float scale = 1;
    if (const Ref<Transform> parent = GetTransform().Parent()) {
        if (const auto canvas = parent->GetComponentInParent<Engine::Canvas>()) scale = canvas->ScaleFactor();
    }
    Engine::RectTransform& rect = *GetComponent<Engine::RectTransform>();
    rect.SetAnchoredPosition(Vector2(screen) / scale);
    rect.SetLocalRotation({});
    rect.SetLocalScale(Vector3(1));
    for (const auto& system : GetComponentsInChildren<Engine::ParticleSystem>()) system->Play();
    started = true;
}

void EarnEffect::OnParticleHit() {
    if (onParticleHit) onParticleHit(amount, true);
    if (bounceAnimator) bounceAnimator->SetTrigger("go");
}

void EarnEffect::OnLateFrame() {
    if (!started) return;
    const auto systems = GetComponentsInChildren<Engine::ParticleSystem>();
    if (std::ranges::any_of(systems, [](const auto& system) { return system->IsPlaying(); })) return;
    // The flag drops before recycling, so later frames do not hand the object back twice, and
    // clearing the callback releases what it captured.
    started = false;
    onParticleHit = {};
    Pool::Recycle(*this);
}

}
