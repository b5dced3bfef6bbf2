#pragma once

#include "template/startup/base_template_initialiser.h"
#include "template/startup/idle_template_initialiser_data.h"

namespace Zelvoran::Utilities::Adverts {
enum class AdType;
}

namespace Template {

class IdleTemplateExperimentManager;
class IdleTemplateGameManager;

/// Starts an idle game: puts the player into a cohort for life, and gives the game that cohort's tables.
class IdleTemplateInitialiser : public BaseTemplateInitialiser {
public:
    using Experiment = IdleExperiment;

    static void Describe(Reflect<IdleTemplateInitialiser>& type);

    Ref<BaseTemplateGameManager> BaseGameManager() const override { return gameManager; }
    Ref<BaseTemplateExperimentManager> BaseExperimentManager() const override;
    template <class TManager = IdleTemplateGameManager>
    Ref<TManager> GetGameManager() const {
        return gameManager.template Cast<TManager>();
    }
    const Ref<IdleTemplateExperimentManager>& GetExperimentManager() const { return experimentManager; }
    /// The tables of the player's cohort.
    const Ref<MetaDataStorage>& GetMetaDataStorage() const { return metaDataStorage; }
    const Shared<IdleTemplateInitialiserData>& EmbeddedData() const { return embeddedData; }

    std::string VersionText() const override;
    /// Tells analytics the segment if it has changed.
    void CheckSegment();

    /// The modes that the game can play in.
    virtual std::vector<std::string> ExperimentModes() const { return {}; }
    /// The two control cohorts, and then the test cohorts that were open at the first call.
    const std::vector<Shared<Experiment>>& ExperimentList() const;
    Shared<Experiment> DefaultExperiment() const { return ExperimentList().front(); }
    /// Draws and saves a cohort for a player who has none.
    Shared<Experiment> CurrentExperiment() const;
    Shared<Experiment> SelectExperiment() const;
    /// Empty when none is forced on new players.
    Shared<Experiment> ForcedExperiment() const;
    int GetExperimentPercentage(const Shared<Experiment>& experiment) const;
    int TotalPercentage() const;
    bool GetExperimentDisabled(const Shared<Experiment>& experiment) const;
    int ExperimentPercentage() const { return embeddedData->individualPercentage; }
    OperationMode ExperimentOperationMode() const { return embeddedData->operationMode; }
    std::optional<std::string> ForcedExperimentMode() const { return embeddedData->ForcedExperimentMode(); }
    std::optional<std::string> DebugExperimentMode() const { return embeddedData->DebugExperimentMode(); }
    static bool OperationModeApplicable(OperationMode mode) { return mode != OperationMode::IosOnly; }
    /// "Control" becomes "Alpha Control", and back.
    std::string GetPhaseExperimentName(const std::string& text) const;
    std::string GetOriginalExperimentName(const std::string& text) const;

    /// The name that these keep is only shown; it never decides the cohort. Each setter ends saving; the first three
    /// act whatever the value.
    void SetDebugResetExperiment(bool value);
    void SetDebugControl1Experiment(bool value);
    void SetDebugControl2Experiment(bool value);
    void SetDebugExperiment(const std::string& mode);
    std::optional<std::string> DebugExperiment() const;
    std::string DebugExperimentName() const;

    /// A finished rewarded video may move the player into another segment.
    virtual void OnAdvertComplete(Utilities::Adverts::AdType advertType);
    void Configure() override { embeddedData->SetInitialiser(this); }

protected:
    /// The game's class of game manager.
    virtual const TypeInfo& GameManagerType() const = 0;

    void OnInitialise() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;

private:
    Shared<Experiment> ExperimentNamed(const std::string& modeName) const;
    void ResetForDebugging(const std::optional<std::string>& experimentName);

    Shared<IdleTemplateInitialiserData> embeddedData;
    mutable std::vector<Shared<Experiment>> experimentList;
    std::optional<std::string> previousSegment;
    EventToken advertCompleteToken;
    Ref<BaseTemplateGameManager> gameManager;
    Ref<IdleTemplateExperimentManager> experimentManager;
    Ref<MetaDataStorage> metaDataStorage;
};

}
