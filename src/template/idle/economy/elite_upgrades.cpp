#include "template/idle/economy/elite_upgrades.h"

#include "base/format.h"
#include "base/maths.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/data/area_rows.h"
#include "template/idle/economy/economy.h"
#include "template/idle/economy/level_groups.h"

namespace Template {

void EliteUpgrades::AddEliteUpgrade(const Rows<MetaDataStorageIdleEliteUpgrades>& table) {
    levels = GroupLevels(table);
    eliteUpgrades = levels.Keys();
}

const MetaDataStorageIdleEliteUpgrades& EliteUpgrades::Level(const std::string& upgradeId, int level) const {
    return *levels.At(upgradeId).at(level);
}

std::vector<std::string> EliteUpgrades::GetEliteUpgradesOfType(EliteUpgradeType type) const {
    std::vector<std::string> ofType = eliteUpgrades;
    std::erase_if(ofType, [&](const std::string& id) { return GetTypeFromId(id) != type; });
    return ofType;
}

EliteUpgradeType EliteUpgrades::GetTypeFromId(const std::string& upgradeId) const {
    return Level(upgradeId, 0).upgradeType;
}

int EliteUpgrades::GetEliteUpgradeLevel(const std::string& upgradeId) const {
    const int initial = GetEliteUpgradeDefaultLevel(upgradeId);
    const int stored = economy.Saves().GetInt(economy.keys.GetEliteUpgradeLevelKey(upgradeId), initial);
    return Clamp(stored, 0, GetMaximumEliteUpgradeLevel(upgradeId));
}

int EliteUpgrades::GetEliteUpgradeDefaultLevel(const std::string& upgradeId) const {
    return DefaultLevel(levels.At(upgradeId), GetMaximumEliteUpgradeLevel(upgradeId));
}

int EliteUpgrades::GetMaximumEliteUpgradeLevel(const std::string& upgradeId) const {
    return static_cast<int>(levels.At(upgradeId).size()) - 1;
}

Price EliteUpgrades::GetEliteUpgradeCost(const std::string& upgradeId) const {
    const MetaDataStorageIdleEliteUpgrades& level = Level(upgradeId, GetEliteUpgradeLevel(upgradeId));
    return {level.cost, !level.isHardCurrencyCost};
}

double EliteUpgrades::GetEliteUpgradeTotalModifier(const std::string& upgradeId) const {
    return Level(upgradeId, GetEliteUpgradeLevel(upgradeId)).totalModifier;
}

double EliteUpgrades::GetEliteUpgradeNextLevelModifierGain(const std::string& upgradeId) const {
    const int next = std::min(GetEliteUpgradeLevel(upgradeId) + 1, GetMaximumEliteUpgradeLevel(upgradeId));
    return Level(upgradeId, next).modifierGain;
}

double EliteUpgrades::GetEliteModifierOfType(EliteUpgradeType type) const {
    double total = 0;
    for (const auto& [id, rows] : levels) {
        if (rows.front()->upgradeType == type) total += GetEliteUpgradeTotalModifier(id);
    }
    return total;
}

void EliteUpgrades::UpgradeElite(const std::string& upgradeId) {
    // A level past the top would be paid for, and then read back as the top.
    const int level = GetEliteUpgradeLevel(upgradeId) + 1;
    if (level > GetMaximumEliteUpgradeLevel(upgradeId))
        throw InvalidOperationError("Upgrade " + upgradeId + " is already at its maximum level");
    const Price price = GetEliteUpgradeCost(upgradeId);
    economy.wallet.RequireFunds(price, "Insufficient currency to upgrade: ", upgradeId);

    economy.wallet.Pay(price, ResourceItemType::Upgrade, upgradeId);
    economy.Saves().SetInt(economy.keys.GetEliteUpgradeLevelKey(upgradeId), level);
    economy.wallet.LogCurrencySink(ResourceItemType::Upgrade, upgradeId, price.amount);
    economy.analytics.LogDesignEvent(static_cast<float>(price.amount), {"Upgrade", upgradeId, ToText(level + 1)});
    economy.host.ShowInterstitial(AdvertServedReason::Upgrade);
}

}
