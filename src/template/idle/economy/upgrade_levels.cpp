/*
 * Turns saved levels and the catalogue's columns into levels, prices and production figures. Each
 * query starts at `GetUpgradeLevel`, which reads the save, clamps the number and decides which
 * world counts; the level then indexes a column of the catalogue. `Current`, `AtMost` and `Next`
 * read one entry of a column, and `Sum` adds the current entries over an area's upgrades. The area
 * figures combine such sums with the base values of the area row, and some also with the elite
 * upgrades and the host's money multiplier. Nothing is cached or written here, so a figure follows
 * a changed level at the next call.
 */
#include "template/idle/economy/upgrade_levels.h"

#include <algorithm>

#include "base/maths.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/data/area_rows.h"
#include "template/idle/economy/economy.h"

namespace Template {

// An upgrade without a saved level stands at its default level. Both catalogue look-ups throw
// `KeyNotFoundError` for an unknown upgrade, before the save is touched.
int UpgradeLevels::GetUpgradeLevel(AreaId areaId, const std::string& upgradeId, int world, int /*zone*/) const {
    const int maximum = economy.catalogue.GetMaximumUpgradeLevel(areaId, upgradeId);
    const int initial = economy.catalogue.GetUpgradeDefaultLevel(areaId, upgradeId);
    const auto levelIn = [&](int savedWorld) {
        const std::string& key = economy.keys.GetUpgradeLevelKey(upgradeId, areaId, savedWorld);
        // A saved game is outside input: below 0, every look-up of the level would be out of range.
        return Clamp(economy.Saves().GetInt(key, initial), 0, maximum);
    };
    // Whether a level is paid in hard currency is a property of its row, so the given world's own
    // level has to be read first to find the flag. With nothing saved in world 2, a default of 0,
    // a hard currency row 0 and a saved level 3 in world 0, the result is 3.
    const int level = levelIn(world);
    return economy.catalogue.IsHardCurrencyUpgrade(areaId, upgradeId, level) ? levelIn(0) : level;
}

int UpgradeLevels::GetUpgradeLevel(AreaId areaId, const std::string& upgradeId) const {
    return GetUpgradeLevel(areaId, upgradeId, economy.worlds.World());
}

// The column is a pointer to a member of the catalogue, so one body serves all the figures. The
// level is already clamped; `at` still throws if the column has fewer rows than the maximum
// allows.
double UpgradeLevels::Current(Column column, AreaId areaId, const std::string& upgradeId) const {
    return (economy.catalogue.*column).At(areaId, upgradeId).at(GetUpgradeLevel(areaId, upgradeId));
}

// For levels that may lie past the end: with a maximum of 10, level 11 reads entry 10. Only the
// upper end is limited, and a negative level throws `std::out_of_range`.
double UpgradeLevels::AtMost(Column column, AreaId areaId, const std::string& upgradeId, int level) const {
    const int maximum = economy.catalogue.GetMaximumUpgradeLevel(areaId, upgradeId);
    return (economy.catalogue.*column).At(areaId, upgradeId).at(std::min(level, maximum));
}

// At the maximum level there is no next row, so the last row's figure is returned again, not 0. A
// caller that must show that nothing is left to gain has to compare the levels itself.
double UpgradeLevels::Next(Column column, AreaId areaId, const std::string& upgradeId) const {
    return AtMost(column, areaId, upgradeId, GetUpgradeLevel(areaId, upgradeId) + 1);
}

// An area without upgrades gives 0. Each term reads its level from the save again, so the cost of
// a call grows with the number of upgrades.
double UpgradeLevels::Sum(Column column, AreaId areaId) const {
    double sum = 0;
    for (const std::string& upgradeId : economy.catalogue.GetAreaUpgrades(areaId))
        sum += Current(column, areaId, upgradeId);
    return sum;
}

// The price stands in the row of the level already reached, not of the one being bought. The level
// may be that of world 0, and the currency is judged at this same level, so amount and currency
// come from one row.
Price UpgradeLevels::GetUpgradeCost(AreaId areaId, const std::string& upgradeId, int world, int /*zone*/) const {
    const UpgradeCatalogue& catalogue = economy.catalogue;
    const int level = GetUpgradeLevel(areaId, upgradeId, world);
    const double cost = catalogue.upgradeCostMap.At(areaId, upgradeId).at(level) *
                        catalogue.GetAreaCostModifier(catalogue.GetUpgradeType(areaId, upgradeId), areaId);
    if (catalogue.IsHardCurrencyUpgrade(areaId, upgradeId, level)) return {cost, false};
    // Only soft currency prices get the elite discount, a fraction of the price: a cost of 200
    // with an area modifier of 1.5 and a discount of 0.1 gives 200 * 1.5 * 0.9 = 270. The second
    // member of the price is `isSoftCurrency`.
    return {cost * (1 - economy.elite.GetEliteModifierOfType(EliteUpgradeType::Elite_UpgradeCosts)), true};
}

Price UpgradeLevels::GetUpgradeCost(AreaId areaId, const std::string& upgradeId) const {
    return GetUpgradeCost(areaId, upgradeId, economy.worlds.World());
}

// An upgrade whose default level is above 0 counts as built before the player has bought anything.
bool UpgradeLevels::HasUpgradeBeenBuilt(AreaId areaId, const std::string& upgradeId) const {
    return GetUpgradeLevel(areaId, upgradeId) > 0;
}

// The number that stands for the upgrade's look depends on its type: the capacity reached, the
// milestones passed, or else the plain level. Capacity is a real number and needs the conversion
// to `int`.
int UpgradeLevels::GetUpgradeVisualLevel(AreaId areaId, const std::string& upgradeId) const {
    switch (economy.catalogue.GetUpgradeType(areaId, upgradeId)) {
        case UpgradeType::AreaCapacity: return Saturate(GetUpgradeCapacity(areaId, upgradeId));
        case UpgradeType::Value: return GetMilestonesCompleted(areaId, upgradeId);
        default: return GetUpgradeLevel(areaId, upgradeId);
    }
}

int UpgradeLevels::GetMilestonesCompleted(AreaId areaId, const std::string& upgradeId) const {
    return economy.catalogue.GetMilestonesCompletedAtLevel(areaId, upgradeId, GetUpgradeLevel(areaId, upgradeId));
}

// The search starts above the current level, so a milestone just reached is not found again. With
// milestones at 5 and 10, level 5 gives 10, and level 10 gives 10 because none is left: a result
// equal to the current level means that there is no further milestone.
int UpgradeLevels::GetNextMilestoneLevel(AreaId areaId, const std::string& upgradeId) const {
    const std::vector<bool>& milestones = economy.catalogue.upgradeLevelMilestonesMap.At(areaId, upgradeId);
    const int current = GetUpgradeLevel(areaId, upgradeId);
    for (int level = current + 1; level < std::ssize(milestones); ++level) {
        if (milestones[level]) return level;
    }
    return current;
}

// Unlike the search upwards, this one includes the current level. With milestones at 5 and 10,
// level 7 gives 5, level 5 gives 5, and level 3 gives 0, whether or not row 0 is a milestone.
int UpgradeLevels::GetPreviousMilestoneLevel(AreaId areaId, const std::string& upgradeId) const {
    const std::vector<bool>& milestones = economy.catalogue.upgradeLevelMilestonesMap.At(areaId, upgradeId);
    int level = GetUpgradeLevel(areaId, upgradeId);
    while (level > 0 && !milestones.at(level)) --level;
    return level;
}

// The upgrade's own share, without the area's value modifier, multiplier or elite bonus that
// `GetAreaProductValue` applies.
double UpgradeLevels::GetUpgradeProductValue(AreaId areaId, const std::string& upgradeId) const {
    return economy.host.MoneyMultiplier() * Current(&UpgradeCatalogue::upgradeValueCumulativeMap, areaId, upgradeId);
}

double UpgradeLevels::GetUpgradeCapacity(AreaId areaId, const std::string& upgradeId) const {
    return Current(&UpgradeCatalogue::upgradeCapacityCumulativeMap, areaId, upgradeId);
}

double UpgradeLevels::GetUpgradeProcessingRate(AreaId areaId, const std::string& upgradeId) const {
    return Current(&UpgradeCatalogue::upgradeRateCumulativeMap, areaId, upgradeId);
}

double UpgradeLevels::GetSpecifcUpgradeProcessingRate(AreaId areaId, const std::string& upgradeId) const {
    return economy.catalogue.GetSpecificUpgradeProcessingRateAtLevel(areaId, upgradeId,
                                                                     GetUpgradeLevel(areaId, upgradeId));
}

double UpgradeLevels::GetNextLevelUpgradeProductValueGain(AreaId areaId, const std::string& upgradeId) const {
    return economy.host.MoneyMultiplier() * Next(&UpgradeCatalogue::upgradeValueGainMap, areaId, upgradeId);
}

double UpgradeLevels::GetNextMilestoneProductValueGain(AreaId areaId, const std::string& upgradeId) const {
    // This is the gain of the milestone's row alone, not the sum of the levels on the way to it.
    // The milestone search covers all rows, while the maximum of some types comes from the area
    // row, so the read is limited by `AtMost`.
    const double gain =
        AtMost(&UpgradeCatalogue::upgradeValueGainMap, areaId, upgradeId, GetNextMilestoneLevel(areaId, upgradeId));
    return economy.catalogue.Areas().At(areaId)->valueModifier * economy.host.MoneyMultiplier() * gain;
}

double UpgradeLevels::GetNextLevelUpgradeCapacityGain(AreaId areaId, const std::string& upgradeId) const {
    return Next(&UpgradeCatalogue::upgradeCapacityGainMap, areaId, upgradeId);
}

double UpgradeLevels::GetNextLevelUpgradeRateGain(AreaId areaId, const std::string& upgradeId) const {
    return Next(&UpgradeCatalogue::upgradeRateGainMap, areaId, upgradeId);
}

// The level is taken from world 0 outright, whatever world is being played. The gain is a fraction
// on top of 1: an entry of 0.5 gives a multiplier of 1.5.
double UpgradeLevels::GetHardCurrencyMultiplier(AreaId areaId, const std::string& upgradeId) const {
    return 1 + AtMost(&UpgradeCatalogue::multiplierGainMap, areaId, upgradeId, GetUpgradeLevel(areaId, upgradeId, 0));
}

// At the maximum this equals `GetHardCurrencyMultiplier`, since `AtMost` reads the same last row
// for both.
double UpgradeLevels::GetNextLevelHardCurrencyMultiplier(AreaId areaId, const std::string& upgradeId) const {
    return 1 +
           AtMost(&UpgradeCatalogue::multiplierGainMap, areaId, upgradeId, GetUpgradeLevel(areaId, upgradeId, 0) + 1);
}

double UpgradeLevels::GetAreaProductValue(AreaId areaId) const {
    const MetaDataStorageIdleAreasList& area = *economy.catalogue.Areas().At(areaId);
    const double elite = 1 + economy.elite.GetEliteModifierOfType(EliteUpgradeType::Elite_IdleEarnings);
    // The value modifier scales the upgrades but not the base value. Upgrades of 20, a modifier of
    // 2 and a base of 10 give 50; an elite bonus of 0.2 and an area multiplier of 1.5 make it 50 *
    // 1.2 * 1.5 = 90, before the money multiplier.
    const double value =
        Sum(&UpgradeCatalogue::upgradeValueCumulativeMap, areaId) * area.valueModifier + area.baseValue;
    return economy.host.MoneyMultiplier() * GetAreaMultiplier(areaId) * elite * value;
}

// The upgrades' multipliers are added, not compounded: 0.5 and 0.25 give 1.75. With no upgrades
// the result is 1, which leaves the product value unchanged.
double UpgradeLevels::GetAreaMultiplier(AreaId areaId) const {
    return 1 + Sum(&UpgradeCatalogue::multiplierCumulativeMap, areaId);
}

double UpgradeLevels::GetAreaCapacity(AreaId areaId) const {
    const double capacity = economy.catalogue.Areas().At(areaId)->baseCapacity +
                            Sum(&UpgradeCatalogue::upgradeCapacityCumulativeMap, areaId);
    // The elite bonus belongs to the helipad alone and is added as an amount, not applied as a
    // fraction: 10 with a bonus of 2 gives 12.
    if (areaId != AreaId::Area_Helipad_01) return capacity;
    return capacity + economy.elite.GetEliteModifierOfType(EliteUpgradeType::Elite_HeliCapacity);
}

double UpgradeLevels::GetAreaProcessingRate(AreaId areaId) const {
    return economy.catalogue.Areas().At(areaId)->baseRate + Sum(&UpgradeCatalogue::upgradeRateCumulativeMap, areaId);
}

double UpgradeLevels::GetAreaQueueSize(AreaId areaId) const {
    return economy.catalogue.Areas().At(areaId)->baseMisc + Sum(&UpgradeCatalogue::miscCumulativeMap, areaId);
}

// Levels are summed before dividing, so an upgrade with many levels weighs more: 5 of 10 and 0 of
// 30 give 5 / 40 = 0.125. Default levels count as reached.
float UpgradeLevels::GetAreaUpgradeCompletionPercentage(AreaId areaId) const {
    int reached = 0;
    int possible = 0;
    for (const std::string& upgradeId : economy.catalogue.GetAreaUpgrades(areaId)) {
        reached += GetUpgradeLevel(areaId, upgradeId);
        possible += economy.catalogue.GetMaximumUpgradeLevel(areaId, upgradeId);
    }
    // An area with nothing to upgrade shows an empty bar, not 0 / 0.
    return possible == 0 ? 0 : static_cast<float>(reached) / static_cast<float>(possible);
}

int UpgradeLevels::GetNumberOfUpgradesBuilt(AreaId areaId) const {
    const auto isBuilt = [&](const std::string& upgradeId) { return HasUpgradeBeenBuilt(areaId, upgradeId); };
    return static_cast<int>(std::ranges::count_if(economy.catalogue.GetAreaUpgrades(areaId), isBuilt));
}

int UpgradeLevels::GetHighestLevelOfUpgradeWithGenericId(AreaId areaId, const std::string& genericId) const {
    // The check comes first because `GetUpgradeLevel` throws for an id that the area does not
    // have; here such an id means level 0.
    const bool exists = std::ranges::count(economy.catalogue.GetAreaUpgrades(areaId), genericId) > 0;
    return exists ? GetUpgradeLevel(areaId, genericId) : 0;
}

double UpgradeLevels::Yield() const {
    if (!economy.worlds.HasZones()) return 0;
    double total = 0;
    for (int zone = 0; zone < economy.worlds.ZoneCount(); ++zone) {
        if (!economy.worlds.GetZoneUnlocked(zone)) continue;
        // Neither the unlock test nor `GetYield` depends on the zone, so each unlocked zone adds
        // the same amount again: two of them double the total.
        for (const auto& [areaId, row] : economy.catalogue.AreaModifiers()) {
            if (economy.progression.GetAreaUnlocked(areaId)) total += GetYield(areaId, zone);
        }
    }
    return total;
}

}
