#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/colour.h"
#include "base/geometry.h"
#include "base/handles.h"
#include "base/rect.h"

namespace Engine {

using namespace Base;

class Camera;
class Material;
class Texture;

struct DrawVertex {
    Vector3 position;
    Colour32 colour;
    Vector2 uv;

    bool operator==(const DrawVertex&) const = default;
};

/// What a run of triangles is drawn with.
struct DrawState {
    /// Without one: the material's texture, or else white.
    Shared<Texture> texture;
    /// Without one: the UI's default. Its values are read when drawing, so changing them needs no new list.
    Shared<Material> material;
    /// In the list's coordinates.
    std::optional<Rect> clip;

    bool operator==(const DrawState&) const = default;
};

enum class DrawSpace {
    /// Over everything that the cameras drew; after the list's matrix, x and y are screen pixels.
    Overlay,
    /// In the world, but seen only by the list's camera, and over all else that it sees.
    Camera,
    /// In the world, hidden by what is in front.
    World
};

/// Unlit, blended, two-sided triangles, drawn in the order added: the geometry of canvases, text, sprites and
/// particles. A list keeps its triangles, also on the graphics card, until it is cleared; refill it only when they
/// change, best from `RenderWorld::WillDraw`.
class DrawList : public Tracked {
public:
    /// Neighbouring triangles of one state, which take one draw.
    struct Batch {
        DrawState state;
        int firstIndex = 0;
        int indexCount = 0;
        /// What a gradient spans.
        Rect area;
    };

    DrawSpace space = DrawSpace::World;
    Ref<Camera> camera;
    /// For the cameras' culling masks.
    int layer = 0;
    /// Lists are drawn from the lowest order up. Equal ones go far to near in the world, and otherwise as first shown.
    int sortingOrder = 0;
    /// From the list's coordinates to the world or screen.
    Matrix4 matrix;

    /// A shown list is drawn every frame, until it is hidden or deleted.
    void SetShown(bool shown);
    bool IsShown() const { return isShown; }

    void Clear();
    /// Indices count from the first of these vertices, which are moved by `placing` and multiplied by `tint`.
    void Add(const DrawState& state, std::span<const DrawVertex> added, std::span<const int> triangles,
             const Matrix4& placing = Matrix4(), Colour tint = Colour::White());
    /// Four corners, in order round the quad.
    void AddQuad(const DrawState& state, std::span<const DrawVertex, 4> corners);

    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }
    /// In the list's coordinates.
    Bounds GetBounds() const { return Bounds::FromCorners(least, greatest); }
    /// Changes whenever the triangles do.
    uint32_t Version() const { return version; }

private:
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    Vector3 least;
    Vector3 greatest;
    uint32_t version = 1;
    bool isShown = false;
};

}
