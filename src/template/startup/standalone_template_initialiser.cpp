/*
 * Acquires the experiment manager before the base initialisation and the game manager after it, so
 * code that runs in the base step can already ask for the experiments but finds no game manager.
 */
#include "template/startup/standalone_template_initialiser.h"

#include "template/experiments/base_template_experiment_manager.h"
#include "template/game/base_template_game_manager.h"

namespace Template {

REGISTER_TYPE(StandaloneTemplateInitialiser);

Ref<BaseTemplateExperimentManager> StandaloneTemplateInitialiser::BaseExperimentManager() const {
    return experimentManager;
}

void StandaloneTemplateInitialiser::OnInitialise() {
    experimentManager = AcquireManager<StandaloneExperimentManager>();
    BaseTemplateInitialiser::OnInitialise();
    gameManager = AcquireManager<BaseTemplateGameManager>(GameManagerType());
}

}
