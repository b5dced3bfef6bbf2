#pragma once

#include "game/prelude.h"

namespace Engine {
class AudioClip;
}

namespace Game {

/// Where menus and cells send their sounds. The game keeps them silent: its buttons sound through the UI's own manager.
class SoundManager : public Engine::Component {
public:
    enum class MixerGroup { Master, Music, Sfx, UiSfx, Loud, Quiet };

    /// The first that woke, while it lives. Any other destroys its own object.
    static Ref<SoundManager> Instance();

    void OnWake() override;

    void PlaySingleSound(const Shared<Engine::AudioClip>& /*clip*/, bool /*interuptCurrentInstancePlayback*/,
                         MixerGroup /*mixerGroup*/, float /*pitch*/) {}
    void PlayPoolableSound(const Shared<Engine::AudioClip>& /*clip*/, MixerGroup /*mixerGroup*/, float /*pitch*/) {}
};

}
