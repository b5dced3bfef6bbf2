#pragma once

#include <memory>

#include "desktop/settings.h"

struct SDL_Window;
union SDL_Event;

namespace Desktop {

/// The game's window and its OpenGL ES 3 context, which is current for as long as the window lives.
class Window {
public:
    /// Throws `NotSupportedError` when there is no display or no such context.
    explicit Window(ScreenSize size);

    /// Hands the events so far to the running game. While minimised it sleeps for a moment if there are none.
    void PumpEvents();
    void Present();

    bool IsMinimised() const { return isMinimised; }
    bool WasClosed() const { return wasClosed; }
    /// In pixels.
    ScreenSize DrawableSize() const;

private:
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_Event& event);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool isMinimised = false;
    bool wasClosed = false;
};

}
