/*
 * Makes a hidden window on SDL's offscreen driver and an OpenGL ES context in it. Each step is
 * stored at once, so a later failure releases it.
 */
#include "engine/render/offscreen_context.h"

#include <SDL.h>

#include <string>

#include "base/errors.h"

namespace Engine {
namespace {

void Require(bool success) {
    if (!success) throw Base::NotSupportedError(std::string("No offscreen OpenGL ES 3 context: ") + SDL_GetError());
}

}

OffscreenContext::OffscreenContext() {
    Require(SDL_VideoInit("offscreen") == 0);
    // The deleter runs even for a null pointer. Members are destroyed in reverse, so video,
    // declared first, ends last.
    video = {nullptr, [](void*) { SDL_VideoQuit(); }};

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* made = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    Require(made);
    window = {made, SDL_DestroyWindow};

    SDL_GLContext current = SDL_GL_CreateContext(made);
    Require(current);
    context = {current, SDL_GL_DeleteContext};
}

}
