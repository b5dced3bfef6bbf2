#pragma once

#include "engine/animation/particle_system.h"
#include "game/world/forward.h"
#include "template/data/idle_enumerations.h"
#include "template/idle/world_interfaces.h"

namespace Engine {
class Canvas;
}

namespace Game {

/// Coins that burst out and fly to a counter, paying what was collected into it piece by piece. Its particles must
/// have the counter's collider as their target.
class CollectBurst : public Engine::Component, public ICollectBurst, public Engine::ParticleHitListener {
public:
    static void Describe(Reflect<CollectBurst>& type);

    Currency CurrencyType() const override { return currencyType; }
    /// From the middle of its canvas. The callback also takes the hits still pending of an earlier burst.
    void Burst(double value, Action<double, bool> onParticleHit) override;
    void Burst(double value, Action<double, bool> onParticleHit, const Ref<Engine::Animator>& bounce,
               Vector2 screenPos);
    void Burst(double value, Action<double, bool> onParticleHit, const Ref<Engine::Animator>& bounce,
               const Engine::Camera& camera, Vector3 worldPos);

    /// Each living particle takes an equal share of what remains, so the last one takes the rest.
    void OnParticleHit() override;
    /// What is still to be paid out.
    double Amount() const { return amount; }

private:
    /// Gives the enclosing canvas.
    Ref<Engine::Canvas> Start(double value, Action<double, bool> onParticleHit);
    Routine PayNextFrame(double share);

    Currency currencyType = Currency::Soft;
    Ref<Engine::Animator> bounceAnimator;

    double amount = 0;
    Action<double, bool> onParticleHitEvent;
    Ref<Engine::ParticleSystem> pSystem;
};

}
