#pragma once

#include "game/prelude.h"

namespace Game {

/// Keeps the world rotation that its object had at the start, however the parent turns.
class DontRotate : public Engine::Component {
public:
    void OnStart() override { startRot = GetTransform().EulerAngles(); }
    void OnFrame() override { GetTransform().SetEulerAngles(startRot); }

private:
    /// In degrees, in the world.
    Vector3 startRot;
};

/// Carries one object round the vertical through another.
class TrackRotate : public Engine::Component {
public:
    static void Describe(Reflect<TrackRotate>& type);

    void OnEnable() override;
    void OnFrame() override;

    /// In degrees a second.
    void SetSpeed(float value) { speed = value; }
    /// The degrees turned since it was enabled.
    float GetRotation() const { return rotation; }

private:
    Ref<Transform> LookAtObject;
    Ref<Transform> followObject;
    float speed = 0;
    float rotation = 0;
};

/// Spins its object about its own axes, in degrees a second.
class RotateGameObject : public Engine::Component {
public:
    static void Describe(Reflect<RotateGameObject>& type);

    void OnFrame() override;

private:
    float xSpeed = 0;
    float ySpeed = 0;
    float zSpeed = 0;
};

}
