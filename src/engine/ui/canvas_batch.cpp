/*
 * Turns the hierarchy below a canvas into a draw list, and refills that list only when something
 * drawn has changed. CollectGraphics walks the objects in depth-first order and gives each graphic
 * the alpha and clip that its ancestors leave it. Refresh turns the visible ones into items and
 * compares them with those of the last fill. On a difference, Append adds each mesh to the list
 * section by section, placed in the root canvas's space. The raycaster uses the same walk, so hits
 * and drawing agree on the order.
 */
#include "engine/ui/canvas_batch.h"

#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"

namespace Engine {
namespace {

// The result is the upright box around the transformed corners, so a rotated rectangle comes out
// larger than itself.
Rect Transformed(const Rect& rect, const Matrix4& matrix) {
    const Bounds box = Bounds::FromCorners({rect.Min(), 0}, {rect.Max(), 0}).Transformed(matrix);
    return Rect::FromCorners(box.Min(), box.Max());
}

Rect Intersection(const Rect& a, const Rect& b) {
    // The outer max keeps the corners in order when the two don't meet: spans 0 to 10 and 20 to 30
    // give 20 to 20, which is empty rather than inverted.
    const Vector2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

struct Collector {
    const Canvas& canvas;
    Matrix4 worldToCanvas;
    std::vector<PlacedGraphic>& graphics;

    // Alpha and clip are passed by value, so what an object changes reaches its descendants but
    // not its siblings.
    void Visit(const GameObject& object, float alpha, std::optional<Rect> clip) {
        const size_t firstOwn = graphics.size();
        const RectMask* mask = nullptr;
        for (const Shared<Component>& handle : object.Components()) {
            Component* component = handle.Get();
            // Tested before the enabled check below, because a disabled nested canvas has to end
            // the visit, not just be skipped. The resize drops graphics that this object has
            // already added, and returning leaves out its children.
            if (const auto* nested = dynamic_cast<Canvas*>(component)) {
                if (nested != &canvas && (!nested->Enabled() || nested->OverrideSorting())) {
                    return graphics.resize(firstOwn);
                }
            } else if (!component || !component->IsActiveAndEnabled()) {
                continue;
            } else if (auto* graphic = dynamic_cast<Graphic*>(component)) {
                graphics.push_back({graphic, 1, graphic->Maskable() ? clip : std::nullopt});
            } else if (const auto* group = dynamic_cast<CanvasGroup*>(component)) {
                // With 0.5 from above and 0.4 here the result is 0.2, or 0.4 when parent groups
                // are ignored.
                alpha = group->Alpha() * (group->IgnoreParentGroups() ? 1 : alpha);
            } else if (const auto* ownMask = dynamic_cast<RectMask*>(component)) {
                mask = ownMask;
            }
        }
        // Done after the loop, since a group may come later among the components than the graphic
        // it fades.
        for (size_t i = firstOwn; i < graphics.size(); ++i) graphics[i].alpha = alpha;

        // The clip narrows only after the object's own graphics were added, so a mask clips its
        // descendants and not the graphics beside it.
        if (mask) {
            const RectTransform& rect = mask->GetRectTransform();
            const Rect area = Transformed(rect.GetRect(), worldToCanvas * rect.LocalToWorld());
            clip = clip ? Intersection(*clip, area) : area;
        }
        for (const Shared<GameObject>& child : object.Children()) {
            if (child->ActiveSelf()) Visit(*child, alpha, clip);
        }
    }
};

DrawSpace SpaceOf(const Canvas& canvas) {
    if (canvas.GetMode() == Canvas::Mode::World) return DrawSpace::World;
    return canvas.EventCamera() ? DrawSpace::Camera : DrawSpace::Overlay;
}

}

void CollectGraphics(const Canvas& canvas, std::vector<PlacedGraphic>& graphics) {
    const GameObject& object = canvas.GetGameObject();
    // The walk starts at the canvas's object, so groups above it have to be counted in first. The
    // clip starts empty, which frees a canvas with its own sorting from the masks above.
    const float alpha = object.Parent() ? CanvasGroup::EffectOn(*object.Parent()).alpha : 1;
    Collector{canvas, canvas.RootCanvas().GetTransform().WorldToLocal(), graphics}.Visit(object, alpha, std::nullopt);
}

void CanvasBatch::Refresh(const Canvas& canvas) {
    const Transform& root = canvas.RootCanvas().GetTransform();
    list.space = SpaceOf(canvas);
    list.camera = canvas.WorldCamera();
    list.layer = canvas.GetGameObject().Layer();
    list.sortingOrder = canvas.SortingOrder();
    list.matrix = root.LocalToWorld();

    graphics.clear();
    current.clear();
    CollectGraphics(canvas, graphics);
    for (const PlacedGraphic& placed : graphics) {
        const CanvasRenderer& renderer = placed.graphic->GetCanvasRenderer();
        if (placed.alpha * renderer.tint.a <= 0 || renderer.mesh.IndexCount() == 0) continue;
        current.push_back({placed, renderer.mesh.Version(), placed.graphic->GetTransform().PoseVersion(), renderer.tint,
                           renderer.texture, renderer.material});
    }
    // The matrix, camera, layer and order were set above in any case, so a change in those alone
    // needs no refill.
    if (current == drawn) return;

    std::swap(current, drawn);
    list.Clear();
    const Matrix4 worldToCanvas = root.WorldToLocal();
    for (const Item& item : drawn) Append(item, worldToCanvas);
}

void CanvasBatch::Clear() {
    list.Clear();
    // Forgetting the items makes the next Refresh that finds something visible differ, and so fill
    // the list again.
    drawn.clear();
}

void CanvasBatch::Append(const Item& item, const Matrix4& worldToCanvas) {
    const auto& [graphic, alpha, clip] = item.placed;
    const MeshBuilder& mesh = graphic->GetCanvasRenderer().mesh;
    const Matrix4 placing = worldToCanvas * graphic->GetTransform().LocalToWorld();
    if (clip && !clip->Overlaps(Transformed(mesh.Extent(), placing))) return;

    const auto add = [&](const MeshBuilder::Section& section, int endIndex) {
        if (endIndex == section.firstIndex) return;
        // Only the vertices that the section uses are passed on, since the list copies all that it is given.
        triangles.assign(mesh.Indices().begin() + section.firstIndex, mesh.Indices().begin() + endIndex);
        // Indices are rebased to the copied vertices: 40, 41, 42 become 0, 1, 2 with three
        // vertices from 40 on. The early return above keeps minmax from an empty range.
        const auto [first, last] = std::ranges::minmax(triangles);
        for (int& index : triangles) index -= first;
        const DrawState state{section.texture ? section.texture : item.texture,
                              section.material ? section.material : item.material, clip};
        list.Add(state, std::span(mesh.Vertices()).subspan(first, last - first + 1), triangles, placing,
                 item.tint.WithAlpha(item.tint.a * alpha));
    };
    MeshBuilder::Section section;
    // A section ends where the next begins, so each is added one step late and the last is closed
    // by the index count. Starts at 0 and 6 among 12 indices give 0 to 5 and 6 to 11.
    for (const MeshBuilder::Section& next : mesh.Sections()) add(std::exchange(section, next), next.firstIndex);
    add(section, mesh.IndexCount());
}

}
