#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "base/vector.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

using namespace Base;

/// What a navigation mesh is built from, in the world.
struct NavigationGeometry {
    /// Corners in order round the edge.
    using Quad = std::array<Vector3, 4>;
    struct Floor {
        Quad corners;
        int area = 0;
    };
    struct Obstacle {
        Quad footprint;
        float bottom = 0;
        float top = 0;
    };

    static constexpr int areaCount = 16;

    std::vector<Floor> floors;
    std::vector<Obstacle> obstacles;
    float cellSize = 0;
    float agentRadius = 0;
    float agentHeight = 0;
    float stepHeight = 0;
};

/// The walkable polygons of some geometry, and the queries on them.
class NavigationMesh {
public:
    /// Throws `InvalidOperationError` when nothing is walkable or the mesh cannot be built.
    explicit NavigationMesh(const NavigationGeometry& geometry);

    std::optional<Vector3> NearestPoint(Vector3 point, float maximumDistance, int areaMask) const;
    /// Fills `corners` from the mesh near `from` to the mesh near `to`, or as near to it as can be reached, in which
    /// case the answer is false. Leaves it empty when either has no mesh within `reach`.
    bool FindPath(Vector3 from, Vector3 to, float reach, int areaMask, std::vector<Vector3>& corners) const;

private:
    struct Spot {
        unsigned polygon = 0;
        Vector3 position;
    };

    std::optional<Spot> NearestSpot(Vector3 point, float maximumDistance, int areaMask) const;

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
};

}
