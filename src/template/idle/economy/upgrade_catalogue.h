#pragma once

#include "template/idle/economy/economy_part.h"
#include "template/idle/economy/upgrade_map.h"

namespace Template {

/// The areas and their upgrades as the tables define them. Nothing here depends on the player's progress.
class UpgradeCatalogue : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    /// Loading anything twice throws `ArgumentError`.
    void SetupGateModifiers();
    void LoadAreas();
    /// The upgrades are the groups of consecutive active rows with one id; a row's level is its place in its group.
    void AddArea(AreaId areaId, AreaClass areaClass, const Rows<MetaDataStorageIdleAreaUpgrades>& table);
    /// Read with the rest, though no figure uses them.
    void LoadProducts();

    const OrderedMap<AreaId, Shared<MetaDataStorageIdleAreasList>>& Areas() const { return areaControllerMap; }
    const OrderedMap<AreaId, Shared<MetaDataStorageIdleAreasModifier>>& AreaModifiers() const { return areaModifyMap; }

    /// Empty for an unknown area.
    Shared<MetaDataStorageIdleAreasList> GetArea(AreaId areaId) const { return areaControllerMap.GetOr(areaId); }
    Shared<MetaDataStorageIdleAreasList> GetArea(const std::string& areaId) const;
    AreaClass GetAreaClass(AreaId areaId) const { return areaClassForAreaId.At(areaId); }
    /// Empty for an area without a table.
    const std::vector<std::string>& GetAreaUpgrades(AreaId areaId) const;
    float GetAreaCostModifier(UpgradeType upgradeType, AreaId areaId) const;
    double GetFixedIntervalFrequency(AreaId areaId) const;
    Shared<MetaDataStorageIdleInput3Modifier> GetGateModifier(const std::string& areaId) const;
    Shared<MetaDataStorageIdleInput3Modifier> GetGateModifier(int index) const;

    /// Every query about an upgrade that no table has throws `KeyNotFoundError`, and one about a level beyond its
    /// rows `std::out_of_range`.
    UpgradeType GetUpgradeType(AreaId areaId, const std::string& upgradeId) const;
    const std::string& GetGenericObjectId(AreaId areaId, const std::string& upgradeId) const;
    int GetUpgradeDefaultLevel(AreaId areaId, const std::string& upgradeId) const;
    int GetMaximumUpgradeLevel(AreaId areaId, const std::string& upgradeId) const;
    bool IsHardCurrencyUpgrade(AreaId areaId, const std::string& upgradeId, int level) const;
    int GetMilestonesCompletedAtLevel(AreaId areaId, const std::string& upgradeId, int level) const;
    double GetSpecificUpgradeProcessingRateAtLevel(AreaId areaId, const std::string& upgradeId, int level) const;
    double GetAreaCapacityAtLevel(AreaId areaId, int level) const;

private:
    // The figures that follow from the levels read the columns themselves.
    friend class UpgradeLevels;

    /// One entry for each level of an upgrade.
    template <class Value>
    using LevelMap = UpgradeMap<std::vector<Value>>;

    void StartUpgrade(AreaId areaId, const MetaDataStorageIdleAreaUpgrades& row);
    void AddLevel(AreaId areaId, const MetaDataStorageIdleAreaUpgrades& row);

    LevelMap<double> upgradeCostMap;
    LevelMap<bool> isHardCurrencyCostMap;
    LevelMap<bool> upgradeLevelMilestonesMap;
    LevelMap<bool> upgradeDefaultLevelMap;
    LevelMap<double> upgradeValueGainMap;
    LevelMap<double> upgradeValueCumulativeMap;
    LevelMap<double> multiplierGainMap;
    LevelMap<double> multiplierCumulativeMap;
    LevelMap<double> upgradeCapacityGainMap;
    LevelMap<double> upgradeCapacityCumulativeMap;
    LevelMap<double> upgradeRateGainMap;
    LevelMap<double> upgradeRateCumulativeMap;
    LevelMap<double> miscGainMap;
    LevelMap<double> miscCumulativeMap;
    /// Its rows less one; the maximum of the types that the area row does not give.
    UpgradeMap<int> maximumUpgradeLevelMap;
    UpgradeMap<std::string> upgradeGenericIdMap;
    UpgradeMap<UpgradeType> upgradeTypeMap;
    OrderedMap<AreaId, std::vector<std::string>> areaUpgrades;
    OrderedMap<AreaId, AreaClass> areaClassForAreaId;
    // By the area's id, which is its name as a type: a name would be made anew by each query of a frame.
    OrderedMap<AreaId, Shared<MetaDataStorageIdleAreasList>> areaControllerMap;
    OrderedMap<AreaId, Shared<MetaDataStorageIdleAreasModifier>> areaModifyMap;
    Rows<MetaDataStorageIdleInput3Modifier> gateModifierList;
    std::vector<double> productValueList;
    std::vector<double> premiumProductMultiplierList;
};

}
