#pragma once

#include "framework/core/disposable.h"
#include "template/prelude.h"

namespace Template {

class IdleTemplateGameManager;

/// The player's choices of sound, haptics and language. Each setter also puts its choice into effect.
class PlayerSettings {
public:
    explicit PlayerSettings(IdleTemplateGameManager& game) : game(game) {}

    bool SoundEnabled() const;
    void SetSoundEnabled(bool value);
    bool HapticEnabled() const;
    void SetHapticEnabled(bool value);
    void SetLanguage(const std::string& languageCode);

private:
    IdleTemplateGameManager& game;
    Shared<IDisposable> soundEnabledMute;
};

}
