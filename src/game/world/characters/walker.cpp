/*
 * Steers a navigation agent to a target or along a spline, and decides when it has arrived.
 * SetDestination hands the agent a point and remembers the target. Update, meant to be called
 * every frame, moves the spline's goal ahead of the agent, marks arrival and then turns the agent
 * to its final heading.
 */
#include "game/world/characters/walker.h"

#include "base/interpolation.h"
#include "engine/camera/bezier_path.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/scene/time.h"

namespace Game {

Walker::Walker(const Ref<Engine::NavigationAgent>& agent) : agent(agent), baseWalkSpeed(agent->Speed()) {}

void Walker::SetDestination(const NavigationTarget& destination) {
    if (splinePath || !agent->GetGameObject().ActiveInScene()) return;
    // The throw comes before any change, so the earlier destination and target stand.
    if (!destination.isOnNavmesh) throw ArgumentError("The navigation target is not on the navmesh");
    agent->SetDestination(destination.position);
    target = destination;
    // Only the turn about the vertical axis is kept, so the agent stays upright when it takes up
    // the heading.
    headingRotation = FromEuler({0, ToEuler(target->rotation).y, 0});
    inPosition = false;
}

void Walker::SetPath(const Ref<Engine::BezierPath>& path) {
    splinePath = path;
    pathProgress = 0;
    SetDestinationOnPath();
}

void Walker::SetDestinationOnPath() {
    if (!splinePath) return;
    // The curve's height is dropped; the mesh supplies the point where one is found, otherwise the
    // flat point is used.
    const Vector3 point = splinePath->PositionAtUnit(pathProgress) * Vector3(1, 0, 1);
    agent->SetDestination(NavMeshHelper::FindNavmesh(point) ? NavMeshHelper::PointOnNavmesh(point) : point);
}

void Walker::ResetAgentPosition() {
    agent->ClearPath();
    agent->Warp(agent->GetTransform().Position());
}

void Walker::ResetAgentPosition(Vector3 position, Quaternion rotation) {
    agent->ClearPath();
    agent->Warp(position);
    agent->GetTransform().SetPosition(position);
    agent->GetTransform().SetRotation(rotation);
    // Without this, an agent still marked as in position would be turned back to its old heading
    // by Update.
    headingRotation = rotation;
}

void Walker::TargetOwnPlace() { target = NavigationTarget(agent->GetTransform()); }

void Walker::TargetPresentPlace() {
    const Transform& transform = agent->GetTransform();
    target = NavigationTarget(transform.Position(), transform.Rotation());
}

void Walker::SetAgentActive(bool active) {
    agent->SetStopped(!active);
    agent->SetDrivesPosition(active);
    agent->SetDrivesRotation(active);
    if (active) return;
    // Stopping forgets the target, so starting again needs a new destination.
    target.reset();
    inPosition = false;
}

// Stopped does not mean arrived: an agent without a path counts as stopped wherever it stands,
// which is why Update also measures the distance.
bool Walker::HasStopped() const {
    if (!agent->HasPath() || agent->IsPathStale()) return true;
    if (agent->IsPathPending() || agent->GetPathStatus() != Engine::PathStatus::Complete) return false;
    return agent->RemainingDistance() <= agent->StoppingDistance() || std::isinf(agent->RemainingDistance());
}

void Walker::Update() {
    // The next goal is set before the agent reaches the present one: at an acceleration of 8, from
    // 2 units away. Steps of 0.1 make about ten goals per waypoint.
    if (splinePath && agent->RemainingDistance() <= agent->Acceleration() * 0.25f) {
        if (pathProgress < std::ssize(splinePath->Waypoints())) {
            pathProgress += 0.1f;
            SetDestinationOnPath();
        } else {
            splinePath = nullptr;
        }
    }

    Transform& transform = agent->GetTransform();
    if (target && !inPosition && HasStopped()) {
        inPosition = glm::distance(transform.Position(), target->position) <= arrivalDistance;
    }
    // The fraction is the frame time, so the turn eases out: a frame of 0.02 seconds covers 2% of
    // the angle left.
    if (inPosition) transform.SetRotation(Slerp(transform.Rotation(), headingRotation, Engine::Time::Delta()));
}

}
