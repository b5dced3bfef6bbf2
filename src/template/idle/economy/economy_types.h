#pragma once

#include <optional>
#include <string>
#include <vector>

#include "template/analytics/resource_types.h"
#include "template/data/idle_enumerations.h"
#include "template/game/game_enumerations.h"
#include "template/prelude.h"

namespace Template {

class DeferredChange;
class DeferredCurrencyChange;
class DeferredHardCurrencyChange;
class DeferredTokensChange;
class IBuilding;
class MetaDataStorageIdleAchievement;
class MetaDataStorageIdleAreaUpgrades;
class MetaDataStorageIdleAreasList;
class MetaDataStorageIdleAreasModifier;
class MetaDataStorageIdleEliteUpgrades;
class MetaDataStorageIdleGameGlobals;
class MetaDataStorageIdleGlobals;
class MetaDataStorageIdleHardCurrencyItem;
class MetaDataStorageIdleIap;
class MetaDataStorageIdleInput3Modifier;
class MetaDataStorageIdleNonConsumable;
class MetaDataStorageIdleRewardedVideo;
class MetaDataStorageIdleSpecialOffer;
class MetaDataStorageIdleSpin;
class MetaDataStorageIdleWorld;
class MetaDataStorageIdleZone;

/// The rows of one table, in their authored order.
template <class Row>
using Rows = std::vector<Shared<Row>>;

/// What the next level costs.
struct Price {
    double amount = 0;
    bool isSoftCurrency = true;
};

/// An upgrade that the player could not afford, and by how much.
struct StoredUpgrade {
    std::string upgradeId;
    AreaId areaId = AreaId::Area_Null;
    double currentDifferenceBetweenCostAndCurrency = 0;
};

}
