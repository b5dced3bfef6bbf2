#pragma once

#include "framework/core/experiment_manager.h"
#include "template/experiments/variable.h"

namespace Template {

class BaseTemplateInitialiser;
class TemplateAnalyticsManager;
struct TemplateExperimentDefaults;

/// Owns the experiment variables, and makes those that tune the template's adverts.
class BaseTemplateExperimentManager : public Experiments::ExperimentManager {
public:
    // The variables are declared ahead of their manager, which names them as its own.
    using IVariable = Template::IVariable;
    template <class T>
    using Variable = Template::Variable<T>;
    using StringVariable = Template::StringVariable;
    using WildcardVariable = Template::WildcardVariable;
    using VersionNumberVariable = Template::VersionNumberVariable;
    using IntegerVariable = Template::IntegerVariable;
    using DoubleVariable = Template::DoubleVariable;
    using BooleanVariable = Template::BooleanVariable;
    using Vector2Variable = Template::Vector2Variable;
    template <DescribedEnum T>
    using EnumerationVariable = Template::EnumerationVariable<T>;

    /// These exist from `Initialise` on. Times are in seconds.
    Shared<IVariableOf<bool>> AdvertsDisabled;
    Shared<IVariableOf<bool>> BannersEnabled;
    Shared<IVariableOf<bool>> InterstitialsEnabled;
    Shared<IVariableOf<bool>> RewardedVideosEnabled;
    Shared<IVariableOf<bool>> BypassRewardedVideos;
    Shared<IVariableOf<double>> AdvertInterval;
    Shared<IVariableOf<double>> AdvertBlockTime;
    Shared<IVariableOf<double>> FirstSessionAdvertBlockTime;
    Shared<IVariableOf<std::string>> InterstitalsDisabledSegment;
    Shared<IVariableOf<std::string>> BannersDisabledSegment;
    Shared<IVariableOf<std::string>> RewardedVideoDisabledSegment;
    Shared<IVariableOf<std::string>> RewardedVideoBypassedSegment;

    using ExperimentManager::Initialise;
    /// Creates the template's variables, and then lets the game add its own.
    void Initialise(const Action<>& createCustomVariables);

    OrderedSet<std::string> ExperimentSet() const override;
    /// These ignore an id without a variable. A variant that does not parse is logged all the same.
    void SetExperimentVariant(const std::string& experiment, const std::string& variant) override;
    void ClearExperimentVariant(const std::string& experiment) override;

    /// These throw for a key that is too long or taken.
    Shared<IVariableOf<bool>> CreateBooleanVariable(const std::string& key, bool defaultValue, bool useStoredValue);
    Shared<IVariableOf<int>> CreateIntegerVariable(const std::string& key, int defaultValue, bool useStoredValue);
    Shared<IVariableOf<double>> CreateDoubleVariable(const std::string& key, double defaultValue, bool useStoredValue);
    Shared<IVariableOf<std::string>> CreateStringVariable(const std::string& key, const std::string& defaultValue,
                                                          bool useStoredValue);
    Shared<IVariableOf<std::string>> CreateWildcardVariable(const std::string& key, const std::string& defaultValue,
                                                            bool useStoredValue);
    Shared<IVariableOf<Vector2>> CreateVector2Variable(const std::string& key, Vector2 defaultValue,
                                                       bool useStoredValue);
    Shared<IVariableOf<VersionNumber>> CreateVersionNumberVariable(const std::string& key,
                                                                   const VersionNumber& defaultValue,
                                                                   bool useStoredValue);
    template <DescribedEnum T>
    Shared<IVariableOf<T>> CreateEnumerationVariable(const std::string& key, T defaultValue, bool useStoredValue) {
        return Create<EnumerationVariable<T>>(key, defaultValue, useStoredValue);
    }

    Ref<BaseTemplateInitialiser> GetTemplateInitialiser() const;
    Ref<Analytics::AnalyticsManager> GetAnalyticsManager() const override;
    Ref<TemplateAnalyticsManager> GetTemplateAnalyticsManager() const;
    Ref<SaveGameManager> GetSaveGameManager() const;

    /// The template's twelve variables, in this order.
    virtual void CreateVariables(const TemplateExperimentDefaults& defaults);

private:
    template <class TVariable, class T>
    Shared<TVariable> Create(const std::string& key, const T& defaultValue, bool useStoredValue) {
        const auto variable = MakeShared<TVariable>(Ref<BaseTemplateExperimentManager>(this), key, defaultValue);
        // A variable that the experiment service sets at each launch starts from its default; the others carry the
        // variant of an earlier launch.
        if (!useStoredValue && variable->HasStoredValue()) variable->SetValue(variable->StoredValueString());
        variableMap.Add(key, variable);
        return variable;
    }

    OrderedMap<std::string, Shared<IVariable>> variableMap;
};

/// The experiment manager of games that have no cohorts.
class StandaloneExperimentManager : public BaseTemplateExperimentManager {};

}
