#pragma once

#include "game/prelude.h"
#include "template/startup/idle_template_initialiser.h"

namespace Game {

/// The scene initialiser of the game's first scene: the template's start-up, with this game's managers.
class GameIdleTemplateInitialiser : public IdleTemplateInitialiser {
public:
    /// The modes that a test cohort can play in. The station has none yet, so only the two control cohorts are ever
    /// chosen.
    enum class ExperimentMode {};

    std::vector<std::string> ExperimentModes() const override;

protected:
    // The template cannot name the game's classes, so it asks for them here.
    const TypeInfo& GameManagerType() const override;
    const TypeInfo& GameExperimentManagerType() const override;
    void InitialiseGameExperiments() override;
};

DESCRIBE_ENUM(GameIdleTemplateInitialiser::ExperimentMode)

}
