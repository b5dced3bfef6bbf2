/*
 * Tests two boxes for intersection, first by their world bounds and then by carrying the corners
 * of each into the local space of the other. There the other box is aligned with the axes, so
 * plain containment and ray tests are enough even for rotated boxes.
 */
#include "framework/foundation/helper/collider_helper.h"

#include <algorithm>

#include "base/interpolation.h"
#include "base/intersection.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"

namespace Zelvoran::Helper::ColliderHelper {
namespace {

using namespace Base;
using Engine::BoxCollider;

/// The edges that leave two opposite corners.
constexpr std::pair<int, int> testedEdges[] = {{0, 1}, {0, 4}, {0, 3}, {6, 2}, {6, 7}, {6, 5}};

bool ReachesInto(const BoxCollider& visitor, const BoxCollider& host) {
    const Corners corners = GetBoxColliderRelativeCorners(visitor, host.GetTransform());
    // A box authored with a negative size spans as its positive twin, as it does for the engine's own tests.
    const Bounds box{host.Centre(), glm::abs(host.Size())};
    // Corners find a visitor that lies wholly inside the host, whatever its edges do. Edges find
    // one that passes through the host with no corner inside it.
    return std::ranges::any_of(corners, [&](Vector3 corner) { return box.Contains(corner); }) ||
           std::ranges::any_of(testedEdges,
                               [&](auto edge) { return EdgeRay(corners, edge.first, edge.second).Hits(box); });
}

}

EdgeRay::EdgeRay(const Corners& cornerList, int startVertex, int endVertex)
    : EdgeRay({cornerList.at(startVertex), Normalised(cornerList.at(endVertex) - cornerList.at(startVertex))},
              glm::distance(cornerList.at(startVertex), cornerList.at(endVertex))) {}

// A ray has no end, so the hit must lie within the edge's length: a hit at 3 on an edge of length
// 2 does not count. No hit becomes infinity and fails the same test.
bool EdgeRay::Hits(const Bounds& box) const { return Raycast(box, ray).value_or(infinity) <= distance; }

Corners GetBoxColliderWorldCorners(const BoxCollider& boxCollider) {
    // The order must stay as it is, since the tested edges name corners by index: 0 and 6 are
    // opposite, and each of the six edges leaves one of them.
    Corners corners{
        {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}}};
    for (Vector3& corner : corners) {
        // The signs pick a corner half the size away from the centre: a size of 2, 4, 6 puts the
        // first corner 1, 2, 3 from it, before the transform is applied.
        corner = boxCollider.GetTransform().TransformPoint(boxCollider.Centre() + corner * boxCollider.Size() / 2.f);
    }
    return corners;
}

Corners GetBoxColliderRelativeCorners(const BoxCollider& boxCollider, const Engine::Transform& relativeTransform) {
    Corners corners = GetBoxColliderWorldCorners(boxCollider);
    for (Vector3& corner : corners) corner = relativeTransform.InverseTransformPoint(corner);
    return corners;
}

// The cheap bounds test comes first and spares distant boxes the rest. Both directions are needed:
// when one box lies deep inside the other, only the inner one has corners that reach into its
// host.
bool BoxCollidersIntersect(const BoxCollider& boxCollider, const BoxCollider& otherBoxCollider) {
    return Overlap(boxCollider.WorldBounds(), otherBoxCollider.WorldBounds()) &&
           (ReachesInto(otherBoxCollider, boxCollider) || ReachesInto(boxCollider, otherBoxCollider));
}

}
