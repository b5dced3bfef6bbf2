/*
 * Translates SDL events into calls on the engine's input. Mouse and finger positions both become
 * fractions of the window, then points on the game's screen, which is measured from the bottom
 * left. Keys are mapped to the engine's own set, and those without a counterpart are dropped.
 * Nothing is remembered between events.
 */
#include "desktop/input_events.h"

#include <SDL_events.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/runtime.h"

namespace Desktop {

using namespace Engine;

namespace {

Key KeyOf(SDL_Keycode code) {
    // Adds the offset within a run of codes to the run's first key: SDLK_c is two past SDLK_a, so
    // it gives the key two past Key::A. This needs Key to list its letters, its digits from 0 and
    // its function keys without gaps and in SDL's order.
    const auto inRun = [code](Key first, SDL_Keycode firstCode) { return Key(int(first) + code - firstCode); };
    if (code >= SDLK_a && code <= SDLK_z) return inRun(Key::A, SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return inRun(Key::Digit0, SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return inRun(Key::F1, SDLK_F1);

    // Keys that come in pairs, such as the two Shifts, map to one, so the game cannot tell left
    // from right. The table is built once, at the first key outside the runs above.
    static const std::unordered_map<SDL_Keycode, Key> others{{SDLK_ESCAPE, Key::Escape},
                                                             {SDLK_AC_BACK, Key::Escape},
                                                             {SDLK_RETURN, Key::Return},
                                                             {SDLK_KP_ENTER, Key::Return},
                                                             {SDLK_TAB, Key::Tab},
                                                             {SDLK_SPACE, Key::Space},
                                                             {SDLK_BACKSPACE, Key::Backspace},
                                                             {SDLK_DELETE, Key::Delete},
                                                             {SDLK_LEFT, Key::Left},
                                                             {SDLK_RIGHT, Key::Right},
                                                             {SDLK_UP, Key::Up},
                                                             {SDLK_DOWN, Key::Down},
                                                             {SDLK_HOME, Key::Home},
                                                             {SDLK_END, Key::End},
                                                             {SDLK_PAGEUP, Key::PageUp},
                                                             {SDLK_PAGEDOWN, Key::PageDown},
                                                             {SDLK_LSHIFT, Key::Shift},
                                                             {SDLK_RSHIFT, Key::Shift},
                                                             {SDLK_LCTRL, Key::Control},
                                                             {SDLK_RCTRL, Key::Control},
                                                             {SDLK_LALT, Key::Alt},
                                                             {SDLK_RALT, Key::Alt},
                                                             {SDLK_MINUS, Key::Minus},
                                                             {SDLK_EQUALS, Key::Equals},
                                                             {SDLK_BACKQUOTE, Key::Backquote}};
    const auto found = others.find(code);
    return found != others.end() ? found->second : Key::None;
}

/// From fractions of the window, measured from its top left.
Vector2 ScreenPoint(Vector2 fraction) { return Vector2(fraction.x, 1 - fraction.y) * Screen::Size(); }

}

// Neither side of the window size may be zero, since mouse positions are divided by it.
void FeedInput(const SDL_Event& event, Vector2 windowSize) {
    Input& input = Slot<Input>();
    // The half moves the point to the middle of its unit, so both edges are treated alike. In a
    // window of 100 by 50 with a screen of 200 by 100, position (0, 0) becomes the fraction
    // (0.005, 0.01) and then the point (1, 99).
    const auto mousePoint = [&](int x, int y) { return ScreenPoint((Vector2(x, y) + 0.5f) / windowSize); };
    // SDL gives finger positions as fractions of the window already, so they need neither the
    // window size nor the half.
    const auto feedFinger = [&](TouchPhase phase) {
        input.FeedFinger(event.tfinger.fingerId, phase, ScreenPoint({event.tfinger.x, event.tfinger.y}));
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: input.FeedMouseMove(mousePoint(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped on press and release alike, so the game never sees half a
            // click.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.FeedMouseButton(event.type == SDL_MOUSEBUTTONDOWN, mousePoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: input.FeedWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN: feedFinger(TouchPhase::Began); break;
        case SDL_FINGERMOTION: feedFinger(TouchPhase::Moved); break;
        case SDL_FINGERUP: feedFinger(TouchPhase::Ended); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The symbol follows the keyboard layout, not the place of the key. SDL repeats the
            // key down event while a key is held, and the repeats are passed on as well.
            if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None) {
                input.FeedKey(key, event.type == SDL_KEYDOWN);
            }
            break;
        // Typed text comes apart from the key events, as UTF-8 that follows layout and input
        // method, so one typed letter can produce both.
        case SDL_TEXTINPUT: input.FeedText(event.text.text); break;
        case SDL_WINDOWEVENT:
            // Releases may go to another window once the focus is lost, so the input is told of
            // the break.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.FeedInterruption();
            break;
    }
}

}
