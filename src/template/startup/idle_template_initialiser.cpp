/*
 * Assigns the player to a cohort, remembers it by name in the save, and instantiates the tables
 * that the cohort plays with. Start-up resolves the cohort once the base class has acquired its
 * managers, then reports its name and the player's segment to analytics. The candidates come from
 * a list built once, with the default pool at its front as the fallback for a lookup or draw that
 * finds nothing. The segment is checked again after a rewarded video and on resume. The debug
 * setters reset the game, store a name to show, and quit.
 */
#include "template/startup/idle_template_initialiser.h"

#include "base/reflection.h"
#include "base/text.h"
#include "framework/content/data/data_storage.h"
#include "framework/foundation/debug_manager.h"
#include "framework/foundation/device/locale.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/adverts/template_advert_manager.h"
#include "template/analytics/template_analytics_manager.h"
#include "template/experiments/idle_template_experiment_manager.h"
#include "template/game/base_template_game_manager.h"
#include "template/startup/runtime_configuration.h"

namespace Template {
namespace {

constexpr const char* experimentKey = "TemplateInitialiser_Experiment";
constexpr const char* forcedExperimentKey = "TemplateInitialiser_ForcedExperiment";
constexpr const char* debugExperimentKey = "TemplateInitialiser_DebugExperiment";

constexpr const char* defaultName = "Default Pool";
constexpr const char* controlName = "Control";

Shared<IdleExperiment> ControlCohort(std::string name) {
    const auto cohort = MakeShared<IdleExperiment>();
    cohort->Control = true;
    cohort->Name = std::move(name);
    return cohort;
}

}

void IdleTemplateInitialiser::Describe(Reflect<IdleTemplateInitialiser>& type) {
    type.Field("embeddedData", &IdleTemplateInitialiser::embeddedData).Required();
}

Ref<BaseTemplateExperimentManager> IdleTemplateInitialiser::BaseExperimentManager() const { return experimentManager; }

void IdleTemplateInitialiser::OnInitialise() {
    // Acquired before the base class starts, so that BaseExperimentManager() already has an answer
    // during the base's own start-up. What follows the base call needs the save, analytics and
    // advert managers that it acquires.
    experimentManager = AcquireManager<IdleTemplateExperimentManager>();
    BaseTemplateInitialiser::OnInitialise();

    const Shared<Experiment> experiment = CurrentExperiment();
    // The control cohorts carry no tables of their own, so they play with the default ones, as
    // does a test cohort that has none set.
    metaDataStorage = Engine::Instantiate(experiment->metaDataStorage ? *experiment->metaDataStorage
                                                                      : *embeddedData->defaultMetaData);
    GetAnalyticsManager()->SetExperiment(experiment->ModeName());
    GetAnalyticsManager()->SetSegment(Segment());

    gameManager = AcquireManager<BaseTemplateGameManager>(GameManagerType());
    advertCompleteToken = GetAdvertManager()->AdvertHasCompleted.Add(this, &IdleTemplateInitialiser::OnAdvertComplete);
}

void IdleTemplateInitialiser::OnAdvertComplete(AdType advertType) {
    if (advertType == AdType::VideoReward) CheckSegment();
}

void IdleTemplateInitialiser::OnShutdown() {
    // The advert manager is empty if shutdown comes before start-up has acquired it.
    if (GetAdvertManager()) GetAdvertManager()->AdvertHasCompleted.Remove(advertCompleteToken);
    BaseTemplateInitialiser::OnShutdown();
}

void IdleTemplateInitialiser::OnPause(bool paused) {
    BaseTemplateInitialiser::OnPause(paused);
    if (!paused) CheckSegment();
}

void IdleTemplateInitialiser::CheckSegment() {
    const std::string segment = Segment();
    // The previous segment starts out empty, which equals no string, so the first check always
    // reports.
    if (segment != previousSegment) GetAnalyticsManager()->SetSegment(segment);
    previousSegment = segment;
}

std::string IdleTemplateInitialiser::VersionText() const {
    const std::string hash = CurrentExperiment()->hash;
    return BaseTemplateInitialiser::VersionText() + (hash.empty() ? "" : "." + hash);
}

// Built at the first call and then kept, so a cohort disabled later stays on it for the rest of
// the run. Keeping the same objects also matters because GetExperimentPercentage() recognises the
// default cohort by comparing pointers. The two control cohorts go in first, so the list is never
// empty and DefaultExperiment() can take its front.
const std::vector<Shared<IdleExperiment>>& IdleTemplateInitialiser::ExperimentList() const {
    if (!experimentList.empty()) return experimentList;
    experimentList = {ControlCohort(defaultName), ControlCohort(GetPhaseExperimentName(controlName))};
    for (const Shared<Experiment>& experiment : embeddedData->experimentList) {
        // EnumValid is set by Repair(), which runs from Configure(), so the list must not be asked
        // for before that.
        const bool applies = experiment->EnumValid && experiment->OperationModeApplicable(ExperimentOperationMode());
        if (applies && !GetExperimentDisabled(experiment)) experimentList.push_back(experiment);
    }
    return experimentList;
}

// The order of the checks decides the cohort. A name forced in the first session outranks
// everything and is saved, so later sessions keep it even when nothing is forced any more. Next
// comes the name drawn earlier, and only a player with neither gets a draw.
Shared<IdleExperiment> IdleTemplateInitialiser::CurrentExperiment() const {
    const Ref<SaveGameManager> save = GetSaveGameManager();
    if (const Shared<Experiment> forced = FirstSession() ? ForcedExperiment() : nullptr)
        save->SetString(forcedExperimentKey, forced->ModeName());
    if (save->HasKey(forcedExperimentKey)) return ExperimentNamed(save->GetString(forcedExperimentKey));

    const bool applies = OperationModeApplicable(ExperimentOperationMode());
    // Where experiments do not apply, the default cohort is returned but the saved name stays
    // untouched, so the player returns to the old cohort if they apply again.
    if (save->HasKey(experimentKey))
        return applies ? ExperimentNamed(save->GetString(experimentKey)) : DefaultExperiment();
    const Shared<Experiment> drawn = applies ? SelectExperiment() : DefaultExperiment();
    // A default result is saved too. A player first seen while experiments did not apply therefore
    // stays in the default pool when they later do.
    save->SetString(experimentKey, drawn->ModeName());
    return drawn;
}

// Saved names include the phase, so "Alpha Control" finds nothing once the phase is Beta, and the
// player falls back to the default pool. The same happens to a cohort that has dropped off the
// list.
Shared<IdleExperiment> IdleTemplateInitialiser::ExperimentNamed(const std::string& modeName) const {
    for (const Shared<Experiment>& experiment : ExperimentList()) {
        if (experiment->ModeName() == modeName) return experiment;
    }
    return DefaultExperiment();
}

Shared<IdleExperiment> IdleTemplateInitialiser::SelectExperiment() const {
    if (Locale::Language() != "en") return DefaultExperiment();
    // Each cohort takes a slice of the range as wide as its percentage. With 80 for the default
    // pool, 10 for the control and 10 for one test, a draw of 85 falls to 5 and then to -5, which
    // picks the control. The range is the real total, as the shares can add up to more than 100.
    int draw = Engine::GetRandom().Range(0, TotalPercentage());
    for (const Shared<Experiment>& experiment : ExperimentList()) {
        draw -= GetExperimentPercentage(experiment);
        if (draw < 0) return experiment;
    }
    return DefaultExperiment();
}

Shared<IdleExperiment> IdleTemplateInitialiser::ForcedExperiment() const {
    const std::optional<std::string> mode = ForcedExperimentMode();
    // Nothing would equal the control cohorts' mode.
    if (!mode) return {};
    // Compares bare modes, without the phase. A forced mode that is not on the list gives an empty
    // result, and the player is drawn as usual.
    for (const Shared<Experiment>& experiment : ExperimentList()) {
        if (experiment->Mode() == mode) return experiment;
    }
    return {};
}

int IdleTemplateInitialiser::GetExperimentPercentage(const Shared<Experiment>& experiment) const {
    // A deprecated cohort draws no new players but stays on the list, so those already saved in it
    // keep it.
    if (!experiment->Control) return experiment->deprecated ? 0 : experimentManager->ExperimentPercentage(experiment);
    if (experiment != DefaultExperiment()) return ExperimentPercentage();
    // The default pool gets what the others leave: 10 and 10 leave 80, while 70 and 50 leave 0
    // rather than -20. The recursion ends after one level because the default cohort skips itself.
    int rest = 100;
    for (const Shared<Experiment>& other : ExperimentList()) {
        if (other != experiment) rest -= GetExperimentPercentage(other);
    }
    return std::max(rest, 0);
}

int IdleTemplateInitialiser::TotalPercentage() const {
    int total = 0;
    for (const Shared<Experiment>& experiment : ExperimentList()) total += GetExperimentPercentage(experiment);
    return total;
}

bool IdleTemplateInitialiser::GetExperimentDisabled(const Shared<Experiment>& experiment) const {
    return !experiment->Control && experimentManager->ExperimentDisabled(experiment);
}

std::string IdleTemplateInitialiser::GetPhaseExperimentName(const std::string& text) const {
    return EnumName(GetRuntimeConfiguration()->experimentPhase) + " " + text;
}

std::string IdleTemplateInitialiser::GetOriginalExperimentName(const std::string& text) const {
    // An empty text yields just the prefix with its space, such as "Alpha ". A name from another
    // phase does not contain it and comes back whole.
    return Replace(text, GetPhaseExperimentName(""), "");
}

// The name is written after the reset, so the reset cannot remove it, and saved before saving is
// disabled. Disabling comes last so that nothing the game does on its way out is written over the
// result.
void IdleTemplateInitialiser::ResetForDebugging(const std::optional<std::string>& experimentName) {
    GetDebugManager()->CompleteReset(false);
    if (experimentName) {
        GetSaveGameManager()->SetString(debugExperimentKey, *experimentName);
        GetSaveGameManager()->Save();
    }
    GetSaveGameManager()->DisableSaving();
    GetDebugManager()->Quit();
}

void IdleTemplateInitialiser::SetDebugResetExperiment(bool /*value*/) { ResetForDebugging(std::nullopt); }

void IdleTemplateInitialiser::SetDebugControl1Experiment(bool /*value*/) { ResetForDebugging(defaultName); }

void IdleTemplateInitialiser::SetDebugControl2Experiment(bool /*value*/) {
    ResetForDebugging(GetPhaseExperimentName(controlName));
}

void IdleTemplateInitialiser::SetDebugExperiment(const std::string& mode) {
    ResetForDebugging(GetPhaseExperimentName(mode));
}

std::optional<std::string> IdleTemplateInitialiser::DebugExperiment() const {
    const std::string mode = GetOriginalExperimentName(GetSaveGameManager()->GetString(debugExperimentKey));
    // The names of the default pool and the control are not modes unless the game lists them as
    // such, so they give an empty result.
    return std::ranges::count(ExperimentModes(), mode) > 0 ? std::optional(mode) : std::nullopt;
}

std::string IdleTemplateInitialiser::DebugExperimentName() const {
    const std::optional<std::string> mode = DebugExperimentMode();
    // A stored name wins over the configured debug mode, and the default pool's name is the last
    // resort.
    return GetSaveGameManager()->GetString(debugExperimentKey, mode ? GetPhaseExperimentName(*mode) : defaultName);
}

}
