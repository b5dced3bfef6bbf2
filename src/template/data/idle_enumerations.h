/*
 * Defines the fixed sets of choices for areas, upgrades, prices, rewards and achievements, and
 * makes their names available at run time. A DESCRIBE_ENUM follows each enumeration and repeats
 * its entries in the same order, so a new entry has to be added in both places. Code can then turn
 * a value into text, as the area gate row does with EnumName. Because that text is stored,
 * renaming an entry cuts it off from data written under the old name.
 */
#pragma once

#include "base/enumeration.h"

// The enumerations that key the idle economy. Their names are written in tables and saved games.
namespace Template {

enum class AreaId {
    // First, hence 0, so a zero-initialised AreaId names no area; the real areas run from 1 to 15.
    Area_Null,
    Area_FrontDesk_01,
    Area_ObstacleCourse_01,
    Area_CQC_01,
    Area_Breaching_01,
    Area_Firearms_01,
    Area_Dogs_01,
    Area_Tech_01,
    Area_ShootHouse_01,
    Area_BombSquad_01,
    Area_Negotiator_01,
    Area_Rappel_01,
    Area_Helipad_01,
    Area_CarChase_01,
    Area_CarRamming_01,
    Area_Sniper_01
};
DESCRIBE_ENUM(AreaId, Area_Null, Area_FrontDesk_01, Area_ObstacleCourse_01, Area_CQC_01, Area_Breaching_01,
              Area_Firearms_01, Area_Dogs_01, Area_Tech_01, Area_ShootHouse_01, Area_BombSquad_01, Area_Negotiator_01,
              Area_Rappel_01, Area_Helipad_01, Area_CarChase_01, Area_CarRamming_01, Area_Sniper_01)

enum class AreaClass { Area_Example, Area_Entrance, Area_ActivityBasic, Area_Input };
// The Area_ prefix is shared with AreaId, so the text of a name alone does not tell which of the
// two enumerations it belongs to.
DESCRIBE_ENUM(AreaClass, Area_Example, Area_Entrance, Area_ActivityBasic, Area_Input)

enum class UpgradeType { AreaCapacity, Rate, Value, QueueCapacity, AreaUnlock, CapacityAndRate, ValueMult };
DESCRIBE_ENUM(UpgradeType, AreaCapacity, Rate, Value, QueueCapacity, AreaUnlock, CapacityAndRate, ValueMult)

enum class EliteUpgradeType {
    Elite_HeliCapacity,
    Elite_IdleEarnings,
    Elite_OfflineEarnings,
    Elite_DeployEarnings,
    Elite_UpgradeCosts,
    Elite_RVDurations,
    Elite_RVGoldEarnings,
    Elite_VendorEarnings
};
DESCRIBE_ENUM(EliteUpgradeType, Elite_HeliCapacity, Elite_IdleEarnings, Elite_OfflineEarnings, Elite_DeployEarnings,
              Elite_UpgradeCosts, Elite_RVDurations, Elite_RVGoldEarnings, Elite_VendorEarnings)

/// The stat that an upgrade improves.
enum class IdleUpgrade {
    // The values have no null entry, so a field that may have no stat needs an optional, as in
    // MetaDataStorageIdleHardCurrencyItem.
    InputRate,
    InputCapacity1,
    Input3Rate,
    Input3Capacity1,
    Input3Modifier,
    Product,
    ProcessingRate,
    ProcessingCapacity1,
    ProcessingCapacity2,
    DominationBoatModifier,
    DominationBoatCapacity1,
    PremiumProductMultiplier,
    RaidHQCapacity,
    RaidHQPowerBonus,
    // Has the value 14, far from InputCapacity1 at 1. Adding one to InputCapacity1 gives
    // Input3Rate, so a second capacity cannot be reached by arithmetic.
    InputCapacity2,
    OutputRate,
    OutputCapacity1,
    OutputCapacity2,
    DeliveryRate,
    DeliveryCapacity1,
    DeliveryCapacity2
};
DESCRIBE_ENUM(IdleUpgrade, InputRate, InputCapacity1, Input3Rate, Input3Capacity1, Input3Modifier, Product,
              ProcessingRate, ProcessingCapacity1, ProcessingCapacity2, DominationBoatModifier, DominationBoatCapacity1,
              PremiumProductMultiplier, RaidHQCapacity, RaidHQPowerBonus, InputCapacity2, OutputRate, OutputCapacity1,
              OutputCapacity2, DeliveryRate, DeliveryCapacity1, DeliveryCapacity2)

/// A kind of price.
enum class IdleModifier {
    // The values do not line up with IdleUpgrade: 2 is InputCapacity2Cost here but Input3Rate
    // there. Going from a stat to its price needs an explicit mapping, not a cast.
    InputRateCost,
    InputCapacity1Cost,
    InputCapacity2Cost,
    Input3RateCost,
    Input3Capacity1Cost,
    Input3ModifierCost,
    // The one entry whose name does not end in Cost, so code that treats each IdleModifier as a
    // price to pay has to consider it apart.
    ProductValue,
    ProductCost,
    ProcessingRateCost,
    ProcessingCapacity1Cost,
    ProcessingCapacity2Cost,
    OutputRateCost,
    OutputCapacity1Cost,
    OutputCapacity2Cost,
    DeliveryRateCost,
    DeliveryCapacity1Cost,
    DeliveryCapacity2Cost
};
DESCRIBE_ENUM(IdleModifier, InputRateCost, InputCapacity1Cost, InputCapacity2Cost, Input3RateCost, Input3Capacity1Cost,
              Input3ModifierCost, ProductValue, ProductCost, ProcessingRateCost, ProcessingCapacity1Cost,
              ProcessingCapacity2Cost, OutputRateCost, OutputCapacity1Cost, OutputCapacity2Cost, DeliveryRateCost,
              DeliveryCapacity1Cost, DeliveryCapacity2Cost)

/// Whether a counter jumps, or counts up as coins fly to it.
enum class CurrencyAwardEffect { None, Burst };
DESCRIBE_ENUM(CurrencyAwardEffect, None, Burst)

enum class BurstCurrency { Soft, Hard, Rosette, EventTicket };
DESCRIBE_ENUM(BurstCurrency, Soft, Hard, Rosette, EventTicket)

enum class AreaUnlockState { CanUnlock, PreviousLocked, TooExpensive, LockedForTournament };
// CanUnlock is 0, so a zero-initialised state reads as unlockable; set the state explicitly before
// testing it.
DESCRIBE_ENUM(AreaUnlockState, CanUnlock, PreviousLocked, TooExpensive, LockedForTournament)

enum class BuildingState { Locked, Building, Built };
// The values rise from Locked at 0 to Built at 2, so comparing two states with < follows the order
// of the declaration.
DESCRIBE_ENUM(BuildingState, Locked, Building, Built)

enum class CrimeEnvironment { Residential, Warehouse, Bank, Tech1, Canine1, CrimePlane, CarStop };
DESCRIBE_ENUM(CrimeEnvironment, Residential, Warehouse, Bank, Tech1, Canine1, CrimePlane, CarStop)

enum class NonConsumable { Customization, DoubleMoney, MMA };
DESCRIBE_ENUM(NonConsumable, Customization, DoubleMoney, MMA)

enum class SpinType {
    FreeSpin,
    Reward,
    HardCurrency,
    Influx,
    SourceSpeedup,
    GolfSpeedup,
    ReceptionSpeedup,
    ClubhouseSpeedup,
    // PowerUpType has an entry of this name too, but it is 8 here and 1 there; ReceptionSpeedup
    // likewise is 6 here and 4 there. A cast between the two types would pick the wrong effect.
    EarningsBoost,
    CarFrequency
};
DESCRIBE_ENUM(SpinType, FreeSpin, Reward, HardCurrency, Influx, SourceSpeedup, GolfSpeedup, ReceptionSpeedup,
              ClubhouseSpeedup, EarningsBoost, CarFrequency)

enum class PowerUpType { GoldReward, EarningsBoost, EarningsBoostStack, RecruitBonus, ReceptionSpeedup, Undefined };
// Undefined comes last, at 5, so a zero-initialised PowerUpType is GoldReward; a variable without
// a power-up must be given Undefined by name.
DESCRIBE_ENUM(PowerUpType, GoldReward, EarningsBoost, EarningsBoostStack, RecruitBonus, ReceptionSpeedup, Undefined)

enum class BoostType { RecruitsCargo, ActivitySpeedup, ExpressCheckIn, Helicopter };
DESCRIBE_ENUM(BoostType, RecruitsCargo, ActivitySpeedup, ExpressCheckIn, Helicopter)

enum class AchievementAction {
    Unlock_Activity,
    Upgrade_Helipad,
    Upgrade_FrontDesk,
    Upgrade_ActivityBasic,
    Deployments,
    TrainRecruits_Any,
    TrainRecruits_Specific,
    WatchRVs_Any
};
// The suffixes _Any and _Specific are part of the names, so they have to appear in full wherever
// an action is written as text.
DESCRIBE_ENUM(AchievementAction, Unlock_Activity, Upgrade_Helipad, Upgrade_FrontDesk, Upgrade_ActivityBasic,
              Deployments, TrainRecruits_Any, TrainRecruits_Specific, WatchRVs_Any)

/// Whether an achievement counts from the installation, or from the moment it became active.
enum class AchievementValueType { Lifetime, Delta };
// With 40 deployments before an achievement became active and 10 after, Lifetime counts 50 and
// Delta counts 10.
DESCRIBE_ENUM(AchievementValueType, Lifetime, Delta)

enum class AchievementCondition { Upgrade, Unlock, Complete };
// Upgrade and Unlock also begin names in AchievementAction, but the types are distinct and the
// compiler rejects one in place of the other.
DESCRIBE_ENUM(AchievementCondition, Upgrade, Unlock, Complete)

}
