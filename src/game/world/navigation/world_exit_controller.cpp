/*
 * Runs a way out of the station: `Setup` turns the authored waypoints into targets, and `Add`
 * hands a character over to the exit's action graph. The character and the exit refer to each
 * other from `Add` until `Remove`, which must undo both sides. Exits are ranked by `CompareTo`.
 */
#include "game/world/navigation/world_exit_controller.h"

#include "base/reflection.h"
#include "engine/scene/layers.h"
#include "game/world/actions/action_data_graph.h"
#include "game/world/characters/character.h"

namespace Game {

REGISTER_TYPE(Game::DemoExitController);

void WorldExitController::Describe(Reflect<WorldExitController>& type) {
    type.Field("id", &WorldExitController::id);
    type.Field("priority", &WorldExitController::priority);
    type.Field("actionGraph", &WorldExitController::actionGraph).Required();
    type.Field("waypoints", &WorldExitController::waypoints);
}

void WorldExitController::OnStart() { GetGameObject().SetLayer(Engine::Layers::worldExit); }

void WorldExitController::Setup(IdleTemplateGameManager& idleGameManager) {
    IdleController::Setup(idleGameManager);
    customLocations = CustomLocations(waypoints);
}

int WorldExitController::CompareTo(const Ref<WorldExitController>& compareController) const {
    if (!compareController) return -1;
    // With priority 5 here and 3 there this is 0 - 1 = -1, so the higher priority sorts first;
    // equal priorities give 0.
    return (compareController->priority > priority) - (compareController->priority < priority);
}

bool WorldExitController::Add(Character& character) {
    // Those who have gone were destroyed, not removed.
    std::erase(characters, nullptr);
    characters.emplace_back(character);
    character.SetCurrentExitController(this);
    character.InterruptActions(actionGraph, nullptr, nullptr);
    return true;
}

bool WorldExitController::Remove(Character& character) {
    // A character that is not in the list keeps its current exit and its actions.
    if (std::erase(characters, &character) > 0) {
        character.SetCurrentExitController(nullptr);
        character.SetIdle();
    }
    return false;
}

bool WorldExitController::CanRemove(const Character& character) const {
    return std::count(characters.begin(), characters.end(), &character);
}

}
