/*
 * Tells the template's start-up which classes this game uses by returning their type records, then
 * starts the experiment manager once the template asks for it.
 */
#include "game/startup/game_idle_template_initialiser.h"

#include "base/reflection.h"
#include "game/startup/game_experiment_manager.h"
#include "game/world/idle_game_manager.h"

// Only content names it, as the initialiser of the first scene.
REGISTER_TYPE(Game::GameIdleTemplateInitialiser);

namespace Game {

std::vector<std::string> GameIdleTemplateInitialiser::ExperimentModes() const {
    std::vector<std::string> names;
    // Names come from the enumeration's description, so a mode missing there is not listed;
    // without members the list is empty.
    for (const auto& member : EnumInfoOf(ExperimentMode()).Members()) names.push_back(member.name);
    return names;
}

const TypeInfo& GameIdleTemplateInitialiser::GameManagerType() const { return TypeOf<IdleGameManager>(); }

const TypeInfo& GameIdleTemplateInitialiser::GameExperimentManagerType() const {
    return TypeOf<GameExperimentManager>();
}

void GameIdleTemplateInitialiser::InitialiseGameExperiments() {
    // The cast relies on the type returned above.
    GetGameExperimentManager().Cast<GameExperimentManager>()->Initialise();
}

}
