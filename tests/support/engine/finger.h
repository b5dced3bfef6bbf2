#pragma once

#include <chrono>
#include <functional>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"

namespace Testing {

using namespace Base;

class RuntimeTest;

/// The middle of a UI object's rectangle on the screen, after bringing the layout up to date.
Vector2 ScreenCentreOf(const Engine::GameObject& object);
/// The topmost UI object at that point, or none.
Ref<Engine::GameObject> UiObjectAt(Vector2 point);

/// A player's finger: `Finger(*this).Tap(*button)`. It feeds the input where the window does and runs the frames that
/// each move takes, so everything goes through real hit-testing.
class Finger {
public:
    using Duration = std::chrono::duration<double>;

    /// A pixel, or the middle of a UI object. Aiming at an object throws `InvalidOperationError`, saying what is in the
    /// way, unless a finger there would hit it or something within it.
    struct Aim {
        Aim(float x, float y) : point(x, y) {}
        Aim(Vector2 point) : point(point) {}
        Aim(const Engine::GameObject& object);
        Aim(const Engine::Component& component);

        Vector2 point;
    };

    /// Fingers that are down together need different ids.
    explicit Finger(RuntimeTest& test, int id = 0);
    explicit Finger(std::function<void()> runFrame, int id = 0) : runFrame(std::move(runFrame)), id(id) {}

    Finger& Press(Aim aim);
    /// In even steps, one to a frame.
    Finger& MoveTo(Aim aim, int frames = 1);
    Finger& MoveBy(Vector2 offset, int frames = 1) { return MoveTo(position + offset, frames); }
    /// In unscaled time.
    Finger& Wait(Duration duration);
    Finger& Release() { return Feed(Engine::TouchPhase::Ended); }
    Finger& Cancel() { return Feed(Engine::TouchPhase::Cancelled); }

    void Tap(Aim aim) { Press(aim).Release(); }
    void Hold(Aim aim, Duration duration) { Press(aim).Wait(duration).Release(); }
    /// Comes to rest before lifting, so that nothing coasts.
    void Drag(Aim from, Vector2 offset) { Press(from).MoveBy(offset, 10).Wait(Duration(0.5)).Release(); }
    void Fling(Aim from, Vector2 offset) { Press(from).MoveBy(offset, 6).Release(); }

    /// The keyboard.
    Finger& Type(std::string text);
    Finger& PressKey(Engine::Key key);

private:
    Finger& Feed(Engine::TouchPhase phase);

    std::function<void()> runFrame;
    int id;
    Vector2 position;
};

}
