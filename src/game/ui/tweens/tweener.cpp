/*
 * Moves a factor through a small state machine and hands it to `UpdateTween` once a frame. Play
 * and PlayReverse enter a waiting state, Advance turns that into a run after the delay, and the
 * step for the direction derives the factor from the time spent. At the end of a run the play mode
 * decides between stopping, starting over and turning round.
 */
#include "game/ui/tweens/tweener.h"

#include "base/reflection.h"
#include "engine/scene/time.h"

REGISTER_TYPE(Game::Tweener);

namespace Game {

void Tweener::Describe(Reflect<Tweener>& type) {
    type.Field("playMode", &Tweener::m_PlayMode);
    type.Field("playOnEnable", &Tweener::m_PlayOnEnable);
    type.Field("delay", &Tweener::m_Delay);
    type.Field("duration", &Tweener::m_Duration);
    type.Field("curve", &Tweener::m_Curve);
    type.Field("randomStartFactor", &Tweener::m_RandomStartFactor);
    type.Field("onFinished", &Tweener::m_OnFinished);
    type.Shorthand(Engine::SingleListenerShorthand("onFinished"));
    type.Method("Play", &Tweener::Play);
    type.Method("PlayReverse", &Tweener::PlayReverse);
    type.Method("ResetToStart", &Tweener::ResetToStart);
}

void Tweener::UpdateTween() {}

void Tweener::OnEnable() { m_PlayOnEnable ? Play() : ResetToStart(); }

void Tweener::OnFrame() {
    if (m_State != State::Off) Advance();
    // Runs even when the state is Off, so a factor set from outside shows on the next frame.
    UpdateTween();
}

void Tweener::Play() {
    Rewind();
    m_State = State::Idle;
    OnStarted();
    if (m_RandomStartFactor) StartRoutine(StartPartWay());
}

void Tweener::PlayReverse() {
    m_State = State::IdleR;
    OnStarted();
}

void Tweener::ResetToStart() {
    Rewind();
    m_State = State::Off;
}

void Tweener::ChangeDirection() {
    m_State = m_State == State::Forward ? State::Reverse : State::Forward;
    m_Time = 0;
    OnChangeDirection();
}

void Tweener::End() {
    m_Factor = m_State == State::Forward ? 1 : 0;
    // Off is set before the listeners run, so a listener that calls Play keeps its new run.
    m_State = State::Off;
    Engine::CallListeners(m_OnFinished);
    OnFinished();
}

void Tweener::Rewind() {
    m_Factor = 0;
    m_Time = 0;
    UpdateTween();
}

void Tweener::Advance() {
    m_Time += Engine::Time::Delta();
    if (m_State == State::Forward) {
        StepForward();
    } else if (m_State == State::Reverse) {
        StepReverse();
    } else if (m_Time >= m_Delay) {
        m_State = m_State == State::Idle ? State::Forward : State::Reverse;
        m_Time = 0;
    }
}

void Tweener::StepForward() {
    // With a duration of 2, half a second gives 0.25. A duration of 0 skips the division and
    // reaches the end below at once.
    if (m_Duration > 0) m_Factor = m_Time / m_Duration;
    if (m_Time < m_Duration) return;
    if (m_PlayMode == PlayMode::Once) {
        End();
    } else if (m_PlayMode == PlayMode::Loop) {
        OnLoop();
        Rewind();
    } else {
        ChangeDirection();
    }
}

void Tweener::StepReverse() {
    m_Factor = m_Duration > 0 ? 1 - m_Time / m_Duration : 1;
    if (m_Time < m_Duration) return;
    if (m_PlayMode == PlayMode::PingPongLoop) {
        ChangeDirection();
        OnFinished();
    } else {
        End();
    }
}

// Waits for the forward run because Advance clears the time on entering it, so a time set earlier
// would be lost.
Routine Tweener::StartPartWay() {
    while (m_State != State::Forward) co_await NextFrame();
    m_Time = Engine::GetRandom().Range(0.0f, m_Duration);
}

}
