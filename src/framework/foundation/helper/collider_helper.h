#pragma once

#include <array>

#include "base/vector.h"

namespace Engine {
class BoxCollider;
class Transform;
}

namespace Zelvoran::Helper::ColliderHelper {

/// Round the front face from its upper right corner, upper left next, and then the same round the back face.
using Corners = std::array<Base::Vector3, 8>;

Corners GetBoxColliderWorldCorners(const Engine::BoxCollider& boxCollider);
Corners GetBoxColliderRelativeCorners(const Engine::BoxCollider& boxCollider,
                                      const Engine::Transform& relativeTransform);

/// Tests the corners and six of the twelve edges of each box against the other, so it can miss a graze.
bool BoxCollidersIntersect(const Engine::BoxCollider& boxCollider, const Engine::BoxCollider& otherBoxCollider);

}
