#pragma once

#include "base/geometry.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;
class DrawList;
class Material;
class Mesh;

/// The base of the components that show something in the world while they are enabled.
class Renderer : public Component {
public:
    static void Describe(Reflect<Renderer>& type);

    /// The material as assigned, which others may use too.
    const Shared<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(Shared<Material> value);
    /// The renderer's own copy of its material, made on the first call.
    const Shared<Material>& GetMaterial();

    /// In the world.
    const Bounds& GetBounds();
    /// Whether the renderer is enabled and in the view of an enabled camera. Needs nothing to have been drawn.
    bool IsVisible();

    /// Among transparent things, the lower is drawn first.
    int sortingOrder = 0;
    /// Where the renderer lies in the scene's baked light; -1 for nowhere.
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};

    /// What is drawn, in the object's coordinates: a renderer has one or the other.
    virtual const Mesh* MeshToDraw() const { return nullptr; }
    virtual const DrawList* ListToDraw() { return nullptr; }
    virtual bool CastsShadows() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// What `GetMaterial` copies when none was assigned.
    virtual const Shared<Material>& DefaultMaterial() const;

private:
    friend class RenderWorld;

    Shared<Material> material;
    bool ownsMaterial = false;
    Bounds localBounds;
    Bounds worldBounds;
    std::optional<uint32_t> boundsPoseVersion;
    size_t placeInWorld = 0;
};

/// Gives all the renderers below its object one place among the transparent things.
class SortingGroup : public Component {
public:
    static void Describe(Reflect<SortingGroup>& type);

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

private:
    int sortingOrder = 0;
};

}
