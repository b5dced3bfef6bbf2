#pragma once

#include <memory>

#include "engine/render/render_world.h"

namespace Engine {

/// What one frame took.
struct DrawStatistics {
    /// Without those for the shadows.
    int drawCalls = 0;
    int shadowDrawCalls = 0;
    int instances = 0;
    int triangles = 0;
    /// Meshes, lists and textures that were sent to the graphics card.
    int uploads = 0;
};

struct DrawQuality {
    /// For each pixel of the cameras' pictures; 0 for no multisampling.
    int samples = 4;
    /// The side of the shadow map; 0 for no shadows.
    int shadowMapSize = 1536;
};

/// Draws the current runtime with OpenGL ES 3 in every frame's `Draw` phase, for as long as it lives. Make and delete
/// it while the host's context is current. The frame is drawn at the screen's size and then copied to the context's own
/// framebuffer, which needs no depth or samples and is left bound; the host swaps it.
class GlRenderer : public RenderBackend {
public:
    /// Throws `NotSupportedError` when the context cannot run the shaders.
    explicit GlRenderer(DrawQuality quality = {});
    ~GlRenderer() override;

    /// The size of the window's framebuffer in pixels; the screen is fitted into it. Until set, nothing is copied.
    void SetPresentSize(Vector2Int pixels);
    /// While off, frames are not drawn unless `DrawFrame` is called, which lets a simulation run at full speed.
    void SetDrawsEveryFrame(bool value) { drawsEveryFrame = value; }
    void DrawFrame();
    const DrawStatistics& Statistics() const;

    void Render(Camera& camera) override;
    Picture ReadScreen() override;
    Picture ReadTexture(const RenderTexture& texture) override;

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
    bool drawsEveryFrame = true;
};

}
