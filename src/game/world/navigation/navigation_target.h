#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/world/forward.h"

namespace Game {

/// A destination, snapped onto the navigation mesh where that is near, and the way to face on arrival.
struct NavigationTarget {
    NavigationTarget() = default;
    NavigationTarget(Vector3 point, Quaternion rotation);
    explicit NavigationTarget(const Transform& transform);
    NavigationTarget(const NavigationTarget& other, Quaternion rotationOverride);

    Vector3 position;
    Quaternion rotation;
    bool isOnNavmesh = false;
    std::string name = "Custom";
};

/// A place that action graphs can ask for by name.
struct Waypoint {
    static void Describe(Reflect<Waypoint>& type);

    std::string id;
    Ref<Transform> transform;
};

/// The answer to a question for a named place.
struct CustomTarget {
    /// Nothing when the one asked does not handle the name.
    std::optional<NavigationTarget> target;
    Action<const ActionContext&> onArrived;
};

/// The targets of a list of waypoints. A later waypoint replaces an earlier one with the same id.
class CustomLocations {
public:
    CustomLocations() = default;
    explicit CustomLocations(const std::vector<Waypoint>& waypoints);

    CustomTarget Find(const std::string& id) const;

private:
    OrderedMap<std::string, NavigationTarget> targets;
};

/// A point on the ground at a random distance, up to `radius`, and a random bearing from `centre`.
Vector3 RandomPointAround(Vector3 centre, float radius);

/// Queries of the plain floor within 10 units.
namespace NavMeshHelper {
bool FindNavmesh(Vector3 point);
/// The zero vector when there is none.
Vector3 PointOnNavmesh(Vector3 point);
}

}
