#pragma once

#include "engine/animation/particle_system.h"
#include "template/utilities/pool.h"

namespace Engine {
class Animator;
}

namespace Template {

class IdleTemplateGameManager;

/// Coins that fly from a point of the world to a counter of the heads-up display. Each one that arrives passes the
/// whole amount on. It goes back to its pool once its particles have gone.
class EarnEffect : public Engine::Component, public IPooledObject, public Engine::ParticleHitListener {
public:
    /// Places it at the screen point of the world position, as the main camera sees it.
    void MoveToTarget(const IdleTemplateGameManager& gameManager, double amount, Vector3 worldPosition,
                      const Ref<Engine::Animator>& bounceAnimator, Action<double, bool> onParticleHit);

    void OnParticleHit() override;
    void Reuse(const GameObject& /*prefab*/) override { started = false; }
    void Recycle() override { GetGameObject().SetActive(false); }
    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    void OnLateFrame() override;

    double Amount() const { return amount; }

private:
    double amount = 0;
    Ref<Engine::Animator> bounceAnimator;
    Action<double, bool> onParticleHit;
    bool started = false;
};

}
