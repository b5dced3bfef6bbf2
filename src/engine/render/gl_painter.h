#pragma once

#include <optional>

#include "base/rect.h"
#include "engine/render/gl_cache.h"
#include "engine/render/gl_programs.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/view_queue.h"

namespace Engine::Gl {

/// Issues the draws for a camera's view and for the overlay.
class Painter {
public:
    explicit Painter(DrawQuality quality);

    /// Into the target's scene.
    void PaintView(const Camera& camera, const Target& target);
    /// Into the target's flat picture.
    void PaintOverlay(const Target& target);

    Cache cache;
    DrawStatistics statistics;

private:
    void PaintShadows(const ViewQueue& view);
    void PaintBlended(const ViewQueue& view, const Light& light);
    void PaintMeshes(const ViewQueue& view, const Light& light, const InstanceKind& kind,
                     std::span<const MeshInstance> instances);
    void DrawInstances(const InstanceKind& kind, std::span<const MeshInstance> instances);
    void PaintList(const DrawList& list, const Matrix4& toClip);
    /// Those that are hidden behind nearer surfaces, or the others.
    void PaintDebugLines(const Camera& camera, bool depthTest);
    void SetViewport(const Rect& pixels);
    void Clip(const std::optional<Rect>& area, const Matrix4& toClip) const;

    int shadowMapSize;
    ShadowMap shadowMap;
    Programs programs;
    /// In no scene: it only lends its values where there is no light.
    Light defaultLight;
    Rect viewport;
};

}
