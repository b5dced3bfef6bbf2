#pragma once

#include "engine/navigation/navigation.h"
#include "engine/scene/stepped_component.h"

namespace Engine {

/// A partial path ends at the reachable point nearest to the destination.
enum class PathStatus { Complete, Partial, Invalid };

/// Walks its object along the navigation mesh. Agents do not avoid each other, so a crowd never keeps one from
/// arriving.
class NavigationAgent : public SteppedComponent {
public:
    /// Paths are searched in the order asked for, at most this many in a frame, so that a crowd setting off together
    /// spreads its searches over the next frames instead of stalling one.
    static constexpr int pathSearchesPerFrame = 48;

    static void Describe(Reflect<NavigationAgent>& type);
    NavigationAgent();

    void OnEnable() override;
    void OnDisable() override { ClearPath(); }

    /// The path is pending until its search, in the navigation phase of this frame or, when many agents ask at once,
    /// of a later one; meanwhile the agent goes on along the path it had. False when the agent is not active and
    /// enabled, or has no mesh near it.
    bool SetDestination(Vector3 point);
    Vector3 Destination() const { return destination; }
    /// Drops the path and goes to the mesh near `point`. False, with the object left at `point`, when there is none.
    bool Warp(Vector3 point);
    void ClearPath();
    bool IsOnMesh() const { return static_cast<bool>(surface); }

    /// From the moment a destination is set until the agent has arrived, or no path was found.
    bool HasPath() const { return isPending || !corners.empty(); }
    bool IsPathPending() const { return isPending; }
    /// The area mask has changed, or the mesh has gone, since the path was found.
    bool IsPathStale() const { return !isPending && HasPath() && (!surface || pathMask != areaMask); }
    PathStatus GetPathStatus() const { return status; }
    /// Along the path. Infinite while it is pending, and 0 without one.
    float RemainingDistance() const { return isPending ? infinity : remaining; }

    /// A stopped agent stands at once and keeps its path.
    bool IsStopped() const { return isStopped; }
    void SetStopped(bool value);
    bool DrivesPosition() const { return drivesPosition; }
    /// Switching it on makes a path start again from where the object is now.
    void SetDrivesPosition(bool value);
    bool DrivesRotation() const { return drivesRotation; }
    void SetDrivesRotation(bool value) { drivesRotation = value; }

    /// Exactly 0 at rest.
    Vector3 Velocity() const { return velocity; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    float Acceleration() const { return acceleration; }
    void SetAcceleration(float value) { acceleration = value; }
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = value; }
    int AreaMask() const { return areaMask; }
    void SetAreaMask(int value) { areaMask = value; }

private:
    friend class PathSearches;

    void Step() override;
    Vector3 StartingPoint() const;
    bool WantsPath() const { return isPending || IsPathStale(); }
    void AskForPath();
    void FindPath();
    void Walk(float distance);
    void Turn(float seconds);
    void Halt();

    float speed = 3.5f;
    float acceleration = 8;
    /// In degrees a second.
    float angularSpeed = 540;
    float stoppingDistance = 0;
    int areaMask = Navigation::allAreas;
    bool drivesPosition = true;
    bool drivesRotation = true;

    Ref<NavigationSurface> surface;
    Vector3 position;
    Vector3 destination;
    Vector3 velocity;
    Vector3 heading = Direction::forward;
    /// The corners still ahead, the next one last.
    std::vector<Vector3> corners;
    float pace = 0;
    float remaining = 0;
    int pathMask = Navigation::allAreas;
    /// The agent's place in the line for a search; 0 when it is not in it.
    uint64_t searchTicket = 0;
    PathStatus status = PathStatus::Complete;
    bool isPending = false;
    bool isStopped = false;
};

}
