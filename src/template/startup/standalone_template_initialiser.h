#pragma once

#include "template/startup/base_template_initialiser.h"

namespace Template {

/// Starts a template game that is not an idle game.
class StandaloneTemplateInitialiser : public BaseTemplateInitialiser {
public:
    Ref<BaseTemplateGameManager> BaseGameManager() const override { return gameManager; }
    Ref<BaseTemplateExperimentManager> BaseExperimentManager() const override { return experimentManager; }

protected:
    /// The game's class of game manager.
    virtual const TypeInfo& GameManagerType() const = 0;

    void OnInitialise() override;

private:
    Ref<BaseTemplateGameManager> gameManager;
    Ref<BaseTemplateExperimentManager> experimentManager;
};

}
