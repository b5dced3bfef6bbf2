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
    explicit Parts(DrawQuality quality) : samples(quality.samples), painter(quality) {}

    /// Of the screen's present size.
    const Gl::Target& ScreenTarget() {
        const Vector2Int size(Screen::Width(), Screen::Height());
        if (!screen || screen->Size() != size) screen.emplace(size, samples);
        return *screen;
    }

    void PaintAlone(const Camera& camera) {
        const Gl::Target& target =
            camera.targetTexture ? painter.cache.TargetOf(*camera.targetTexture) : ScreenTarget();
        painter.PaintView(camera, target);
        target.Resolve();
    }

    void PaintScreen(const std::vector<Ref<Camera>>& cameras) {
        const Gl::Target& target = ScreenTarget();
        const bool firstCoversAll = !cameras.empty() && cameras.front()->clear == CameraClear::Colour &&
                                    cameras.front()->viewport == Rect{0, 0, 1, 1};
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
    painter.statistics.uploads = painter.cache.TakeUploadCount();

    glBindVertexArray(0);
    if (parts->presentSize.x > 0 && parts->presentSize.y > 0) parts->screen->Present(parts->presentSize);
}

const DrawStatistics& GlRenderer::Statistics() const { return parts->painter.statistics; }

void GlRenderer::Render(Camera& camera) {
    Slot<RenderWorld>().WillDraw();
    parts->PaintAlone(camera);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Picture GlRenderer::ReadScreen() {
    if (!drawsEveryFrame || !parts->screen) DrawFrame();
    return parts->screen->Read();
}

Picture GlRenderer::ReadTexture(const RenderTexture& texture) { return parts->painter.cache.TargetOf(texture).Read(); }

}
