#pragma once

#include "game/prelude.h"
#include "template/startup/idle_template_initialiser.h"

namespace Game {

/// The scene initialiser of the game's first scene: the template's start-up, with this game's managers.
class GameIdleTemplateInitialiser : public IdleTemplateInitialiser {
protected:
    // The template cannot name the game's classes, so it asks for them here.
    const TypeInfo& GameManagerType() const override;
    const TypeInfo& GameExperimentManagerType() const override;
    void InitialiseGameExperiments() override;
};

}
