/*
 * Turns experiments from the embedded data into pairs of variables, kept by experiment object.
 * CreateVariables must run before the lookups, which otherwise find nothing and answer false and
 * 0. The lookups read the variables afresh at each call, so a changed value shows at once.
 */
#include "template/experiments/idle_template_experiment_manager.h"

#include "template/startup/idle_template_initialiser.h"

REGISTER_TYPE(Template::IdleTemplateExperimentManager);

namespace Template {

void IdleTemplateExperimentManager::CreateVariables(const TemplateExperimentDefaults& defaults) {
    BaseTemplateExperimentManager::CreateVariables(defaults);
    const IdleTemplateInitialiserData& data = *GetInitialiser().Cast<IdleTemplateInitialiser>()->EmbeddedData();
    OrderedSet<std::string> modes;
    for (const Shared<IdleExperiment>& experiment : data.experimentList) {
        const std::optional<std::string> mode = experiment->Mode();
        // Add refuses a mode already in the set, so of two experiments with mode "a" the first in
        // the list gets the variables.
        if (!mode || !modes.Add(*mode)) continue;
        const int share = data.customPercentages ? experiment->customPercentage : data.individualPercentage;
        experimentMap.Add(experiment, {CreateBooleanVariable("noex_" + experiment->hash, false, true),
                                       CreateIntegerVariable(experiment->hash, share, true)});
    }
}

bool IdleTemplateExperimentManager::ExperimentDisabled(const Shared<IdleExperiment>& experiment) const {
    const Experiment* variables = experimentMap.Find(experiment);
    return variables && variables->Disabled->Value();
}

int IdleTemplateExperimentManager::ExperimentPercentage(const Shared<IdleExperiment>& experiment) const {
    const Experiment* variables = experimentMap.Find(experiment);
    return variables ? variables->Percentage->Value() : 0;
}

}
