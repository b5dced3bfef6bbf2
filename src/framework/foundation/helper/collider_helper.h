#pragma once

#include <array>

#include "base/geometry.h"

namespace Engine {
class BoxCollider;
class Transform;
}

namespace Zelvoran::Helper::ColliderHelper {

/// Round the front face from its upper right corner, upper left next, and then the same round the back face.
using Corners = std::array<Base::Vector3, 8>;

/// An edge of a box, from one corner towards another. One too short to have a direction has none.
struct EdgeRay {
    EdgeRay(const Corners& cornerList, int startVertex, int endVertex);
    EdgeRay(Base::Ray edgeRay, float edgeLength) : ray(edgeRay), distance(edgeLength) {}

    /// Whether the edge reaches the box within its length.
    bool Hits(const Base::Bounds& box) const;

    Base::Ray ray;
    float distance;
};

Corners GetBoxColliderWorldCorners(const Engine::BoxCollider& boxCollider);
Corners GetBoxColliderRelativeCorners(const Engine::BoxCollider& boxCollider,
                                      const Engine::Transform& relativeTransform);

/// Tests the corners and six of the twelve edges of each box against the other, so it can miss a graze.
bool BoxCollidersIntersect(const Engine::BoxCollider& boxCollider, const Engine::BoxCollider& otherBoxCollider);

}
