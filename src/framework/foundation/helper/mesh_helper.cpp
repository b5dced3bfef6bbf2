/*
 * Computes vertices, normals, texture coordinates and triangle indices for simple solids and
 * stores them in a mesh. Most generators work round the up axis at the zero point and end in one
 * shared step that turns, moves and stores the data; the sphere has no axis and stores its own.
 * Cylinder, frustum and the cone given by an angle all reduce to the cone of two rings. Triangles
 * refer to vertices by position in the list, so the order in which vertices are added and the
 * index arithmetic after it must change together. The forms that return a mesh create one and run
 * the matching generator on it.
 */
#include "framework/foundation/helper/mesh_helper.h"

#include <cmath>

#include "base/errors.h"
#include "base/interpolation.h"
#include "engine/render/mesh.h"

namespace Zelvoran::Helper::MeshHelper {

using Base::Vector2;
using Base::Vector3;

namespace {

constexpr float twoPi = 6.2831855f;
constexpr float pi = 3.1415927f;

std::vector<Vector3> Transform(std::vector<Vector3> vectors, Vector3 origin) {
    for (Vector3& vector : vectors) vector += origin;
    return vectors;
}

std::vector<Vector3> Transform(std::vector<Vector3> vectors, Normal generationAxis) {
    // The rotation that carries the build axis onto the wanted one; the same turn serves positions
    // and normals.
    const Base::Quaternion turn = Base::FromToRotation(defaultGenerationAxis, generationAxis);
    for (Vector3& vector : vectors) vector = turn * vector;
    return vectors;
}

std::vector<Vector3> Transform(std::vector<Vector3> vectors, Vector3 origin, Normal generationAxis) {
    // Turned first, then moved: the turn is about the zero point, so the other order would swing
    // the origin itself round with the shape.
    return Transform(Transform(std::move(vectors), generationAxis), origin);
}

Vector3 Normalised(Vector3 vector) { return Normal::FromNonNormalisedVector(vector).ToVector3(); }

/// Built round the up axis; turned and moved on the way in.
void Fill(Engine::Mesh& mesh, const std::string& name, Engine::MeshData data, Vector3 origin, Normal generationAxis) {
    data.vertices = Transform(std::move(data.vertices), origin, generationAxis);
    // Normals are directions, so they are turned but not moved; adding the origin would change
    // where they point and how long they are.
    data.normals = Transform(std::move(data.normals), generationAxis);
    mesh.SetName(name);
    mesh.SetData(std::move(data));
}

// Creates a mesh and fills it through the given generator. Callers spell out the argument types,
// because the generators' names are overloaded and the types pick the form that takes a mesh; they
// also keep the name a reference.
template <class... Arguments>
Base::Shared<Engine::Mesh> Made(void (*generate)(Engine::Mesh&, Arguments...), Arguments... arguments) {
    auto mesh = Engine::CreateAsset<Engine::Mesh>();
    generate(*mesh, arguments...);
    return mesh;
}

}

void GenerateCuboid(Engine::Mesh& mesh, Vector3 size, Vector3 origin, Normal generationAxis, const std::string& name) {
    // Half sizes, so the box is centred: a size of (2, 4, 6) spans -1 to 1, -2 to 2 and -3 to 3.
    const float x = size.x / 2, y = size.y / 2, z = size.z / 2;
    const Vector3 faces[6][4] = {
        {{-x, -y, z}, {x, -y, z}, {x, -y, -z}, {-x, -y, -z}}, {{-x, y, -z}, {-x, y, z}, {-x, -y, z}, {-x, -y, -z}},
        {{-x, y, z}, {x, y, z}, {x, -y, z}, {-x, -y, z}},     {{x, y, -z}, {-x, y, -z}, {-x, -y, -z}, {x, -y, -z}},
        {{x, y, z}, {x, y, -z}, {x, -y, -z}, {x, -y, z}},     {{-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}},
    };
    // In the same order as the faces above: bottom, -x, +z, -z, +x, top.
    const Vector3 normals[6] = {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}};
    const Vector2 corners[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    Engine::MeshData data;
    for (int face = 0; face < 6; ++face) {
        for (int corner = 0; corner < 4; ++corner) {
            // Corners are repeated for each face, 24 vertices rather than 8, because a corner
            // needs a different normal on each of the three faces it touches.
            data.vertices.push_back(faces[face][corner]);
            data.normals.push_back(normals[face]);
            data.uvs.push_back(corners[corner]);
        }
        // The face's first vertex. Face 2 starts at 8 and gives the triangles 11, 9, 8 and 11, 10,
        // 9, which share the diagonal from 11 to 9.
        const int b = 4 * face;
        data.triangles.insert(data.triangles.end(), {b + 3, b + 1, b, b + 3, b + 2, b + 1});
    }
    Fill(mesh, name, std::move(data), origin, generationAxis);
}

void GenerateCone(Engine::Mesh& mesh, float near, float nearRadius, float far, float farRadius, int numSides,
                  Vector3 origin, Normal generationAxis, const std::string& name) {
    // Checked before any work, since the angles are found by dividing by the number of sides.
    if (numSides < 1) throw Base::ArgumentOutOfRangeError("A cone needs at least one side");
    const int n = numSides;
    // The step's share of a full turn, in radians: with 4 sides, step 1 is a quarter turn.
    const auto angle = [n](int step) { return static_cast<float>(step) / static_cast<float>(n) * twoPi; };
    const auto ring = [&](int step, float radius, float height) {
        return Vector3(std::cos(angle(step)) * radius, height, std::sin(angle(step)) * radius);
    };
    const auto ringUv = [&](int step) {
        return Vector2(0.5f + 0.5f * std::cos(angle(step)), 0.5f + 0.5f * std::sin(angle(step)));
    };

    Engine::MeshData data;
    const auto add = [&](Vector3 position, Vector3 normal, Vector2 uv) {
        data.vertices.push_back(position);
        data.normals.push_back(normal);
        data.uvs.push_back(uv);
    };
    // The index arithmetic below rests on this order: near centre at 0, near ring at 1 to n, far
    // centre at n + 1, far ring at n + 2 to 2n + 1, then the side pairs from 2n + 2. With 4 sides
    // that is 0, 1 to 4, 5, 6 to 9 and 10 to 19.
    add({0, near, 0}, {0, -1, 0}, {0.5f, 0.5f});
    for (int i = 1; i <= n; ++i) add(ring(i, nearRadius, near), {0, -1, 0}, ringUv(i));
    add({0, far, 0}, {0, 1, 0}, {0.5f, 0.5f});
    for (int i = 1; i <= n; ++i) add(ring(i, farRadius, far), {0, 1, 0}, ringUv(i));
    for (int c = 0; c <= n; ++c) {
        // The last pair repeats the first, so that the seam has texture coordinates of its own.
        const int step = c == n ? 0 : c;
        // Points straight out from the axis. The sides have vertices apart from the caps', whose
        // normals run along the axis, so the rim keeps a hard edge.
        const Vector3 side(std::cos(angle(step)), 0, std::sin(angle(step)));
        const float u = c == n ? 1 : static_cast<float>(c) / static_cast<float>(n);
        // Far before near, so in the side block even indices lie on the far ring and odd ones on
        // the near ring.
        add(ring(step, farRadius, far), side, {u, 1});
        add(ring(step, nearRadius, near), side, {u, 0});
    }

    std::vector<int>& triangles = data.triangles;
    // A fan about the near centre; the triangle after the loop closes it from the last ring point
    // back to the first.
    for (int i = 1; i < n; ++i) triangles.insert(triangles.end(), {0, i, i + 1});
    triangles.insert(triangles.end(), {0, n, 1});
    // The far fan runs the opposite way round, as this cap faces the other way. With 4 sides it
    // gives 7, 6, 5, then 8, 7, 5 and 9, 8, 5, and the closing triangle is 6, 9, 5.
    for (int h = n + 2; h <= 2 * n; ++h) triangles.insert(triangles.end(), {h + 1, h, n + 1});
    triangles.insert(triangles.end(), {n + 2, 2 * n + 1, n + 1});
    // Two triangles a side, joining the pair at s to the pair at s + 2. With 4 sides s takes 10,
    // 12, 14 and 16, and the last step reaches 19, the end of the repeated pair.
    for (int s = 2 * n + 2; s <= 4 * n; s += 2)
        triangles.insert(triangles.end(), {s + 2, s + 1, s, s + 2, s + 3, s + 1});
    Fill(mesh, name, std::move(data), origin, generationAxis);
}

void GenerateCone(Engine::Mesh& mesh, float near, float far, Angle fov, int numSides, Vector3 origin,
                  Normal generationAxis, const std::string& name) {
    // An angle of 30 degrees with heights 1 and 10 gives radii of 0.5 and 5.
    GenerateCone(mesh, near, fov.Sin() * near, far, fov.Sin() * far, numSides, origin, generationAxis, name);
}

void GenerateCylinder(Engine::Mesh& mesh, float height, float radius, int nbSides, Vector3 origin,
                      Normal generationAxis, const std::string& name) {
    // Equal radii at heights 0 and `height`: the cylinder stands on its origin and is not centred
    // on it.
    GenerateCone(mesh, 0, radius, height, radius, nbSides, origin, generationAxis, name);
}

void GenerateFrustum(Engine::Mesh& mesh, float near, float far, Angle fov, Vector3 origin, Normal generationAxis,
                     const std::string& name) {
    // With four steps the ring's corners fall on the x and z axes before the turn, so the flat
    // sides lie diagonally between those axes.
    GenerateCone(mesh, near, far, fov, 4, origin, generationAxis, name);
}

void GenerateTorus(Engine::Mesh& mesh, Vector3 origin, Normal generationAxis, const std::string& name) {
    // The last ring repeats the first, and the last point of a ring repeats that ring's first, so
    // that texture coordinates can reach 1 at both seams. That makes 25 * 19 = 475 vertices.
    constexpr int rings = 25, perRing = 19;
    constexpr float tube = 0.3f;
    Engine::MeshData data;
    for (int i = 0; i < rings; ++i) {
        // Exactly 0 at the seam, so that its points match the first ring's without the rounding of
        // a full turn.
        const float around = i == rings - 1 ? 0 : static_cast<float>(i) / (rings - 1) * twoPi;
        const Vector3 centre(std::cos(around), 0, std::sin(around));
        // Radians to degrees, negated so that the x axis turns onto the direction of `centre`: at
        // a quarter turn the angle is -90 and x goes to (0, 0, 1).
        const Base::Quaternion turn = Base::AngleAxis(around * -57.29578f, Vector3(0, 1, 0));
        for (int j = 0; j < perRing; ++j) {
            const float across = j == perRing - 1 ? 0 : static_cast<float>(j) / (perRing - 1) * twoPi;
            const Vector3 position = turn * Vector3(tube * std::sin(across), tube * std::cos(across), 0) + centre;
            data.vertices.push_back(position);
            // Taken from the middle of the tube, not of the torus, so it points out of the tube's
            // surface.
            data.normals.push_back(Normalised(position - centre));
            data.uvs.emplace_back(static_cast<float>(i) / (rings - 1), static_cast<float>(j) / (perRing - 1));
        }
    }
    for (int i = 0; i < rings; ++i) {
        // The first vertices of this ring and of the one it joins: ring 2 gives 38 and 57. The
        // last ring goes back to 0, which keeps the indices within the list.
        const int c = perRing * i, n = i < rings - 1 ? perRing * (i + 1) : 0;
        // Stops one short, since each step also uses the point at j + 1.
        for (int j = 0; j < perRing - 1; ++j) {
            data.triangles.insert(data.triangles.end(), {c + j, n + j, n + j + 1, c + j, n + j + 1, c + j + 1});
        }
    }
    Fill(mesh, name, std::move(data), origin, generationAxis);
}

void GenerateSphere(Engine::Mesh& mesh, float radius, Vector3 origin, const std::string& name) {
    constexpr int rings = 16, perRing = 25;
    // The bottom pole's index: the top pole is 0 and the 16 rings of 25 points fill 1 to 400, so
    // this is 401.
    constexpr int bottom = rings * perRing + 1;
    Engine::MeshData data;
    const auto add = [&](Vector3 position, Vector2 uv) {
        data.vertices.push_back(position);
        // The position serves as the normal because the sphere is still centred on zero here; the
        // origin is added after all the normals are made.
        data.normals.push_back(Normalised(position));
        data.uvs.push_back(uv);
    };
    add({0, radius, 0}, {0, 1});
    for (int i = 0; i < rings; ++i) {
        // Dividing by rings + 1 keeps the rings off the poles: the first lies at pi / 17 from the
        // top and the last at 16 * pi / 17.
        const float latitude = static_cast<float>(i + 1) * pi / (rings + 1);
        for (int j = 0; j < perRing; ++j) {
            const float longitude = j == perRing - 1 ? 0 : static_cast<float>(j) * twoPi / (perRing - 1);
            add({std::sin(latitude) * std::cos(longitude) * radius, std::cos(latitude) * radius,
                 std::sin(latitude) * std::sin(longitude) * radius},
                {static_cast<float>(j) / (perRing - 1), 1 - static_cast<float>(i + 1) / (rings + 1)});
        }
    }
    add({0, -radius, 0}, {0, 0});

    std::vector<int>& triangles = data.triangles;
    // The cap round the top pole: 24 triangles over points 1 to 25. No closing one is needed, as
    // point 25 repeats point 1's position.
    for (int k = 2; k <= perRing; ++k) triangles.insert(triangles.end(), {k, k - 1, 0});
    for (int band = 0; band < rings - 1; ++band) {
        for (int k = 0; k < perRing - 1; ++k) {
            // A point and the one below it on the next ring: band 1 with k = 0 gives 26 and 51.
            const int p = perRing * band + 1 + k, q = p + perRing;
            triangles.insert(triangles.end(), {p, p + 1, q + 1, p, q + 1, q});
        }
    }
    // The cap round the bottom pole, over the last ring's points 376 to 400; v runs from 399 down
    // to 376 because v + 1 is used too.
    for (int v = bottom - 2; v >= bottom - perRing; --v) triangles.insert(triangles.end(), {bottom, v, v + 1});
    data.vertices = Transform(std::move(data.vertices), origin);
    mesh.SetName(name);
    mesh.SetData(std::move(data));
}

Base::Shared<Engine::Mesh> GenerateCuboid(Vector3 size, Vector3 origin, Normal generationAxis,
                                          const std::string& name) {
    // The type list picks the form that fills a given mesh, not this function of the same name.
    return Made<Vector3, Vector3, Normal, const std::string&>(GenerateCuboid, size, origin, generationAxis, name);
}
Base::Shared<Engine::Mesh> GenerateCone(float near, float nearRadius, float far, float farRadius, int numSides,
                                        Vector3 origin, Normal generationAxis, const std::string& name) {
    return Made<float, float, float, float, int, Vector3, Normal, const std::string&>(
        GenerateCone, near, nearRadius, far, farRadius, numSides, origin, generationAxis, name);
}
Base::Shared<Engine::Mesh> GenerateCone(float near, float far, Angle fov, int numSides, Vector3 origin,
                                        Normal generationAxis, const std::string& name) {
    return Made<float, float, Angle, int, Vector3, Normal, const std::string&>(GenerateCone, near, far, fov, numSides,
                                                                               origin, generationAxis, name);
}
Base::Shared<Engine::Mesh> GenerateCylinder(float height, float radius, int nbSides, Vector3 origin,
                                            Normal generationAxis, const std::string& name) {
    return Made<float, float, int, Vector3, Normal, const std::string&>(GenerateCylinder, height, radius, nbSides,
                                                                        origin, generationAxis, name);
}
Base::Shared<Engine::Mesh> GenerateFrustum(float near, float far, Angle fov, Vector3 origin, Normal generationAxis,
                                           const std::string& name) {
    return Made<float, float, Angle, Vector3, Normal, const std::string&>(GenerateFrustum, near, far, fov, origin,
                                                                          generationAxis, name);
}
Base::Shared<Engine::Mesh> GenerateTorus(Vector3 origin, Normal generationAxis, const std::string& name) {
    return Made<Vector3, Normal, const std::string&>(GenerateTorus, origin, generationAxis, name);
}
Base::Shared<Engine::Mesh> GenerateSphere(float radius, Vector3 origin, const std::string& name) {
    return Made<float, Vector3, const std::string&>(GenerateSphere, radius, origin, name);
}

}
