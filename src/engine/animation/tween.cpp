/*
 * Runs tweens of a transform's local x in the animation phase of each frame. `TweenLocalX` appends
 * to the list in the `Tweens` slot, whose `Step` advances the tweens, calls the completions of
 * those that end and then drops the entries without a target.
 */
#include "engine/animation/tween.h"

#include "engine/scene/logger.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

struct Tween {
    /// True when it has ended.
    bool Advance(float step) {
        elapsed += step;
        // A duration of 0 goes straight to 1 without dividing. At 1 the exact `to` is used, so
        // easing and rounding errors cannot leave the target slightly off.
        const float fraction = elapsed < seconds ? elapsed / seconds : 1;
        const float x = fraction < 1 ? LerpUnclamped(from, to, Ease(options.easing, fraction)) : to;
        // Read afresh each time, so that changes made to y and z meanwhile are kept.
        Vector3 position = target->LocalPosition();
        position.x = options.snap ? Round(x) : x;
        target->SetLocalPosition(position);
        return fraction == 1;
    }

    Ref<Transform> target;
    float from = 0;
    float to = 0;
    float seconds = 0;
    Action<> onComplete;
    TweenOptions options;
    float elapsed = 0;
};

/// The running tweens.
class Tweens : public Tracked {
public:
    Tweens() { Runtime::Current().Phase(FramePhase::Animation).Add(this, &Tweens::Step); }

    std::vector<Tween> running;

private:
    void Step() {
        // A completion may start more tweens, which wait for the next frame.
        const size_t count = running.size();
        for (size_t i = 0; i < count; ++i) {
            if (!running[i].target || !running[i].Advance(Time::Delta())) continue;
            // Moved out before the call, since a completion that starts a tween can reallocate
            // `running`. The empty tween left behind has no target, so the `erase_if` below
            // removes it.
            const Tween ended = std::exchange(running[i], {});
            if (ended.onComplete) Guard("Tween", ended.onComplete);
        }
        std::erase_if(running, [](const Tween& tween) { return !tween.target; });
    }
};

}

void TweenLocalX(Transform& target, float to, float seconds, Action<> onComplete, TweenOptions options) {
    Slot<Tweens>().running.push_back({target, target.LocalPosition().x, to, seconds, std::move(onComplete), options});
}

}
