/*
 * Registers the navigation marker types and lets an animator state stop or release the agent of
 * the character it animates.
 */
#include "game/world/navigation/markers.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "game/world/characters/character.h"

namespace Game {

REGISTER_TYPE(Game::AbandonWorldPoint);
REGISTER_TYPE(Game::NavmeshRoot);
REGISTER_TYPE(Game::PauseNavmeshAgentStateBehaviour);

void PauseNavmeshAgentStateBehaviour::Describe(Reflect<PauseNavmeshAgentStateBehaviour>& type) {
    type.Field("pauseAgent", &PauseNavmeshAgentStateBehaviour::pauseAgent);
}

void PauseNavmeshAgentStateBehaviour::OnStateEnter(Engine::Animator& animator) {
    const auto character = animator.GetComponent<Character>();
    const auto agent = animator.GetComponent<Engine::NavigationAgent>();
    // An animator without both a character and an agent is left alone. `pauseAgent` false releases
    // the agent of a visible character.
    if (character && agent) agent->SetStopped(pauseAgent || !character->IsVisible());
}

}
