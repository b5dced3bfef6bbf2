#pragma once

#include "game/prelude.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}

namespace Game {

/// Where menus and cells send their sounds. The game keeps them silent: its buttons sound through the UI's own manager.
class SoundManager : public Engine::Component {
public:
    enum class MixerGroup { Master, Music, Sfx, UiSfx, Loud, Quiet };

    /// The first that woke, while it lives. Any other destroys its own object.
    static Ref<SoundManager> Instance();
    static void Describe(Reflect<SoundManager>& type);

    void OnWake() override;

    const std::vector<Ref<Engine::AudioSource>>& AudioSources() const { return audioSources; }
    const std::vector<Ref<Engine::AudioSource>>& FreeAudioSources() const { return freeAudioSources; }
    const std::vector<Ref<Engine::AudioSource>>& BusyAudioSources() const { return busyAudioSources; }
    float LowPitchRange() const { return lowPitchRange; }
    float HighPitchRange() const { return highPitchRange; }
    const std::map<MixerGroup, Ref<Engine::AudioMixerGroup>>& MixerDictionary() const { return mixerDictionary; }

    void PlaySingleSound(const Shared<Engine::AudioClip>& /*clip*/, bool /*interuptCurrentInstancePlayback*/,
                         MixerGroup /*mixerGroup*/, float /*pitch*/) {}
    void PlayPoolableSound(const Shared<Engine::AudioClip>& /*clip*/, MixerGroup /*mixerGroup*/, float /*pitch*/) {}

private:
    // The pools and the pitch range are kept for sounds the game may give these calls; nothing fills them yet.
    std::vector<Ref<Engine::AudioSource>> audioSources;
    std::vector<Ref<Engine::AudioSource>> freeAudioSources;
    std::vector<Ref<Engine::AudioSource>> busyAudioSources;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;
    std::map<MixerGroup, Ref<Engine::AudioMixerGroup>> mixerDictionary;
};
DESCRIBE_ENUM(SoundManager::MixerGroup, Master, Music, Sfx, UiSfx, Loud, Quiet)

}
