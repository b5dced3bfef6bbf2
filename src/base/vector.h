#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/maths.h"

// Space is left-handed with y up and z forward. Vectors start as zero, quaternions and matrices as the identity.
namespace Base {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Direction {
inline const Vector3 right(1, 0, 0);
inline const Vector3 up(0, 1, 0);
inline const Vector3 forward(0, 0, 1);
}

/// Degrees, applied about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle is in 0..360.
Vector3 ToEuler(Quaternion rotation);
/// Turns forward onto `forward`. The identity for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = Direction::up);

}
