#pragma once

#include "base/vector.h"

union SDL_Event;

namespace Desktop {

/// Feeds a mouse, touch, wheel, key or text event to the running game, and ignores any other. `windowSize` is in the
/// units of the mouse's positions, which on a dense display are larger than pixels.
void FeedInput(const SDL_Event& event, Base::Vector2 windowSize);

}
