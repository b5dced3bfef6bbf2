/*
 * Plays a clip by keeping its own clock and steering a `Voice` along with it. `PlayDelayed` sets
 * the position, negative during a delay, and starts the stepping. `Step` advances it, creates the
 * voice when it reaches 0, adjusts gain and pan each time, and stops after the end. The voice may
 * be null, as without a device, and the timing goes on regardless.
 */
#include "engine/audio/audio_source.h"

#include "base/reflection.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

REGISTER_TYPE(Engine::AudioSource);

namespace Engine {
namespace {

/// The device runs a little behind the game, so a voice is kept this long after its sound has ended.
constexpr double tailSeconds = 0.25;
// Keeps a pitch of 0 or less from halting the position, so that a sound still comes to its end.
constexpr float lowestPitch = 0.01f;

}

void AudioSource::Describe(Reflect<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("outputGroup", &AudioSource::outputGroup);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnWake", &AudioSource::playOnWake);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("spatialBlend", &AudioSource::spatialBlend);
    type.Field("nearDistance", &AudioSource::nearDistance);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

AudioSource::AudioSource() : SteppedComponent(FramePhase::Audio) {}
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
    if (playOnWake) Play();
}

void AudioSource::OnAppPause(bool paused) {
    // Once the sound has ended only the tail is left, which is not worth pausing, so the voice is
    // dropped.
    if (!isPlaying) voice.reset();
    if (voice) voice->SetPaused(paused);
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (!clip || !Enabled() || !GetGameObject().ActiveInScene()) return;
    isPlaying = true;
    // A delay of 1.5 seconds starts at -1.5, and a negative delay counts as none.
    position = -std::max(seconds, 0.0f);
    lastStepTime = Time::UnscaledNow();
    StartStepping();
}

void AudioSource::Stop() {
    isPlaying = isSounding = false;
    voice.reset();
    StopStepping();
}

void AudioSource::SetClip(const Shared<AudioClip>& value) {
    if (value != clip) Stop();
    clip = value;
}

void AudioSource::Step() {
    if (!clip) return Stop();
    const double seconds = Time::UnscaledNow() - std::exchange(lastStepTime, Time::UnscaledNow());
    // The pitch applies only once the clip sounds: at pitch 2, a step of 0.1 seconds moves 0.2
    // seconds into the clip, but shortens a delay by 0.1.
    position += isSounding ? seconds * std::max(pitch, lowestPitch) : seconds;
    if (position < 0) return;

    const bool starts = !std::exchange(isSounding, true);
    if (starts) {
        // The voice begins only now, so whatever the step overshot the delay by is dropped to keep
        // the two together.
        position = 0;
        voice = Slot<AudioOutput>().CreateVoice(*clip);
    }
    if (voice) AdjustVoice();
    // Comes after the adjustment, so that the first sound already has its proper gain and pan.
    if (voice && starts) voice->SetPaused(false);

    const double length = clip->Length();
    // In a clip of 2 seconds, 2.1 wraps to 0.1. The test for a length above 0 avoids `fmod` by
    // zero, which gives NaN.
    if (loop && isPlaying && length > 0) position = std::fmod(position, length);
    // A clip of 2 seconds stops counting as playing at 2, while its voice is kept until 2.25.
    if (position >= length) isPlaying = false;
    if (position >= length + tailSeconds) Stop();
}

void AudioSource::AdjustVoice() {
    const AudioOutput& output = Slot<AudioOutput>();
    float gain = Volume() * output.volume * (outputGroup ? outputGroup->Gain() : 1);
    float pan = 0;
    if (SpatialBlend() > 0 && !output.listeners.empty()) {
        const Transform& listener = output.listeners.back()->GetTransform();
        const Vector3 offset = GetTransform().Position() - listener.Position();
        const float distance = glm::length(offset);
        // With a near distance of 10 and a listener 40 away, the factor is 0.25 at full blend and
        // 0.625 at half.
        if (distance > nearDistance) gain *= Lerp(1.0f, nearDistance / distance, spatialBlend);
        // The dot product over the distance is 1 for a sound directly to the right and 0 for one
        // straight ahead. At distance 0 there is no direction, and the pan stays in the middle.
        if (distance > 0) pan = SpatialBlend() * glm::dot(offset, listener.Right()) / distance;
    }
    voice->Adjust(gain, std::max(pitch, lowestPitch), pan, loop && isPlaying);
}

}
