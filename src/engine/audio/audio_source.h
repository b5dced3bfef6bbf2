#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/stepped_component.h"

namespace Engine {

class Voice;

/// Plays one clip at a time, on unscaled time. It keeps time by itself, so sounds end alike with and without a device.
class AudioSource : public SteppedComponent {
public:
    static void Describe(Reflect<AudioSource>& type);
    AudioSource();
    ~AudioSource() override;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnAppPause(bool paused) override;

    /// From the start. Does nothing without a clip, or while the source is not active and enabled.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();
    /// True from the call to play, and so also during the delay.
    bool IsPlaying() const { return isPlaying; }

    const Shared<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the sound.
    void SetClip(const Shared<AudioClip>& value);
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    float Volume() const { return Clamp01(volume); }
    void SetVolume(float value) { volume = value; }
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    /// 0 sounds the same everywhere; 1 is panned and fades with the distance from the listener.
    float SpatialBlend() const { return Clamp01(spatialBlend); }
    void SetSpatialBlend(float value) { spatialBlend = value; }
    bool PlayOnWake() const { return playOnWake; }
    void SetPlayOnWake(bool value) { playOnWake = value; }
    const Shared<AudioMixerGroup>& OutputGroup() const { return outputGroup; }
    void SetOutputGroup(const Shared<AudioMixerGroup>& value) { outputGroup = value; }

private:
    void Step() override;
    void AdjustVoice();

    Shared<AudioClip> clip;
    Shared<AudioMixerGroup> outputGroup;
    bool loop = false;
    bool playOnWake = true;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;
    /// A spatial sound is at full volume up to this distance.
    float nearDistance = 10;

    bool isPlaying = false;
    bool isSounding = false;
    /// Seconds into the clip; below 0 during the delay.
    double position = 0;
    double lastStepTime = 0;
    std::unique_ptr<Voice> voice;
};

}
