/*
 * Loads the elite upgrades from table rows, answers questions about their levels, and sells the
 * next level. Loading splits the rows into parallel lists for each upgrade, where the position in
 * a list is the level. The getters read the saved level, bring it into range and use it as the
 * index into those lists. Buying goes through the same getters, then the wallet, the save and
 * analytics.
 */
#include "template/idle/economy/elite_upgrades.h"

#include "base/format.h"
#include "base/maths.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/data/area_rows.h"
#include "template/idle/economy/economy.h"
#include "template/idle/economy/level_groups.h"

namespace Template {

// Active rows of one upgrade must be adjacent, because a change of id is what ends a group. Three
// active rows give levels 0, 1 and 2, and so a maximum level of 2.
void EliteUpgrades::AddEliteUpgrade(const Rows<MetaDataStorageIdleEliteUpgrades>& table) {
    // Remembering where this table starts keeps its first row from joining the last upgrade of a
    // table loaded earlier.
    const size_t first = eliteUpgrades.size();
    int level = 0;
    const auto endUpgrade = [&] {
        // The size check skips the call made before the first upgrade has been listed, and the
        // final call for a table with no active rows.
        if (eliteUpgrades.size() > first) eliteUpgradeMaximumLevelMap.Add(eliteUpgrades.back(), level - 1);
    };
    for (const auto& row : table) {
        // Inactive rows take no level number, so the levels that follow them move down by one.
        if (!row->isActiveLevel) continue;
        const std::string& id = row->itemId;
        if (eliteUpgrades.size() == first || eliteUpgrades.back() != id) {
            endUpgrade();
            // Refused before it is listed, so that a failed load leaves the list as it was.
            eliteUpgradeTypeMap.Add(id, row->upgradeType);
            eliteUpgrades.push_back(id);
            for (LevelMap<bool>* map : {&eliteUpgradeIsHardCurrencyCostMap, &eliteUpgradeDefaultLevelMap})
                map->Add(id, {});
            for (LevelMap<double>* map :
                 {&eliteUpgradeCostMap, &eliteUpgradeModifierGainMap, &eliteUpgradeModifierCumulativeMap})
                map->Add(id, {});
            level = 0;
        }
        eliteUpgradeCostMap.At(id).push_back(row->cost);
        eliteUpgradeIsHardCurrencyCostMap.At(id).push_back(row->isHardCurrencyCost);
        eliteUpgradeModifierCumulativeMap.At(id).push_back(row->totalModifier);
        eliteUpgradeModifierGainMap.At(id).push_back(row->modifierGain);
        eliteUpgradeDefaultLevelMap.At(id).push_back(row->isDefaultState);
        ++level;
    }
    // No change of id follows the last upgrade, so its maximum is recorded here.
    endUpgrade();
}

std::vector<std::string> EliteUpgrades::GetEliteUpgradesOfType(EliteUpgradeType type) const {
    std::vector<std::string> ofType = eliteUpgrades;
    std::erase_if(ofType, [&](const std::string& id) { return GetTypeFromId(id) != type; });
    return ofType;
}

EliteUpgradeType EliteUpgrades::GetTypeFromId(const std::string& upgradeId) const {
    return eliteUpgradeTypeMap.At(upgradeId);
}

int EliteUpgrades::GetEliteUpgradeLevel(const std::string& upgradeId) const {
    const int initial = GetEliteUpgradeDefaultLevel(upgradeId);
    const int stored = economy.Saves().GetInt(economy.keys.GetEliteUpgradeLevelKey(upgradeId), initial);
    // The tables may hold fewer levels than the save does: a stored 7 with a maximum of 4 reads as
    // 4. The other getters rely on this to stay inside their lists.
    return Clamp(stored, 0, GetMaximumEliteUpgradeLevel(upgradeId));
}

int EliteUpgrades::GetEliteUpgradeDefaultLevel(const std::string& upgradeId) const {
    return DefaultLevel(eliteUpgradeDefaultLevelMap.At(upgradeId), GetMaximumEliteUpgradeLevel(upgradeId));
}

int EliteUpgrades::GetMaximumEliteUpgradeLevel(const std::string& upgradeId) const {
    return eliteUpgradeMaximumLevelMap.At(upgradeId);
}

Price EliteUpgrades::GetEliteUpgradeCost(const std::string& upgradeId) const {
    const int level = GetEliteUpgradeLevel(upgradeId);
    // The entry at the current level is the price of leaving it, so an upgrade at level 2 pays
    // entry 2 to reach level 3.
    return {eliteUpgradeCostMap.At(upgradeId).at(level), !eliteUpgradeIsHardCurrencyCostMap.At(upgradeId).at(level)};
}

double EliteUpgrades::GetEliteUpgradeTotalModifier(const std::string& upgradeId) const {
    return eliteUpgradeModifierCumulativeMap.At(upgradeId).at(GetEliteUpgradeLevel(upgradeId));
}

double EliteUpgrades::GetEliteUpgradeNextLevelModifierGain(const std::string& upgradeId) const {
    // At the top there is no next level, so the gain of the top level itself is returned.
    const int next = std::min(GetEliteUpgradeLevel(upgradeId) + 1, GetMaximumEliteUpgradeLevel(upgradeId));
    return eliteUpgradeModifierGainMap.At(upgradeId).at(next);
}

double EliteUpgrades::GetEliteModifierOfType(EliteUpgradeType type) const {
    double total = 0;
    for (const std::string& id : eliteUpgrades) {
        // Modifiers of one type add up rather than multiply: 0.5 and 0.25 give 0.75, and a type
        // without upgrades gives 0.
        if (eliteUpgradeTypeMap.At(id) == type) total += GetEliteUpgradeTotalModifier(id);
    }
    return total;
}

void EliteUpgrades::UpgradeElite(const std::string& upgradeId) {
    // A level past the top would be paid for, and then read back as the top.
    const int level = GetEliteUpgradeLevel(upgradeId) + 1;
    if (level > GetMaximumEliteUpgradeLevel(upgradeId))
        throw InvalidOperationError("Upgrade " + upgradeId + " is already at its maximum level");
    // The price depends on the saved level, so it must be taken before the new level is written.
    // Both checks also come before the payment, so a refusal leaves the currency and the level
    // untouched.
    const Price price = GetEliteUpgradeCost(upgradeId);
    economy.wallet.RequireFunds(price, "Insufficient currency to upgrade: ", upgradeId);

    economy.wallet.Pay(price, ResourceItemType::Upgrade, upgradeId);
    economy.Saves().SetInt(economy.keys.GetEliteUpgradeLevelKey(upgradeId), level);
    economy.wallet.LogCurrencySink(ResourceItemType::Upgrade, upgradeId, price.amount);
    // Analytics receives a number one above the saved level: buying level 3 is reported as "4".
    economy.analytics.LogDesignEvent(static_cast<float>(price.amount), {"Upgrade", upgradeId, ToText(level + 1)});
    economy.host.ShowInterstitial(AdvertServedReason::Upgrade);
}

}
