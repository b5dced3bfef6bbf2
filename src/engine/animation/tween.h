#pragma once

#include "base/easing.h"
#include "engine/scene/object.h"

namespace Engine {

struct TweenOptions {
    Easing easing = Easing::OutQuad;
    /// Rounds to whole units.
    bool snap = false;
};

/// Moves a transform's local x from where it is now, on scaled time. `onComplete` runs in the animation phase, also for
/// a duration of 0, and never when the target is destroyed first.
void TweenLocalX(Transform& target, float to, float seconds, Action<> onComplete = {}, TweenOptions options = {});

}
