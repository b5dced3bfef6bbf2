/*
 * Collects floors and obstacles from the shapes of a scene as world-space quads and builds a
 * navigation mesh from them. Build first copies the surface's settings into the geometry, because
 * AddTo reads the cell size and step height from it to widen and raise obstacles. The mesh is then
 * made, and only after that does the surface join the Navigation slot's list. A surface is a shape
 * too, so its own floors and obstacles take part.
 */
#include "engine/navigation/navigation_surface.h"

#include "base/reflection.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

REGISTER_TYPE(Engine::NavigationSurface);

namespace Engine {
namespace {

// Corners run round the top face, half a size from the centre: size (4, 2, 6) round the origin
// starts at (-2, 1, -3). Each is transformed by itself, so the quad of a tilted object slopes.
NavigationGeometry::Quad TopOf(Vector3 centre, Vector3 size, const Transform& transform) {
    const auto corner = [&](float x, float z) { return transform.TransformPoint(centre + size * Vector3(x, 0.5f, z)); };
    return {corner(-0.5f, -0.5f), corner(-0.5f, 0.5f), corner(0.5f, 0.5f), corner(0.5f, -0.5f)};
}

// The two corners may come in any order: [2, 5, -2, 1] gives centre (0, 0, 3) and size (4, 0, 4).
// Anything but a list passes through unchanged.
Json ExpandRectangle(const Json& json) {
    if (!json.IsList()) return json;
    const std::vector<Json>& items = json.Items();
    if (items.size() != 4 && items.size() != 5) throw FormatError("expected [x, z, x, z] and perhaps an area");
    const Vector2 from(items[0].AsFloat(), items[1].AsFloat());
    const Vector2 to(items[2].AsFloat(), items[3].AsFloat());
    const Vector2 centre = (from + to) / 2.0f;
    const Vector2 size = glm::abs(to - from);
    return Json::Object({{"centre", Json::List({centre.x, 0, centre.y})},
                         {"size", Json::List({size.x, 0, size.y})},
                         {"area", items.size() == 5 ? items[4] : Json(0)}});
}

}

void NavigationBox::Describe(Reflect<NavigationBox>& type) {
    type.Field("centre", &NavigationBox::centre);
    type.Field("size", &NavigationBox::size);
    type.Field("area", &NavigationBox::area);
    type.Shorthand(ExpandRectangle);
}

void NavigationShapes::Describe(Reflect<NavigationShapes>& type) {
    type.Field("floors", &NavigationShapes::floors);
    type.Field("obstacles", &NavigationShapes::obstacles);
}

void NavigationShapes::AddTo(NavigationGeometry& geometry) const {
    const Transform& transform = GetTransform();
    for (const NavigationBox& box : floors)
        geometry.floors.push_back({TopOf(box.centre, box.size, transform), box.area});

    // A wall must cover the middles of the cells along it, however thin it is and whichever way it runs.
    const Vector3 scale = glm::max(glm::abs(transform.LossyScale()), 0.001f);
    // Divided by the scale because TopOf multiplies by it again: cells of 0.2 need 0.22 in the
    // world, which is 0.11 at scale 2.
    const Vector3 thinnest = Vector3(1.1f, 0, 1.1f) * geometry.cellSize / scale;
    for (const NavigationBox& box : obstacles) {
        // The quad gives the footprint; the bounds of the turned box give the heights.
        const Bounds bounds = Bounds{box.centre, box.size}.Transformed(transform.LocalToWorld());
        // Even a flat one blocks a floor that lies a step above its bottom.
        geometry.obstacles.push_back({TopOf(box.centre, glm::max(box.size, thinnest), transform), bounds.Min().y,
                                      std::max(bounds.Max().y, bounds.Min().y + geometry.stepHeight)});
    }
}

void NavigationSurface::Describe(Reflect<NavigationSurface>& type) {
    type.Field("cellSize", &NavigationSurface::cellSize);
    type.Field("agentRadius", &NavigationSurface::agentRadius);
    type.Field("agentHeight", &NavigationSurface::agentHeight);
    type.Field("stepHeight", &NavigationSurface::stepHeight);
    type.Field("includeInactive", &NavigationSurface::includeInactive);
}

// Making the slot is what subscribes it to the waking of scenes.
void NavigationSurface::OnAfterLoad() { Slot<Navigation>(); }

void NavigationSurface::Build() {
    // Set before the work, so a build that throws is not tried again, and GetMesh then throws for
    // want of a mesh.
    if (std::exchange(hasTriedBuilding, true)) return;
    NavigationGeometry geometry{
        .cellSize = cellSize, .agentRadius = agentRadius, .agentHeight = agentHeight, .stepHeight = stepHeight};
    for (const Shared<GameObject>& root : GetGameObject().GetScene()->Roots()) {
        for (const Ref<NavigationShapes>& shapes : root->GetComponentsInChildren<NavigationShapes>(true)) {
            // The surface's own shapes count even while its object is inactive, though not when
            // the component is disabled.
            const bool counts = includeInactive || shapes == this || shapes->GetGameObject().ActiveInScene();
            if (counts && shapes->Enabled()) shapes->AddTo(geometry);
        }
    }
    mesh.emplace(geometry);

    std::vector<Ref<NavigationSurface>>& surfaces = Slot<Navigation>().surfaces;
    std::erase(surfaces, nullptr);
    surfaces.push_back(this);
}

}
