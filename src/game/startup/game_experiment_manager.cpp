/*
 * Asks for the runtime configuration's instance at start-up and does nothing with the result.
 */
#include "game/startup/game_experiment_manager.h"

#include "base/reflection.h"
#include "template/startup/runtime_configuration.h"

REGISTER_TYPE(Game::GameExperimentManager);

namespace Game {

void GameExperimentManager::Initialise() { RuntimeConfiguration::GetInstance(); }

}
