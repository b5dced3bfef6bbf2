#include "template/idle/economy/upgrade_catalogue.h"

#include "base/format.h"
#include "base/maths.h"
#include "template/data/area_rows.h"
#include "template/data/economy_rows.h"
#include "template/data/level_rows.h"
#include "template/idle/economy/economy.h"
#include "template/idle/economy/level_groups.h"

namespace Template {

void UpgradeCatalogue::SetupGateModifiers() {
    gateModifierList = economy.host.Tables().GetDataStorage<MetaDataStorageIdleInput3Modifier>();
}

void UpgradeCatalogue::LoadAreas() {
    const DataStorage& tables = economy.host.Tables();
    for (const auto& row : tables.GetDataStorage<MetaDataStorageIdleAreasModifier>())
        areaModifiers.Add(row->areaId, row);
    for (const auto& row : tables.GetDataStorage<MetaDataStorageIdleAreasList>()) areas.Add(row->areaId, row);
}

void UpgradeCatalogue::AddArea(AreaId areaId, AreaClass areaClass, const Rows<MetaDataStorageIdleAreaUpgrades>& table) {
    const auto levels = GroupLevels(table);
    areaTables.Add(areaId, {areaClass, levels.Keys(), levels});
}

const Rows<MetaDataStorageIdleAreaUpgrades>& UpgradeCatalogue::Levels(AreaId areaId,
                                                                      const std::string& upgradeId) const {
    return areaTables.At(areaId).levels.At(upgradeId);
}

const MetaDataStorageIdleAreaUpgrades& UpgradeCatalogue::Level(AreaId areaId, const std::string& upgradeId,
                                                               int level) const {
    return *Levels(areaId, upgradeId).at(level);
}

Shared<MetaDataStorageIdleAreasList> UpgradeCatalogue::GetArea(const std::string& areaId) const {
    const std::optional<AreaId> parsed = TryParseEnum<AreaId>(areaId);
    return parsed ? GetArea(*parsed) : nullptr;
}

const std::vector<std::string>& UpgradeCatalogue::GetAreaUpgrades(AreaId areaId) const {
    static const std::vector<std::string> none;
    const AreaTable* table = areaTables.Find(areaId);
    return table ? table->upgradeIds : none;
}

float UpgradeCatalogue::GetAreaCostModifier(UpgradeType upgradeType, AreaId areaId) const {
    const MetaDataStorageIdleAreasList& area = *areas.At(areaId);
    switch (upgradeType) {
        case UpgradeType::AreaCapacity: return area.capacityCostModifier;
        case UpgradeType::Rate: return area.rateCostModifier;
        case UpgradeType::Value: return area.valueCostModifier;
        case UpgradeType::QueueCapacity: return static_cast<float>(area.miscCostModifier);
        case UpgradeType::ValueMult: return static_cast<float>(area.hcMutltiplierCostModifier);
        default: return 1;
    }
}

double UpgradeCatalogue::GetFixedIntervalFrequency(AreaId areaId) const {
    return areas.At(areaId)->fixedEarningsInterval;
}

Shared<MetaDataStorageIdleInput3Modifier> UpgradeCatalogue::GetGateModifier(const std::string& areaId) const {
    for (const auto& row : gateModifierList) {
        if (EnumName(row->id) == areaId) return row;
    }
    return nullptr;
}

Shared<MetaDataStorageIdleInput3Modifier> UpgradeCatalogue::GetGateModifier(int index) const {
    return gateModifierList.at(index);
}

UpgradeType UpgradeCatalogue::GetUpgradeType(AreaId areaId, const std::string& upgradeId) const {
    return Level(areaId, upgradeId, 0).upgradeType;
}

const std::string& UpgradeCatalogue::GetGenericObjectId(AreaId areaId, const std::string& upgradeId) const {
    return Level(areaId, upgradeId, 0).genericItemId;
}

int UpgradeCatalogue::GetUpgradeDefaultLevel(AreaId areaId, const std::string& upgradeId) const {
    return DefaultLevel(Levels(areaId, upgradeId), GetMaximumUpgradeLevel(areaId, upgradeId));
}

// Unlocks and combined upgrades count their own rows, so they need no area row.
int UpgradeCatalogue::GetMaximumUpgradeLevel(AreaId areaId, const std::string& upgradeId) const {
    const auto area = [&] { return areas.At(areaId); };
    switch (GetUpgradeType(areaId, upgradeId)) {
        case UpgradeType::AreaCapacity: return Saturate(area()->maxCapacityLevel);
        case UpgradeType::Rate: return Saturate(area()->maxRateLevel);
        case UpgradeType::Value: return Saturate(area()->maxValueLevel);
        case UpgradeType::QueueCapacity: return Saturate(area()->maxMiscLevel);
        case UpgradeType::ValueMult: return Saturate(area()->maxHcMultiplierLevel);
        default: return static_cast<int>(Levels(areaId, upgradeId).size()) - 1;
    }
}

bool UpgradeCatalogue::IsHardCurrencyUpgrade(AreaId areaId, const std::string& upgradeId, int level) const {
    return Level(areaId, upgradeId, level).isHardCurrencyCost;
}

int UpgradeCatalogue::GetMilestonesCompletedAtLevel(AreaId areaId, const std::string& upgradeId, int level) const {
    const AreaTable* table = areaTables.Find(areaId);
    const Rows<MetaDataStorageIdleAreaUpgrades>* levels = table ? table->levels.Find(upgradeId) : nullptr;
    if (!levels) return 0;
    int count = 0;
    for (int reached = 0; reached <= level; ++reached) count += levels->at(reached)->isMilestone;
    return count;
}

double UpgradeCatalogue::GetSpecificUpgradeProcessingRateAtLevel(AreaId areaId, const std::string& upgradeId,
                                                                 int level) const {
    return areas.At(areaId)->baseRate + Level(areaId, upgradeId, level).totalRate;
}

double UpgradeCatalogue::GetAreaCapacityAtLevel(AreaId areaId, int level) const {
    double gained = 0;
    for (const std::string& upgradeId : GetAreaUpgrades(areaId)) gained += Level(areaId, upgradeId, level).totalAmount;
    return areas.At(areaId)->baseCapacity + gained;
}

}
