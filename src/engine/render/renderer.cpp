/*
 * Holds what the drawable components have in common: a material, bounds in the world and an entry
 * in the `RenderWorld`, made on enabling and taken out on disabling. The material stays shared
 * until `GetMaterial` replaces it with a copy, and the bounds come from whichever mesh or draw
 * list the subclass supplies.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frustum.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_world.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"

REGISTER_TYPE(Engine::Renderer);
REGISTER_TYPE(Engine::SortingGroup);

namespace Engine {

void Renderer::Describe(Reflect<Renderer>& type) {
    type.Field("material", &Renderer::material);
    type.Field("sortingOrder", &Renderer::sortingOrder);
    type.Field("lightmapIndex", &Renderer::lightmapIndex);
    type.Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset);
}

void Renderer::SetSharedMaterial(Shared<Material> value) {
    // Assigning the present material again changes nothing, so a copy that the renderer owns stays
    // its own.
    if (value == material) return;
    material = std::move(value);
    // The next `GetMaterial` must copy again, or its caller would change a material that others
    // use.
    ownsMaterial = false;
}

const Shared<Material>& Renderer::GetMaterial() {
    if (!ownsMaterial || !material) {
        material = Instantiate(*(material ? material : DefaultMaterial()));
        ownsMaterial = true;
    }
    return material;
}

const Bounds& Renderer::GetBounds() {
    Bounds local;
    if (const Mesh* mesh = MeshToDraw()) {
        local = mesh->GetBounds();
    } else if (const DrawList* list = ListToDraw()) {
        local = list->GetBounds();
    }
    const Transform& transform = GetTransform();
    // The world bounds are worked out again only when the pose or the local bounds differ from
    // last time. The stored version starts empty, so the first call always computes them. The
    // reference returned is to this cache, which later calls overwrite.
    if (boundsPoseVersion != transform.PoseVersion() || local != localBounds) {
        boundsPoseVersion = transform.PoseVersion();
        localBounds = local;
        worldBounds = local.Transformed(transform.LocalToWorld());
    }
    return worldBounds;
}

bool Renderer::IsVisible() {
    return IsActiveAndEnabled() && std::ranges::any_of(Slot<RenderWorld>().cameras, [&](const Ref<Camera>& camera) {
               // The layer is compared first, which spares building a frustum for cameras that
               // leave this layer out.
               return camera->cullingMask.Contains(GetGameObject().Layer()) &&
                      Frustum(camera->WorldToClip()).Touches(GetBounds());
           });
}

void Renderer::OnEnable() { Slot<RenderWorld>().Add(*this); }

void Renderer::OnDisable() { Slot<RenderWorld>().Remove(*this); }

const Shared<Material>& Renderer::DefaultMaterial() const { return Material::DefaultUi(); }

void SortingGroup::Describe(Reflect<SortingGroup>& type) { type.Field("sortingOrder", &SortingGroup::sortingOrder); }

}
