/*
 * Intersects a ray with a plane and finds the box round a transformed box.
 */
#include "base/geometry.h"

namespace Base {

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < 1e-8f) return std::nullopt;
    const float distance = glm::dot(point - ray.origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds result{Vector3(matrix * Vector4(centre, 1)), Vector3()};
    // Absolute values keep mirrored or turned axes from cancelling out: a quarter turn about z
    // makes (2, 4, 6) into (4, 2, 6).
    for (int axis = 0; axis < 3; ++axis) result.size += glm::abs(Vector3(matrix[axis]) * size[axis]);
    return result;
}

}
