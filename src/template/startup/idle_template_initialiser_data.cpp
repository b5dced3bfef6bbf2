/*
 * Holds the cohort settings that a game embeds and brings them into a usable state before start-up
 * reads them. SetInitialiser() links each cohort to its initialiser and repairs it against the
 * game's current modes. That fixes whether the cohort is valid, and its mode, name and hash follow
 * from this.
 */
#include "template/startup/idle_template_initialiser_data.h"

#include "base/codecs.h"
#include "base/crypto.h"
#include "base/reflection.h"
#include "framework/content/data/data_storage.h"
#include "template/startup/idle_template_initialiser.h"

namespace Template {

REGISTER_TYPE(IdleTemplateInitialiserData);

// Control, Name, EnumValid and Initialiser are not registered here, because code fills them in at
// run time.
void IdleExperiment::Describe(Reflect<IdleExperiment>& type) {
    type.Field("modeString", &IdleExperiment::modeString);
    type.Field("legacyMode", &IdleExperiment::legacyMode);
    type.Field("repaired", &IdleExperiment::repaired);
    type.Field("operationModeRepaired", &IdleExperiment::operationModeRepaired);
    type.Field("hash", &IdleExperiment::hash);
    type.Field("operationMode", &IdleExperiment::operationMode);
    type.Field("customPercentage", &IdleExperiment::customPercentage);
    type.Field("deprecated", &IdleExperiment::deprecated);
    type.Field("metaDataStorage", &IdleExperiment::metaDataStorage);
}

// Six hex digits are the first 3 of the digest's 16 bytes. That is short enough for the version
// text, but two modes could share a hash.
std::string IdleExperiment::HashOf(const std::string& mode) {
    return ToUpperHex(Md5(Bytes(mode.begin(), mode.end()))).substr(0, 6);
}

std::optional<std::string> IdleExperiment::Mode() const {
    return !Control && EnumValid ? std::optional(modeString) : std::nullopt;
}

// Control is tested first because control cohorts have a ready name and no initialiser. A valid
// test cohort needs its initialiser set for the phase prefix.
std::string IdleExperiment::ModeName() const {
    if (Control) return Name;
    return EnumValid ? Initialiser->GetPhaseExperimentName(modeString) : "";
}

bool IdleExperiment::OperationModeApplicable(OperationMode globalOperationMode) const {
    // A global mode other than Both overrules the cohort's own. With Both, a cohort marked IosOnly
    // is still left out.
    return IdleTemplateInitialiser::OperationModeApplicable(
        globalOperationMode == OperationMode::Both ? operationMode : globalOperationMode);
}

void IdleExperiment::Repair(const std::vector<std::string>& modeNames) {
    if (!repaired && modeString.empty()) {
        // Turns an old index into a name: with modes "A" and "B", 1 becomes "B". An index out of
        // range, such as 5, becomes the text "5", which is normally no mode and leaves the cohort
        // invalid.
        const bool named = legacyMode >= 0 && static_cast<size_t>(legacyMode) < modeNames.size();
        modeString = named ? modeNames.at(legacyMode) : std::to_string(legacyMode);
    }
    // Until the data is marked as repaired, its operation mode is discarded in favour of Both.
    if (!operationModeRepaired) operationMode = OperationMode::Both;
    repaired = operationModeRepaired = true;
    // Worked out at each call, even for repaired data, since the game's modes may have changed.
    // The hash must come after it, because Mode() depends on EnumValid.
    EnumValid = std::ranges::count(modeNames, modeString) > 0;
    hash = Mode() ? HashOf(modeString) : "";
}

void IdleTemplateInitialiserData::Describe(Reflect<IdleTemplateInitialiserData>& type) {
    type.Field("operationMode", &IdleTemplateInitialiserData::operationMode);
    // Start-up dereferences these tables unchecked for a cohort that has none of its own.
    type.Field("defaultMetaData", &IdleTemplateInitialiserData::defaultMetaData).Required();
    type.Field("forceExperimentOnNewPlayers", &IdleTemplateInitialiserData::forceExperimentOnNewPlayers);
    type.Field("modeToForce", &IdleTemplateInitialiserData::modeToForce);
    type.Field("individualPercentage", &IdleTemplateInitialiserData::individualPercentage);
    type.Field("customPercentages", &IdleTemplateInitialiserData::customPercentages);
    type.Field("experimentList", &IdleTemplateInitialiserData::experimentList);
    type.Field("useDebugExperiment", &IdleTemplateInitialiserData::useDebugExperiment);
    type.Field("debugExperimentMode", &IdleTemplateInitialiserData::debugExperimentMode);
}

std::optional<std::string> IdleTemplateInitialiserData::ForcedExperimentMode() const {
    return forceExperimentOnNewPlayers ? std::optional(modeToForce) : std::nullopt;
}

std::optional<std::string> IdleTemplateInitialiserData::DebugExperimentMode() const {
    return useDebugExperiment ? std::optional(debugExperimentMode) : std::nullopt;
}

void IdleTemplateInitialiserData::SetInitialiser(const Ref<IdleTemplateInitialiser>& initialiser) {
    for (const Shared<IdleExperiment>& experiment : experimentList) {
        experiment->Initialiser = initialiser;
        experiment->Repair(initialiser->ExperimentModes());
    }
}

}
