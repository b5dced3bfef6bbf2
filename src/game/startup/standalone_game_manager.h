#pragma once

#include "game/prelude.h"
#include "template/game/standalone_template_game_manager.h"

namespace Game {

/// The game manager of a game mode without the economy, which this game does not have.
class StandaloneGameManager : public StandaloneTemplateGameManager {
public:
    bool SoundEnabled() const override;
    void SetSoundEnabled(bool value) override;
};

}
