#pragma once

#include "game/prelude.h"

namespace Game {

class TutorialCondition;
class TutorialController;
class TutorialState;

/// A run of steps that starts once its conditions hold. Its completion is saved under "tutorial_phase_" and its name.
class TutorialPhase : public Engine::Component {
public:
    static void Describe(Reflect<TutorialPhase>& type);

    void Setup(TutorialController& controller);
    /// Setting it saves at once.
    bool Complete() const;
    void SetComplete(bool value);
    /// Every condition is asked, also after one has failed. None at all is met.
    bool ConditionsMet() const;
    /// Moves on to the next step that can start, and starts it. False past the last.
    bool GetNextState();
    /// Once a frame: ends the step whose conditions hold, runs its actions and starts the next. False when none is
    /// left.
    bool UpdatePhase();

    const Shared<TutorialState>& CurrentState() const { return currentState; }
    int StateIndex() const { return stateIndex; }
    const std::string& Name() const { return name; }

    std::string name;
    std::vector<Shared<TutorialCondition>> phaseConditions;
    std::vector<Shared<TutorialState>> states;

private:
    std::string SaveKey() const { return "tutorial_phase_" + name; }
    TutorialState& StateAt(int index) const;

    Ref<TutorialController> tutorialController;
    int stateIndex = -1;
    Shared<TutorialState> currentState;
};

}
