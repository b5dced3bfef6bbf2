#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

/// The areas and their upgrades as the tables define them. Nothing here depends on the player's progress.
class UpgradeCatalogue : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    /// Loading anything twice throws `ArgumentError`.
    void SetupGateModifiers();
    void LoadAreas();
    void AddArea(AreaId areaId, AreaClass areaClass, const Rows<MetaDataStorageIdleAreaUpgrades>& table);

    const OrderedMap<AreaId, Shared<MetaDataStorageIdleAreasList>>& Areas() const { return areas; }
    const OrderedMap<AreaId, Shared<MetaDataStorageIdleAreasModifier>>& AreaModifiers() const { return areaModifiers; }
    const Rows<MetaDataStorageIdleAreaUpgrades>& Levels(AreaId areaId, const std::string& upgradeId) const;
    const MetaDataStorageIdleAreaUpgrades& Level(AreaId areaId, const std::string& upgradeId, int level) const;

    /// Empty for an unknown area.
    Shared<MetaDataStorageIdleAreasList> GetArea(AreaId areaId) const { return areas.GetOr(areaId); }
    Shared<MetaDataStorageIdleAreasList> GetArea(const std::string& areaId) const;
    AreaClass GetAreaClass(AreaId areaId) const { return areaTables.At(areaId).areaClass; }
    /// Empty for an area without a table.
    const std::vector<std::string>& GetAreaUpgrades(AreaId areaId) const;
    float GetAreaCostModifier(UpgradeType upgradeType, AreaId areaId) const;
    double GetFixedIntervalFrequency(AreaId areaId) const;
    Shared<MetaDataStorageIdleInput3Modifier> GetGateModifier(const std::string& areaId) const;
    Shared<MetaDataStorageIdleInput3Modifier> GetGateModifier(int index) const;

    /// Every query about an upgrade that no table has throws `KeyNotFoundError`.
    UpgradeType GetUpgradeType(AreaId areaId, const std::string& upgradeId) const;
    const std::string& GetGenericObjectId(AreaId areaId, const std::string& upgradeId) const;
    int GetUpgradeDefaultLevel(AreaId areaId, const std::string& upgradeId) const;
    int GetMaximumUpgradeLevel(AreaId areaId, const std::string& upgradeId) const;
    bool IsHardCurrencyUpgrade(AreaId areaId, const std::string& upgradeId, int level) const;
    int GetMilestonesCompletedAtLevel(AreaId areaId, const std::string& upgradeId, int level) const;
    double GetSpecificUpgradeProcessingRateAtLevel(AreaId areaId, const std::string& upgradeId, int level) const;
    double GetAreaCapacityAtLevel(AreaId areaId, int level) const;

private:
    struct AreaTable {
        AreaClass areaClass;
        std::vector<std::string> upgradeIds;
        OrderedMap<std::string, Rows<MetaDataStorageIdleAreaUpgrades>> levels;
    };

    OrderedMap<AreaId, Shared<MetaDataStorageIdleAreasList>> areas;
    OrderedMap<AreaId, Shared<MetaDataStorageIdleAreasModifier>> areaModifiers;
    OrderedMap<AreaId, AreaTable> areaTables;
    Rows<MetaDataStorageIdleInput3Modifier> gateModifierList;
};

}
