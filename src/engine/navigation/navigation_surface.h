#pragma once

#include "base/geometry.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/scene/component.h"

namespace Engine {

/// A box in an object's local space. A list of four numbers is short for a rectangle of the ground: x, z, x, z.
struct NavigationBox {
    static void Describe(Reflect<NavigationBox>& type);

    Vector3 centre;
    Vector3 size{1, 1, 1};
    /// Of a floor.
    int area = 0;
};

/// Adds floors, whose tops can be walked on, and obstacles to the navigation surface of its scene.
class NavigationShapes : public Component {
public:
    static void Describe(Reflect<NavigationShapes>& type);

    void AddTo(NavigationGeometry& geometry) const;

private:
    std::vector<NavigationBox> floors;
    std::vector<NavigationBox> obstacles;
};

/// Builds the navigation mesh from all shapes of its scene, once, before the scene wakes. The mesh lasts until the
/// surface is destroyed, whether or not that is active.
class NavigationSurface : public NavigationShapes {
public:
    static void Describe(Reflect<NavigationSurface>& type);

    void OnAfterLoad() override;
    /// Builds a surface that came into its scene later.
    void OnWake() override { Build(); }

    /// Does nothing the second time.
    void Build();
    const NavigationMesh& GetMesh() const { return mesh.value(); }

private:
    float cellSize = 0.2f;
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float stepHeight = 0.4f;
    /// Counts the shapes of inactive objects too, such as buildings that are not unlocked yet.
    bool includeInactive = false;

    bool hasTriedBuilding = false;
    std::optional<NavigationMesh> mesh;
};

}
