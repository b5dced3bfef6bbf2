/*
 * When enabled, copies its index and scale-offset to the renderers found at that moment, then
 * drops out on its first frame; a renderer added later is not touched.
 */
#include "framework/content/lightmap_merger.h"

#include "base/reflection.h"

#include "engine/render/mesh_renderer.h"

namespace Zelvoran::Utilities {

REGISTER_TYPE(LightmapMerger);

void LightmapMerger::Describe(Reflect<LightmapMerger>& type) {
    type.Field("scaleInLightmap", &LightmapMerger::scaleInLightmap);
    type.Field("lightMapIndex", &LightmapMerger::lightMapIndex);
    type.Field("lightmapScaleOffset", &LightmapMerger::lightmapScaleOffset);
}

void LightmapMerger::OnEnable() {
    if (lightMapIndex == -1) return;
    for (const Ref<Engine::MeshRenderer>& renderer : GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>()) {
        renderer->lightmapIndex = lightMapIndex;
        renderer->lightmapScaleOffset = lightmapScaleOffset;
    }
}

// The component alone is destroyed, so the renderers keep the values.
void LightmapMerger::OnFrame() { Engine::Destroy(Ref<Engine::Object>(this)); }

}
