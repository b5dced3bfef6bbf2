#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

/// The tables that are used as they stand, each read on first use.
class EconomyTables : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    const Shared<MetaDataStorageIdleGlobals>& Globals() const;
    const Shared<MetaDataStorageIdleGameGlobals>& GameGlobals() const;
    const Rows<MetaDataStorageIdleWorld>& WorldList() const;
    const Rows<MetaDataStorageIdleZone>& ZoneList() const;
    const Rows<MetaDataStorageIdleHardCurrencyItem>& HardCurrencyItemList() const;
    const Rows<MetaDataStorageIdleAchievement>& AchievementList() const;
    const Rows<MetaDataStorageIdleSpin>& SpinList() const;
    const Rows<MetaDataStorageIdleNonConsumable>& NonConsumableList() const;
    /// Without the disabled rows.
    const Rows<MetaDataStorageIdleIap>& IapList() const;
    double ConvertTimeToHardCurrency(int duration) const;

private:
    template <class Row>
    const Rows<Row>& Read(std::optional<Rows<Row>>& cache) const;

    mutable Shared<MetaDataStorageIdleGlobals> globals;
    mutable Shared<MetaDataStorageIdleGameGlobals> gameGlobals;
    mutable std::optional<Rows<MetaDataStorageIdleWorld>> worlds;
    mutable std::optional<Rows<MetaDataStorageIdleZone>> zones;
    mutable std::optional<Rows<MetaDataStorageIdleHardCurrencyItem>> items;
    mutable std::optional<Rows<MetaDataStorageIdleAchievement>> achievements;
    mutable std::optional<Rows<MetaDataStorageIdleSpin>> spins;
    mutable std::optional<Rows<MetaDataStorageIdleNonConsumable>> nonConsumables;
    mutable std::optional<Rows<MetaDataStorageIdleIap>> iaps;
};

}
