#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

/// The tables that are used as they stand, each read on first use.
class EconomyTables : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    const Shared<MetaDataStorageIdleGlobals>& Globals() const;
    /// Kept once read: the tables never change while the game runs, and finding a row walks all of them.
    const Shared<MetaDataStorageIdleGameGlobals>& GameGlobals() const;
    const Rows<MetaDataStorageIdleWorld>& WorldList() const;
    const Rows<MetaDataStorageIdleZone>& ZoneList() const;
    const Rows<MetaDataStorageIdleHardCurrencyItem>& HardCurrencyItemList() const;
    const Rows<MetaDataStorageIdleAchievement>& AchievementList() const;
    const Rows<MetaDataStorageIdleSpin>& SpinList() const;
    const Rows<MetaDataStorageIdleNonConsumable>& NonConsumableList() const;
    /// Without the disabled rows.
    const Rows<MetaDataStorageIdleIap>& IapList() const;
    /// Every area, in the order of their values.
    const std::vector<AreaId>& AreaList() const;
    double ConvertTimeToHardCurrency(int duration) const;

private:
    template <class Row>
    const Rows<Row>& Read(std::optional<Rows<Row>>& cache) const;

    mutable Shared<MetaDataStorageIdleGlobals> globals;
    mutable Shared<MetaDataStorageIdleGameGlobals> gameGlobals;
    mutable std::optional<Rows<MetaDataStorageIdleWorld>> cachedWorldList;
    mutable std::optional<Rows<MetaDataStorageIdleZone>> cachedZoneList;
    mutable std::optional<Rows<MetaDataStorageIdleHardCurrencyItem>> cachedHardCurrencyItemList;
    mutable std::optional<std::vector<AreaId>> cachedAreaList;
    mutable std::optional<Rows<MetaDataStorageIdleAchievement>> achievements;
    mutable std::optional<Rows<MetaDataStorageIdleSpin>> spins;
    mutable std::optional<Rows<MetaDataStorageIdleNonConsumable>> nonConsumables;
    mutable std::optional<Rows<MetaDataStorageIdleIap>> iaps;
};

}
