/*
 * Gives conditions and actions their neutral base behaviour and joins them into a step. Start
 * presents the step, GetIsComplete polls its conditions and ExecuteActions runs its actions in
 * list order. Setup must come before these, because they work through the controller it stores.
 */
#include "game/ui/tutorial/tutorial_state.h"

#include "base/reflection.h"
#include "game/ui/tutorial/tutorial_controller.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::TutorialCondition);
REGISTER_TYPE(Game::TutorialAction);
REGISTER_TYPE(Game::TutorialState);

namespace Game {

void TutorialCondition::Describe(Reflect<TutorialCondition>& /*type*/) {}

bool TutorialCondition::GetIsVerified(TutorialController& /*controller*/) { return true; }

void TutorialAction::Describe(Reflect<TutorialAction>& /*type*/) {}

void TutorialAction::Execute(TutorialController& /*controller*/) {}

void TutorialState::Describe(Reflect<TutorialState>& type) {
    type.Field("id", &TutorialState::id);
    type.Field("inputEnabled", &TutorialState::inputEnabled);
    type.Field("characterTrigger", &TutorialState::characterTrigger);
    type.Field("conditions", &TutorialState::conditions);
    type.Field("actions", &TutorialState::actions);
}

void TutorialState::Setup(TutorialController& controller) { tutorialController = &controller; }

void TutorialState::Start() {
    tutorialController->GameManager().SetInputEnabled(inputEnabled);
    tutorialController->SetText(id);
    tutorialController->SetCharacterTrigger(characterTrigger);
}

bool TutorialState::GetIsComplete() {
    // A step without conditions is complete the first time it is asked.
    bool complete = true;
    for (const Shared<TutorialCondition>& condition : conditions) {
        // Asking before the && lets a wait listed second start its clock at the first poll, and
        // not only once the condition ahead of it holds.
        complete = condition->GetIsVerified(*tutorialController) && complete;
    }
    return complete;
}

void TutorialState::ExecuteActions() {
    for (const Shared<TutorialAction>& action : actions) action->Execute(*tutorialController);
}

}
