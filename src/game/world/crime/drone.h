/*
 * Declares the drone and the controller that spawns it, times it and handles taps on it. The
 * controller keeps a reference to the latest drone alone; an earlier one finds its own way out and
 * destroys itself.
 */
#pragma once

#include "game/world/forward.h"

namespace Engine {
class Camera;
class Canvas;
class ClipPlayer;
class RichLabel;
}

namespace Game {

class IdleGameManager;

/// A reward drone that wanders over the crime scene until it is tapped or sent away.
class Drone : public Engine::Component {
public:
    static void Describe(Reflect<Drone>& type);

    void OnFrame() override;

    // Stays true for the rest of the drone's life, which limits it to one payment.
    bool WasTapped() const { return tapped; }
    bool Leaving() const { return leaving; }
    // Must be called before the first frame, as OnFrame needs the target and the canvas set here.
    void Spawn();
    void PickTargetOffScreen();
    void PickTarget();
    void Leave();
    void Tapped(const std::string& rewardText);

private:
    static Vector3 WorldPointAt(Vector2 screen);

    Ref<GameObject> droneModel;
    Ref<GameObject> explosion;
    Ref<GameObject> cursor;
    // World units per second.
    float speed = 5;
    Ref<Engine::ClipPlayer> moneyAnim;
    std::vector<Ref<Engine::RichLabel>> gemTexts;

    Vector3 currentTarget;
    bool tapped = false;
    bool leaving = false;
    Ref<Engine::Canvas> canvas;
    Quaternion canvasorigRot;
};

/// Sends a drone or two over the crime scene while a breach runs; tapping one pays gems.
class DroneController : public Engine::Component {
public:
    static void Describe(Reflect<DroneController>& type);

    void OnStart() override;
    void OnFrame() override;

    int DronesSpawned() const { return dronesSpawned; }
    // Setting 0 at the start of a breach allows a follow-up drone again.
    void SetDronesSpawned(int value) { dronesSpawned = value; }
    const Ref<Drone>& CurrentDrone() const { return currentDrone; }
    void StartSpawnCountdown();
    void DeployPressed();
    void DroneTapped() {}
    void SpawnDrone();
    void DroneLeave();
    void Tap(Vector2 position);

private:
    // The template that each drone is copied from.
    Shared<Drone> baseDrone;
    Ref<Engine::Camera> sceneCam;

    Ref<Drone> currentDrone;
    Ref<IdleGameManager> gameManager;
    float spawnTimer = 0;
    float timeBeforeSpawn = 0;
    float onScreenTimer = 0;
    float timeBeforeLeaving = 0;
    bool spawnTimerStarted = false;
    bool onScreenTimerStarted = false;
    // Counted since the last reset, not over the whole session.
    int dronesSpawned = 0;
};

}
