#include "engine/navigation/navigation_agent.h"

#include <algorithm>
#include <deque>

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

/// The agents waiting for a path search, longest waiting first. Each frame, the first agent to step searches for those
/// at the front, up to the frame's share; whoever asks later in the frame searches at once while some are left.
class PathSearches {
public:
    void Add(NavigationAgent& agent) {
        if (agent.searchTicket) return;
        agent.searchTicket = ++lastTicket;
        waiting.push_back({agent, agent.searchTicket});
    }

    /// Whether the agent has its path now, searched in this call or earlier in the frame.
    bool Serve(NavigationAgent& agent) {
        if (const int64_t now = Time::FrameCount(); frame != now) {
            frame = now;
            left = NavigationAgent::pathSearchesPerFrame;
            while (left > 0 && SearchForFront()) {
            }
        }
        if (!agent.WantsPath()) return true;
        Add(agent);
        while (left > 0 && agent.searchTicket && SearchForFront()) {
        }
        return !agent.WantsPath();
    }

private:
    struct Entry {
        Ref<NavigationAgent> agent;
        uint64_t ticket = 0;
    };

    /// False when nobody is waiting. An agent that has stopped wanting a path, or asked again since, is passed over.
    bool SearchForFront() {
        while (!waiting.empty()) {
            const Entry entry = waiting.front();
            waiting.pop_front();
            NavigationAgent* agent = entry.agent.Get();
            if (!agent || agent->searchTicket != entry.ticket) continue;
            agent->searchTicket = 0;
            if (!agent->surface || !agent->IsActiveAndEnabled() || !agent->WantsPath()) continue;
            agent->FindPath();
            --left;
            return true;
        }
        return false;
    }

    std::deque<Entry> waiting;
    uint64_t lastTicket = 0;
    int64_t frame = -1;
    int left = 0;
};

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
    // One that stands where it put itself is on its surface still, and a crowd setting off together need not look.
    if (!surface || StartingPoint() != position) {
        const std::optional<Navigation::Place> place = Navigation::NearestPlace(StartingPoint(), pathReach);
        surface = place ? place->surface : nullptr;
    }
    if (!surface) {
        ClearPath();
        status = PathStatus::Invalid;
        return false;
    }
    destination = point;
    isPending = true;
    AskForPath();
    StartStepping();
    return true;
}

void NavigationAgent::AskForPath() { Slot<PathSearches>().Add(*this); }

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
    // Until its turn comes, an agent goes on along the path it had, and one without a path stands.
    const bool isWaiting = WantsPath() && !Slot<PathSearches>().Serve(*this);
    if (isWaiting && corners.empty()) return Halt();
    if (corners.empty()) return ClearPath();
    if (isStopped) {
        if (!isWaiting) StopStepping();
        return;
    }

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
    if (!arrives && !corners.empty()) return;
    if (!isWaiting) return ClearPath();
    corners.clear();
    Halt();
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
