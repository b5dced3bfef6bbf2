/*
 * Registers the idle game's selector node types and implements the one whose states are not a
 * fixed enumeration. The experiment selector reads its states and its current state from the
 * initialiser, reached through the UI manager, and it is read-only.
 */
#include "template/ui/idle_selectors.h"

#include "framework/ui/binding/ui_manager.h"
#include "template/startup/idle_template_initialiser.h"

namespace Template {

REGISTER_TYPE(UiDataStorageNodeSelectorIdleIapPanelMode);
REGISTER_TYPE(UiDataStorageNodeSelectorIdleIapPanelSection);
REGISTER_TYPE(UiDataStorageNodeSelectorIdleMenu);
REGISTER_TYPE(UiDataStorageNodeSelectorIdleMenuState);
REGISTER_TYPE(UiDataStorageNodeSelectorIdleOfflineState);
REGISTER_TYPE(UiDataStorageNodeSelectorIdleSettings);
REGISTER_TYPE(UiDataStorageNodeSelectorIdleSocialMediaSettings);
REGISTER_TYPE(UiDataStorageNodeSelectorIdleSpinType);
REGISTER_TYPE(UiDataStorageNodeSelectorIdleUnlock);
REGISTER_TYPE(UiDataStorageNodeSelectorIdleExperiment);

// `"default"` is added after the modes are fetched, because the assignment replaces the whole
// list. Modes `{"a", "b"}` give `{"default", "a", "b"}`; without a manager the result is just
// `{"default"}`.
std::vector<std::string> UiDataStorageNodeSelectorIdleExperiment::StateStringList() const {
    std::vector<std::string> states;
    if (GetManager()) states = GetManager()->GetInitialiser().Cast<IdleTemplateInitialiser>()->ExperimentModes();
    states.insert(states.begin(), "default");
    return states;
}

// The fallback must be spelled exactly like the entry that `StateStringList` puts first, or a
// player without a mode would match no listed state. This needs a manager, since it does not test
// for one.
std::string UiDataStorageNodeSelectorIdleExperiment::CurrentStateString() const {
    const auto initialiser = GetManager()->GetInitialiser().Cast<IdleTemplateInitialiser>();
    return initialiser->CurrentExperiment()->Mode().value_or("default");
}

void UiDataStorageNodeSelectorIdleExperiment::SetCurrentStateString(const std::string&) {
    throw InvalidOperationError("The Experiment value cannot be set");
}

}
