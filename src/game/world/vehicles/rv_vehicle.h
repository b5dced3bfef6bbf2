#pragma once

#include "game/world/forward.h"

namespace Engine {
class Animator;
class BoxCollider;
}

namespace Game {

class CharacterSpawner;

/// A vehicle that a power-up sends: it drives in on "go", and its clips end with the events "OnArrive" and "OnLeave".
/// It stays active and enabled while parked, so whatever rides on its object keeps running between trips.
class RvVehicle : public Engine::Component {
public:
    static void Describe(Reflect<RvVehicle>& type);

    Event<> RVFinished;

    void OnWake() override;

    bool Busy() const { return busy; }
    virtual double Amount() const { return amount; }
    virtual void SetAmount(double value) { amount = value; }
    virtual void Setup(IdleTemplateGameManager& idleGameManager);
    virtual void Reset();
    /// At the end of the arrive clip.
    virtual void Arrived() = 0;
    /// At the end of the leave clip, once the vehicle is free again.
    virtual void Left() = 0;
    virtual void Go(std::optional<float> overrideValue);
    virtual void Leave();

protected:
    /// The leave clip's end.
    virtual void OnLeave();
    void SetBusy(bool value) { busy = value; }

    Ref<IdleTemplateGameManager> gameManager;
    Ref<Engine::Animator> animator;

private:
    void OnArrive() { Arrived(); }

    bool busy = false;
    double amount = 0;
};

/// The power-up bar's kind of vehicle, which is hidden and switched off while parked.
class RVVehicle : public RvVehicle {
public:
    static void Describe(Reflect<RVVehicle>& type);

    void OnWake() override;
    void Reset() override;

protected:
    void OnLeave() override;
};

/// Brings extra recruits: it unloads them through the spawner on its object and drives off ten seconds later.
class RvRecruitBus : public RvVehicle {
public:
    static void Describe(Reflect<RvRecruitBus>& type);

    void OnWake() override;
    void OnFrame() override;

    void Arrived() override;
    void Left() override { Reset(); }
    /// A busy bus stays as it is, though it keeps the new amount.
    void Go(std::optional<float> overrideValue) override;
    void Restart();

private:
    static constexpr float stayAfterUnloading = 10;

    Ref<CharacterSpawner> characterSpawner;
    float time = 0;
    std::optional<float> overrideAmount;
};

/// A crate that drops at a random point of its bounds and is tapped open.
class RVCrate : public RVVehicle {
public:
    static void Describe(Reflect<RVCrate>& type);

    void Setup(IdleTemplateGameManager& idleGameManager) override;
    void Go(std::optional<float> overrideValue) override;
    void Leave() override;
    void TriggerCollectVFX();

protected:
    void Arrived() override {}
    void Left() override {}

private:
    Ref<Engine::BoxCollider> spawnBounds;
    Ref<GameObject> tapCollider;
};

}
