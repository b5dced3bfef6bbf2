#pragma once

#include <optional>

#include "game/prelude.h"

namespace Game {

/// Tells a tap on the world from a drag, a long press and a touch on the UI. It follows the first finger only.
class TapDetector {
public:
    /// Call it once a frame. Gives the place of a tap that has just ended.
    std::optional<Vector2> Poll();
    /// Where the touch that may yet become a tap began; the tap itself is where it ends.
    Vector2 LastTap() const { return lastTap; }

private:
    /// In scaled time, when the touch that may yet become a tap began; 0 for none. A touch that begins on the UI
    /// leaves it as it was, which is either 0 or the start of a touch at least a tap's length ago.
    float tapTime = 0;
    Vector2 lastTap;
};

}
