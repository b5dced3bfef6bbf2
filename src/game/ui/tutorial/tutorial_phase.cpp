/*
 * Takes a phase through its steps in order and records in the save when they have run out. Setup
 * comes first, as it stores the controller through which the conditions, the input and the save
 * are reached. GetNextState then starts the first step, and UpdatePhase ends each step and brings
 * in the next.
 */
#include "game/ui/tutorial/tutorial_phase.h"

#include "base/reflection.h"
#include "engine/scene/time.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "game/ui/tutorial/tutorial_controller.h"
#include "game/ui/tutorial/tutorial_state.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::TutorialPhase);

namespace Game {

void TutorialPhase::Describe(Reflect<TutorialPhase>& type) {
    type.Field("name", &TutorialPhase::name);
    type.Field("phaseConditions", &TutorialPhase::phaseConditions);
    type.Field("states", &TutorialPhase::states);
}

TutorialState& TutorialPhase::StateAt(int index) const {
    const Shared<TutorialState>& state = states.at(static_cast<size_t>(index));
    if (!state) throw InvalidOperationError("The tutorial phase " + name + " has no step at " + std::to_string(index));
    return *state;
}

void TutorialPhase::Setup(TutorialController& controller) {
    tutorialController = &controller;
    // An empty entry in the list throws here, before the phase has begun.
    for (int index = 0; index < static_cast<int>(states.size()); ++index) StateAt(index).Setup(controller);
    stateIndex = -1;
}

bool TutorialPhase::Complete() const { return tutorialController->SaveGameManager().GetInt(SaveKey(), 0) == 1; }

void TutorialPhase::SetComplete(bool value) {
    Zelvoran::SaveGameManager& save = tutorialController->SaveGameManager();
    save.SetInt(SaveKey(), value ? 1 : 0);
    save.Save();
}

bool TutorialPhase::ConditionsMet() const {
    bool met = true;
    for (const Shared<TutorialCondition>& condition : phaseConditions) {
        // The call has to stay on the left of &&. On the right it would be skipped once met is
        // false.
        met = condition->GetIsVerified(*tutorialController) && met;
    }
    return met;
}

bool TutorialPhase::GetNextState() {
    const int count = static_cast<int>(states.size());
    currentState = nullptr;
    // The index starts at -1, so the first call tries step 0. With three steps where step 1 cannot
    // start, a call at index 0 moves to 2, and the call after that reaches 3 and returns false.
    ++stateIndex;
    while (stateIndex < count && !StateAt(stateIndex).GetCanStart()) {
        tutorialController->GameManager().SetInputEnabled(StateAt(stateIndex).inputEnabled);
        ++stateIndex;
    }
    if (stateIndex >= count) return false;
    currentState = states.at(static_cast<size_t>(stateIndex));
    currentState->Start();
    tutorialController->SetStateTime(Engine::Time::Now());
    return true;
}

bool TutorialPhase::UpdatePhase() {
    if (currentState && currentState->GetIsComplete()) {
        currentState->ExecuteActions();
        currentState->Stop();
        GetNextState();
        // Only completion is saved, not the index, so a phase cut off midway begins again at its
        // first step after the next Setup.
        if (stateIndex >= static_cast<int>(states.size())) SetComplete(true);
    }
    return static_cast<bool>(currentState);
}

}
