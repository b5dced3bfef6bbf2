/*
 * Declares the rows that scale and price the idle economy: worlds, zones, areas, character
 * classes, two sets of constants and permanent boosts. The rows share the base
 * MetaDataStorageNodeIdle, the node type that MetaDataStorageIdleAsset reports. Each class
 * presents its fields to reflection through its own static Describe, and labels its rows through
 * GetDisplayName where it overrides it. The classes are plain data with public fields, so the
 * rules between fields have to be kept by the tables and by the code that reads them.
 */
#pragma once

#include "template/data/idle_tables.h"

namespace Template {

/// How a world or a zone scales the stats and their prices.
class MetaDataStorageIdleModifier : public MetaDataStorageNodeIdle {
public:
    // Static, so a derived class that declares its own Describe hides this one and does not
    // override it.
    static void Describe(Reflect<MetaDataStorageIdleModifier>& type);

    int unlockLevel = 0;
    // Factors start at 1, the neutral value: a price of 250 stays 250 until the row sets something
    // else.
    double inputRateMultiplier = 1;
    double inputRateCostMultiplier = 1;
    // A capacity has a factor for its price but none for its amount, whereas the rates and the
    // product value have one for each.
    double inputCapacity1CostMultiplier = 1;
    double inputCapacity2CostMultiplier = 1;
    double productValueMultiplier = 1;
    double productCostMultiplier = 1;
    double processingRateMultiplier = 1;
    double processingCostMultiplier = 1;
    double processingCapacity1CostMultiplier = 1;
    double processingCapacity2CostMultiplier = 1;
    double outputRateMultiplier = 1;
    double outputRateCostMultiplier = 1;
    double outputCapacity1CostMultiplier = 1;
    double outputCapacity2CostMultiplier = 1;
    double deliveryRateMultiplier = 1;
    double deliveryRateCostMultiplier = 1;
    double deliveryCapacity1CostMultiplier = 1;
    double deliveryCapacity2CostMultiplier = 1;
};

// Adds names, currency signs and starting balances to the inherited factors, so one row both
// scales a world and sets it up.
class MetaDataStorageIdleWorld : public MetaDataStorageIdleModifier {
public:
    static void Describe(Reflect<MetaDataStorageIdleWorld>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    std::string world;
    /// Ends the keys of the world's saved values, when the globals say `useWorldId`.
    std::string id;
    std::string unlockDependency;
    double unlockCost = 0;
    std::string currencyPrefix = "$";
    std::string currencySuffix;
    // In UTF-8 this sign takes two bytes, so the string's size is 2 although it shows one
    // character.
    std::string hardCurrencyPrefix = "£";
    // A double holds whole amounts exactly up to 2^53, about 9 quadrillion; above that, adding 1
    // can be lost to rounding.
    double initialCurrency = 0;
    double initialHardCurrency = 0;
};

// Carries the same factors and unlockLevel as a world, and adds only a price.
class MetaDataStorageIdleZone : public MetaDataStorageIdleModifier {
public:
    static void Describe(Reflect<MetaDataStorageIdleZone>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    double cost = 0;
};

// Does not derive from MetaDataStorageIdleModifier: the fields with matching names are separate,
// so code written for that class cannot take this row.
class MetaDataStorageIdleAreasModifier : public MetaDataStorageNodeIdle {
public:
    static void Describe(Reflect<MetaDataStorageIdleAreasModifier>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    AreaId areaId = AreaId::Area_Null;
    int unlockLevel = 0;
    // Starts at 1, unlike the costs of worlds and zones, which start at 0.
    double cost = 1;
    double productValueMultiplier = 1;
    double productCostMultiplier = 1;
    double processingRateMultiplier = 1;
    double processingCostMultiplier = 1;
    double processingCapacity1CostMultiplier = 1;
    double processingCapacity2CostMultiplier = 1;
    int processingCapacity1Max = 1;
    int processingCapacity2Max = 1;
    double premiumProductMultiplier = 1;
    // An int, so it can hold 2 but not 1.5; converting 1.5 to int drops the fraction and leaves 1.
    int constructionTimeMultiplier = 1;
};

class MetaDataStorageIdleCharacterClassModifier : public MetaDataStorageNodeIdle {
public:
    static void Describe(Reflect<MetaDataStorageIdleCharacterClassModifier>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    // Plain text, so the compiler cannot catch a misspelt class as it would a wrong AreaId.
    std::string classId;
    // An area here, whereas the field of the same name in MetaDataStorageIdleWorld is a string.
    AreaId unlockDependency = AreaId::Area_Null;
    double productValueMultiplier = 1;
    double productValueCostMultiplier = 1;
    double processingRateMultiplier = 1;
    double processingRateCostMultiplier = 1;
};

class MetaDataStorageIdleCharacterClassProfiles : public MetaDataStorageNodeIdle {
public:
    static void Describe(Reflect<MetaDataStorageIdleCharacterClassProfiles>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    std::string classId;
    // The slots are thirteen separate fields, not a list, so code that walks them must name each
    // one. AreaId has fifteen entries besides Area_Null, so one row cannot hold them all.
    AreaId area1 = AreaId::Area_Null;
    AreaId area2 = AreaId::Area_Null;
    AreaId area3 = AreaId::Area_Null;
    AreaId area4 = AreaId::Area_Null;
    AreaId area5 = AreaId::Area_Null;
    AreaId area6 = AreaId::Area_Null;
    AreaId area7 = AreaId::Area_Null;
    AreaId area8 = AreaId::Area_Null;
    AreaId area9 = AreaId::Area_Null;
    AreaId area10 = AreaId::Area_Null;
    AreaId area11 = AreaId::Area_Null;
    AreaId area12 = AreaId::Area_Null;
    AreaId area13 = AreaId::Area_Null;
};

/// The single row of the template's constants. Times are in seconds.
class MetaDataStorageIdleGlobals : public MetaDataStorageNodeIdle {
public:
    static void Describe(Reflect<MetaDataStorageIdleGlobals>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    // Switching this changes the keys of a world's values, which then differ from the keys of
    // values already saved.
    bool useWorldId = false;
    int minimumOfflineTime = 0;
    int maximumOfflineTime = 0;
    int maximumManagedOfflineTime = 0;
    // Starts at 0 and not at the neutral 1, so a row that leaves it unset turns a product to
    // nothing: 200 times 0 is 0.
    double offlineAdvertMultiplier = 0;
    double crossPromotionDuration = 60;
    int minimumOpportunityLockout = 0;
    double estimatedEarningsMultiplier = 0;
    double welcomeBackEarningsModifier = 0;
    int spinsPerDay = 3;
    int spinRewardMultiplier = 2;
    double surveyHardCurrencyReward = 500;
};

/// The single row of the game's constants.
class MetaDataStorageIdleGameGlobals : public MetaDataStorageNodeIdle {
public:
    static void Describe(Reflect<MetaDataStorageIdleGameGlobals>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    float hcToTimeConversion = 0;
    double firstDeploymentDelay = 0;
    double normalDeploymentFrequency = 0;
    double crimeRewardDuration = 0;
    float droneSpawnTimeMin = 0;
    // Nothing in this class orders the pair, so the table has to keep the minimum no greater than
    // the maximum.
    float droneSpawnTimeMax = 0;
    float droneDuration = 0;
    float secondDroneChance = 0;
    float secondDroneSpawnTime = 0;
    double droneRewardMin = 0;
    double droneRewardMax = 0;
    double vendingMachineRewardMin = 0;
    double vendingMachineRewardMax = 0;
};

/// A permanent boost. Each of its two targets is a stat, a kind of price or else a free identifier.
class MetaDataStorageIdleHardCurrencyItem : public MetaDataStorageNodeIdle {
public:
    // Has its own Describe because it is not a row: it exists only as an element of levelList.
    struct Level {
        static void Describe(Reflect<Level>& type);

        /// The price of the level after this one.
        double cost = 0;
        float multiplier = 0;
        int offset = 0;
    };

    static void Describe(Reflect<MetaDataStorageIdleHardCurrencyItem>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;
    // Gives 0 for an empty list; the cast turns the unsigned size into the int that callers
    // compare with level numbers.
    int LevelCount() const { return static_cast<int>(levelList.size()); }
    std::optional<IdleUpgrade> GetType1Upgrade() const { return type1Upgrade; }
    std::optional<IdleModifier> GetType1Modifier() const { return type1Modifier; }
    // A string_view owns no characters, so a caller that keeps the text beyond the life or the
    // next change of the viewed string must copy it.
    std::optional<std::string_view> GetType1Identifier() const;
    std::optional<IdleUpgrade> GetType2Upgrade() const { return type2Upgrade; }
    std::optional<IdleModifier> GetType2Modifier() const { return type2Modifier; }
    std::optional<std::string_view> GetType2Identifier() const;

    std::string id;
    // Optional because IdleUpgrade has no null entry: its zero value is InputRate, a real stat,
    // and could not stand for "no stat".
    std::optional<IdleUpgrade> type1Upgrade;
    std::optional<IdleModifier> type1Modifier;
    std::string type1Id;
    std::optional<IdleUpgrade> type2Upgrade;
    std::optional<IdleModifier> type2Modifier;
    std::string type2Id;
    // With three entries LevelCount gives 3, and the cost in entry 0 pays for entry 1. The cost in
    // the last entry has no following entry to pay for.
    std::vector<Level> levelList;
};

}
