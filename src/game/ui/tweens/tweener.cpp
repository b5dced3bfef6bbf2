#include "game/ui/tweens/tweener.h"

#include "base/reflection.h"
#include "engine/scene/time.h"

REGISTER_TYPE(Game::Tweener);

namespace Game {

void Tweener::Describe(Reflect<Tweener>& type) {
    type.Field("playMode", &Tweener::playMode);
    type.Field("playOnEnable", &Tweener::playOnEnable);
    type.Field("delay", &Tweener::delay);
    type.Field("duration", &Tweener::duration);
    type.Field("curve", &Tweener::curve);
    type.Field("randomStartFactor", &Tweener::randomStartFactor);
    type.Field("onFinished", &Tweener::onFinished);
    type.Shorthand(Engine::SingleListenerShorthand("onFinished"));
    type.Method("Play", &Tweener::Play);
    type.Method("PlayReverse", &Tweener::PlayReverse);
    type.Method("ResetToStart", &Tweener::ResetToStart);
}

void Tweener::OnEnable() { playOnEnable ? Play() : ResetToStart(); }

void Tweener::OnFrame() {
    if (state != State::Off) Advance();
    UpdateTween();
}

void Tweener::Play() {
    Rewind();
    state = State::Idle;
    OnStarted();
    if (randomStartFactor) StartRoutine(StartPartWay());
}

void Tweener::PlayReverse() {
    state = State::IdleR;
    OnStarted();
}

void Tweener::ResetToStart() {
    Rewind();
    state = State::Off;
}

void Tweener::ChangeDirection() {
    state = state == State::Forward ? State::Reverse : State::Forward;
    time = 0;
    OnChangeDirection();
}

void Tweener::End() {
    factor = state == State::Forward ? 1 : 0;
    state = State::Off;
    Engine::CallListeners(onFinished);
    OnFinished();
}

void Tweener::Rewind() {
    factor = 0;
    time = 0;
    UpdateTween();
}

void Tweener::Advance() {
    time += Engine::Time::Delta();
    if (state == State::Forward) {
        StepForward();
    } else if (state == State::Reverse) {
        StepReverse();
    } else if (time >= delay) {
        state = state == State::Idle ? State::Forward : State::Reverse;
        time = 0;
    }
}

void Tweener::StepForward() {
    if (duration > 0) factor = time / duration;
    if (time < duration) return;
    if (playMode == PlayMode::Once) {
        End();
    } else if (playMode == PlayMode::Loop) {
        OnLoop();
        Rewind();
    } else {
        ChangeDirection();
    }
}

void Tweener::StepReverse() {
    factor = duration > 0 ? 1 - time / duration : 1;
    if (time < duration) return;
    if (playMode == PlayMode::PingPongLoop) {
        ChangeDirection();
        OnFinished();
    } else {
        End();
    }
}

Routine Tweener::StartPartWay() {
    while (state != State::Forward) co_await NextFrame();
    time = Engine::GetRandom().Range(0.0f, duration);
}

}
