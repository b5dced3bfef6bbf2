#pragma once

#include "base/curve.h"
#include "engine/ui/listeners.h"
#include "game/prelude.h"

namespace Game {

/// Runs a factor from 0 to 1 in scaled time, once, in a loop or to and fro, for a subclass to apply to its object.
class Tweener : public Engine::Component {
public:
    enum class PlayMode { Once, Loop, PingPongOnce, PingPongLoop };
    /// `Idle` and `IdleR` wait out the delay before a forward and a reverse run.
    enum class State { Off, Idle, IdleR, Forward, Reverse };

    static void Describe(Reflect<Tweener>& type);

    Event<> OnStarted;
    Event<> OnLoop;
    Event<> OnChangeDirection;
    /// Also after each cycle of `PingPongLoop`.
    Event<> OnFinished;

    PlayMode playMode = PlayMode::Once;
    float delay = 0;

    void OnEnable() override;
    void OnFrame() override;

    State GetState() const { return state; }
    float Duration() const { return duration; }
    void SetDuration(float newDuration) { duration = newDuration; }
    /// Read through the curve, but set raw.
    float Factor() const { return curve.Evaluate(factor); }
    void SetFactor(float value) { factor = value; }

    void Play();
    /// Keeps the time, so right after a run there is no delay.
    void PlayReverse();
    void ResetToStart();
    void ChangeDirection();
    void End();

protected:
    virtual void UpdateTween() = 0;

private:
    void Rewind();
    void Advance();
    void StepForward();
    void StepReverse();
    Routine StartPartWay();

    bool playOnEnable = true;
    float duration = 1;
    Curve curve = Curve::EaseInOut();
    bool randomStartFactor = false;
    std::vector<Engine::Listener> onFinished;

    State state = State::Off;
    float factor = 0;
    /// Seconds in the present state.
    float time = 0;
};
DESCRIBE_ENUM(Tweener::PlayMode, Once, Loop, PingPongOnce, PingPongLoop)

}
