#pragma once

#include <string>

#include "engine/render/gl_renderer.h"
#include "engine/render/offscreen_context.h"

namespace Testing {

/// Gives the current runtime a screen of that size and a renderer without a display. Frames are only drawn when a
/// picture is asked for. Make another after a relaunch.
class Offscreen {
public:
    explicit Offscreen(int width = 540, int height = 960, Engine::DrawQuality quality = {});

    /// Draws the scene as it is now; run a frame first if it needs a layout.
    Engine::Picture Draw() { return Engine::GrabScreen(); }
    /// Draws, and writes a PNG file.
    void Screenshot(const std::string& file);
    const Engine::DrawStatistics& Statistics() const { return renderer.Statistics(); }

private:
    Engine::OffscreenContext context;
    Engine::GlRenderer renderer;
};

}
