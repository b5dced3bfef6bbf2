/*
 * Generates each solid of the mesh helper and looks at the raw mesh data: counts, winding,
 * placement and texture coordinates. Vertices are addressed by fixed indices, so a change in the
 * order in which a generator writes them breaks these cases even if the shape looks the same. One
 * shared check compares each triangle's winding with the normals of its corners.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh.h"
#include "framework/foundation/helper/mesh_helper.h"

namespace {

using namespace Base;
using namespace testing;
using namespace Zelvoran::Helper;
using Zelvoran::Maths::Angle;
using Zelvoran::Maths::Normal;

MATCHER_P(IsNearVector, expected, "") { return glm::distance(arg, expected) < 0.0001f; }

/// Every triangle with an area faces the way its vertices' normals point.
void ExpectFacingOut(const Engine::MeshData& data) {
    for (size_t index = 0; index < data.triangles.size(); index += 3) {
        const int a = data.triangles[index], b = data.triangles[index + 1], c = data.triangles[index + 2];
        const Vector3 face = glm::cross(data.vertices[b] - data.vertices[a], data.vertices[c] - data.vertices[a]);
        // A triangle with coinciding corners has a cross product near zero, whose direction means
        // nothing.
        if (glm::length(face) < 1e-6f) continue;
        // The sum of the three normals gives an average direction; its length does not matter,
        // since only the sign of the dot product is used.
        const Vector3 normals = data.normals[a] + data.normals[b] + data.normals[c];
        ASSERT_GT(glm::dot(face, normals), 0) << "triangle " << index / 3;
    }
}

TEST(MeshHelperTest, EverySolidHasItsCountsAndFacesOutwards) {
    const Normal tilted = Normal::FromNonNormalisedVector(1, 2, 3);
    const struct {
        const char* name;
        Shared<Engine::Mesh> mesh;
        size_t vertices;
        size_t indices;
    } cases[] = {
        {"Cuboid", MeshHelper::GenerateCuboid({2, 3, 4}, {1, 1, 1}, tilted), 24, 36},
        {"Cone", MeshHelper::GenerateCone(1, 0.5f, 3, 2, 4, {}, tilted), 20, 48},
        {"Cylinder", MeshHelper::GenerateCylinder(2, 0.5f, 8), 36, 96},
        {"Frustum", MeshHelper::GenerateFrustum(1, 2, Angle::FromDegrees(30)), 20, 48},
        {"Torus", MeshHelper::GenerateTorus({5, 0, 0}, tilted), 475, 2700},
        {"Sphere", MeshHelper::GenerateSphere(2, {0, 7, 0}), 402, 2304},
    };
    for (const auto& solid : cases) {
        SCOPED_TRACE(solid.name);
        const Engine::MeshData& data = solid.mesh->Data();
        EXPECT_EQ(solid.mesh->Name(), solid.name);
        EXPECT_EQ(data.vertices.size(), solid.vertices);
        EXPECT_EQ(data.uvs.size(), solid.vertices);
        EXPECT_EQ(data.triangles.size(), solid.indices);
        ExpectFacingOut(data);
    }
}

TEST(MeshHelperTest, SolidsAreTurnedToTheirAxisAndMoved) {
    Engine::Mesh mesh;
    MeshHelper::GenerateCuboid(mesh, {2, 2, 2}, {}, Normal::up, "box");
    EXPECT_EQ(mesh.Name(), "box");
    EXPECT_EQ(mesh.GetBounds().Max(), Vector3(1));
    EXPECT_THAT(std::vector(mesh.Data().triangles.begin(), mesh.Data().triangles.begin() + 6),
                ElementsAre(3, 1, 0, 3, 2, 1));
    MeshHelper::GenerateCuboid(mesh, {2, 2, 2}, {}, Normal::forward);
    // Vertex 20 opens the sixth group of four. Its normal must follow the axis when the box is
    // turned from up to forward.
    EXPECT_THAT(mesh.Data().normals[20], IsNearVector(Vector3(0, 0, 1)));

    MeshHelper::GenerateCylinder(mesh, 2, 0.5f, 8, {0, 0, 10}, Normal::right);
    // Unlike the cuboid, which is centred on its position, the cylinder starts there and extends
    // along its axis. Vertex 0 is the centre of the first cap; the centre of the second comes
    // after 1 + 8 vertices and lies 2 further along x.
    EXPECT_THAT(mesh.Data().vertices[0], IsNearVector(Vector3(0, 0, 10)));
    EXPECT_THAT(mesh.Data().vertices[9], IsNearVector(Vector3(2, 0, 10)));

    MeshHelper::GenerateSphere(mesh, 2, {0, 7, 0});
    // Copied, because the next call fills the same mesh again. Moving a sphere must change its
    // vertices but not its normals.
    const std::vector<Vector3> movedNormals = mesh.Data().normals;
    EXPECT_EQ(mesh.Data().vertices[0], Vector3(0, 9, 0));
    MeshHelper::GenerateSphere(mesh, 2);
    EXPECT_EQ(mesh.Data().normals, movedNormals);
}

TEST(MeshHelperTest, AConeClosesItsSeamWithItsOwnTextureCoordinates) {
    Engine::Mesh mesh;
    MeshHelper::GenerateFrustum(mesh, 1, 2, Angle::FromDegrees(30));
    const Engine::MeshData& data = mesh.Data();
    // The radius is the distance times the sine of 30 degrees: 0.5 at distance 1 and 1 at distance
    // 2.
    EXPECT_THAT(data.vertices[4], IsNearVector(Vector3(0.5f, 1, 0)));
    EXPECT_THAT(data.vertices[9], IsNearVector(Vector3(1, 2, 0)));
    // The wall starts at vertex 10, and 18 and 19 repeat its first pair in place and normal. Only
    // u differs, 1 instead of 0; with shared vertices the last side would run the texture
    // backwards to 0.
    for (const int seam : {18, 19}) {
        EXPECT_EQ(data.vertices[seam], data.vertices[seam - 8]);
        EXPECT_EQ(data.normals[seam], data.normals[seam - 8]);
    }
    EXPECT_EQ(data.uvs[18], Vector2(1, 1));
    EXPECT_EQ(data.uvs[19], Vector2(1, 0));
    EXPECT_EQ(data.uvs[10], Vector2(0, 1));
    EXPECT_THROW(MeshHelper::GenerateCone(mesh, 0, 1, 1, 1, 0), ArgumentOutOfRangeError);
}

}
