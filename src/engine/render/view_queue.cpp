/*
 * Builds what one camera draws. The constructor settles the sun's direction, fits the shadow map
 * to the view, and then sorts renderers into opaque groups, shadow casters and blended items.
 * World lists join the blended items, which are sorted last, while the camera's own lists are kept
 * apart. The steps depend on each other: fitting needs the direction, and choosing casters needs
 * the fitted matrix and its texel size. The queue keeps plain pointers to meshes, textures and
 * lists.
 */
#include "engine/render/view_queue.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frustum.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// Shadows are fitted to what the camera sees between these heights.
constexpr float lowestShadow = -1;
constexpr float highestShadow = 8;
/// What stays below this height is ground, which has nothing under it to shade.
constexpr float groundHeight = 0.15f;
/// The shadow of anything smaller, in texels of the map, would be a flickering speck.
constexpr float smallestCaster = 5;
/// How far towards the sun a caster may stand from what is seen.
constexpr float casterReach = 100;

// glm stores a matrix by columns, so every fourth number makes a row. The translation lands at
// places 3, 7 and 11 of the result.
MeshInstance InstanceOf(const Matrix4& matrix, const Material& material) {
    const float* m = glm::value_ptr(matrix);
    return {{m[0], m[4], m[8], m[12], m[1], m[5], m[9], m[13], m[2], m[6], m[10], m[14]},
            material.MainColour(),
            material.Emission().WithAlpha(material.GetShader() == Shader::Lit)};
}

// The sign of the determinant of the upper 3 by 3 part, which skips the translation. A scale of
// (-1, 1, 1) gives -1: the mesh is mirrored and its triangles wind the other way. Two negative
// axes cancel out.
bool IsMirrored(const MeshInstance& instance) {
    const float* m = instance.rows.data();
    return m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) +
               m[2] * (m[4] * m[9] - m[5] * m[8]) <
           0;
}

// With texels of 0.02 units a caster must be longer than 0.1 on some side. A slab centred at
// height 0 and 0.2 thick reaches just 0.1, so it counts as ground whatever its width.
bool IsWorthAShadow(const Bounds& bounds, float texelSize) {
    const Vector3& size = bounds.size;
    return bounds.centre.y + size.y / 2 > groundHeight &&
           std::max({size.x, size.y, size.z}) > smallestCaster * texelSize;
}

// An enabled group replaces the renderer's own order and does not add to it.
int OrderOf(const Renderer& renderer) {
    const Ref<SortingGroup> group = renderer.GetComponentInParent<SortingGroup>();
    return group && group->Enabled() ? group->SortingOrder() : renderer.sortingOrder;
}

template <class Test>
std::vector<const DrawList*> ListsInOrder(Test wanted) {
    std::vector<const DrawList*> lists;
    for (const Ref<DrawList>& list : Slot<RenderWorld>().Lists()) {
        if (list && !list->Batches().empty() && wanted(*list)) lists.push_back(list.Get());
    }
    // The sort is stable, so lists of equal order stay in the order in which the render world
    // holds them.
    std::ranges::stable_sort(lists, {}, &DrawList::sortingOrder);
    return lists;
}

}

void InstanceGroups::Add(const InstanceKind& kind, const MeshInstance& instance) {
    // The map gives a kind's place in `groups`. A new kind gets the present size as its place,
    // which is where the next line puts it, so the two must stay together.
    const auto [place, isNew] = places.try_emplace(kind, groups.size());
    if (isNew) groups.push_back({kind, {}});
    groups[place->second].second.push_back(instance);
}

ViewQueue::ViewQueue(const Camera& camera, const Light* light, int shadowMapSize) : worldToClip(camera.WorldToClip()) {
    // Without a light the sun stands 52 degrees high and turns with the camera, 35 degrees off its
    // heading.
    sunDirection = light ? light->GetTransform().Forward()
                         : FromEuler({52, camera.GetTransform().EulerAngles().y + 35, 0}) * Direction::forward;
    if (shadowMapSize > 0 && (!light || light->shadowStrength > 0)) {
        FitShadows(camera, std::min(camera.farClip, light ? light->shadowDistance : Light::defaultShadowDistance),
                   shadowMapSize);
    }
    AddRenderers(camera);
    AddLists(camera);
    // This has to wait for `AddRenderers`, which tests casters against the matrix. With no casters
    // there is no map to draw.
    if (casters.Groups().empty()) worldToShadow.reset();
    // Lower orders come first and, within one order, the farthest, so that nearer things blend
    // over them. Full ties keep the order of adding, renderers before world lists.
    std::ranges::stable_sort(blended, {},
                             [](const BlendedItem& item) { return std::pair(item.order, -item.distance); });
}

void ViewQueue::FitShadows(const Camera& camera, float distance, int mapSize) {
    // The conjugate undoes the sun's rotation, so that z runs along the light and x and y span the
    // map.
    const Matrix4 worldToSun = glm::mat4_cast(glm::conjugate(LookRotation(sunDirection)));
    Vector3 least(infinity);
    Vector3 greatest(-infinity);
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)}) {
        const Ray ray = camera.ViewportPointToRay(corner);
        for (const float height : {lowestShadow, highestShadow}) {
            // A corner ray that misses the lower plane, as one towards the sky does, counts up to
            // the full distance. One that misses the upper plane counts from its start, as with a
            // camera below that height looking down.
            const float missed = height == lowestShadow ? distance : 0;
            const float along = Plane{Direction::up, {0, height, 0}}.Raycast(ray).value_or(missed);
            const Vector3 point(worldToSun * Vector4(ray.PointAt(std::min(along, distance)), 1));
            least = glm::min(least, point);
            greatest = glm::max(greatest, point);
        }
    }

    // Sizes that grow in steps and a corner on a whole texel keep the edges still while the camera moves.
    constexpr float stepsToDouble = 6;
    const Vector2 needed = Vector2(greatest - least) + 1.0f;
    // Six steps to a doubling: a needed size of 10 has a logarithm of 3.32, which is 19.9 steps,
    // rounded up to 20, and gives about 10.08. Small changes in the view mostly leave the size as
    // it was.
    const Vector2 size = glm::exp2(glm::ceil(glm::log2(needed) * stepsToDouble) / stepsToDouble);
    const Vector2 texel = size / static_cast<float>(mapSize);
    const Vector2 corner = glm::floor((Vector2(least + greatest) - size) / 2.0f / texel) * texel;
    worldToShadow = glm::orthoLH_NO(corner.x, corner.x + size.x, corner.y, corner.y + size.y, least.z - casterReach,
                                    greatest.z + 1) *
                    worldToSun;
    shadowTexelSize = std::max(texel.x, texel.y);
}

void ViewQueue::AddRenderers(const Camera& camera) {
    const Frustum view(worldToClip);
    // Without shadows this frustum means nothing, and `casts` tests `worldToShadow` before it
    // would be asked.
    const Frustum sunView(worldToShadow.value_or(Matrix4()));
    const Material& defaultMaterial = *Material::Default();
    for (const Ref<Renderer>& listed : Slot<RenderWorld>().Renderers()) {
        Renderer& renderer = *listed;
        if (!camera.cullingMask.Contains(renderer.GetGameObject().Layer())) continue;
        const Bounds& bounds = renderer.GetBounds();
        const bool isSeen = view.Touches(bounds);
        const bool casts = worldToShadow && renderer.CastsShadows() && IsWorthAShadow(bounds, shadowTexelSize) &&
                           (isSeen || sunView.Touches(bounds));
        // A caster outside the view goes on, since its shadow may fall inside it.
        if (!isSeen && !casts) continue;

        const Matrix4& matrix = renderer.GetTransform().LocalToWorld();
        const Mesh* mesh = renderer.MeshToDraw();
        if (!mesh) {
            const DrawList* list = renderer.ListToDraw();
            // A list is blended whatever its colours, and a renderer without a mesh never becomes
            // a caster.
            if (list && isSeen) blended.push_back({OrderOf(renderer), DistanceOf(bounds.centre), list, matrix});
            continue;
        }

        const Material* assigned = renderer.SharedMaterial().Get();
        const Material& material = assigned ? *assigned : defaultMaterial;
        const MeshInstance instance = InstanceOf(matrix, material);
        const InstanceKind kind{mesh, material.MainTexture().Get(), IsMirrored(instance)};
        const bool isSolidShader = material.GetShader() == Shader::Lit || material.GetShader() == Shader::Unlit;
        // An alpha of 1 under a solid shader is opaque. An alpha of 0.5 is blended and casts no
        // shadow, and one of 0 is dropped.
        if (isSolidShader && instance.colour.a >= 1) {
            if (isSeen) opaque.Add(kind, instance);
            // The texture is left out of the kind, so that casters with the same mesh share a draw
            // whatever their textures.
            if (casts) casters.Add({mesh, nullptr, kind.isMirrored}, instance);
        } else if (isSeen && instance.colour.a > 0) {
            blended.push_back({OrderOf(renderer), DistanceOf(bounds.centre), nullptr, {}, kind, instance});
        }
    }
}

void ViewQueue::AddLists(const Camera& camera) {
    const Frustum view(worldToClip);
    const auto isOnLayer = [&](const DrawList& list) { return camera.cullingMask.Contains(list.layer); };
    for (const DrawList* list :
         ListsInOrder([&](auto& each) { return each.space == DrawSpace::World && isOnLayer(each); })) {
        const Bounds bounds = list->GetBounds().Transformed(list->matrix);
        if (view.Touches(bounds))
            blended.push_back({list->sortingOrder, DistanceOf(bounds.centre), list, list->matrix});
    }
    // Neither the frustum nor the layer mask is applied to these.
    cameraLists = ListsInOrder([&](auto& each) { return each.space == DrawSpace::Camera && each.camera == &camera; });
}

float ViewQueue::DistanceOf(Vector3 point) const { return (worldToClip * Vector4(point, 1)).z; }

std::vector<const DrawList*> OverlayLists() {
    return ListsInOrder([](const DrawList& list) { return list.space == DrawSpace::Overlay; });
}

}
