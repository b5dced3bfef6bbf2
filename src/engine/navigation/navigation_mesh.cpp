/*
 * Answers nearest-point and path queries on a Detour mesh that is built once, in the constructor.
 * Both kinds of query first snap their points to polygons through `NearestSpot`. `FindPath` then
 * finds the chain of polygons between the two spots and draws the corners through it. The methods
 * are const, yet searches write to the working memory inside `query`, so one mesh must not be
 * searched from two threads at once.
 */
#include "engine/navigation/navigation_mesh.h"

#include <DetourNavMeshQuery.h>

#include "base/errors.h"
#include "engine/navigation/navigation_mesh_builder.h"

namespace Engine {
namespace {

constexpr int searchNodes = 16384;
// Sizes the stack arrays in `FindPath`, and so caps both the polygons crossed and the corners
// returned.
constexpr int longestPath = 1024;
/// Nearly every query is for a point on the mesh, which a small search finds much sooner.
constexpr float closeReach = 0.5f;
// Keeps the search box finite even when the caller's distance is infinite.
constexpr float farthestReach = 10000;

// Detour's flags have 16 bits, so only the low 16 of the mask count; -1 becomes all of them.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

}

NavigationMesh::NavigationMesh(const NavigationGeometry& geometry)
    : mesh(dtAllocNavMesh(), dtFreeNavMesh), query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    // The mesh has to be filled before the query is tied to it.
    BuildNavigationMesh(geometry, *mesh);
    if (dtStatusFailed(query->init(mesh.get(), searchNodes))) {
        throw InvalidOperationError("The navigation mesh cannot be searched");
    }
}

std::optional<NavigationMesh::Spot> NavigationMesh::NearestSpot(Vector3 point, float maximumDistance,
                                                                int areaMask) const {
    const dtQueryFilter filter = FilterFor(areaMask);
    for (const float limit : {closeReach, farthestReach}) {
        const float reach = std::min(limit, maximumDistance);
        const Vector3 extents(reach);
        Spot spot;
        query->findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.position.x);
        // Detour searches a box, whose corners lie beyond the reach. With a reach of 0.5, a spot
        // off by 0.4 along two axes is in the box but 0.57 away, so it is turned down here. The
        // wider pass may still accept it.
        if (spot.polygon && glm::distance(spot.position, point) <= reach) return spot;
    }
    return {};
}

std::optional<Vector3> NavigationMesh::NearestPoint(Vector3 point, float maximumDistance, int areaMask) const {
    const std::optional<Spot> spot = NearestSpot(point, maximumDistance, areaMask);
    return spot ? std::optional(spot->position) : std::nullopt;
}

bool NavigationMesh::FindPath(Vector3 from, Vector3 to, float reach, int areaMask,
                              std::vector<Vector3>& corners) const {
    corners.clear();
    // Whoever stands in an area that the mask leaves out may still walk out of it.
    const std::optional<Spot> start = NearestSpot(from, reach, ~0);
    // The end must lie in an admitted area, unlike the start.
    std::optional<Spot> end = NearestSpot(to, reach, areaMask);
    if (!start || !end) return false;
    unsigned short startArea = 0;
    mesh->getPolyFlags(start->polygon, &startArea);
    const dtQueryFilter filter = FilterFor(areaMask | startArea);

    // The search goes by the middles of edges and can miss a straight way, so that is tried first.
    dtPolyRef polygons[longestPath];
    int polygonCount = 0;
    float share = 0;
    Vector3 normal;
    query->raycast(start->polygon, &start->position.x, &end->position.x, &filter, &share, &normal.x, polygons,
                   &polygonCount, longestPath);
    // The ray reports a share below 1 when it hits a wall. It follows the mesh by x and z alone,
    // so it may also end on a floor above or below the target; the last polygon tells.
    if (share < 1 || polygonCount == 0 || polygons[polygonCount - 1] != end->polygon) {
        query->findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &filter, polygons,
                        &polygonCount, longestPath);
    }
    if (polygonCount == 0) return false;

    // When the target cannot be reached, Detour's chain leads to the polygon nearest to it that
    // was found. The path then ends at the point of that polygon closest to `to`.
    const dtPolyRef last = polygons[polygonCount - 1];
    const bool isComplete = last == end->polygon;
    if (!isComplete) query->closestPointOnPoly(last, &to.x, &end->position.x, nullptr);

    // With a corner on every edge crossed, the path follows ramps and steps.
    float points[3 * longestPath];
    int pointCount = 0;
    query->findStraightPath(&start->position.x, &end->position.x, polygons, polygonCount, points, nullptr, nullptr,
                            &pointCount, longestPath, DT_STRAIGHTPATH_ALL_CROSSINGS);
    for (int i = 0; i < pointCount; ++i) corners.emplace_back(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
    return isComplete;
}

}
