#pragma once

#include <array>
#include <optional>

#include "engine/input/input.h"
#include "game/prelude.h"

namespace Game {

/// Follows the first two fingers of a gesture that began outside the UI.
class TouchGesture {
public:
    static constexpr int MAX_TOUCHES = 2;

    /// How the two fingers have changed since they were last measured.
    struct Pinch {
        /// In pixels; positive when they moved together.
        float closing = 0;
        bool hasTurned = false;
    };

    TouchGesture() { ResetTouches(); }

    /// Reads this frame's touches.
    void UpdateTouches();
    /// Forgets the fingers but not that a gesture is in progress: a finger that is still down resumes it.
    void ResetTouches();

    bool HasTouches() const { return activeTouches > 0; }
    Vector2 GetAverageTouchPosition() const;
    Vector2 GetAverageTouchDelta() const;
    Pinch GetPinchAndRotation();

private:
    struct PinchIndices {
        int first = 0, second = 0;
    };

    bool Counts(const Engine::Touch& touch) const;
    /// The first two fingers that are down, while at least two count.
    std::optional<PinchIndices> GetPinchIndices() const;
    std::optional<Vector2> PinchSpan() const;

    /// By finger id.
    std::array<Engine::Touch, MAX_TOUCHES> touches;
    int activeTouches = 0;
    bool active = false;
    /// In pixels, from the first finger to the second, and its length.
    float lastPinch = 0;
    Vector2 lastAngleVector;
};

}
