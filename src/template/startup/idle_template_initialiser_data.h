#pragma once

#include <optional>

#include "framework/core/vantor_scriptable_object.h"
#include "template/prelude.h"

namespace Zelvoran {
class MetaDataStorage;
}

namespace Template {

class IdleTemplateInitialiser;

/// The platforms on which an experiment runs.
enum class OperationMode { AndroidOnly, IosOnly, Both };
DESCRIBE_ENUM(OperationMode, AndroidOnly, IosOnly, Both)

/// A cohort of players, which may have balance tables of its own. A mode is one of the game's `ExperimentModes`.
struct IdleExperiment {
    static void Describe(Reflect<IdleExperiment>& type);
    /// Six upper-case hexadecimal digits, which tell modes apart in a version text without naming them.
    static std::string HashOf(const std::string& mode);

    /// Nothing for a control cohort and for an unknown mode.
    std::optional<std::string> Mode() const;
    /// The name that is saved and reported; empty for an unknown mode.
    std::string ModeName() const;
    bool OperationModeApplicable(OperationMode globalOperationMode) const;
    /// Brings a record of an older asset up to date, once: older assets stored the mode as its value, which is its
    /// place among `modeNames`, and had no operation mode of their own. Then parses the mode, and hashes it anew.
    void Repair(const std::vector<std::string>& modeNames);

    std::string modeString;
    int legacyMode = 0;
    bool repaired = false;
    bool operationModeRepaired = false;
    /// Empty without a mode. What an asset holds is replaced by the hash of its mode as the record is read.
    std::string hash;
    OperationMode operationMode = OperationMode::Both;
    int customPercentage = 0;
    /// Keeps its players, but takes no new ones.
    bool deprecated = false;
    bool Control = false;
    std::string Name;
    /// Whether the game knows `modeString`.
    bool EnumValid = false;
    Shared<MetaDataStorage> metaDataStorage;
    Ref<IdleTemplateInitialiser> Initialiser;
};

/// An idle game's balance tables and its experiments.
class IdleTemplateInitialiserData : public VantorScriptableObject {
public:
    using OperationMode = Template::OperationMode;

    static void Describe(Reflect<IdleTemplateInitialiserData>& type);

    std::optional<std::string> ForcedExperimentMode() const;
    std::optional<std::string> DebugExperimentMode() const;
    void SetInitialiser(const Ref<IdleTemplateInitialiser>& initialiser);

    OperationMode operationMode = OperationMode::AndroidOnly;
    Shared<MetaDataStorage> defaultMetaData;
    bool forceExperimentOnNewPlayers = false;
    std::string modeToForce;
    /// The share of the second control cohort, and of each test cohort unless `customPercentages` is set.
    int individualPercentage = 5;
    bool customPercentages = false;
    std::vector<Shared<IdleExperiment>> experimentList;
    bool useDebugExperiment = false;
    std::string debugExperimentMode;
};

}
