#pragma once

#include "framework/ui/binding/nodes/selector_nodes.h"
#include "game/prelude.h"

namespace Game {

/// Flags: the buttons of the navigation bar that are on. `All` also sets the bit that has no name.
enum class NavigationBarButtonId {
    None = 0,
    NoAds = 1,
    Leaderboards = 4,
    Like = 8,
    Upload = 16,
    Rate = 32,
    StoreBasic = 64,
    StorePremium = 128,
    StoreEnvironment = 256,
    Reward = 512,
    Settings = 1024,
    StoreCombined = 2048,
    StoreSpecial = 4096,
    All = 8191
};
DESCRIBE_FLAGS(NavigationBarButtonId, None, NoAds, Leaderboards, Like, Upload, Rate, StoreBasic, StorePremium,
               StoreEnvironment, Reward, Settings, StoreCombined, StoreSpecial, All)

class UiDataStorageNodeSelectorNavigationBarBitmask
    : public Ui::UiDataStorageNodeSelectorBitmaskEnumeration<NavigationBarButtonId> {
public:
    using ButtonId = NavigationBarButtonId;
};

}
