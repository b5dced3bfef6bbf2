#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "base/colour.h"
#include "base/geometry.h"

namespace Engine {

using namespace Base;

class Camera;
class DrawList;
class Light;
class Mesh;
class Texture;

/// One placed mesh, as the shaders read it.
struct MeshInstance {
    /// The upper three rows of its matrix.
    std::array<float, 12> rows;
    Colour colour;
    /// With an alpha of 1 for a lit surface and 0 for an unlit one.
    Colour emission;
};

/// What instances must share to take one draw. Colours may differ.
struct InstanceKind {
    const Mesh* mesh = nullptr;
    Texture* texture = nullptr;
    bool isMirrored = false;

    auto operator<=>(const InstanceKind&) const = default;
};

/// Instances by kind, in the order in which the kinds first came.
class InstanceGroups {
public:
    using Group = std::pair<InstanceKind, std::vector<MeshInstance>>;

    void Add(const InstanceKind& kind, const MeshInstance& instance);
    const std::vector<Group>& Groups() const { return groups; }

private:
    std::vector<Group> groups;
    std::map<InstanceKind, size_t> places;
};

/// A list or a see-through mesh.
struct BlendedItem {
    int order = 0;
    float distance = 0;
    const DrawList* list = nullptr;
    Matrix4 matrix;
    InstanceKind kind;
    MeshInstance instance;
};

/// What one camera sees, culled and in drawing order. It points into the scene, so draw it at once.
struct ViewQueue {
    /// `light` may be null, and `shadowMapSize` 0.
    ViewQueue(const Camera& camera, const Light* light, int shadowMapSize);

    Matrix4 worldToClip;
    /// The way that the light travels.
    Vector3 sunDirection;
    /// None when there are no shadows to draw.
    std::optional<Matrix4> worldToShadow;
    /// In world units.
    float shadowTexelSize = 0;

    InstanceGroups opaque;
    InstanceGroups casters;
    std::vector<BlendedItem> blended;
    std::vector<const DrawList*> cameraLists;

private:
    void FitShadows(const Camera& camera, float distance, int mapSize);
    void AddRenderers(const Camera& camera);
    void AddLists(const Camera& camera);
    float DistanceOf(Vector3 point) const;
};

/// The shown overlay lists, in drawing order.
std::vector<const DrawList*> OverlayLists();

}
