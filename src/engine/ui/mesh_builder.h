#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

using UiVertex = DrawVertex;

/// The triangles of one graphic, in its own space.
class MeshBuilder {
public:
    /// From `firstIndex` on, triangles are drawn with these; an empty one means the graphic's own.
    struct Section {
        int firstIndex = 0;
        Shared<Texture> texture;
        Shared<Material> material;
    };

    static constexpr int maximumVertices = 65000;

    /// Keeps the storage.
    void Clear();
    /// Throws `InvalidOperationError` beyond `maximumVertices`.
    void AddVertex(const UiVertex& vertex);
    void AddVertex(Vector3 position, Colour32 colour, Vector2 uv) { AddVertex({position, colour, uv}); }
    void AddTriangle(int a, int b, int c);
    /// Bottom left, top left, top right, bottom right.
    void AddQuad(Vector2 min, Vector2 max, Colour32 colour, Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});
    /// Two triangles over the last four vertices.
    void CloseQuad();
    /// For a graphic that draws from several textures, such as a label with pictures in it.
    void BeginSection(Shared<Texture> texture, Shared<Material> material = {});
    void Append(const MeshBuilder& other);
    /// Splits the triangles that cross a line of that x (axis 0) or y. The picture stays the same.
    void CutAt(int axis, float coordinate);

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int IndexCount() const { return static_cast<int>(indices.size()); }
    UiVertex& Vertex(int index) { return vertices.at(index); }
    std::vector<UiVertex>& Vertices() { return vertices; }
    const std::vector<UiVertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Section>& Sections() const { return sections; }
    /// The smallest rectangle round the vertices.
    Rect Extent() const;
    /// Changes with every `Clear`, and so with every rebuild.
    uint32_t Version() const { return version; }

private:
    void AddCutTriangle(std::array<int, 3> corners, int axis, float coordinate);

    std::vector<UiVertex> vertices;
    std::vector<int> indices;
    std::vector<Section> sections;
    uint32_t version = 0;
};

}
