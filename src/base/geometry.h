#pragma once

#include <optional>

#include "base/vector.h"

namespace Base {

struct Ray {
    Vector3 origin;
    /// Of length 1.
    Vector3 direction = Direction::forward;

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal = Direction::up;
    Vector3 point;

    /// How far along the ray the plane lies; nothing when it is behind the ray or parallel to it.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 centre;
    Vector3 size;

    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, max - min}; }

    Vector3 Extents() const { return size / 2.0f; }
    Vector3 Min() const { return centre - Extents(); }
    Vector3 Max() const { return centre + Extents(); }
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, Min(), Max()); }
    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    void Encapsulate(Vector3 point) { *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point)); }
    /// The smallest box round this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

}
