/*
 * Opens the SDL window with its OpenGL ES 3 context and turns SDL's events into game input and two
 * flags, for closing and for being minimised. Construction goes in the order of the members: the
 * video system, the window, then the context; destruction runs the other way. In play the owner
 * calls `PumpEvents` for input and `Present` to show what was drawn.
 */
#include "desktop/window.h"

#include <SDL.h>

#include "base/errors.h"
#include "desktop/input_events.h"
#include "platform/product.h"

namespace Desktop {
namespace {

/// How long a minimised game may take to notice a signal.
constexpr int SleepMilliseconds = 250;
constexpr int SmallestSide = 64;

// SDL keeps just its latest error, so call this before any other SDL call can replace it.
[[noreturn]] void Fail(const std::string& what) { throw Base::NotSupportedError(what + ": " + SDL_GetError()); }

SDL_Window* OpenWindow(ScreenSize size) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Sizes are minimums: no depth buffer is required, though the driver may still give one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    return SDL_CreateWindow(Platform::productName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}

Window::Video::Video() {
    // Without this SDL catches SIGINT and SIGTERM and turns them into quit events. The hints here
    // come before the video system starts, which is when SDL reads several of them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a tap in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The engine makes the mouse a finger itself; copies in either direction would tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Left to itself SDL falls back on drawing off screen, and the game would run unseen. SDL_VIDEODRIVER still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");
}

// `video` is the first member and so is destroyed last, after the context and the window that need
// SDL.
Window::Video::~Video() { SDL_Quit(); }

Window::Window(ScreenSize size) : window(OpenWindow(size), SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    if (!window) Fail("Cannot open a window");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("Cannot start OpenGL ES 3");
    SDL_SetWindowMinimumSize(window.get(), SmallestSide, SmallestSide);
    SDL_GL_SetSwapInterval(1);
}

void Window::PumpEvents() {
    // With a null event the wait leaves what arrives in the queue, for the loop below to handle.
    if (isMinimised) SDL_WaitEventTimeout(nullptr, SleepMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

ScreenSize Window::DrawableSize() const {
    ScreenSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

void Window::Handle(const SDL_Event& event) {
    int width = 0;
    int height = 0;
    // Mouse events come in window units, which can differ from the pixels of `DrawableSize` on a
    // dense display.
    SDL_GetWindowSize(window.get(), &width, &height);
    FeedInput(event, Base::Vector2(width, height));

    if (event.type == SDL_QUIT) wasClosed = true;
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: isMinimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: isMinimised = false; break;
    }
}

}
