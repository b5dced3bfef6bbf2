/*
 * Gathers changes to a graphic as dirty flags and applies them together in `Rebuild`. Setters
 * raise a flag and queue the graphic if it is active. The rebuild then refills the mesh, runs the
 * object's mesh modifiers over it and hands material and texture to the renderer. Hit tests take a
 * separate path, up through the parents' filters.
 */
#include "engine/ui/graphic.h"

#include "base/reflection.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/rebuild_queue.h"
#include "engine/ui/rect_mask.h"

namespace Engine {
namespace {

struct AlphaSplit {
    Shared<Material> material = CreateAsset<Material>(Shader::Ui);
};

}

REGISTER_TYPE(Engine::Graphic);
REGISTER_TYPE(Engine::HitArea);
REGISTER_TYPE(Engine::RectMask);

void Graphic::Describe(Reflect<Graphic>& type) {
    type.Field("colour", &Graphic::colour);
    type.Field("material", &Graphic::material);
    type.Field("raycastTarget", &Graphic::raycastTarget);
    type.Field("maskable", &Graphic::maskable);
}

Shared<Material> Graphic::DefaultGraphicMaterial() { return Material::DefaultUi(); }

Shared<Material> Graphic::AlphaSplitMaterial() { return Slot<AlphaSplit>().material; }

void Graphic::SetColour(Colour value) {
    if (Assign(colour, value)) SetVerticesDirty();
}

Shared<Material> Graphic::GetMaterial() { return material ? material : DefaultMaterial(); }

void Graphic::SetMaterial(const Shared<Material>& value) {
    if (Assign(material, value)) SetMaterialDirty();
}

Shared<Texture> Graphic::MainTexture() { return Texture::White(); }

void Graphic::SetVerticesDirty() { MarkDirty(verticesAreDirty); }

void Graphic::SetMaterialDirty() { MarkDirty(materialIsDirty); }

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) Layout::MarkForRebuild(GetRectTransform());
}

void Graphic::SetAllDirty() {
    // Reading a skip flag also clears it, so it spares a single call.
    if (!std::exchange(skipLayoutUpdate, false)) SetLayoutDirty();
    if (!std::exchange(skipMaterialUpdate, false)) SetMaterialDirty();
    SetVerticesDirty();
}

void Graphic::MarkDirty(bool& flag) {
    // The flag is raised even on an inactive graphic, which is not queued; enabling it calls
    // `SetAllDirty`, and that queues it.
    flag = true;
    if (IsActiveAndEnabled()) Slot<RebuildQueue>().AddGraphic(*this);
}

bool Graphic::Raycast(Vector2 screenPoint, const Ref<Camera>& camera) {
    if (!IsActiveAndEnabled() || !CanvasGroup::EffectOn(GetGameObject()).blocksRaycasts) return false;
    // Climbs from this object towards the root, and one refusing filter on the way is enough to
    // reject the hit.
    for (const GameObject* object = &GetGameObject(); object; object = object->Parent().Get()) {
        for (const Ref<IRaycastFilter>& filter : object->GetComponents<IRaycastFilter>()) {
            // An unmaskable graphic ignores rect masks but still obeys other filters. A disabled
            // filter has no say.
            const bool applies = filter.Cast<Component>()->Enabled() && (maskable || !filter.As<RectMask>());
            if (applies && !filter->IsRaycastLocationValid(screenPoint, camera)) return false;
        }
        // A canvas with its own sorting ends the climb, so filters further up do not count. Those
        // on the canvas's own object have already been asked.
        if (const Ref<Canvas> canvas = object->GetComponent<Canvas>(); canvas && canvas->OverrideSorting()) break;
    }
    return true;
}

Ref<Canvas> Graphic::GetCanvas() const { return Canvas::Above(GetGameObject()); }

void Graphic::Rebuild() {
    if (verticesAreDirty) UpdateGeometry();
    verticesAreDirty = false;
    // Geometry goes first, so a material change that is marked while the mesh is being filled is
    // still dealt with in this call.
    if (materialIsDirty) UpdateMaterial();
    materialIsDirty = false;
}

// Marks the layout without the active check of `SetLayoutDirty`, which could drop the request now
// that the component is going away.
void Graphic::OnDisable() { Layout::MarkForRebuild(GetRectTransform()); }

void Graphic::UpdateGeometry() {
    renderer.mesh.Clear();
    const Rect& rect = GetRectTransform().GetRect();
    // The mesh is already cleared, so a rectangle of negative size draws nothing instead of its
    // old mesh.
    if (rect.width < 0 || rect.height < 0) return;
    FillMesh(renderer.mesh);
    // Each modifier works on the result of the one before it.
    for (const Ref<IMeshModifier>& modifier : GetComponents<IMeshModifier>()) {
        if (modifier.Cast<Component>()->Enabled()) modifier->ModifyMesh(renderer.mesh);
    }
}

void Graphic::UpdateMaterial() {
    renderer.material = MaterialForRendering();
    renderer.texture = MainTexture();
}

void Graphic::FillMesh(MeshBuilder& mesh) {
    const Rect rect = PixelAdjustedRect();
    mesh.AddQuad(rect.Min(), rect.Max(), GetColour());
}

}
