#pragma once

#include <cstdint>
#include <vector>

#include "base/colour.h"
#include "base/handles.h"
#include "base/rect.h"

namespace Engine {

using namespace Base;

class Material;
class Texture;

struct UiVertex {
    Vector3 position;
    Colour32 colour;
    Vector2 uv;
};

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

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int IndexCount() const { return static_cast<int>(indices.size()); }
    UiVertex& Vertex(int index) { return vertices.at(index); }
    std::vector<UiVertex>& Vertices() { return vertices; }
    const std::vector<UiVertex>& Vertices() const { return vertices; }
    const std::vector<uint16_t>& Indices() const { return indices; }
    const std::vector<Section>& Sections() const { return sections; }
    /// The smallest rectangle round the vertices.
    Rect Extent() const;

private:
    std::vector<UiVertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<Section> sections;
};

}
