#pragma once

#include "game/world/navigation/navigation_target.h"

namespace Game {

/// Takes a character to its destinations, and knows when it has arrived.
class Walker {
public:
    /// How near a character must stand to a place to be there.
    static constexpr float arrivalDistance = 0.5f;

    Walker() = default;
    explicit Walker(const Ref<Engine::NavigationAgent>& agent);

    /// Ignored on a path and while inactive. Throws `ArgumentError` for a target off the navigation mesh.
    void SetDestination(const NavigationTarget& destination);
    void SetPath(const Ref<Engine::BezierPath>& path);
    void SetDestinationOnPath();
    void ResetAgentPosition();
    void ResetAgentPosition(Vector3 position, Quaternion rotation);
    /// Makes the present place the target, without moving the agent: by the transform's name, or as a custom place.
    void TargetOwnPlace();
    void TargetPresentPlace();
    void LeavePosition() { inPosition = false; }
    void SetAgentActive(bool active);
    bool HasStopped() const;

    void Update();

    Engine::NavigationAgent& Agent() const { return *agent; }
    /// The agent's speed as authored.
    float BaseWalkSpeed() const { return baseWalkSpeed; }
    const std::optional<NavigationTarget>& Target() const { return target; }
    bool InPosition() const { return inPosition; }

private:
    Ref<Engine::NavigationAgent> agent;
    float baseWalkSpeed = 0;
    std::optional<NavigationTarget> target;
    bool inPosition = false;
    Quaternion headingRotation;
    Ref<Engine::BezierPath> splinePath;
    /// In waypoint units.
    float pathProgress = 0;
};

}
