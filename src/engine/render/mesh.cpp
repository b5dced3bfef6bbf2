/*
 * Holds a mesh's geometry, checks it and derives normals, bounds and the triangle count from it.
 * New data goes through `SetData`. An authored mesh joins its parts after loading, keeps the
 * derived values and drops the lists, which `Data` joins again on demand.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "base/reflection.h"

REGISTER_TYPE(Engine::Mesh);

namespace Engine {
namespace {

// A zero vector has no direction, and normalising it would give NaN.
Vector3 UnitOrUp(Vector3 vector) { return vector == Vector3() ? Direction::up : glm::normalize(vector); }

}

void MeshData::RecalculateNormals() {
    normals.assign(vertices.size(), {});
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 first = vertices.at(triangles[i]);
        // The cross product is left at its own length, twice the triangle's area, so large faces
        // weigh more in the average. Corners (0,0,0), (0,1,0), (1,0,0) give (0,0,-1), towards the
        // side from which they run clockwise.
        const Vector3 face = glm::cross(vertices.at(triangles[i + 1]) - first, vertices.at(triangles[i + 2]) - first);
        for (size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += face;
    }
    for (Vector3& normal : normals) normal = UnitOrUp(normal);
}

void MeshData::Append(const MeshData& other, const Matrix4& placing, Colour32 colour) {
    const int first = static_cast<int>(vertices.size());
    const glm::mat3 linear(placing);
    const bool mirrors = glm::determinant(linear) < 0;
    // The cofactors turn normals as the inverse transpose would, and exist for a flattened part too.
    const glm::mat3 turning(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                            glm::cross(linear[0], linear[1]));
    for (size_t i = 0; i < other.vertices.size(); ++i) {
        vertices.emplace_back(placing * Vector4(other.vertices[i], 1));
        // Under a mirroring the cofactors also flip the sign, which is undone here. With a scale
        // of -1,1,1 they leave (1,0,0) as it is, and the factor makes it (-1,0,0).
        normals.push_back(UnitOrUp(turning * other.normals.at(i) * (mirrors ? -1.0f : 1.0f)));
        uvs.push_back(other.uvs.empty() ? Vector2() : other.uvs.at(i));
        colours.push_back(other.colours.empty() ? colour
                                                : Colour32(other.colours.at(i).ToColour() * colour.ToColour()));
    }
    for (const int index : other.triangles) triangles.push_back(first + index);
    // Mirroring turns the winding round. Reversing the whole added range, a b c d e f to f e d c b
    // a, turns each triangle back and keeps its corners together.
    if (mirrors) std::reverse(triangles.end() - std::ssize(other.triangles), triangles.end());
}

void Mesh::Describe(Reflect<Mesh>& type) { type.Field("parts", &Mesh::parts); }

void Mesh::SetData(MeshData value) {
    const size_t count = value.vertices.size();
    // The checks come before the first change, so a refused value leaves the mesh as it was.
    for (const size_t size : {value.normals.size(), value.uvs.size(), value.colours.size()}) {
        if (size != 0 && size != count) throw ArgumentError("A mesh needs one of each value for each vertex, or none");
    }
    // The cast makes a negative index huge, so one comparison catches both ends.
    const auto isOutside = [&](int index) { return static_cast<size_t>(index) >= count; };
    if (value.triangles.size() % 3 != 0 || std::ranges::any_of(value.triangles, isOutside)) {
        throw ArgumentError("A mesh's triangles must each name three of its vertices");
    }

    data = std::move(value);
    isReleased = false;
    triangleCount = static_cast<int>(data.triangles.size() / 3);
    if (data.normals.empty()) data.RecalculateNormals();
    // An empty mesh gets empty bounds at the origin, as there is no first vertex to start from.
    Vector3 least = count ? data.vertices.front() : Vector3();
    Vector3 greatest = least;
    for (const Vector3& vertex : data.vertices) {
        least = glm::min(least, vertex);
        greatest = glm::max(greatest, vertex);
    }
    bounds = Bounds::FromCorners(least, greatest);
    ++version;
}

const MeshData& Mesh::Data() const {
    // Bounds, count and version stay as `SetData` left them.
    if (isReleased) {
        data = Joined();
        if (data.normals.empty()) data.RecalculateNormals();
        isReleased = false;
    }
    return data;
}

// Data without parts could not be made again, so it stays. Lists reached through an earlier `Data`
// reference are emptied.
void Mesh::ReleaseData() const {
    if (parts.empty() || isReleased) return;
    data = {};
    isReleased = true;
}

void Mesh::OnAfterLoad() {
    // This must come before the release, since it sets the bounds and count that outlast the data.
    SetData(Joined());
    // The meshes that this one is made of were built again for it.
    for (const MeshPart& part : parts) {
        if (part.mesh) part.mesh->ReleaseData();
    }
    ReleaseData();
}

MeshData Mesh::Joined() const {
    MeshData joined;
    for (const MeshPart& part : parts) part.AddTo(joined);
    return joined;
}

}
