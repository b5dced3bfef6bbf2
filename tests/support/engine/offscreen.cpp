/*
 * Saves each screenshot from a fresh draw, since the renderer is told not to draw along with the
 * frames.
 */
#include "support/engine/offscreen.h"

#include "engine/input/screen.h"

namespace Testing {

Offscreen::Offscreen(int width, int height, Engine::DrawQuality quality) : renderer(quality) {
    Engine::Screen::SetSize(width, height);
    renderer.SetDrawsEveryFrame(false);
}

void Offscreen::Screenshot(const std::string& file) { Draw().SavePng(file); }

}
