/*
 * Converts between Euler angles in degrees, directions and glm quaternions. `FromEuler` and
 * `ToEuler` depend on the same turning order, so a change to one needs the matching change in the
 * other.
 */
#include "base/vector.h"

namespace Base {

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = degrees * degreesToRadians;
    // The rightmost factor acts first, hence z, x, y.
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can carry the sine just past 1, where `asin` would give not-a-number.
    const double sineX = Clamp(-axes[2].y, -1, 1);
    // Looking straight up or down, y and z turn about the same axis, so y takes it all.
    const glm::dvec3 radians =
        std::abs(sineX) > 0.9999999
            ? glm::dvec3(std::asin(sineX), std::atan2(-axes[0].z, axes[0].x), 0)
            : glm::dvec3(std::asin(sineX), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
    Vector3 degrees = glm::degrees(radians);
    // -90 becomes 270, while noise such as -0.00001 becomes 0 instead of nearly 360.
    for (int i = 0; i < 3; ++i) degrees[i] = degrees[i] < -1e-4f ? degrees[i] + 360 : std::max(0.0f, degrees[i]);
    return degrees;
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    if (glm::dot(forward, forward) < 1e-20f) return {};
    const Vector3 z = glm::normalize(forward);
    Vector3 x = glm::cross(up, z);
    // `up` lies along `forward`, so the cross product has no direction. Another sideways axis is
    // made from right, or from up when z is itself close to the x axis.
    if (glm::dot(x, x) < 1e-12f) x = std::abs(z.x) < 0.9f ? Direction::right - z * z.x : glm::cross(Direction::up, z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}
