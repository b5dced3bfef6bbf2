/*
 * Gathers triangles in shared vertex and index arrays, split into batches of neighbours with equal
 * state. Adding and clearing raise the version, which tells holders of a copy that it is out of
 * date.
 */
#include "engine/render/draw_list.h"

#include "engine/render/material.h"
#include "engine/render/render_world.h"
#include "engine/scene/runtime.h"

namespace Engine {

void DrawList::SetShown(bool shown) {
    if (std::exchange(isShown, shown) == shown) return;
    if (shown) {
        Slot<RenderWorld>().Add(*this);
    } else {
        Slot<RenderWorld>().Remove(*this);
    }
}

void DrawList::Clear() {
    // Clearing an empty list keeps the version, so nothing is uploaded again.
    if (vertices.empty()) return;
    vertices.clear();
    indices.clear();
    batches.clear();
    least = greatest = {};
    ++version;
}

void DrawList::Add(const DrawState& state, std::span<const DrawVertex> added, std::span<const int> triangles,
                   const Matrix4& placing, Colour tint) {
    if (triangles.empty()) return;
    // Checked before anything is appended, so a throw leaves the list as it was. The cast makes a
    // negative index huge, which fails too.
    for (const int index : triangles) {
        if (static_cast<size_t>(index) >= added.size()) throw ArgumentOutOfRangeError("A triangle lacks its vertex");
    }

    const auto first = static_cast<uint32_t>(vertices.size());
    const bool isPlaced = placing != Matrix4();
    const bool isTinted = tint != Colour::White();
    Vector3 low(infinity);
    Vector3 high(-infinity);
    for (DrawVertex vertex : added) {
        if (isPlaced) vertex.position = Vector3(placing * Vector4(vertex.position, 1));
        if (isTinted) vertex.colour = vertex.colour.ToColour() * tint;
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
        vertices.push_back(vertex);
    }
    // The first vertices replace the old corners, whose zeros would stretch the bounds to the
    // origin.
    least = first ? glm::min(least, low) : low;
    greatest = first ? glm::max(greatest, high) : high;

    // A gradient spans its batch's area, which is set from this call's vertices alone, so
    // gradients are not merged.
    const bool isGradient = state.material && state.material->GetShader() == Shader::Gradient;
    if (batches.empty() || isGradient || batches.back().state != state) {
        batches.push_back({state, static_cast<int>(indices.size()), 0, Rect::FromCorners(low, high)});
    }
    batches.back().indexCount += static_cast<int>(triangles.size());
    for (const int index : triangles) indices.push_back(first + index);
    ++version;
}

void DrawList::AddQuad(const DrawState& state, std::span<const DrawVertex, 4> corners) {
    static constexpr int triangles[] = {0, 1, 2, 2, 3, 0};
    Add(state, corners, triangles);
}

}
