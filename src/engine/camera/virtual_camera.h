#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The optics that a virtual camera gives the real one.
struct Lens {
    static void Describe(Reflect<Lens>& type);

    /// Vertical, in degrees.
    float fieldOfView = 40;
    float orthographicSize = 10;
    float nearClip = 0.3f;
    float farClip = 1000;
};

/// A shot that the `CameraSelector` can show. It places its own object by its targets.
class VirtualCamera : public Component {
public:
    static void Describe(Reflect<VirtualCamera>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// Moves the shot on. The rig calls this after the late hooks.
    void Advance(float seconds);

    /// The highest among the active cameras is live; among equals, the one enabled last.
    int priority = 10;
    Lens lens;
    Ref<Transform> follow;
    /// Along the world's axes, or the target's with `turnsWithTarget`.
    Vector3 followOffset;
    bool turnsWithTarget = false;
    /// For each of those axes, the seconds in which the camera makes up nearly all of its lag.
    Vector3 damping;
    Ref<Transform> lookAt;
    Vector3 lookAtOffset;
    /// The view cuts to this camera and away from it, never blends: for a shot of another place, where the way
    /// between would show nothing of either.
    bool cuts = false;

private:
    void Follow(float seconds);
    void Zoom(float seconds);

    /// False until the first step after enabling, which is not damped.
    bool hasSettled = false;
};

/// Sets the field of view of the virtual camera beside it so that the shot spans `width` units at the target.
class FollowZoom : public Component {
public:
    static void Describe(Reflect<FollowZoom>& type);

    float width = 10;
    float damping = 1;
    float minimumFieldOfView = 3;
    float maximumFieldOfView = 60;
};

}
