#pragma once

#include "template/startup/base_template_initialiser.h"

namespace Template {

class StandaloneExperimentManager;
class StandaloneTemplateGameManager;

/// Starts a template game that is not an idle game.
class StandaloneTemplateInitialiser : public BaseTemplateInitialiser {
public:
    Ref<BaseTemplateGameManager> BaseGameManager() const override { return gameManager; }
    Ref<BaseTemplateExperimentManager> BaseExperimentManager() const override;
    /// The game's own class of it, which the template does not know.
    template <class TManager = StandaloneTemplateGameManager>
    Ref<TManager> GetGameManager() const {
        return gameManager.template Cast<TManager>();
    }
    const Ref<StandaloneExperimentManager>& GetExperimentManager() const { return experimentManager; }

protected:
    /// The game's class of game manager.
    virtual const TypeInfo& GameManagerType() const = 0;

    void OnInitialise() override;

private:
    Ref<BaseTemplateGameManager> gameManager;
    Ref<StandaloneExperimentManager> experimentManager;
};

}
