#pragma once

#include "game/prelude.h"
#include "template/data/idle_enumerations.h"

namespace Engine {
class Animator;
}

namespace Game {

/// One part of a building whose breach animation plays in turn with the others. Its clip k plays on the trigger "0k".
class CrimeSceneBuildingModule : public Engine::Component {
public:
    static void Describe(Reflect<CrimeSceneBuildingModule>&) {}

    void OnWake() override;
    /// Clip 0 is the module at rest and is never chosen.
    void RandomiseAnim();
    void PlayAnim();
    void Reset();
    float Duration() const { return duration; }
    int RandomIndex() const { return randomIndex; }

private:
    Ref<Engine::Animator> moduleAnimator;
    int randomIndex = 0;
    float duration = 0;
};

/// A building of a crime scene, whose modules are breached one after another. Its door animator comes first among
/// its children.
class CrimeSceneBuilding : public Engine::Component {
public:
    static void Describe(Reflect<CrimeSceneBuilding>&) {}

    Event<float> breaching;

    void OnWake() override;
    void Breach(Action<> completionAction);
    void PlayDoorAnim();
    void Reset();
    const std::vector<Ref<CrimeSceneBuildingModule>>& ModulesToPlay() const { return modulesToPlay; }

private:
    Routine BreachRoutine();

    std::vector<Ref<CrimeSceneBuildingModule>> modules;
    std::vector<Ref<CrimeSceneBuildingModule>> modulesToPlay;
    Ref<Engine::Animator> doorAnimator;
    Action<> complete;
};

/// The unit that is sent. Its clips call "Arrived", "Breached", "BombBreached" and "PlayDoorAnim"; for a timed bomb
/// breach, the fourth clip of its controller is the breach and its length the time it takes.
class CrimeSceneDeploment : public Engine::Component {
public:
    static void Describe(Reflect<CrimeSceneDeploment>& type);

    Event<> deploymentArrived;
    Event<> deploymentBreached;
    Event<> bombBreached;
    Event<float> bombBreaching;
    Event<> playDoorAnim;

    void OnWake() override;
    void OnFrame() override;

    void Arrive();
    void Breach();
    void Leave();

private:
    void Arrived() { deploymentArrived(); }
    void Breached() { deploymentBreached(); }
    void BombBreached() { bombBreached(); }
    void PlayDoorAnim() { playDoorAnim(); }

    bool breachAnimIsDuration = false;
    Ref<Engine::Animator> deploymentAnimator;
    float breachDuration = 0;
    float breachTimeTaken = 0;
    bool breachFinished = true;
};

/// A crime of the crime-scene set: one of its looks and one of its buildings are chosen each time, and its unit is
/// sent there.
class Crime : public Engine::Component {
public:
    using CrimeEnvironment = Template::CrimeEnvironment;

    static void Describe(Reflect<Crime>& type);

    Event<> deploymentArrived;
    Event<> deploymentBreached;
    Event<> bombBreached;
    Event<float> bombBreaching;

    CrimeEnvironment EnvironmentType() const { return environmentType; }
    const Ref<CrimeSceneDeploment>& Deployment() const { return deployment; }
    const Ref<CrimeSceneBuilding>& CurrentBuilding() const { return currentBuilding; }

    void Initialise();
    void Randomise();
    void Deploy();
    void Breach();
    void BreachComplete();
    void PlayDoorAnim();
    void Reset();

private:
    void StopListening();

    CrimeEnvironment environmentType = CrimeEnvironment::Residential;
    std::vector<Ref<GameObject>> environments;
    std::vector<Ref<CrimeSceneBuilding>> buildings;
    Ref<CrimeSceneDeploment> deployment;
    Ref<CrimeSceneBuilding> currentBuilding;
};

}
