/*
 * Keeps the wanted volume apart from the one in force, so that a volume set during silence is
 * heard once the last token goes. Each change of either passes through `Apply`.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "template/game/sound_mute.h"

namespace Template {

/// The listener's volume, and the tokens that silence it.
class SoundSwitch : public Tracked {
public:
    float Volume() const { return soundVolume; }
    void SetVolume(float value) {
        soundVolume = value;
        Apply();
    }
    bool Muted() const { return !soundMuteSet.empty(); }
    Shared<SoundMute> Mute(BasicTemplateGameManager& manager) {
        Shared<SoundMute> token = MakeShared<SoundMute>(manager);
        soundMuteSet.push_back(token);
        Apply();
        return token;
    }
    void Unmute(const SoundMute& token) {
        // Tokens are matched by address, so releasing one twice finds nothing the second time.
        if (std::erase_if(soundMuteSet, [&](const auto& held) { return held.Get() == &token; })) Apply();
    }
    void UnmuteAll() {
        // The set is emptied before `Apply` looks at it.
        if (!std::exchange(soundMuteSet, {}).empty()) Apply();
    }

private:
    void Apply() { Engine::AudioListener::SetVolume(Muted() ? 0 : soundVolume); }

    std::vector<Shared<SoundMute>> soundMuteSet;
    float soundVolume = 1;
};

}
