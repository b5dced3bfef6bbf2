#pragma once

#include <bitset>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/tracked.h"
#include "base/vector.h"
#include "engine/input/key.h"

namespace Engine {

using namespace Base;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
DESCRIBE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Cancelled)

/// One finger in one frame. Positions are screen pixels with y up.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    /// The movement since the last frame.
    Vector2 delta;
    TouchPhase phase = TouchPhase::Began;
    /// One of the two fingers that stand for the wheel. The UI never sees them.
    bool isWheelPinch = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// A typed piece of text or, where `text` is empty, a key that went down or repeated.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// The player's input, frame by frame: `Slot<Input>()`. The mouse is finger 0 while its button is down.
class Input : public Tracked {
public:
    Input();

    /// In the order of their arrival. One that has ended is listed for one frame.
    const std::vector<Touch>& Touches() const { return touches; }
    int TouchCount() const { return static_cast<int>(touches.size()); }
    const Touch& GetTouch(int index) const { return touches.at(index); }

    /// The oldest finger; without one, the mouse or the place where the last finger lifted.
    Vector2 PointerPosition() const { return pointerPosition; }
    /// Whether the first finger landed, is on the screen, or lifted in this frame.
    bool PrimaryWentDown() const { return primaryWentDown; }
    bool PrimaryIsDown() const { return primaryFinger >= 0; }
    bool PrimaryWentUp() const { return primaryWentUp; }
    /// This frame's notches of the wheel over the UI, positive away from the player.
    float WheelNotches() const { return wheelNotches; }

    /// `Key::Escape` is the back key. While the on-screen keyboard is open it takes every key that goes down.
    bool KeyWentDown(Key key) const { return keysWentDown[Index(key)]; }
    bool KeyIsDown(Key key) const { return keysDown[Index(key)]; }
    bool KeyWentUp(Key key) const { return keysWentUp[Index(key)]; }

    /// For the window and for tests. What is fed shows from the next frame on, and no press is ever lost: what cannot
    /// be told within one frame is spread over the following ones.
    void FeedMouseMove(Vector2 position);
    void FeedMouseButton(bool down, Vector2 position);
    void FeedWheel(float notches);
    /// `id` is any number that tells the device's fingers apart; the game sees the lowest free finger id instead.
    void FeedFinger(int64_t id, TouchPhase phase, Vector2 position);
    /// A repeat of a held key is another `down`.
    void FeedKey(Key key, bool down);
    void FeedText(std::string text);
    /// Cancels every finger and lets go of every key, for a window that has lost the focus.
    void FeedInterruption();

    /// Set by the UI: whether it takes the wheel at that point. Elsewhere the wheel is a pinch.
    std::function<bool(Vector2)> claimsWheel;
    /// Set by what the phone itself draws over the game, such as a payment sheet: true when it has answered the back
    /// key, which the game then never sees.
    std::function<bool()> takesBackKey;

private:
    struct FingerReport {
        int64_t id;
        TouchPhase phase;
        Vector2 position;
    };
    struct KeyReport {
        Keystroke stroke;
        bool down;
    };
    /// The pair of fingers that the wheel moves apart or together.
    struct Pinch {
        float reach = 0;
        float pendingNotches = 0;
        int idleFrames = 0;
    };

    static size_t Index(Key key) { return static_cast<size_t>(key); }

    void BeginFrame();
    void AgeTouches();
    /// False when the report has to wait for another frame.
    bool Apply(const FingerReport& report);
    bool Apply(const KeyReport& report);
    void StepWheel();
    bool IsPinching() const { return !touches.empty() && touches.front().isWheelPinch; }
    void StepPinch();
    void EndPinch();
    void TrackPrimary();

    std::deque<FingerReport> fingerReports;
    std::deque<KeyReport> keyReports;
    std::vector<Touch> touches;
    /// The device's id of each of `touches`.
    std::vector<int64_t> deviceIds;
    Pinch pinch;
    Vector2 mousePosition;
    Vector2 pointerPosition;
    bool mouseHasMoved = false;
    float fedNotches = 0;
    float wheelNotches = 0;
    int primaryFinger = -1;
    bool primaryWentDown = false;
    bool primaryWentUp = false;
    std::bitset<keyCount> keysDown;
    std::bitset<keyCount> keysWentDown;
    std::bitset<keyCount> keysWentUp;
};

}
