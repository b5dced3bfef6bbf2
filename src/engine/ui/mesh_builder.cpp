/*
 * Collects vertices, and indices in threes, for a graphic to draw. Indices refer to vertices
 * already added, and sections mark the index from which another texture or material applies.
 * `Append` and `CutAt` rewrite indices, so they also move the section starts, which stay ascending
 * and on multiples of three. `Clear` empties the three lists together and raises the version.
 */
#include "engine/ui/mesh_builder.h"

#include <algorithm>

namespace Engine {

void MeshBuilder::Clear() {
    vertices.clear();
    indices.clear();
    sections.clear();
    ++version;
}

void MeshBuilder::AddVertex(const UiVertex& vertex) {
    if (VertexCount() >= maximumVertices) throw InvalidOperationError("A graphic cannot have more than 65000 vertices");
    vertices.push_back(vertex);
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
    if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= VertexCount()) {
        throw ArgumentOutOfRangeError("A triangle needs its vertices to be added first");
    }
    indices.insert(indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(Vector2 min, Vector2 max, Colour32 colour, Vector2 uvMin, Vector2 uvMax) {
    AddVertex({min, 0}, colour, uvMin);
    AddVertex({min.x, max.y, 0}, colour, {uvMin.x, uvMax.y});
    AddVertex({max, 0}, colour, uvMax);
    AddVertex({max.x, min.y, 0}, colour, {uvMax.x, uvMin.y});
    CloseQuad();
}

void MeshBuilder::CloseQuad() {
    // With six vertices, `first` is 2 and the triangles are 2, 3, 4 and 4, 5, 2.
    const int first = VertexCount() - 4;
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void MeshBuilder::BeginSection(Shared<Texture> texture, Shared<Material> material) {
    sections.push_back({IndexCount(), std::move(texture), std::move(material)});
}

void MeshBuilder::Append(const MeshBuilder& other) {
    const int firstVertex = VertexCount();
    const int firstIndex = IndexCount();
    for (const UiVertex& vertex : other.vertices) AddVertex(vertex);
    // Triangles of `other` that precede its first section would otherwise fall into the last
    // section here and take its texture.
    if (!sections.empty()) BeginSection({});
    for (Section section : other.sections) {
        section.firstIndex += firstIndex;
        sections.push_back(std::move(section));
    }
    for (const int index : other.indices) indices.push_back(firstVertex + index);
}

void MeshBuilder::CutAt(int axis, float coordinate) {
    const std::vector<int> whole = std::exchange(indices, {});
    auto section = sections.begin();
    // Runs one step past the last triangle, so that a section starting at the very end is moved
    // too.
    for (int i = 0; i <= std::ssize(whole); i += 3) {
        for (; section != sections.end() && section->firstIndex == i; ++section) section->firstIndex = IndexCount();
        if (i < std::ssize(whole)) AddCutTriangle({whole[i], whole[i + 1], whole[i + 2]}, axis, coordinate);
    }
}

void MeshBuilder::AddCutTriangle(std::array<int, 3> corners, int axis, float coordinate) {
    const auto isBefore = [&](int index) { return vertices[index].position[axis] < coordinate; };
    const auto before = std::ranges::count_if(corners, isBefore);
    // A corner exactly on the line does not count as before it.
    if (before == 0 || before == 3) return AddTriangle(corners[0], corners[1], corners[2]);

    // Brings the corner that has a side to itself to the front. Rotating, unlike swapping, keeps
    // the winding.
    std::ranges::rotate(corners, std::ranges::find(corners, before == 1, isBefore));
    const auto [alone, second, third] = corners;
    // A copy, because `AddVertex` may reallocate the list.
    const UiVertex from = vertices[alone];
    const int firstCut = VertexCount();
    for (const UiVertex& to : {vertices[second], vertices[third]}) {
        // The ends lie on different sides, so they differ on this axis. From 2 to 10 with the line
        // at 4, the fraction is 0.25.
        const float fraction = InverseLerp(from.position[axis], to.position[axis], coordinate);
        AddVertex(Lerp(from.position, to.position, fraction),
                  Lerp(from.colour.ToColour(), to.colour.ToColour(), fraction), Lerp(from.uv, to.uv, fraction));
    }
    AddTriangle(alone, firstCut, firstCut + 1);
    // Beyond the lone corner's triangle a four-sided piece remains, which takes two triangles.
    AddTriangle(firstCut, second, third);
    AddTriangle(firstCut, third, firstCut + 1);
}

Rect MeshBuilder::Extent() const {
    // Without vertices the corners below would stay infinite.
    if (vertices.empty()) return {};
    Vector2 min(infinity);
    Vector2 max(-infinity);
    for (const UiVertex& vertex : vertices) {
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
    }
    return Rect::FromCorners(min, max);
}

}
