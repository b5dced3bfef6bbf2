/*
 * Turns floors and obstacles into a single Detour tile. `MeshBaker` checks the input and then runs
 * its stages in a fixed order, each reading what the one before left in the members: floors become
 * cells, obstacles and edges are cut from the cells, the rest is traced into polygons, and these
 * are packed for Detour. A stage that fails throws through `Require`, and the owning pointers free
 * what was made so far.
 */
#include "engine/navigation/navigation_mesh_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/geometry.h"

namespace Engine {
namespace {

constexpr float cellHeight = 0.05f;
constexpr float longestEdge = 12;
constexpr float outlineErrorInCells = 1.0f;
constexpr int regionMergeCells = 400;
constexpr float heightSampleSpacing = 1;
/// Recast keeps 0 for what cannot be walked.
constexpr unsigned char plainFloor = 1;
/// Far more than a town of floors needs, and little enough memory to be had on any phone.
constexpr double mostCells = 1 << 24;

void Require(bool succeeded, const char* step) {
    if (!succeeded) throw InvalidOperationError(std::string("The navigation mesh cannot be built: ") + step);
}

// Ties a Recast object to its own release function, so that it is freed when a later `Require`
// throws.
template <class T>
auto Own(T* made, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(made, release);
}

/// Takes geometry through Recast's stages.
class MeshBaker {
public:
    explicit MeshBaker(const NavigationGeometry& geometry) : geometry(geometry) {}

    void Bake(dtNavMesh& mesh) {
        Require(!geometry.floors.empty(), "there is no floor");
        Require(geometry.cellSize > 0, "the cells have no size");
        // One sum tests all three: an infinity or a NaN in any of them leaves the sum infinite or
        // NaN, even when opposite infinities meet.
        const auto isFinite = [](Vector3 corner) { return std::isfinite(corner.x + corner.y + corner.z); };
        for (const NavigationGeometry::Floor& floor : geometry.floors) {
            Require(std::ranges::all_of(floor.corners, isFinite), "the floors reach too far for the grid");
        }
        for (const NavigationGeometry::Obstacle& obstacle : geometry.obstacles) {
            Require(std::ranges::all_of(obstacle.footprint, isFinite) && std::isfinite(obstacle.bottom + obstacle.top),
                    "an obstacle's corners are not numbers");
        }
        RasteriseFloors();
        CutAndMark();
        TracePolygons();
        Fill(mesh);
    }

private:
    // Rounded up, so a gap never passes as higher than it is: a height of 1.83 needs 37 cells of
    // 0.05, not 36.
    int HeadroomCells() const { return CeilToInt(geometry.agentHeight / cellHeight); }
    int StepCells() const { return RoundToInt(geometry.stepHeight / cellHeight); }

    void RasteriseFloors() {
        // Starts from a real corner, so that the bounds do not take in the world's origin for
        // nothing.
        Bounds bounds{geometry.floors[0].corners[0], {}};
        for (const NavigationGeometry::Floor& floor : geometry.floors) {
            for (const Vector3& corner : floor.corners) bounds.Encapsulate(corner);
        }
        // Heights are rounded up to whole cells, so the grid is laid with the lowest floor just under a cell's top.
        const Vector3 least = bounds.Min() - Vector3(0, cellHeight * 0.99f, 0);
        const Vector3 most = bounds.Max() + Vector3(0, geometry.agentHeight, 0);
        const Vector3 extent = most - least;
        const double columns = extent.x / geometry.cellSize, rows = extent.z / geometry.cellSize;
        // Checked in floating point before the sizes become integers, which a huge extent would
        // overflow. At a cell size of 0.25, a square of 1024 by 1024 gives 4096 * 4096 cells,
        // which is just refused.
        Require(columns * rows < mostCells, "the floors reach too far for the grid");
        int width = 0;
        int depth = 0;
        rcCalcGridSize(&least.x, &most.x, geometry.cellSize, &width, &depth);

        const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&context, *field, width, depth, &least.x, &most.x, geometry.cellSize, cellHeight),
                "the grid");
        for (const NavigationGeometry::Floor& floor : geometry.floors) {
            // The quad is split along the diagonal from a to c, so that line must lie inside it;
            // corners out of one plane make a fold there.
            const auto& [a, b, c, d] = floor.corners;
            Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, plainFloor, *field) &&
                        rcRasterizeTriangle(&context, &a.x, &c.x, &d.x, plainFloor, *field),
                    "the floors");
        }
        // Takes out floor with too little room above it, such as under a low upper floor.
        rcFilterWalkableLowHeightSpans(&context, HeadroomCells(), *field);
        Require(rcBuildCompactHeightfield(&context, HeadroomCells(), StepCells(), *field, *cells), "the cells");
    }

    // Recast reads the quad as twelve floats in a row. It leaves cells that are already unwalkable
    // as they are, so marking an area later cannot reopen what an obstacle has cut.
    void Mark(const NavigationGeometry::Quad& quad, float bottom, float top, int area) {
        rcMarkConvexPolyArea(&context, &quad[0].x, 4, bottom, top, static_cast<unsigned char>(area), *cells);
    }

    void CutAndMark() {
        for (const NavigationGeometry::Obstacle& obstacle : geometry.obstacles) {
            // Reaching down by the agent's height also cuts floor under an overhang too low to
            // pass. For an agent 2 high, a beam with its bottom at 1.5 cuts from -0.5 and takes
            // the floor at 0; one at 3 cuts from 1 and leaves it.
            Mark(obstacle.footprint, obstacle.bottom - geometry.agentHeight, obstacle.top, RC_NULL_AREA);
        }
        // Comes after the cutting, so that agents keep their radius from obstacles as well as from
        // outer edges. A radius of 0.4 with cells of 0.25 is 1.6, so 2 cells are taken off.
        Require(rcErodeWalkableArea(&context, RoundToInt(geometry.agentRadius / geometry.cellSize), *cells),
                "the edges");

        for (const NavigationGeometry::Floor& floor : geometry.floors) {
            // Each area gets one bit of a 16-bit flag, which is why there are no more than 16.
            Require(floor.area >= 0 && floor.area < NavigationGeometry::areaCount, "an area is not in 0..15");
            if (floor.area == 0) continue;
            // The band is a step wider each way, since cell heights are rounded and a flat floor
            // alone would give a band without height. Where marked floors share cells, the later
            // one in the list wins.
            const auto [low, high] = std::ranges::minmax(floor.corners, {}, [](Vector3 corner) { return corner.y; });
            Mark(floor.corners, low.y - geometry.stepHeight, high.y + geometry.stepHeight, plainFloor + floor.area);
        }
    }

    void TracePolygons() {
        // The regions are grown from the distance field, so that comes first. The zeros mean no
        // border, as there is no neighbouring tile, and no least size, so small islands stay.
        Require(rcBuildDistanceField(&context, *cells) && rcBuildRegions(&context, *cells, 0, 0, regionMergeCells),
                "the regions");
        const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
        // The edge limit is wanted in cells: 12 with cells of 0.25 is 48.
        Require(rcBuildContours(&context, *cells, outlineErrorInCells, RoundToInt(longestEdge / geometry.cellSize),
                                *outlines),
                "the outlines");
        Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons), "the polygons");
        Require(polygons->npolys > 0, "nothing is walkable");
        // Turns Recast's area number back into the bit that an area mask tests: area 3 was marked
        // as 4, so its flag is 1 << 3, or 8.
        for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = 1 << (polygons->areas[i] - plainFloor);

        Require(rcBuildPolyMeshDetail(&context, *polygons, *cells, heightSampleSpacing, cellHeight, *detail),
                "the heights");
        // Recast lifts these by a cell, which would leave feet in the air.
        for (int i = 0; i < detail->nverts; ++i) detail->verts[3 * i + 1] -= cellHeight;
    }

    void Fill(dtNavMesh& mesh) {
        // Only borrows the arrays of `polygons` and `detail`, which must live until
        // `dtCreateNavMeshData` has copied them. What is not set stays zero, so the tile has no
        // off-mesh links.
        dtNavMeshCreateParams tile{};
        tile.verts = polygons->verts;
        tile.vertCount = polygons->nverts;
        tile.polys = polygons->polys;
        tile.polyFlags = polygons->flags;
        tile.polyAreas = polygons->areas;
        tile.polyCount = polygons->npolys;
        tile.nvp = polygons->nvp;
        tile.detailMeshes = detail->meshes;
        tile.detailVerts = detail->verts;
        tile.detailVertsCount = detail->nverts;
        tile.detailTris = detail->tris;
        tile.detailTriCount = detail->ntris;
        rcVcopy(tile.bmin, polygons->bmin);
        rcVcopy(tile.bmax, polygons->bmax);
        tile.walkableHeight = geometry.agentHeight;
        tile.walkableRadius = geometry.agentRadius;
        tile.walkableClimb = geometry.stepHeight;
        tile.cs = geometry.cellSize;
        tile.ch = cellHeight;
        // A tree over the polygons lets box queries, such as the nearest-polygon search, skip most
        // of a large mesh.
        tile.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &data, &size), "the tile");
        // With this flag the mesh owns the data and frees it, but only once it has accepted the
        // tile.
        const bool isTaken = dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
        // Has to come before the `Require`, which throws and would leave the data to nobody.
        if (!isTaken) dtFree(data);
        Require(isTaken, "the tile");
    }

    // Only referred to, so the geometry must outlive the baker.
    const NavigationGeometry& geometry;
    // False turns off Recast's logging and timers.
    rcContext context{false};
    // These three pass results from stage to stage; what a single stage needs is local to it.
    std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)> cells{rcAllocCompactHeightfield(),
                                                                                 rcFreeCompactHeightfield};
    std::unique_ptr<rcPolyMesh, void (*)(rcPolyMesh*)> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail{rcAllocPolyMeshDetail(),
                                                                          rcFreePolyMeshDetail};
};

}

void BuildNavigationMesh(const NavigationGeometry& geometry, dtNavMesh& mesh) { MeshBaker(geometry).Bake(mesh); }

}
