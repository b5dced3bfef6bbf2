/*
 * Describes the rows of the area, upgrade, deployment and character action tables to the
 * reflection system. Each `Describe` pairs a text with a pointer to a member, which gives
 * reflection both the name and the type of the field, and `GetDisplayName` picks the label of a
 * row. A derived row lists only the fields that it adds: the `cost` of a helipad upgrade, for
 * instance, is listed by `MetaDataStorageIdleUpgradeLevel`.
 */
#include "template/data/area_rows.h"

#include "base/format.h"
#include "base/reflection.h"

// The registrations stand outside the namespace, hence the full names. A new row type needs a line
// here as well as its `Describe`.
REGISTER_TYPE(Template::MetaDataStorageIdleAreasList);
REGISTER_TYPE(Template::MetaDataStorageIdleUpgradeLevel);
REGISTER_TYPE(Template::MetaDataStorageIdleAreaUpgrades);
REGISTER_TYPE(Template::MetaDataStorageIdleFrontDeskUpgrades);
REGISTER_TYPE(Template::MetaDataStorageIdleHelipadUpgrades);
REGISTER_TYPE(Template::MetaDataStorageIdlePoliceUpgrades);
// Adds no fields and has no `Describe` of its own: the name resolves to the one inherited from
// `MetaDataStorageIdleAreaUpgrades`. It is registered all the same, as a type in its own right.
REGISTER_TYPE(Template::MetaDataStorageIdleAreaEntrance);
REGISTER_TYPE(Template::MetaDataStorageIdleEliteUpgrades);
REGISTER_TYPE(Template::MetaDataStorageIdleDeployments);
REGISTER_TYPE(Template::MetaDataStorageIdleNPCActions);

namespace Template {

// The texts are what reflection knows the fields by, and the compiler does not compare them with
// the members. Renaming a member leaves its text as it was, and a changed text is a changed field
// name for the data.
void MetaDataStorageIdleAreasList::Describe(Reflect<MetaDataStorageIdleAreasList>& type) {
    type.Field("areaId", &MetaDataStorageIdleAreasList::areaId);
    type.Field("areaClass", &MetaDataStorageIdleAreasList::areaClass);
    type.Field("defaultUnlock", &MetaDataStorageIdleAreasList::defaultUnlock);
    type.Field("cost", &MetaDataStorageIdleAreasList::cost);
    type.Field("baseValue", &MetaDataStorageIdleAreasList::baseValue);
    type.Field("valueCostModifier", &MetaDataStorageIdleAreasList::valueCostModifier);
    type.Field("baseCapacity", &MetaDataStorageIdleAreasList::baseCapacity);
    type.Field("capacityCostModifier", &MetaDataStorageIdleAreasList::capacityCostModifier);
    type.Field("baseRate", &MetaDataStorageIdleAreasList::baseRate);
    type.Field("rateCostModifier", &MetaDataStorageIdleAreasList::rateCostModifier);
    type.Field("baseMisc", &MetaDataStorageIdleAreasList::baseMisc);
    // The maximum levels are doubles, while the `level` of an upgrade row is an int.
    type.Field("maxValueLevel", &MetaDataStorageIdleAreasList::maxValueLevel);
    type.Field("maxCapacityLevel", &MetaDataStorageIdleAreasList::maxCapacityLevel);
    type.Field("maxRateLevel", &MetaDataStorageIdleAreasList::maxRateLevel);
    type.Field("maxMiscLevel", &MetaDataStorageIdleAreasList::maxMiscLevel);
    // Starts at 0 and is a double, where the factors for value, capacity and rate are floats that
    // start at 1.
    type.Field("miscCostModifier", &MetaDataStorageIdleAreasList::miscCostModifier);
    type.Field("maxHcMultiplierLevel", &MetaDataStorageIdleAreasList::maxHcMultiplierLevel);
    // The text repeats the member's spelling letter for letter, so keep the two alike when
    // touching either.
    type.Field("hcMutltiplierCostModifier", &MetaDataStorageIdleAreasList::hcMutltiplierCostModifier);
    type.Field("valueModifier", &MetaDataStorageIdleAreasList::valueModifier);
    type.Field("queueSize", &MetaDataStorageIdleAreasList::queueSize);
    type.Field("trackEarnings", &MetaDataStorageIdleAreasList::trackEarnings);
    type.Field("fixedEarningsInterval", &MetaDataStorageIdleAreasList::fixedEarningsInterval);
}

// The position and the list are ignored, so two rows for one area get the same label. A row
// without an area is labelled with the name of `Area_Null`.
std::string MetaDataStorageIdleAreasList::GetDisplayName(int, const DataStorageNodeList&) const {
    return EnumName(areaId);
}

// The fields that area upgrades and station upgrades have in common. Anything added here appears
// in both families.
void MetaDataStorageIdleUpgradeLevel::Describe(Reflect<MetaDataStorageIdleUpgradeLevel>& type) {
    type.Field("itemId", &MetaDataStorageIdleUpgradeLevel::itemId);
    type.Field("genericItemId", &MetaDataStorageIdleUpgradeLevel::genericItemId);
    type.Field("level", &MetaDataStorageIdleUpgradeLevel::level);
    type.Field("isActiveLevel", &MetaDataStorageIdleUpgradeLevel::isActiveLevel);
    type.Field("isDefaultState", &MetaDataStorageIdleUpgradeLevel::isDefaultState);
    type.Field("isMilestone", &MetaDataStorageIdleUpgradeLevel::isMilestone);
    type.Field("cost", &MetaDataStorageIdleUpgradeLevel::cost);
    type.Field("isHardCurrencyCost", &MetaDataStorageIdleUpgradeLevel::isHardCurrencyCost);
}

// All levels of one upgrade share this label, since they share the `itemId`. The level is not part
// of it.
std::string MetaDataStorageIdleUpgradeLevel::GetDisplayName(int, const DataStorageNodeList&) const { return itemId; }

// Five pairs of a gain and a total, both stored and neither derived here. Gains of 2, 3 and 5
// belong with totals of 2, 5 and 10, so changing one gain means changing the totals from that
// level on.
void MetaDataStorageIdleAreaUpgrades::Describe(Reflect<MetaDataStorageIdleAreaUpgrades>& type) {
    type.Field("upgradeType", &MetaDataStorageIdleAreaUpgrades::upgradeType);
    type.Field("valueGain", &MetaDataStorageIdleAreaUpgrades::valueGain);
    type.Field("totalValue", &MetaDataStorageIdleAreaUpgrades::totalValue);
    type.Field("multiplierGain", &MetaDataStorageIdleAreaUpgrades::multiplierGain);
    type.Field("totalMultiplier", &MetaDataStorageIdleAreaUpgrades::totalMultiplier);
    type.Field("amountGain", &MetaDataStorageIdleAreaUpgrades::amountGain);
    type.Field("totalAmount", &MetaDataStorageIdleAreaUpgrades::totalAmount);
    type.Field("rateGain", &MetaDataStorageIdleAreaUpgrades::rateGain);
    type.Field("totalRate", &MetaDataStorageIdleAreaUpgrades::totalRate);
    type.Field("miscGain", &MetaDataStorageIdleAreaUpgrades::miscGain);
    type.Field("totalMisc", &MetaDataStorageIdleAreaUpgrades::totalMisc);
}

// The flag is declared separately in the front desk, helipad and police rows, not in their common
// base. Code that holds only a `MetaDataStorageIdleAreaUpgrades` cannot read it.
void MetaDataStorageIdleFrontDeskUpgrades::Describe(Reflect<MetaDataStorageIdleFrontDeskUpgrades>& type) {
    type.Field("givesBonus", &MetaDataStorageIdleFrontDeskUpgrades::givesBonus);
}

void MetaDataStorageIdleHelipadUpgrades::Describe(Reflect<MetaDataStorageIdleHelipadUpgrades>& type) {
    type.Field("givesBonus", &MetaDataStorageIdleHelipadUpgrades::givesBonus);
}

void MetaDataStorageIdlePoliceUpgrades::Describe(Reflect<MetaDataStorageIdlePoliceUpgrades>& type) {
    type.Field("givesBonus", &MetaDataStorageIdlePoliceUpgrades::givesBonus);
}

// Built on the plain upgrade level and not on the area upgrade, so it has one gain and one total
// in place of five pairs.
void MetaDataStorageIdleEliteUpgrades::Describe(Reflect<MetaDataStorageIdleEliteUpgrades>& type) {
    // Named like the field of the area upgrades but of another enum, `EliteUpgradeType`. The two
    // classes are siblings, so no row has both.
    type.Field("upgradeType", &MetaDataStorageIdleEliteUpgrades::upgradeType);
    type.Field("modifierGain", &MetaDataStorageIdleEliteUpgrades::modifierGain);
    type.Field("totalModifier", &MetaDataStorageIdleEliteUpgrades::totalModifier);
}

void MetaDataStorageIdleDeployments::Describe(Reflect<MetaDataStorageIdleDeployments>& type) {
    type.Field("crimeType", &MetaDataStorageIdleDeployments::crimeType);
    // Starts as `Area_Null`, which stands for no area.
    type.Field("unlockDependency", &MetaDataStorageIdleDeployments::unlockDependency);
    type.Field("spawnWeight", &MetaDataStorageIdleDeployments::spawnWeight);
    type.Field("softCurrencyRewardTime", &MetaDataStorageIdleDeployments::softCurrencyRewardTime);
    type.Field("hardCurrencyReward", &MetaDataStorageIdleDeployments::hardCurrencyReward);
}

// Labelled by the crime alone, so rows that offer the same crime for different areas look alike.
std::string MetaDataStorageIdleDeployments::GetDisplayName(int, const DataStorageNodeList&) const {
    return EnumName(crimeType);
}

void MetaDataStorageIdleNPCActions::Describe(Reflect<MetaDataStorageIdleNPCActions>& type) {
    // These texts begin with a capital, as their members do, unlike those of the other rows.
    type.Field("ActionID", &MetaDataStorageIdleNPCActions::ActionID);
    type.Field("Description", &MetaDataStorageIdleNPCActions::Description);
    type.Field("LiveFeed", &MetaDataStorageIdleNPCActions::LiveFeed);
    type.Field("ConsumesActionPoints", &MetaDataStorageIdleNPCActions::ConsumesActionPoints);
    type.Field("CanBeInterrupted", &MetaDataStorageIdleNPCActions::CanBeInterrupted);
    type.Field("Interrupts", &MetaDataStorageIdleNPCActions::Interrupts);
    type.Field("Drama", &MetaDataStorageIdleNPCActions::Drama);
    type.Field("CustomerSatisfaction", &MetaDataStorageIdleNPCActions::CustomerSatisfaction);
    type.Field("EarshotHorizontal", &MetaDataStorageIdleNPCActions::EarshotHorizontal);
    type.Field("EarshotVertical", &MetaDataStorageIdleNPCActions::EarshotVertical);
}

// The label is the identifier itself, so a row whose `ActionID` is empty has an empty label.
std::string MetaDataStorageIdleNPCActions::GetDisplayName(int, const DataStorageNodeList&) const { return ActionID; }

}
