#pragma once

#include "framework/core/manager.h"

namespace Zelvoran::Analytics {
class AnalyticsManager;
}

namespace Zelvoran::Experiments {

/// The base of the managers that put players into the variants of experiments.
class ExperimentManager : public Manager {
public:
    virtual Ref<Analytics::AnalyticsManager> GetAnalyticsManager() const = 0;
    virtual void Initialise() {}
    bool Initialised() const { return false; }

    virtual OrderedSet<std::string> ExperimentSet() const = 0;
    virtual void SetExperimentVariant(const std::string& experiment, const std::string& variant) = 0;
    virtual void ClearExperimentVariant(const std::string& experiment) = 0;
};

}
