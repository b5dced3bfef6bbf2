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

/// One primitive of an authored mesh.
struct MeshPart {
    static void Describe(Reflect<MeshPart>& type);

    Primitive primitive = Primitive::Box;
    /// Round a cylinder, cone, sphere, capsule or disc.
    int sides = 12;
    /// Whether round shapes show their faces.
    bool faceted = false;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
    Colour colour = Colour::White();

    /// The primitive before it is placed and coloured.
    MeshData Shape() const;
};

/// Geometry for mesh renderers: made in code, or authored as primitives.
class Mesh : public Asset {
public:
    static void Describe(Reflect<Mesh>& type);

    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }
    explicit Mesh(Primitive primitive) : Mesh(MeshPart{primitive}.Shape()) {}

    const MeshData& Data() const { return data; }
    /// Throws `ArgumentError` when the lists do not fit each other. Missing normals are calculated.
    void SetData(MeshData value);
    const Bounds& GetBounds() const { return bounds; }
    /// Changes whenever the data does.
    uint32_t Version() const { return version; }

    void OnAfterLoad() override;

private:
    std::vector<MeshPart> parts;
    MeshData data;
    Bounds bounds;
    uint32_t version = 1;
};

}
