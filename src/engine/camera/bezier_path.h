#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A curve through waypoints in its object's local space. Positions along it are distances, or waypoint units, in
/// which 1.5 lies between the second and third waypoint. Both stop at the ends, or wrap when the path is looped.
class BezierPath : public Component {
public:
    struct Waypoint {
        static void Describe(Reflect<Waypoint>& type);

        Vector3 position;
        /// From the position to the next control point. Without one the curve passes through smoothly.
        std::optional<Vector3> tangent;
    };

    static void Describe(Reflect<BezierPath>& type);

    const std::vector<Waypoint>& Waypoints() const { return waypoints; }
    void SetWaypoints(std::vector<Waypoint> value);
    bool IsLooped() const { return looped; }
    /// In local units.
    float Length() const { return Distances().back(); }
    /// Clamped or wrapped into 0..length.
    float LimitDistance(float distance) const;

    /// These are in the world.
    Vector3 PositionAtUnit(float unit) const;
    Quaternion OrientationAtUnit(float unit) const;
    Vector3 PositionAtDistance(float distance) const { return PositionAtUnit(UnitAt(distance)); }
    Quaternion OrientationAtDistance(float distance) const { return OrientationAtUnit(UnitAt(distance)); }

private:
    int SegmentCount() const;
    Vector3 TangentOf(int waypoint) const;
    Vector3 LocalPosition(float unit) const;
    float UnitAt(float distance) const;
    const std::vector<float>& Distances() const;

    std::vector<Waypoint> waypoints;
    bool looped = false;
    /// From the start to evenly spaced units; measured on first use.
    mutable std::vector<float> distances;
};

/// Rides along a path, facing the way it goes.
class DollyCart : public Component {
public:
    static void Describe(Reflect<DollyCart>& type);

    void OnFrame() override;

    Ref<BezierPath> path;
    /// The distance along the path.
    float position = 0;
    float speed = 0;
};

}
