/*
 * Ties each of the idle game's state enumerations to a selector node type, so that content can
 * choose what to show by state name. Most of the classes are empty: the base template does the
 * work and the subclass only supplies a distinct, registrable name. Enumerations of flags use the
 * bitmask base and those with one value at a time use the plain base, while the experiment
 * selector lists its states at run time.
 */
#pragma once

#include "framework/ui/binding/nodes/selector_nodes.h"
#include "template/data/idle_enumerations.h"
#include "template/prelude.h"
#include "template/ui/menu_enumerations.h"

namespace Template {

class UiDataStorageNodeSelectorIdleIapPanelMode : public Ui::UiDataStorageNodeSelectorBitmaskEnumeration<IapPanelMode> {
};
class UiDataStorageNodeSelectorIdleIapPanelSection : public Ui::UiDataStorageNodeSelectorEnumeration<IapPanelSection> {
};
// The flags of `MenuLayout` are powers of two, so one value can name several menus: `UpgradeMenu1
// | Worlds` is 1 + 8 = 9.
class UiDataStorageNodeSelectorIdleMenu : public Ui::UiDataStorageNodeSelectorBitmaskEnumeration<MenuLayout> {};
// Uses the plain base, because `MenuState` values are consecutive numbers and exclude one another;
// combining them as bits would give another, unrelated state.
class UiDataStorageNodeSelectorIdleMenuState : public Ui::UiDataStorageNodeSelectorEnumeration<MenuState> {};
class UiDataStorageNodeSelectorIdleOfflineState : public Ui::UiDataStorageNodeSelectorEnumeration<OfflineState> {};
class UiDataStorageNodeSelectorIdleSettings : public Ui::UiDataStorageNodeSelectorBitmaskEnumeration<SettingsLayout> {};
class UiDataStorageNodeSelectorIdleSocialMediaSettings
    : public Ui::UiDataStorageNodeSelectorBitmaskEnumeration<SocialMediaSettingsLayout> {};
class UiDataStorageNodeSelectorIdleSpinType : public Ui::UiDataStorageNodeSelectorEnumeration<SpinType> {};

// The names are repeated in `DESCRIBE_ENUM`, so a state added here must be added there as well.
enum class UnlockState { Locked, Purchase, Unlocked };
DESCRIBE_ENUM(UnlockState, Locked, Purchase, Unlocked)

class UiDataStorageNodeSelectorIdleUnlock : public Ui::UiDataStorageNodeSelectorEnumeration<UnlockState> {
public:
    using State = UnlockState;
};

/// Selects by the mode of the player's cohort, or "default" when it has none.
class UiDataStorageNodeSelectorIdleExperiment : public Ui::UiDataStorageNodeSelector {
public:
    /// The game's modes are known only while the panel is open.
    std::vector<std::string> StateStringList() const override;
    std::string CurrentStateString() const override;
    // Throws on each call: the mode comes from the current experiment.
    void SetCurrentStateString(const std::string& stateString) override;
};

}
