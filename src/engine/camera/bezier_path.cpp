/*
 * Evaluates a chain of cubic curves through waypoints and moves an object along it. A distance
 * becomes a waypoint unit through a table of sampled lengths, the unit picks a segment and a place
 * within it, and the result is taken from local space into the world. The table is filled on first
 * use and emptied by `SetWaypoints`. The cart stores just a distance and looks up its place and
 * rotation from that in each frame.
 */
#include "engine/camera/bezier_path.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

REGISTER_TYPE(Engine::BezierPath);
REGISTER_TYPE(Engine::DollyCart);

namespace Engine {
namespace {

constexpr int samplesPerSegment = 32;
/// In waypoint units. A chord this short stands in for the derivative, which vanishes where a tangent is zero.
constexpr float directionSpan = 0.005f;

}

void BezierPath::Waypoint::Describe(Reflect<Waypoint>& type) {
    type.Field("position", &Waypoint::position);
    type.Field("tangent", &Waypoint::tangent);
    // A bare list such as [1, 2, 3] is taken as the position, which leaves the tangent to be
    // worked out.
    type.Shorthand([](const Json& json) { return json.IsList() ? Json::Object({{"position", json}}) : json; });
}

void BezierPath::Describe(Reflect<BezierPath>& type) {
    type.Field("waypoints", &BezierPath::waypoints);
    type.Field("looped", &BezierPath::looped);
}

void BezierPath::SetWaypoints(std::vector<Waypoint> value) {
    waypoints = std::move(value);
    distances.clear();
}

// Three waypoints make two segments, or three when looped, the last leading back to the start.
// Fewer than two make none.
int BezierPath::SegmentCount() const {
    const int count = static_cast<int>(waypoints.size());
    return count < 2 ? 0 : looped ? count : count - 1;
}

Vector3 BezierPath::TangentOf(int waypoint) const {
    const Waypoint& point = waypoints[waypoint];
    if (point.tangent) return *point.tangent;

    const int count = static_cast<int>(waypoints.size());
    const Vector3 before = point.position - waypoints[(waypoint + count - 1) % count].position;
    const Vector3 after = waypoints[(waypoint + 1) % count].position - point.position;
    if (!looped && waypoint == 0) return after / 3.0f;
    if (!looped && waypoint == count - 1) return before / 3.0f;
    // Scaled by the shorter neighbour, so that a short segment beside a long one does not double back.
    const float span = glm::length(before) + glm::length(after);
    // With 3 units before and 9 after on one line, the tangent is 12 * (3 / 12 / 3) = 1, a third
    // of the shorter side. The test avoids dividing by zero where the neighbours coincide with the
    // point.
    return span > 0 ? (before + after) * (std::min(glm::length(before), glm::length(after)) / span / 3) : Vector3();
}

Vector3 BezierPath::LocalPosition(float unit) const {
    const int segments = SegmentCount();
    if (segments == 0) return waypoints.empty() ? Vector3() : waypoints[0].position;

    const auto end = static_cast<float>(segments);
    unit = looped ? Repeat(unit, end) : Clamp(unit, 0, end);
    // At an open end the unit equals the segment count. It then stays in the last segment with
    // `done` at 1, as no further segment starts there.
    const int from = std::min(FloorToInt(unit), segments - 1);
    const int to = (from + 1) % static_cast<int>(waypoints.size());
    const float done = unit - static_cast<float>(from);
    const float left = 1 - done;
    const Vector3 start = waypoints[from].position;
    const Vector3 finish = waypoints[to].position;
    return start * (left * left * left) + (start + TangentOf(from)) * (3 * left * left * done) +
           (finish - TangentOf(to)) * (3 * left * done * done) + finish * (done * done * done);
}

const std::vector<float>& BezierPath::Distances() const {
    if (!distances.empty()) return distances;
    distances.push_back(0);
    Vector3 previous = LocalPosition(0);
    for (int i = 1; i <= SegmentCount() * samplesPerSegment; ++i) {
        const Vector3 next = LocalPosition(static_cast<float>(i) / samplesPerSegment);
        distances.push_back(distances.back() + glm::distance(std::exchange(previous, next), next));
    }
    return distances;
}

float BezierPath::LimitDistance(float distance) const {
    return looped && Length() > 0 ? Repeat(distance, Length()) : Clamp(distance, 0, Length());
}

// `LimitDistance` also fills the table, so it must run before the search. The table starts at 0
// and the distance is not below that, so an entry precedes `after`. With entries 0, 2, 6 and a
// distance of 3, the sample is 1 and the unit (1 + 0.25) / 32.
float BezierPath::UnitAt(float distance) const {
    distance = LimitDistance(distance);
    const auto after = std::ranges::upper_bound(distances, distance);
    if (after == distances.end()) return static_cast<float>(SegmentCount());
    const auto sample = static_cast<float>(after - distances.begin() - 1);
    return (sample + InverseLerp(*(after - 1), *after, distance)) / samplesPerSegment;
}

Vector3 BezierPath::PositionAtUnit(float unit) const { return GetTransform().TransformPoint(LocalPosition(unit)); }

Quaternion BezierPath::OrientationAtUnit(float unit) const {
    if (SegmentCount() == 0) return GetTransform().Rotation();
    // Far beyond an open end both samples would fall on the same point and give no direction, so
    // the unit is held within the path first.
    if (!looped) unit = Clamp(unit, 0, static_cast<float>(SegmentCount()));
    const Vector3 chord = LocalPosition(unit + directionSpan) - LocalPosition(unit - directionSpan);
    return LookRotation(GetTransform().TransformVector(chord / directionSpan), GetTransform().Up());
}

void DollyCart::Describe(Reflect<DollyCart>& type) {
    type.Field("path", &DollyCart::path);
    type.Field("position", &DollyCart::position);
    type.Field("speed", &DollyCart::speed);
}

void DollyCart::OnFrame() {
    if (!path) return;
    // The limited distance is stored back, so a cart waiting at an open end leaves it as soon as
    // its speed changes sign.
    position = path->LimitDistance(position + speed * Time::Delta());
    GetTransform().SetPosition(path->PositionAtDistance(position));
    GetTransform().SetRotation(path->OrientationAtDistance(position));
}

}
