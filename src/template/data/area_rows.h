#pragma once

#include "template/data/idle_tables.h"

namespace Template {

/// One area: its price, its figures before upgrades, and the price factor and maximum of each kind of upgrade.
class MetaDataStorageIdleAreasList : public MetaDataStorageNodeIdle {
public:
    static void Describe(Reflect<MetaDataStorageIdleAreasList>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    AreaId areaId = AreaId::Area_Null;
    AreaClass areaClass{};
    bool defaultUnlock = false;
    double cost = 1;
    double baseValue = 0;
    float valueCostModifier = 1;
    double baseCapacity = 0;
    float capacityCostModifier = 1;
    double baseRate = 0;
    float rateCostModifier = 1;
    /// The "misc" figure is the size of the queue.
    double baseMisc = 0;
    double maxValueLevel = 0;
    double maxCapacityLevel = 0;
    double maxRateLevel = 0;
    double maxMiscLevel = 0;
    double miscCostModifier = 0;
    double maxHcMultiplierLevel = 0;
    double hcMutltiplierCostModifier = 0;
    /// Scales the sum of the value upgrades.
    double valueModifier = 0;
    int queueSize = 0;
    /// Whether the area counts towards offline earnings.
    bool trackEarnings = false;
    /// Seconds that the estimate of those earnings adds to the processing rate.
    double fixedEarningsInterval = 0;
};

/// One level of an upgrade, of an area or of the whole station. Consecutive active rows of one `itemId` are its
/// levels, whatever `level` says.
class MetaDataStorageIdleUpgradeLevel : public MetaDataStorageNodeIdle {
public:
    static void Describe(Reflect<MetaDataStorageIdleUpgradeLevel>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    std::string itemId;
    std::string genericItemId;
    int level = 0;
    bool isActiveLevel = false;
    bool isDefaultState = false;
    bool isMilestone = false;
    /// The price of the level after this one.
    double cost = 0;
    bool isHardCurrencyCost = false;
};

/// One level of an area's upgrade.
class MetaDataStorageIdleAreaUpgrades : public MetaDataStorageIdleUpgradeLevel {
public:
    static void Describe(Reflect<MetaDataStorageIdleAreaUpgrades>& type);

    UpgradeType upgradeType{};
    /// What this level adds, and the total up to it.
    double valueGain = 0;
    double totalValue = 0;
    double multiplierGain = 0;
    double totalMultiplier = 0;
    double amountGain = 0;
    double totalAmount = 0;
    double rateGain = 0;
    double totalRate = 0;
    double miscGain = 0;
    double totalMisc = 0;
};

class MetaDataStorageIdleFrontDeskUpgrades : public MetaDataStorageIdleAreaUpgrades {
public:
    static void Describe(Reflect<MetaDataStorageIdleFrontDeskUpgrades>& type);

    bool givesBonus = false;
};

class MetaDataStorageIdleHelipadUpgrades : public MetaDataStorageIdleAreaUpgrades {
public:
    static void Describe(Reflect<MetaDataStorageIdleHelipadUpgrades>& type);

    bool givesBonus = false;
};

class MetaDataStorageIdlePoliceUpgrades : public MetaDataStorageIdleAreaUpgrades {
public:
    static void Describe(Reflect<MetaDataStorageIdlePoliceUpgrades>& type);

    bool givesBonus = false;
};

class MetaDataStorageIdleAreaEntrance : public MetaDataStorageIdleAreaUpgrades {};

/// One level of an upgrade for the whole station, grouped like an area's.
class MetaDataStorageIdleEliteUpgrades : public MetaDataStorageIdleUpgradeLevel {
public:
    static void Describe(Reflect<MetaDataStorageIdleEliteUpgrades>& type);

    EliteUpgradeType upgradeType{};
    double modifierGain = 0;
    double totalModifier = 0;
};

/// A crime that is offered once an area is unlocked.
class MetaDataStorageIdleDeployments : public MetaDataStorageNodeIdle {
public:
    static void Describe(Reflect<MetaDataStorageIdleDeployments>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    CrimeEnvironment crimeType{};
    AreaId unlockDependency = AreaId::Area_Null;
    float spawnWeight = 0;
    double softCurrencyRewardTime = 0;
    double hardCurrencyReward = 0;
};

/// Describes something that a character does.
class MetaDataStorageIdleNPCActions : public MetaDataStorageNodeIdle {
public:
    static void Describe(Reflect<MetaDataStorageIdleNPCActions>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    std::string ActionID;
    std::string Description;
    std::string LiveFeed;
    bool ConsumesActionPoints = false;
    bool CanBeInterrupted = false;
    bool Interrupts = false;
    int Drama = 0;
    int CustomerSatisfaction = 0;
    float EarshotHorizontal = 0;
    float EarshotVertical = 0;
};

}
