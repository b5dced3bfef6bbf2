/*
 * Plays one clip at a time out of a list of named states, without a state machine. `playing` holds
 * the position of the state whose time a step advances, while sampling blends every enabled state
 * by its weight. Starting a clip stops and rewinds all the others first. A step moves the time,
 * applies the pose, stops a clip that has ended and sends the events last.
 */
#include "engine/animation/clip_player.h"

#include "base/reflection.h"
#include "engine/animation/pose.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

REGISTER_TYPE(Engine::ClipPlayer);

namespace Engine {

void ClipPlayer::Describe(Reflect<ClipPlayer>& type) {
    type.Field("clip", &ClipPlayer::clip);
    type.Field("clips", &ClipPlayer::clips);
    type.Field("autoPlay", &ClipPlayer::autoPlay);
    type.Field("unscaledTime", &ClipPlayer::unscaledTime);
}

ClipPlayer::ClipPlayer() : SteppedComponent(FramePhase::Animation) {}
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::OnAfterLoad() {
    for (const Shared<AnimationClip>& listed : clips) AddClip(listed, listed->Name());
    // After the list, so that `clip` takes over the entry of a listed clip with the same name.
    SetClip(clip);
}

void ClipPlayer::OnEnable() {
    if (autoPlay && !playing) Play();
    // Also resumes a clip that was playing when the component alone was disabled, or that was
    // started while it was off.
    if (playing) StartStepping();
}

void ClipPlayer::OnDisable() {
    if (!GetGameObject().ActiveInScene()) Stop();
}

void ClipPlayer::AddClip(const Shared<AnimationClip>& added, const std::string& name) {
    if (!added) throw ArgumentNullError("There is no clip to add as \"" + name + "\"");
    if (const std::optional<size_t> index = IndexOf(name)) {
        // Only the clip is exchanged, so the entry keeps its time, speed and weight.
        states[*index].clip = added;
    } else {
        states.push_back({name, added});
    }
}

void ClipPlayer::SetClip(const Shared<AnimationClip>& value) {
    clip = value;
    if (clip) AddClip(clip, clip->Name());
}

bool ClipPlayer::Play() { return clip && Play(clip->Name()); }

bool ClipPlayer::Play(std::string_view name) {
    const std::optional<size_t> index = IndexOf(name);
    if (!index) return false;
    // Comes after the lookup, so an unknown name leaves the present clip playing, and before the
    // settings below, which it would undo.
    Stop();
    playing = index;
    ClipState& state = states[*index];
    state.enabled = true;
    state.weight = 1;
    // Backwards, a clip begins at its end.
    if (state.speed < 0) state.normalisedTime = 1;
    isAtStart = true;
    StartStepping();
    return true;
}

bool ClipPlayer::IsPlaying() const { return playing.has_value(); }

bool ClipPlayer::IsPlaying(std::string_view name) const { return playing && states[*playing].name == name; }

void ClipPlayer::Stop() {
    playing.reset();
    for (ClipState& state : states) state.enabled = false;
    Rewind();
    StopStepping();
}

void ClipPlayer::Rewind() {
    for (ClipState& state : states) state.normalisedTime = 0;
    isAtStart = true;
}

ClipState& ClipPlayer::State(std::string_view name) {
    const std::optional<size_t> index = IndexOf(name);
    if (!index) throw KeyNotFoundError("There is no clip \"" + std::string(name) + "\" on " + Name());
    return states[*index];
}

void ClipPlayer::Sample() {
    if (!pose) pose = std::make_unique<Pose>(GetGameObject(), Pose::Release::Keep);
    for (const ClipState& state : states) {
        if (state.enabled) pose->Add(state.clip, state.normalisedTime, state.weight);
    }
    pose->Apply();
}

void ClipPlayer::Step() {
    const size_t index = playing.value();
    ClipState& state = states[index];
    // Holds on to the clip, because an event may replace it in its state while its events are
    // being sent.
    const Shared<AnimationClip> played = state.clip;
    const bool isFirstStep = std::exchange(isAtStart, false) && state.normalisedTime == 0;
    const double from = isFirstStep ? AnimationClip::beforeStart : state.normalisedTime;
    // Copied, because `Stop` sets the state's time back to 0 before the events are sent. Half a
    // second of a 2 second clip at speed 1 adds 0.25.
    const double to = state.normalisedTime +=
        (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * state.speed / played->Length();
    // Has to come before `Stop`, which disables the states, or the last pose of a clip would not
    // be applied.
    Sample();

    // Before the events, so that one at the very end can start another clip.
    const bool hasEnded = !played->Loops() && (state.speed < 0 ? to <= 0 : to >= 1);
    if ((hasEnded || !state.enabled) && playing == index && !isAtStart) Stop();
    played->SendEvents(GetGameObject(), from, to);
}

std::optional<size_t> ClipPlayer::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return i;
    }
    return {};
}

}
