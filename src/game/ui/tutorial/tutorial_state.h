#pragma once

#include "engine/scene/asset.h"
#include "game/prelude.h"
#include "game/ui/tutorial/tutorial_character.h"

namespace Game {

class TutorialController;

/// Something that a step waits for, or that a phase needs before it starts. The base always holds.
class TutorialCondition : public Engine::Asset {
public:
    static void Describe(Reflect<TutorialCondition>& type);

    virtual bool GetIsVerified(TutorialController& controller);
};

/// Something that a step does as it ends. The base does nothing.
class TutorialAction : public Engine::Asset {
public:
    static void Describe(Reflect<TutorialAction>& type);

    virtual void Execute(TutorialController& controller);
};

/// One step of a phase: a line from the sheet "ftue", the game's input while it is up, and what ends it.
class TutorialState : public Engine::Asset {
public:
    static void Describe(Reflect<TutorialState>& type);

    virtual void Setup(TutorialController& controller);
    virtual bool GetCanStart() { return true; }
    /// Sets the game's input, shows the line (or hides the bubble when the sheet has none) and cues the character.
    virtual void Start();
    virtual void Stop() {}

    /// Every condition is asked, also after one has failed, since some note when they were first asked.
    bool GetIsComplete();
    void ExecuteActions();

    TutorialController& GetTutorialController() const { return *tutorialController; }

    std::string id;
    bool inputEnabled = false;
    TutorialCharacter::Trigger characterTrigger = TutorialCharacter::Trigger::Idle;
    std::vector<Shared<TutorialCondition>> conditions;
    std::vector<Shared<TutorialAction>> actions;

private:
    Ref<TutorialController> tutorialController;
};

}
