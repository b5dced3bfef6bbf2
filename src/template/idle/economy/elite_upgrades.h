#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

/// The upgrades that apply to the whole station.
class EliteUpgrades : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    /// Grouped as the areas' upgrades are. Loading an id twice throws `ArgumentError`.
    void AddEliteUpgrade(const Rows<MetaDataStorageIdleEliteUpgrades>& table);

    /// The manager calls these `EliteUpgrades()`, the name of this class.
    const std::vector<std::string>& EliteUpgradeIds() const { return eliteUpgrades; }
    std::vector<std::string> GetEliteUpgradesOfType(EliteUpgradeType type) const;
    EliteUpgradeType GetTypeFromId(const std::string& upgradeId) const;
    int GetEliteUpgradeLevel(const std::string& upgradeId) const;
    int GetEliteUpgradeDefaultLevel(const std::string& upgradeId) const;
    int GetMaximumEliteUpgradeLevel(const std::string& upgradeId) const;
    Price GetEliteUpgradeCost(const std::string& upgradeId) const;
    double GetEliteUpgradeTotalModifier(const std::string& upgradeId) const;
    double GetEliteUpgradeNextLevelModifierGain(const std::string& upgradeId) const;
    double GetEliteModifierOfType(EliteUpgradeType type) const;
    /// Throws `InvalidOperationError`, and changes nothing, when it cannot be bought.
    void UpgradeElite(const std::string& upgradeId);

private:
    /// One entry for each level of an upgrade.
    template <class Value>
    using LevelMap = OrderedMap<std::string, std::vector<Value>>;

    std::vector<std::string> eliteUpgrades;
    LevelMap<double> eliteUpgradeCostMap;
    LevelMap<bool> eliteUpgradeIsHardCurrencyCostMap;
    LevelMap<bool> eliteUpgradeDefaultLevelMap;
    LevelMap<double> eliteUpgradeModifierGainMap;
    LevelMap<double> eliteUpgradeModifierCumulativeMap;
    OrderedMap<std::string, int> eliteUpgradeMaximumLevelMap;
    OrderedMap<std::string, EliteUpgradeType> eliteUpgradeTypeMap;
};

}
