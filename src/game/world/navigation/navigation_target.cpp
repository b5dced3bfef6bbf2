/*
 * Turns points, transforms and named waypoints into destinations, and answers small queries about
 * the navigation mesh. A transform goes through the point constructor, which does the snapping.
 * `CustomLocations` therefore snaps its waypoints once, when it is built, and `Find` only looks up
 * the result.
 */
#include "game/world/navigation/navigation_target.h"

#include "base/reflection.h"
#include "engine/navigation/navigation.h"

namespace Game {
namespace {

constexpr float snapDistance = 20;

std::optional<Vector3> NearestFloor(Vector3 point) { return Engine::Navigation::NearestPoint(point, 10, 1); }

}

NavigationTarget::NavigationTarget(Vector3 point, Quaternion rotation) : rotation(rotation) {
    const std::optional<Vector3> snapped = Engine::Navigation::NearestPoint(point, snapDistance);
    // With no mesh within `snapDistance` the raw point is kept, and only `isOnNavmesh` tells the
    // two cases apart.
    position = snapped.value_or(point);
    isOnNavmesh = snapped.has_value();
}

NavigationTarget::NavigationTarget(const Transform& transform)
    : NavigationTarget(transform.Position(), transform.Rotation()) {
    name = transform.Name();
}

NavigationTarget::NavigationTarget(const NavigationTarget& other, Quaternion rotationOverride)
    : NavigationTarget(other) {
    rotation = rotationOverride;
}

void Waypoint::Describe(Reflect<Waypoint>& type) {
    type.Field("id", &Waypoint::id);
    type.Field("transform", &Waypoint::transform);
}

CustomLocations::CustomLocations(const std::vector<Waypoint>& waypoints) {
    // The transform is dereferenced, so it must be set. Moving it later does not move the stored
    // target.
    for (const Waypoint& waypoint : waypoints) targets.Set(waypoint.id, NavigationTarget(*waypoint.transform));
}

CustomTarget CustomLocations::Find(const std::string& id) const {
    const NavigationTarget* found = targets.Find(id);
    return found ? CustomTarget{*found} : CustomTarget();
}

Vector3 RandomPointAround(Vector3 centre, float radius) {
    // The distance is uniform, so points crowd the middle: with radius 10, half of them fall
    // within 5 of the centre. The height stays the centre's.
    const float distance = Engine::GetRandom().Range(0.0f, radius);
    const float bearing = Engine::GetRandom().Range(0.0f, 360.0f);
    return centre + FromEuler({0, bearing, 0}) * Direction::forward * distance;
}

bool NavMeshHelper::FindNavmesh(Vector3 point) { return NearestFloor(point).has_value(); }

Vector3 NavMeshHelper::PointOnNavmesh(Vector3 point) { return NearestFloor(point).value_or(Vector3()); }

}
