/*
 * Turns the steady clock into the game's frame times. BeginFrame measures the time since the
 * previous frame and advances the scaled and unscaled sums; NextFixedStep then lets fixed time
 * catch up with scaled time, one step per call. All state sits in one runtime slot, so a new
 * launch starts from zero.
 */
#include "engine/scene/time.h"

#include "engine/scene/runtime.h"
#include "platform/clock.h"

namespace Engine::Time {
namespace {

constexpr float fixedDelta = 0.02f;

double Steady() { return Service<Platform::Clock>().SteadySeconds(); }

struct FrameClock {
    double launchedAt = Steady();
    // Relies on launchedAt being declared, and so initialised, before it.
    double lastFrameAt = launchedAt;
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    int64_t frameCount = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float maximumDelta = 1 / 3.0f;
    bool isInFixedStep = false;
};

FrameClock& State() { return Slot<FrameClock>(); }

}

float Delta() { return State().isInFixedStep ? fixedDelta : State().delta; }
float UnscaledDelta() { return State().unscaledDelta; }
double Now() { return State().now; }
double UnscaledNow() { return State().unscaledNow; }
double RealSinceStart() { return Steady() - State().launchedAt; }
double RealSinceLastFrame() { return Steady() - State().lastFrameAt; }
int64_t FrameCount() { return State().frameCount; }
float Scale() { return State().scale; }
float FixedDelta() { return fixedDelta; }
float MaximumDelta() { return State().maximumDelta; }
// The floor lets a frame at full scale cover at least one fixed step.
void SetMaximumDelta(float seconds) { State().maximumDelta = std::max(seconds, fixedDelta); }
void SkipPause() { State().lastFrameAt = Steady(); }

void SetScale(float scale) {
    // Written as a negation so that NaN is refused as well.
    if (!(scale >= 0)) throw ArgumentOutOfRangeError("The time scale cannot be negative");
    State().scale = scale;
}

void BeginFrame() {
    FrameClock& clock = State();
    const double steady = Steady();
    const double elapsed = std::max(0.0, steady - std::exchange(clock.lastFrameAt, steady));
    // Capped before scaling: a hitch of 2 s with a cap of 1/3 and a scale of 0.5 moves the game by
    // 1/6 s, while unscaled time gets the full 2 s.
    const double scaled = std::min<double>(elapsed, clock.maximumDelta) * clock.scale;
    clock.unscaledDelta = static_cast<float>(elapsed);
    clock.delta = static_cast<float>(scaled);
    clock.unscaledNow += elapsed;
    clock.now += scaled;
    ++clock.frameCount;
}

bool NextFixedStep() {
    FrameClock& clock = State();
    // With now at 0.05 and fixedNow at 0, two steps run and about 0.01 is left for later frames.
    // The call that answers false also turns Delta back to the frame's step, so callers must loop
    // until then.
    clock.isInFixedStep = clock.fixedNow + fixedDelta <= clock.now;
    if (clock.isInFixedStep) clock.fixedNow += fixedDelta;
    return clock.isInFixedStep;
}

}
