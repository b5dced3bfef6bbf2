/*
 * Throws from both sound calls, so nothing may read or set sound through this manager.
 */
#include "game/startup/standalone_game_manager.h"

#include "base/reflection.h"

REGISTER_TYPE(Game::StandaloneGameManager);

namespace Game {

bool StandaloneGameManager::SoundEnabled() const { throw NotImplementedError(); }

void StandaloneGameManager::SetSoundEnabled(bool) { throw NotImplementedError(); }

}
