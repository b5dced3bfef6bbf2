/*
 * Rewrites the mesh of a graphic after it has been filled. One effect lays shifted, recoloured
 * copies under the original, and the other multiplies vertex colours by a gradient. A setter marks
 * the vertices dirty when its value has changed, and the graphic's next rebuild then runs
 * `ModifyMesh` again on a freshly filled mesh, so effects do not pile up from one rebuild to the
 * next.
 */
#include "engine/ui/effects.h"

#include "base/reflection.h"

namespace Engine {

REGISTER_TYPE(Engine::Outline);
REGISTER_TYPE(Engine::GradientEffect);

void MeshEffect::SetDirty() {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void Outline::Describe(Reflect<Outline>& type) {
    type.Field("colour", &Outline::colour);
    type.Field("distance", &Outline::distance);
}

void Outline::SetColour(Colour value) {
    if (Assign(colour, value)) SetDirty();
}

void Outline::ModifyMesh(MeshBuilder& mesh) {
    const MeshBuilder original = mesh;
    mesh.Clear();
    // The copies go in before the original, so that it is drawn over them. A quad of 4 vertices
    // grows to 20.
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
        mesh.Append(original);
        // Narrows the loop to the copy just appended; earlier copies already have their shift.
        for (UiVertex& vertex : std::span(mesh.Vertices()).last(original.VertexCount())) {
            vertex.position += Vector3(corner * distance, 0);
            // Alphas multiply, so a faded graphic has a faded outline: 0.5 over a vertex at 0.5
            // gives 0.25.
            vertex.colour = colour.WithAlpha(colour.a * vertex.colour.ToColour().a);
        }
    }
    mesh.Append(original);
}

void GradientEffect::Describe(Reflect<GradientEffect>& type) {
    type.Field("gradient", &GradientEffect::gradient);
    type.Field("direction", &GradientEffect::direction);
}

void GradientEffect::SetGradient(const Gradient& value) {
    if (Assign(gradient, value)) SetDirty();
}

void GradientEffect::SetColours(Colour start, Colour end) { SetGradient({start, end}); }

void GradientEffect::ModifyMesh(MeshBuilder& mesh) {
    const int axis = direction == Direction::Down || direction == Direction::Up ? 1 : 0;
    const Rect extent = mesh.Extent();
    float from = extent.Min()[axis];
    float to = extent.Max()[axis];
    // `from` is where the gradient's position 0 lies, which for Down and Left is the larger
    // coordinate.
    if (direction == Direction::Down || direction == Direction::Left) std::swap(from, to);

    // Colours are blended evenly between vertices, so every stop on the way needs vertices of its own.
    for (const Gradient::Stop& stop : gradient.Stops()) {
        // Stops at 0 and 1 fall on the edges of the extent, where the mesh already has vertices.
        if (stop.position > 0 && stop.position < 1) mesh.CutAt(axis, Lerp(from, to, stop.position));
    }
    for (UiVertex& vertex : mesh.Vertices()) {
        vertex.colour = vertex.colour.ToColour() * gradient.Evaluate(InverseLerp(from, to, vertex.position[axis]));
    }
}

}
