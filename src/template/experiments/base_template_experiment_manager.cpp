/*
 * Creates the experiment variables that tune adverts, keeps them by id, and applies or clears the
 * variants assigned to them. Initialisation takes the defaults from the runtime configuration,
 * which it reaches through the initialiser, as it does the analytics and save managers. The public
 * members and the id map share the same variable objects, so a variant set by id shows at once
 * through the member.
 */
#include "template/experiments/base_template_experiment_manager.h"

#include "framework/foundation/saving/save_game_manager.h"
#include "template/analytics/template_analytics_manager.h"
#include "template/startup/base_template_initialiser.h"
#include "template/startup/runtime_configuration.h"

// Only the standalone class is registered here; it adds nothing to its base.
REGISTER_TYPE(Template::StandaloneExperimentManager);

namespace Template {

// Looked up at each call instead of being stored. The initialiser has to be a
// BaseTemplateInitialiser, because the getters below use the result straight away.
Ref<BaseTemplateInitialiser> BaseTemplateExperimentManager::GetTemplateInitialiser() const {
    return GetInitialiser().Cast<BaseTemplateInitialiser>();
}

// Meets the base class's interface with the general type; code that needs LogExperiment on the
// template's manager takes the getter below.
Ref<Analytics::AnalyticsManager> BaseTemplateExperimentManager::GetAnalyticsManager() const {
    return GetTemplateAnalyticsManager();
}

Ref<TemplateAnalyticsManager> BaseTemplateExperimentManager::GetTemplateAnalyticsManager() const {
    return GetTemplateInitialiser()->GetAnalyticsManager();
}

Ref<SaveGameManager> BaseTemplateExperimentManager::GetSaveGameManager() const {
    return GetTemplateInitialiser()->GetSaveGameManager();
}

// CreateVariables is virtual, so a subclass's version runs here. The template's keys are taken
// first, which means a clash shows up when the game adds its own variable.
void BaseTemplateExperimentManager::Initialise(const Action<>& createCustomVariables) {
    CreateVariables(GetTemplateInitialiser()->GetRuntimeConfiguration()->experimentDefaults);
    if (createCustomVariables) createCustomVariables();
    // Without arguments this picks the overload inherited from ExperimentManager, so it does not
    // recurse. By now the template's and the game's variables are all in the map.
    Initialise();
}

void BaseTemplateExperimentManager::CreateVariables(const TemplateExperimentDefaults& defaults) {
    // The key is the id that SetExperimentVariant looks up. After a key is renamed, variants that
    // arrive under the old one are ignored.
    AdvertsDisabled = CreateBooleanVariable("ads_disab", defaults.advertsDisabled, true);
    BannersEnabled = CreateBooleanVariable("bann_enab", defaults.bannersEnabled, true);
    InterstitialsEnabled = CreateBooleanVariable("inter_enab", defaults.interstitialsEnabled, true);
    RewardedVideosEnabled = CreateBooleanVariable("rvs_enab", defaults.rewardedVideosEnabled, true);
    BypassRewardedVideos = CreateBooleanVariable("rvs_bypassed", defaults.bypassRewardedVideos, true);
    AdvertInterval = CreateDoubleVariable("ad_interval", defaults.advertInterval, true);
    AdvertBlockTime = CreateDoubleVariable("ad_blktme", defaults.advertBlockTime, true);
    FirstSessionAdvertBlockTime = CreateDoubleVariable("ad_blktme_1", defaults.firstSessionAdvertBlockTime, true);

    const TemplateExperimentDefaults::SegmentDefaults& segments = defaults.segmentDefaults;
    // The four segment settings are made as wildcard variables but exposed as plain string ones,
    // so readers see no difference in type.
    InterstitalsDisabledSegment = CreateWildcardVariable("no_inter_seg", segments.interstitialsDisabledSegment, true);
    BannersDisabledSegment = CreateWildcardVariable("no_bann_seg", segments.bannersDisabledSegment, true);
    RewardedVideoDisabledSegment = CreateWildcardVariable("no_rvs_seg", segments.rewardedVideosDisabledSegment, true);
    RewardedVideoBypassedSegment = CreateWildcardVariable("byp_rvs_seg", segments.rewardedVideosBypassedSegment, true);
}

// Builds a new set at each call, so a set taken earlier does not gain variables created later.
OrderedSet<std::string> BaseTemplateExperimentManager::ExperimentSet() const {
    OrderedSet<std::string> ids;
    for (const auto& [id, variable] : variableMap) ids.Add(id);
    return ids;
}

void BaseTemplateExperimentManager::SetExperimentVariant(const std::string& experiment, const std::string& variant) {
    // A missing id gives a null pointer, and the return below then skips the analytics too: a
    // variant is logged only for a variable that exists.
    const Shared<IVariable> variable = variableMap.GetOr(experiment);
    if (!variable) return;
    variable->Set(variant);
    // Logs the text as it was received, not the value the variable made of it.
    GetTemplateAnalyticsManager()->LogExperiment(experiment, variant);
}

// Unlike setting a variant, clearing one sends nothing to analytics.
void BaseTemplateExperimentManager::ClearExperimentVariant(const std::string& experiment) {
    if (const Shared<IVariable> variable = variableMap.GetOr(experiment)) variable->Clear();
}

// This and the creators below differ just in the variable class they name. The shared Create
// template puts each result in one map, so a key used for a boolean cannot serve again for a
// number.
Shared<IVariableOf<bool>> BaseTemplateExperimentManager::CreateBooleanVariable(const std::string& key,
                                                                               bool defaultValue, bool useStoredValue) {
    return Create<BooleanVariable>(key, defaultValue, useStoredValue);
}

Shared<IVariableOf<int>> BaseTemplateExperimentManager::CreateIntegerVariable(const std::string& key, int defaultValue,
                                                                              bool useStoredValue) {
    return Create<IntegerVariable>(key, defaultValue, useStoredValue);
}

Shared<IVariableOf<double>> BaseTemplateExperimentManager::CreateDoubleVariable(const std::string& key,
                                                                                double defaultValue,
                                                                                bool useStoredValue) {
    return Create<DoubleVariable>(key, defaultValue, useStoredValue);
}

Shared<IVariableOf<std::string>> BaseTemplateExperimentManager::CreateStringVariable(const std::string& key,
                                                                                     const std::string& defaultValue,
                                                                                     bool useStoredValue) {
    return Create<StringVariable>(key, defaultValue, useStoredValue);
}

// Returns the same interface as CreateStringVariable, so the choice between plain and wildcard
// text is made here and cannot be told from the returned type.
Shared<IVariableOf<std::string>> BaseTemplateExperimentManager::CreateWildcardVariable(const std::string& key,
                                                                                       const std::string& defaultValue,
                                                                                       bool useStoredValue) {
    return Create<WildcardVariable>(key, defaultValue, useStoredValue);
}

Shared<IVariableOf<Vector2>> BaseTemplateExperimentManager::CreateVector2Variable(const std::string& key,
                                                                                  Vector2 defaultValue,
                                                                                  bool useStoredValue) {
    return Create<Vector2Variable>(key, defaultValue, useStoredValue);
}

Shared<IVariableOf<VersionNumber>> BaseTemplateExperimentManager::CreateVersionNumberVariable(
    const std::string& key, const VersionNumber& defaultValue, bool useStoredValue) {
    return Create<VersionNumberVariable>(key, defaultValue, useStoredValue);
}

}
