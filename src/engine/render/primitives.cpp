/*
 * Builds the meshes of the primitive shapes, which all fit in a cube of side 1 about the origin.
 * `MeshPart::Shape` checks the side count and fills an empty `MeshData`. Flat polygons go through
 * `AddFace`, which gives each its own vertices and a single normal, while round shapes turn an
 * outline through `AddLathe`, which shares vertices between neighbours. Only the shapes with a
 * lathed surface reach the faceting step at the end of `Shape`; the others return before it.
 */
#include <algorithm>

#include "base/errors.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

constexpr float half = 0.5f;
constexpr float bevel = 0.1f;

/// Adds a convex polygon that faces along `normal`, in whichever direction its corners were listed.
void AddFace(MeshData& mesh, std::vector<Vector3> corners, Vector3 normal) {
    normal = glm::normalize(normal);
    // The first three corners give the winding, so they must not lie on one line. If their cross
    // product points against the normal, the list is reversed, and every triangle of the fan then
    // winds the same way about the normal.
    if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), normal) < 0) {
        std::ranges::reverse(corners);
    }
    // For a normal close to vertical, the cross product with up would shrink to nothing and could
    // not be normalized, so a fixed right is used instead.
    const bool isLevel = std::abs(normal.y) > 0.99f;
    const Vector3 right = isLevel ? Direction::right : glm::normalize(glm::cross(normal, Direction::up));
    const Vector3 up = glm::cross(right, normal);

    const int first = static_cast<int>(mesh.vertices.size());
    for (const Vector3& corner : corners) {
        mesh.vertices.push_back(corner);
        mesh.normals.push_back(normal);
        // Texture coordinates are the corner's position in the plane of the face, moved by a half:
        // -0.5 becomes 0 and 0.5 becomes 1.
        mesh.uvs.emplace_back(glm::dot(corner, right) + half, glm::dot(corner, up) + half);
    }
    // A fan from the first corner, n - 2 triangles for n corners, which covers the polygon only if
    // it is convex.
    for (int i = 2; i < std::ssize(corners); ++i) {
        mesh.triangles.insert(mesh.triangles.end(), {first, first + i - 1, first + i});
    }
}

// The normal must lie along an axis: rotating its components then gives the two other axes. Up,
// (0, 1, 0), gives a = (1, 0, 0) and b = (0, 0, 1), each times `reach`, which is half the side of
// the square.
void AddSquare(MeshData& mesh, Vector3 normal, float distance, float reach = half) {
    const Vector3 a = Vector3(normal.y, normal.z, normal.x) * reach;
    const Vector3 b = Vector3(normal.z, normal.x, normal.y) * reach;
    const Vector3 centre = normal * distance;
    AddFace(mesh, {centre - a - b, centre - a + b, centre + a + b, centre + a - b}, normal);
}

// With a reach of `half` the six squares meet and form a closed box; with less they leave gaps
// along the edges, which `AddRoundedBox` fills.
void AddSides(MeshData& mesh, float reach) {
    for (const Vector3& axis : {Direction::right, Direction::up, Direction::forward}) {
        AddSquare(mesh, axis, half, reach);
        AddSquare(mesh, -axis, half, reach);
    }
}

/// A bevelled box whose bevels blend the normals of the sides, which looks round for 44 triangles.
void AddRoundedBox(MeshData& mesh, bool faceted) {
    constexpr float reach = half - bevel;
    AddSides(mesh, reach);
    // A corner of the inner cube moved out to one side of the box: signs (1, 1, 1) and axis 0 give
    // (0.5, 0.4, 0.4). The sides have their corners at the same points, so no gap is left.
    const auto pushed = [](Vector3 signs, int axis) {
        Vector3 corner = signs * reach;
        corner[axis] = signs[axis] * half;
        return corner;
    };
    for (int bits = 0; bits < 8; ++bits) {
        const Vector3 signs(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1);
        AddFace(mesh, {pushed(signs, 0), pushed(signs, 1), pushed(signs, 2)}, signs);
        for (int along = 0; along < 3; ++along) {
            // Each edge is met from both of its ends, and this keeps the positive one. That makes
            // 12 edges of 2 triangles, with 8 corners of 1 and 6 sides of 2: 44.
            if (signs[along] < 0) continue;
            Vector3 opposite = signs;
            opposite[along] = -1;
            const int a = (along + 1) % 3;
            const int b = (along + 2) % 3;
            // The two sign vectors cancel out along the edge, so their sum points diagonally
            // outwards between the two sides that meet there.
            AddFace(mesh, {pushed(signs, a), pushed(signs, b), pushed(opposite, b), pushed(opposite, a)},
                    signs + opposite);
        }
    }
    if (faceted) return;
    // The normal points away from the nearest point of the inner cube: (0.5, 0.4, 0.4) minus (0.4,
    // 0.4, 0.4) gives (1, 0, 0), the normal of the side. Bevels therefore blend from one side's
    // normal to the next. This rewrites every normal in the mesh, so the mesh must hold nothing
    // but this box.
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        mesh.normals[i] = glm::normalize(mesh.vertices[i] - glm::clamp(mesh.vertices[i], -reach, reach));
    }
}

/// A ramp that rises towards forward.
void AddWedge(MeshData& mesh) {
    AddSquare(mesh, -Direction::up, half);
    AddSquare(mesh, Direction::forward, half);
    AddFace(mesh, {{-half, -half, -half}, {-half, half, half}, {half, half, half}, {half, -half, -half}}, {0, 1, -1});
    for (const float x : {-half, half})
        AddFace(mesh, {{x, -half, -half}, {x, half, half}, {x, -half, half}}, {x, 0, 0});
}

// One turn is the full circle, starting on the x axis. `AddLathe` also passes normals through it,
// as an outward and an upward part.
Vector3 Around(Vector2 radiusAndHeight, float turns) {
    return {radiusAndHeight.x * std::cos(turns * 2 * pi), radiusAndHeight.y,
            radiusAndHeight.x * std::sin(turns * 2 * pi)};
}

/// Half a side on, so that four sides make a square that lines up with a box.
float TurnOf(int side, int sides) { return (side + half) / sides; }

// The rim uses the same angles as `AddLathe`, so a cap meets the corners of the tube below or
// above it.
void AddDisc(MeshData& mesh, int sides, float height, Vector3 normal) {
    std::vector<Vector3> rim;
    for (int side = 0; side < sides; ++side) rim.push_back(Around({half, height}, TurnOf(side, sides)));
    AddFace(mesh, std::move(rim), normal);
}

/// A point of an outline, as radius and height.
struct Ring {
    Vector2 point;
    Vector2 normal;
};

/// Turns an outline, listed from the bottom up, about the y axis.
void AddLathe(MeshData& mesh, int sides, const std::vector<Ring>& rings) {
    const int first = static_cast<int>(mesh.vertices.size());
    for (const Ring& ring : rings) {
        // One column more than there are sides: the last repeats the first position with u = 1
        // instead of 0, so that the texture does not run backwards across the seam.
        for (int side = 0; side <= sides; ++side) {
            mesh.vertices.push_back(Around(ring.point, TurnOf(side, sides)));
            mesh.normals.push_back(Around(glm::normalize(ring.normal), TurnOf(side, sides)));
            mesh.uvs.emplace_back(static_cast<float>(side) / sides, ring.point.y + half);
        }
    }
    // Where a ring shrinks to a point, one of the two triangles in each quad has no area and is
    // left out. The tolerance is needed because the cosine of a quarter turn in floats is not
    // exactly 0.
    constexpr float noRadius = 1e-5f;
    for (int ring = 0; ring + 1 < std::ssize(rings); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int low = first + ring * (sides + 1) + side;
            const int high = low + sides + 1;
            if (rings[ring].point.x > noRadius) mesh.triangles.insert(mesh.triangles.end(), {low, high, low + 1});
            if (rings[ring + 1].point.x > noRadius)
                mesh.triangles.insert(mesh.triangles.end(), {low + 1, high, high + 1});
        }
    }
}

/// Two domes of that height, joined by a tube when they do not meet.
std::vector<Ring> Domes(int sides, float domeHeight) {
    const int steps = std::max(sides / 4, 2);
    std::vector<Ring> rings;
    for (const int end : {-1, 1}) {
        // The sphere's upper dome starts at step 1, as its equator is already the last ring of the
        // lower dome. A capsule starts at 0, and the strip between its two equators becomes the
        // tube.
        for (int step = end > 0 && domeHeight == half; step <= steps; ++step) {
            const float angle = (end < 0 ? step - steps : step) * pi / 2 / steps;
            // The normal of an ellipse: each part is divided by the radius along its axis, so it
            // stays right for domes flatter than a half sphere. `AddLathe` normalizes it.
            rings.push_back({{half * std::cos(angle), end * (half - domeHeight) + domeHeight * std::sin(angle)},
                             {std::cos(angle) / half, std::sin(angle) / domeHeight}});
        }
    }
    return rings;
}

// Gives every triangle three vertices of its own, so that the normals, which are not copied, can
// be worked out without neighbours sharing them.
MeshData Faceted(const MeshData& smooth) {
    MeshData mesh;
    for (const int index : smooth.triangles) {
        mesh.triangles.push_back(static_cast<int>(mesh.vertices.size()));
        mesh.vertices.push_back(smooth.vertices[index]);
        mesh.uvs.push_back(smooth.uvs[index]);
    }
    mesh.RecalculateNormals();
    return mesh;
}

}

MeshData MeshPart::Shape() const {
    // Checked for every primitive, even those that ignore `sides`. Three is the least that gives a
    // disc's face a winding.
    if (sides < 3 || sides > 128) throw ArgumentOutOfRangeError("A primitive has 3 to 128 sides");

    MeshData mesh;
    switch (primitive) {
        case Primitive::Box: AddSides(mesh, half); return mesh;
        case Primitive::RoundedBox: AddRoundedBox(mesh, faceted); return mesh;
        case Primitive::Wedge: AddWedge(mesh); return mesh;
        case Primitive::Quad: AddSquare(mesh, -Direction::forward, 0); return mesh;
        case Primitive::Plane: AddSquare(mesh, Direction::up, 0); return mesh;
        case Primitive::Disc: AddDisc(mesh, sides, 0, Direction::up); return mesh;
        case Primitive::Sphere: AddLathe(mesh, sides, Domes(sides, half)); break;
        case Primitive::Capsule: AddLathe(mesh, sides, Domes(sides, half / 2)); break;
        case Primitive::Cylinder:
            AddLathe(mesh, sides, {{{half, -half}, {1, 0}}, {{half, half}, {1, 0}}});
            AddDisc(mesh, sides, half, Direction::up);
            AddDisc(mesh, sides, -half, -Direction::up);
            break;
        case Primitive::Cone:
            // The side runs from radius 0.5 to 0 over a height of 1, along (-0.5, 1), and (1, 0.5)
            // is at right angles to that.
            AddLathe(mesh, sides, {{{half, -half}, {1, half}}, {{0, half}, {1, half}}});
            AddDisc(mesh, sides, -half, -Direction::up);
            break;
    }
    return faceted ? Faceted(mesh) : mesh;
}

}
