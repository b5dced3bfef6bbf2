/*
 * Draws whole frames and hands back pictures. `DrawFrame` sweeps the cache, paints the cameras
 * that have a texture of their own, then paints the others and the overlay into one shared target
 * and presents it to the window. `Parts` holds the painter and that target, which `ScreenTarget`
 * remakes when its size or samples change.
 */
#include "engine/render/gl_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl_painter.h"
#include "engine/render/texture.h"
#include "engine/scene/runtime.h"

namespace Engine {

struct GlRenderer::Parts {
    explicit Parts(DrawQuality quality) : samples(quality.samples), painter(quality) {
        GLint textureSide = 0, bufferSide = 0, viewport[2] = {};
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textureSide);
        glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &bufferSide);
        glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
        largestSide = std::max(1, std::min({textureSide, bufferSide, viewport[0], viewport[1]}));
    }

    /// Of the screen's present size, or of its shape within the largest that the driver can draw; then it is
    /// stretched to fit when it is shown.
    /// The screen is one picture for all its cameras, so it is multisampled while any of them allows it. It is never
    /// a floating-point one, since the window shows colours of 0..1 only.
    const Gl::Target& ScreenTarget(bool multisampled) {
        const Vector2 screenSize = Screen::Size();
        // A screen of 5120x2880 with a largest side of 4096 shrinks by 0.8 to 4096x2304. The clamp
        // below gives a screen of no size a target of 1x1.
        const float shrink = std::min(1.0f, static_cast<float>(largestSide) / std::max(screenSize.x, screenSize.y));
        const Vector2Int size = glm::clamp(Vector2Int(glm::round(screenSize * shrink)), 1, largestSide);
        const int wanted = multisampled ? samples : 0;
        // Remaking destroys the old target, so a reference returned earlier is no longer valid.
        if (!screen || screen->Size() != size || screen->Samples() != wanted) screen.emplace(size, wanted);
        return *screen;
    }

    void PaintAlone(const Camera& camera) {
        const Gl::Target& target =
            camera.targetTexture ? painter.cache.TargetOf(*camera.targetTexture, camera.allowMSAA, camera.allowHDR)
                                 : ScreenTarget(camera.allowMSAA);
        painter.PaintView(camera, target);
        target.Resolve();
    }

    void PaintScreen(const std::vector<Ref<Camera>>& cameras) {
        const bool multisampled =
            std::ranges::any_of(cameras, [](const Ref<Camera>& camera) { return camera->allowMSAA; });
        // Without cameras the present samples are kept, or the target would be remade whenever the
        // last camera goes.
        const Gl::Target& target = ScreenTarget(cameras.empty() ? screen && screen->Samples() > 0 : multisampled);
        const bool firstCoversAll = !cameras.empty() && cameras.front()->clear == CameraClear::Colour &&
                                    cameras.front()->viewport == Rect{0, 0, 1, 1};
        // Otherwise the last frame would stay wherever no camera clears. With no cameras nothing
        // is resolved, so the flat picture itself is cleared.
        if (!firstCoversAll) {
            cameras.empty() ? target.BindFlat() : target.BindScene();
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        for (const Ref<Camera>& camera : cameras) painter.PaintView(*camera, target);
        if (!cameras.empty()) target.Resolve();
        painter.PaintOverlay(target);
    }

    int samples;
    int largestSide = 1;
    Gl::Painter painter;
    std::optional<Gl::Target> screen;
    Vector2Int presentSize;
};

GlRenderer::GlRenderer(DrawQuality quality) : parts(std::make_unique<Parts>(quality)) {
    Slot<RenderWorld>().backend = this;
    Runtime::Current().Phase(FramePhase::Draw).Add(this, [this] {
        if (drawsEveryFrame) DrawFrame();
    });
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::SetPresentSize(Vector2Int pixels) { parts->presentSize = pixels; }

void GlRenderer::DrawFrame() {
    RenderWorld& world = Slot<RenderWorld>();
    world.WillDraw();
    Gl::Painter& painter = parts->painter;
    painter.cache.Sweep();
    painter.statistics = {};

    std::vector<Ref<Camera>> cameras = world.cameras;
    // Stable, so cameras of equal depth keep the world's order: depths 1, 0, 1 draw as the second,
    // the first, the third.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    // Textures come first, since the screen may show them.
    std::vector<Ref<Camera>> screenCameras;
    for (const Ref<Camera>& camera : cameras) {
        if (camera->targetTexture) {
            parts->PaintAlone(*camera);
        } else {
            screenCameras.push_back(camera);
        }
    }
    parts->PaintScreen(screenCameras);
    // Counts since the previous frame's call, so uploads by `Render` in between are included.
    painter.statistics.uploads = painter.cache.TakeUploadCount();

    // The index buffer's binding belongs to the vertex array, so one left bound could be altered
    // by a later bind elsewhere.
    glBindVertexArray(0);
    if (parts->presentSize.x > 0 && parts->presentSize.y > 0) parts->screen->Present(parts->presentSize);
}

const DrawStatistics& GlRenderer::Statistics() const { return parts->painter.statistics; }

// Adds to the last frame's statistics, which `DrawFrame` resets. A camera without a texture paints
// into the screen's target, and no overlay follows.
void GlRenderer::Render(Camera& camera) {
    Slot<RenderWorld>().WillDraw();
    parts->PaintAlone(camera);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Picture GlRenderer::ReadScreen() {
    // While frames are drawn automatically this reads the last one; otherwise it draws one now, so
    // that the picture is current.
    if (!drawsEveryFrame || !parts->screen) DrawFrame();
    return parts->screen->Read();
}

// A texture that was never drawn into gets a new target, which its constructor has cleared, and so
// reads as transparent.
Picture GlRenderer::ReadTexture(const RenderTexture& texture) { return parts->painter.cache.TargetOf(texture).Read(); }

}
