#pragma once

#include <optional>
#include <vector>

#include "base/colour.h"
#include "base/enumeration.h"
#include "base/geometry.h"
#include "engine/scene/asset.h"

namespace Engine {

/// Each fills the cube of side 1 about the origin, but for the flat ones: `Quad` faces back and `Plane` and `Disc` up.
enum class Primitive { Box, RoundedBox, Cylinder, Cone, Sphere, Capsule, Wedge, Quad, Plane, Disc };
DESCRIBE_ENUM(Primitive, Box, RoundedBox, Cylinder, Cone, Sphere, Capsule, Wedge, Quad, Plane, Disc)

/// Triangles, clockwise as seen from their front. Normals, coordinates and colours are one for each vertex, or none.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Colour32> colours;
    std::vector<int> triangles;

    /// Averages the faces that meet at each vertex.
    void RecalculateNormals();
    void Append(const MeshData& other, const Matrix4& placing, Colour32 colour);
};

class Material;
class Mesh;

/// One piece of an authored mesh: a primitive or another mesh, placed and coloured. docs/drawing.md has its short form.
struct MeshPart {
    struct Repeat {
        static void Describe(Reflect<Repeat>& type);

        int count = 1;
        Vector3 step;
    };

    static void Describe(Reflect<MeshPart>& type);

    Primitive primitive = Primitive::Box;
    /// Round a cylinder, cone, sphere, capsule or disc.
    int sides = 12;
    /// Whether round shapes show their faces.
    bool faceted = false;
    /// In place of the primitive. One in the same file must be written before its users.
    Shared<Mesh> mesh;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
    Colour colour = Colour::White();
    /// Only its colour counts, so that models can share a palette.
    Shared<Material> paint;
    /// Adds the mirror image in x, before the repeats.
    bool mirror = false;
    std::vector<Repeat> repeats;

    /// The primitive before it is placed and coloured.
    MeshData Shape() const;
    void AddTo(MeshData& whole) const;
};

/// Geometry for mesh renderers: made in code, or authored as primitives.
class Mesh : public Asset {
public:
    static void Describe(Reflect<Mesh>& type);

    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }
    explicit Mesh(Primitive primitive) : Mesh(MeshPart{primitive}.Shape()) {}

    /// An authored mesh builds its data again from its parts when they were let go.
    const MeshData& Data() const;
    /// Lets the data go when it can be built again from the parts, as once the renderer holds its own copy. An authored
    /// mesh lets it go as soon as it is loaded: without a renderer nothing but its bounds is wanted.
    void ReleaseData() const;
    bool HasDataInMemory() const { return !isReleased; }
    int TriangleCount() const { return triangleCount; }
    /// Throws `ArgumentError` when the lists do not fit each other. Missing normals are calculated.
    void SetData(MeshData value);
    const Bounds& GetBounds() const { return bounds; }
    /// Changes whenever the data does.
    uint32_t Version() const { return version; }

    void OnAfterLoad() override;

private:
    MeshData Joined() const;

    std::vector<MeshPart> parts;
    mutable MeshData data;
    mutable bool isReleased = false;
    int triangleCount = 0;
    Bounds bounds;
    uint32_t version = 1;
};

}
