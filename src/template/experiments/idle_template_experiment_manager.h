#pragma once

#include "template/experiments/base_template_experiment_manager.h"

namespace Template {

struct IdleExperiment;

/// Adds two variables for each test cohort: whether it is closed, and its share of new players.
class IdleTemplateExperimentManager : public BaseTemplateExperimentManager {
public:
    /// The variables of one cohort.
    struct Experiment {
        Shared<IVariableOf<bool>> Disabled;
        Shared<IVariableOf<int>> Percentage;
    };

    /// False and 0 for a cohort without a mode, and for any but the first of a mode.
    bool ExperimentDisabled(const Shared<IdleExperiment>& experiment) const;
    int ExperimentPercentage(const Shared<IdleExperiment>& experiment) const;

    void CreateVariables(const TemplateExperimentDefaults& defaults) override;

private:
    OrderedMap<Shared<IdleExperiment>, Experiment> experimentMap;
};

}
