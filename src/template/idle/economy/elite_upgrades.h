#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

/// The upgrades that apply to the whole station.
class EliteUpgrades : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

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
    const MetaDataStorageIdleEliteUpgrades& Level(const std::string& upgradeId, int level) const;

    std::vector<std::string> eliteUpgrades;
    OrderedMap<std::string, Rows<MetaDataStorageIdleEliteUpgrades>> levels;
};

}
