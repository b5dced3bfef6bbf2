/*
 * Turns the data tables into lookups by area and upgrade, and answers questions about costs,
 * limits and totals from them. The loading methods come first: LoadAreas fills the area rows, and
 * AddArea splits the table of one area into upgrades through StartUpgrade and AddLevel. Each
 * upgrade then has one vector per column, indexed by level from 0. The getters only read, and a
 * level outside the loaded rows makes those that index with it throw.
 */
#include "template/idle/economy/upgrade_catalogue.h"

#include "base/format.h"
#include "base/maths.h"
#include "template/data/area_rows.h"
#include "template/data/economy_rows.h"
#include "template/data/level_rows.h"
#include "template/idle/economy/economy.h"
#include "template/idle/economy/level_groups.h"

namespace Template {

// Assigns the list, so a second call replaces it, whereas LoadProducts appends.
void UpgradeCatalogue::SetupGateModifiers() {
    gateModifierList = economy.host.Tables().GetDataStorage<MetaDataStorageIdleInput3Modifier>();
}

void UpgradeCatalogue::LoadAreas() {
    const DataStorage& tables = economy.host.Tables();
    for (const auto& row : tables.GetDataStorage<MetaDataStorageIdleAreasModifier>())
        areaModifyMap.Add(row->areaId, row);
    for (const auto& row : tables.GetDataStorage<MetaDataStorageIdleAreasList>())
        areaControllerMap.Add(row->areaId, row);
}

// Expects the rows of an upgrade to stand together in level order, because a change of id is what
// ends one upgrade and begins the next. Rows speed, speed, speed, size, size give speed the levels
// 0 to 2 and size the levels 0 and 1. A table without active rows gives the area an empty list of
// upgrades.
void UpgradeCatalogue::AddArea(AreaId areaId, AreaClass areaClass, const Rows<MetaDataStorageIdleAreaUpgrades>& table) {
    areaClassForAreaId.Add(areaId, areaClass);
    std::vector<std::string> upgradeIds;
    int level = 0;
    const auto endUpgrade = [&] {
        // Levels count from 0, so three rows make 2 the highest level. Nothing is recorded before
        // the first upgrade.
        if (!upgradeIds.empty()) maximumUpgradeLevelMap.Add(areaId, upgradeIds.back(), level - 1);
    };
    for (const auto& row : table) {
        // Skipped before counting, so an inactive row leaves no gap: active, inactive, active
        // become levels 0 and 1.
        if (!row->isActiveLevel) continue;
        // An id that comes back after another one is a second upgrade of that id, which the maps refuse.
        if (upgradeIds.empty() || upgradeIds.back() != row->itemId) {
            // Has to run before the new id is pushed and the count is cleared, since it reads both
            // for the upgrade that ends.
            endUpgrade();
            upgradeIds.push_back(row->itemId);
            StartUpgrade(areaId, *row);
            level = 0;
        }
        AddLevel(areaId, *row);
        ++level;
    }
    // No further id follows the last upgrade, so it is closed here, and before the move below
    // empties `upgradeIds`.
    endUpgrade();
    areaUpgrades.Add(areaId, std::move(upgradeIds));
}

// Gives the upgrade an empty vector in each per-level map. AddLevel looks these up, so a new
// column has to be added in both methods.
void UpgradeCatalogue::StartUpgrade(AreaId areaId, const MetaDataStorageIdleAreaUpgrades& row) {
    const std::string& id = row.itemId;
    upgradeGenericIdMap.Add(areaId, id, row.genericItemId);
    upgradeTypeMap.Add(areaId, id, row.upgradeType);
    for (LevelMap<bool>* map : {&isHardCurrencyCostMap, &upgradeLevelMilestonesMap, &upgradeDefaultLevelMap})
        map->Add(areaId, id, {});
    for (LevelMap<double>* map : {&upgradeCostMap, &upgradeValueGainMap, &upgradeValueCumulativeMap, &multiplierGainMap,
                                  &multiplierCumulativeMap, &upgradeCapacityGainMap, &upgradeCapacityCumulativeMap,
                                  &upgradeRateGainMap, &upgradeRateCumulativeMap, &miscGainMap, &miscCumulativeMap})
        map->Add(areaId, id, {});
}

// Appends one value to every per-level map, which keeps the vectors equally long and lets one
// level index them all.
void UpgradeCatalogue::AddLevel(AreaId areaId, const MetaDataStorageIdleAreaUpgrades& row) {
    const std::string& id = row.itemId;
    upgradeCostMap.At(areaId, id).push_back(row.cost);
    isHardCurrencyCostMap.At(areaId, id).push_back(row.isHardCurrencyCost);
    upgradeLevelMilestonesMap.At(areaId, id).push_back(row.isMilestone);
    upgradeDefaultLevelMap.At(areaId, id).push_back(row.isDefaultState);
    upgradeValueGainMap.At(areaId, id).push_back(row.valueGain);
    upgradeValueCumulativeMap.At(areaId, id).push_back(row.totalValue);
    multiplierGainMap.At(areaId, id).push_back(row.multiplierGain);
    multiplierCumulativeMap.At(areaId, id).push_back(row.totalMultiplier);
    upgradeCapacityGainMap.At(areaId, id).push_back(row.amountGain);
    upgradeCapacityCumulativeMap.At(areaId, id).push_back(row.totalAmount);
    upgradeRateGainMap.At(areaId, id).push_back(row.rateGain);
    upgradeRateCumulativeMap.At(areaId, id).push_back(row.totalRate);
    miscGainMap.At(areaId, id).push_back(row.miscGain);
    miscCumulativeMap.At(areaId, id).push_back(row.totalMisc);
}

// Keeps the values in table order, so a position in the list is the position of the row. A second
// call would append all rows again.
void UpgradeCatalogue::LoadProducts() {
    const DataStorage& tables = economy.host.Tables();
    for (const auto& row : tables.GetDataStorage<MetaDataStorageIdleProduct>()) productValueList.push_back(row->value);
    for (const auto& row : tables.GetDataStorage<MetaDataStorageIdlePremiumProductMultiplier>())
        premiumProductMultiplierList.push_back(row->productMultiplier);
}

// Only an area's own name finds it: the parser would also take a number, or a name with spaces round it.
Shared<MetaDataStorageIdleAreasList> UpgradeCatalogue::GetArea(const std::string& areaId) const {
    const std::optional<AreaId> parsed = TryParseEnum<AreaId>(areaId);
    return parsed && EnumName(*parsed) == areaId ? GetArea(*parsed) : nullptr;
}

const std::vector<std::string>& UpgradeCatalogue::GetAreaUpgrades(AreaId areaId) const {
    // The method returns a reference, so an unknown area needs an empty list that outlives the
    // call. Loops over the result then simply do nothing.
    static const std::vector<std::string> none;
    const std::vector<std::string>* upgradeIds = areaUpgrades.Find(areaId);
    return upgradeIds ? *upgradeIds : none;
}

float UpgradeCatalogue::GetAreaCostModifier(UpgradeType upgradeType, AreaId areaId) const {
    const MetaDataStorageIdleAreasList& area = *areaControllerMap.At(areaId);
    switch (upgradeType) {
        case UpgradeType::AreaCapacity: return area.capacityCostModifier;
        case UpgradeType::Rate: return area.rateCostModifier;
        case UpgradeType::Value: return area.valueCostModifier;
        case UpgradeType::QueueCapacity: return static_cast<float>(area.miscCostModifier);
        case UpgradeType::ValueMult: return static_cast<float>(area.hcMutltiplierCostModifier);
        // Types without a modifier column of their own get the neutral factor.
        default: return 1;
    }
}

double UpgradeCatalogue::GetFixedIntervalFrequency(AreaId areaId) const {
    return areaControllerMap.At(areaId)->fixedEarningsInterval;
}

// Compares names row by row and returns the first match, or null when no row has the area.
Shared<MetaDataStorageIdleInput3Modifier> UpgradeCatalogue::GetGateModifier(const std::string& areaId) const {
    for (const auto& row : gateModifierList) {
        if (EnumName(row->id) == areaId) return row;
    }
    return nullptr;
}

Shared<MetaDataStorageIdleInput3Modifier> UpgradeCatalogue::GetGateModifier(int index) const {
    // Throws for an index outside the list instead of returning null.
    return gateModifierList.at(index);
}

UpgradeType UpgradeCatalogue::GetUpgradeType(AreaId areaId, const std::string& upgradeId) const {
    return upgradeTypeMap.At(areaId, upgradeId);
}

const std::string& UpgradeCatalogue::GetGenericObjectId(AreaId areaId, const std::string& upgradeId) const {
    return upgradeGenericIdMap.At(areaId, upgradeId);
}

int UpgradeCatalogue::GetUpgradeDefaultLevel(AreaId areaId, const std::string& upgradeId) const {
    return DefaultLevel(upgradeDefaultLevelMap.At(areaId, upgradeId), GetMaximumUpgradeLevel(areaId, upgradeId));
}

// Unlocks and combined upgrades count their own rows, so they need no area row.
int UpgradeCatalogue::GetMaximumUpgradeLevel(AreaId areaId, const std::string& upgradeId) const {
    // Wrapped in a lambda so that the area row is looked up only by the cases that use it.
    const auto area = [&] { return areaControllerMap.At(areaId); };
    switch (GetUpgradeType(areaId, upgradeId)) {
        case UpgradeType::AreaCapacity: return Saturate(area()->maxCapacityLevel);
        case UpgradeType::Rate: return Saturate(area()->maxRateLevel);
        case UpgradeType::Value: return Saturate(area()->maxValueLevel);
        case UpgradeType::QueueCapacity: return Saturate(area()->maxMiscLevel);
        case UpgradeType::ValueMult: return Saturate(area()->maxHcMultiplierLevel);
        default: break;
    }
    // The types above take their limit from the area row, whatever the number of level rows; the
    // remaining ones use the highest level counted by AddArea.
    if (const int* maximum = maximumUpgradeLevelMap.Find(areaId, upgradeId)) return *maximum;
    throw InvalidOperationError("Cannot find value for area ID: " + EnumName(areaId) +
                                ": and upgrade ID: " + upgradeId);
}

bool UpgradeCatalogue::IsHardCurrencyUpgrade(AreaId areaId, const std::string& upgradeId, int level) const {
    // Throws for a level that has no row.
    return isHardCurrencyCostMap.At(areaId, upgradeId).at(level);
}

// Counts the milestones from level 0 up to and including `level`. With flags no, yes, no, yes,
// level 2 gives 1 and level 3 gives 2. An unknown upgrade or a negative level gives 0, while a
// level past the last row throws.
int UpgradeCatalogue::GetMilestonesCompletedAtLevel(AreaId areaId, const std::string& upgradeId, int level) const {
    const std::vector<bool>* milestones = upgradeLevelMilestonesMap.Find(areaId, upgradeId);
    if (!milestones) return 0;
    int count = 0;
    for (int reached = 0; reached <= level; ++reached) count += milestones->at(reached);
    return count;
}

double UpgradeCatalogue::GetSpecificUpgradeProcessingRateAtLevel(AreaId areaId, const std::string& upgradeId,
                                                                 int level) const {
    // The cumulative column already holds the sum of all gains so far, so one entry is enough: a
    // base of 2 and totals of 0, 1, 3 give 5 at level 2.
    return areaControllerMap.At(areaId)->baseRate + upgradeRateCumulativeMap.At(areaId, upgradeId).at(level);
}

// Takes every upgrade of the area at the same `level`, so each of them needs a row for it, or the
// lookup throws. A base of 10 with two upgrades whose totals at that level are 5 and 0 gives 15.
// An area without upgrades has its base capacity.
double UpgradeCatalogue::GetAreaCapacityAtLevel(AreaId areaId, int level) const {
    double gained = 0;
    for (const std::string& upgradeId : GetAreaUpgrades(areaId))
        gained += upgradeCapacityCumulativeMap.At(areaId, upgradeId).at(level);
    return areaControllerMap.At(areaId)->baseCapacity + gained;
}

}
