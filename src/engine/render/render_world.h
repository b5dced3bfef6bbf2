#pragma once

#include <vector>

#include "base/event.h"
#include "base/vector.h"
#include "engine/render/picture.h"

namespace Engine {

class Camera;
class DrawList;
class Light;
class Renderer;
class RenderTexture;
class Texture;

/// What turns the render world into pixels. The game runs just as well without one.
class RenderBackend : public Tracked {
public:
    virtual void Render(Camera& camera) = 0;
    /// The last frame that was drawn.
    virtual Picture ReadScreen() = 0;
    virtual Picture ReadTexture(const RenderTexture& texture) = 0;
};

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Colour colour;
    /// On the scaled clock.
    double until = 0;
    /// Hidden behind what is nearer, rather than drawn over everything.
    bool depthTest = false;
};

/// Everything that is there to be drawn: `Slot<RenderWorld>()`. The components list themselves while enabled.
class RenderWorld : public Tracked {
public:
    RenderWorld();

    /// Raised before a frame or a single camera is drawn, and so never when there is no renderer.
    Event<> WillDraw;

    Ref<RenderBackend> backend;
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Light>> lights;
    std::vector<DebugLine> debugLines;

    /// In no particular order.
    const std::vector<Ref<Renderer>>& Renderers() const { return renderers; }
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// In the order shown. Those that were deleted test false.
    const std::vector<Ref<DrawList>>& Lists() const { return lists; }
    void Add(DrawList& list);
    void Remove(DrawList& list);

private:
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<DrawList>> lists;
};

/// Shows a line in the world for that many scaled seconds, and at least in this frame, over everything unless
/// `depthTest` asks to hide it behind nearer surfaces.
void DrawDebugLine(Vector3 from, Vector3 to, Colour colour = Colour::White(), float seconds = 0,
                   bool depthTest = false);

/// The screen as last drawn, so call it at the end of a frame. Black when there is no renderer.
Picture GrabScreen();

}
