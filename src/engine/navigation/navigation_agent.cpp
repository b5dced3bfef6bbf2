#include "engine/navigation/navigation_agent.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

REGISTER_TYPE(Engine::NavigationAgent);

namespace Engine {
namespace {

/// How far an agent jumps to get onto the mesh, and how far from it a path may begin or be aimed.
constexpr float attachingReach = 5;
constexpr float pathReach = 25;
constexpr float negligibleDistance = 0.001f;

}

void NavigationAgent::Describe(Reflect<NavigationAgent>& type) {
    type.Field("speed", &NavigationAgent::speed);
    type.Field("acceleration", &NavigationAgent::acceleration);
    type.Field("angularSpeed", &NavigationAgent::angularSpeed);
    type.Field("stoppingDistance", &NavigationAgent::stoppingDistance);
    type.Field("areaMask", &NavigationAgent::areaMask);
    type.Field("drivesPosition", &NavigationAgent::drivesPosition);
    type.Field("drivesRotation", &NavigationAgent::drivesRotation);
}

NavigationAgent::NavigationAgent() : SteppedComponent(FramePhase::Navigation) {}

void NavigationAgent::OnEnable() { Warp(GetTransform().Position()); }

bool NavigationAgent::SetDestination(Vector3 point) {
    if (!IsActiveAndEnabled()) return false;
    const std::optional<Navigation::Place> place = Navigation::NearestPlace(StartingPoint(), pathReach);
    surface = place ? place->surface : nullptr;
    if (!surface) {
        ClearPath();
        status = PathStatus::Invalid;
        return false;
    }
    destination = point;
    isPending = true;
    StartStepping();
    return true;
}

bool NavigationAgent::Warp(Vector3 point) {
    ClearPath();
    const std::optional<Navigation::Place> place = Navigation::NearestPlace(point, attachingReach);
    surface = place ? place->surface : nullptr;
    destination = position = place ? place->position : point;
    if (drivesPosition) GetTransform().SetPosition(position);
    return IsOnMesh();
}

void NavigationAgent::ClearPath() {
    corners.clear();
    isPending = false;
    remaining = 0;
    Halt();
    StopStepping();
}

void NavigationAgent::SetStopped(bool value) {
    isStopped = value;
    if (isStopped) Halt();
    if (HasPath()) StartStepping();
}

void NavigationAgent::SetDrivesPosition(bool value) {
    const bool isSwitchedOn = !std::exchange(drivesPosition, value) && value;
    if (isSwitchedOn && HasPath()) SetDestination(destination);
}

// A standing agent does not watch its object, which may have been moved meanwhile.
Vector3 NavigationAgent::StartingPoint() const { return drivesPosition ? GetTransform().Position() : position; }

void NavigationAgent::Halt() {
    pace = 0;
    velocity = {};
}

void NavigationAgent::Step() {
    if (!surface) return ClearPath();
    if (isPending || IsPathStale()) FindPath();
    if (corners.empty()) return ClearPath();
    if (isStopped) return StopStepping();

    const float seconds = Time::Delta();
    const float toGo = std::max(remaining - stoppingDistance, 0.0f);
    const float brakingPace = std::sqrt(2 * acceleration * toGo);
    pace = acceleration > 0 ? std::min({pace + acceleration * seconds, brakingPace, speed}) : speed;
    pace = std::max(pace, 0.0f);
    const bool arrives = toGo <= pace * seconds + negligibleDistance;

    Walk(arrives ? toGo : pace * seconds);
    velocity = heading * pace;
    if (drivesPosition) GetTransform().SetPosition(position);
    if (drivesRotation && toGo > negligibleDistance) Turn(seconds);
    if (arrives || corners.empty()) ClearPath();
}

void NavigationAgent::FindPath() {
    isPending = false;
    pathMask = areaMask;
    position = StartingPoint();
    const bool isComplete = surface->GetMesh().FindPath(position, destination, pathReach, areaMask, corners);
    status = isComplete ? PathStatus::Complete : corners.empty() ? PathStatus::Invalid : PathStatus::Partial;

    remaining = 0;
    Vector3 previous = position;
    for (const Vector3& corner : corners) remaining += glm::distance(std::exchange(previous, corner), corner);
    std::ranges::reverse(corners);
}

void NavigationAgent::Walk(float distance) {
    remaining -= distance;
    while (!corners.empty()) {
        const Vector3 leg = corners.back() - position;
        const float length = glm::length(leg);
        if (length > negligibleDistance) heading = leg / length;
        if (length > distance + negligibleDistance) {
            position += heading * distance;
            return;
        }
        position = corners.back();
        corners.pop_back();
        distance = std::max(distance - length, 0.0f);
    }
}

void NavigationAgent::Turn(float seconds) {
    if (heading.x == 0 && heading.z == 0) return;
    Transform& transform = GetTransform();
    const Vector3 facing = transform.Forward();
    const float aside = facing.z * heading.x - facing.x * heading.z;
    const float ahead = facing.x * heading.x + facing.z * heading.z;
    if (ahead > 0 && std::abs(aside) < negligibleDistance) return;

    const float limit = angularSpeed * degreesToRadians * seconds;
    const float yaw = std::atan2(facing.x, facing.z) + Clamp(std::atan2(aside, ahead), -limit, limit);
    transform.SetRotation(glm::angleAxis(yaw, Direction::up));
}

}
