#pragma once

#include "engine/audio/audio_listener.h"
#include "template/game/token_set.h"

namespace Template {

/// The listener's volume, and the tokens that silence it.
class SoundSwitch : public Tracked {
public:
    SoundSwitch() { soundMuteSet.HasEmptied.Add(this, &SoundSwitch::Apply); }

    float Volume() const { return soundVolume; }
    void SetVolume(float value) {
        soundVolume = value;
        Apply();
    }
    bool Muted() const { return !soundMuteSet.Empty(); }
    Shared<TokenSet::Token> Mute() {
        Shared<TokenSet::Token> token = soundMuteSet.Take();
        Apply();
        return token;
    }
    void Unmute(const IDisposable& token) { soundMuteSet.Release(token); }
    void UnmuteAll() { soundMuteSet.ReleaseAll(); }

private:
    void Apply() { Engine::AudioListener::SetVolume(Muted() ? 0 : soundVolume); }

    TokenSet soundMuteSet;
    float soundVolume = 1;
};

}
