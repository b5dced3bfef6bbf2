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

    void OnEnable() override;
    void OnFrame() override;

    PlayMode GetPlayMode() const { return m_PlayMode; }
    void SetPlayMode(PlayMode value) { m_PlayMode = value; }
    float Delay() const { return m_Delay; }
    void SetDelay(float value) { m_Delay = value; }
    State GetState() const { return m_State; }
    float Duration() const { return m_Duration; }
    void SetDuration(float newDuration) { m_Duration = newDuration; }
    /// Read through the curve, but set raw.
    float Factor() const { return m_Curve.Evaluate(m_Factor); }
    void SetFactor(float value) { m_Factor = value; }

    void Play();
    /// Keeps the time, so right after a run there is no delay.
    void PlayReverse();
    void ResetToStart();
    void ChangeDirection();
    void End();
    /// Shows `Factor()` on the object; each kind of tween has its own.
    virtual void UpdateTween() = 0;

private:
    void Rewind();
    void Advance();
    void StepForward();
    void StepReverse();
    Routine StartPartWay();

    PlayMode m_PlayMode = PlayMode::Once;
    bool m_PlayOnEnable = true;
    float m_Delay = 0;
    float m_Duration = 1;
    Curve m_Curve = Curve::EaseInOut();
    bool m_RandomStartFactor = false;
    std::vector<Engine::Listener> m_OnFinished;

    State m_State = State::Off;
    float m_Factor = 0;
    /// Seconds in the present state.
    float m_Time = 0;
};
DESCRIBE_ENUM(Tweener::PlayMode, Once, Loop, PingPongOnce, PingPongLoop)

}
