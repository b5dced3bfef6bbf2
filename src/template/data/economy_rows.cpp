/*
 * Describes the rows of the economy tables to the reflection system: worlds, zones, modifiers,
 * character classes, global settings and hard currency items. Each `Describe` names the fields
 * through which data reaches the members, and `GetDisplayName` labels a row by an identifier, by
 * its position or by a fixed text, depending on what the row has to offer. Hard currency items
 * also decide here whether each of their two targets is given by an identifier.
 */
#include "template/data/economy_rows.h"

#include "base/format.h"
#include "base/reflection.h"

// The base of the rows in `area_rows.h` is registered here and not beside them.
REGISTER_TYPE(Template::MetaDataStorageNodeIdle);
REGISTER_TYPE(Template::MetaDataStorageIdleAsset);
REGISTER_TYPE(Template::MetaDataStorageIdle);
REGISTER_TYPE(Template::MetaDataStorageIdleModifier);
REGISTER_TYPE(Template::MetaDataStorageIdleWorld);
REGISTER_TYPE(Template::MetaDataStorageIdleZone);
REGISTER_TYPE(Template::MetaDataStorageIdleAreasModifier);
REGISTER_TYPE(Template::MetaDataStorageIdleCharacterClassModifier);
REGISTER_TYPE(Template::MetaDataStorageIdleCharacterClassProfiles);
REGISTER_TYPE(Template::MetaDataStorageIdleGlobals);
REGISTER_TYPE(Template::MetaDataStorageIdleGameGlobals);
REGISTER_TYPE(Template::MetaDataStorageIdleHardCurrencyItem);

namespace Template {

// The fields run through the stages of input, product, processing, output and delivery. For
// capacities there are only price factors, in two kinds per stage, while rates have a factor for
// the rate and another for its price.
void MetaDataStorageIdleModifier::Describe(Reflect<MetaDataStorageIdleModifier>& type) {
    type.Field("unlockLevel", &MetaDataStorageIdleModifier::unlockLevel);
    type.Field("inputRateMultiplier", &MetaDataStorageIdleModifier::inputRateMultiplier);
    type.Field("inputRateCostMultiplier", &MetaDataStorageIdleModifier::inputRateCostMultiplier);
    type.Field("inputCapacity1CostMultiplier", &MetaDataStorageIdleModifier::inputCapacity1CostMultiplier);
    type.Field("inputCapacity2CostMultiplier", &MetaDataStorageIdleModifier::inputCapacity2CostMultiplier);
    type.Field("productValueMultiplier", &MetaDataStorageIdleModifier::productValueMultiplier);
    type.Field("productCostMultiplier", &MetaDataStorageIdleModifier::productCostMultiplier);
    type.Field("processingRateMultiplier", &MetaDataStorageIdleModifier::processingRateMultiplier);
    // The price factor of the processing rate. Its name lacks the "Rate" that the input, output
    // and delivery counterparts have, so it cannot be derived from theirs.
    type.Field("processingCostMultiplier", &MetaDataStorageIdleModifier::processingCostMultiplier);
    type.Field("processingCapacity1CostMultiplier", &MetaDataStorageIdleModifier::processingCapacity1CostMultiplier);
    type.Field("processingCapacity2CostMultiplier", &MetaDataStorageIdleModifier::processingCapacity2CostMultiplier);
    type.Field("outputRateMultiplier", &MetaDataStorageIdleModifier::outputRateMultiplier);
    type.Field("outputRateCostMultiplier", &MetaDataStorageIdleModifier::outputRateCostMultiplier);
    type.Field("outputCapacity1CostMultiplier", &MetaDataStorageIdleModifier::outputCapacity1CostMultiplier);
    type.Field("outputCapacity2CostMultiplier", &MetaDataStorageIdleModifier::outputCapacity2CostMultiplier);
    type.Field("deliveryRateMultiplier", &MetaDataStorageIdleModifier::deliveryRateMultiplier);
    type.Field("deliveryRateCostMultiplier", &MetaDataStorageIdleModifier::deliveryRateCostMultiplier);
    type.Field("deliveryCapacity1CostMultiplier", &MetaDataStorageIdleModifier::deliveryCapacity1CostMultiplier);
    type.Field("deliveryCapacity2CostMultiplier", &MetaDataStorageIdleModifier::deliveryCapacity2CostMultiplier);
}

// The soft currency can have text before and after the amount, while the hard currency has only a
// prefix. Each world brings its own starting amounts of both.
void MetaDataStorageIdleWorld::Describe(Reflect<MetaDataStorageIdleWorld>& type) {
    type.Field("world", &MetaDataStorageIdleWorld::world);
    type.Field("id", &MetaDataStorageIdleWorld::id);
    type.Field("unlockDependency", &MetaDataStorageIdleWorld::unlockDependency);
    type.Field("unlockCost", &MetaDataStorageIdleWorld::unlockCost);
    type.Field("currencyPrefix", &MetaDataStorageIdleWorld::currencyPrefix);
    type.Field("currencySuffix", &MetaDataStorageIdleWorld::currencySuffix);
    type.Field("hardCurrencyPrefix", &MetaDataStorageIdleWorld::hardCurrencyPrefix);
    type.Field("initialCurrency", &MetaDataStorageIdleWorld::initialCurrency);
    type.Field("initialHardCurrency", &MetaDataStorageIdleWorld::initialHardCurrency);
}

// Labelled by `world` and not by `id`, so the two can differ without the label following the
// identifier.
std::string MetaDataStorageIdleWorld::GetDisplayName(int, const DataStorageNodeList&) const { return world; }

// A zone has only a price. Nothing in the row says which zone it is, so its place in the list has
// to.
void MetaDataStorageIdleZone::Describe(Reflect<MetaDataStorageIdleZone>& type) {
    type.Field("cost", &MetaDataStorageIdleZone::cost);
}

// The label comes from the position passed in, without adding 1: index 0 gives "Zone 0" and index
// 4 gives "Zone 4". Inserting a zone renames those after it.
std::string MetaDataStorageIdleZone::GetDisplayName(int index, const DataStorageNodeList&) const {
    return Concat("Zone ", index);
}

// Like `MetaDataStorageIdleModifier`, but for one area and limited to product and processing. The
// two classes describe their fields separately, so a field wanted in both needs a line in each.
void MetaDataStorageIdleAreasModifier::Describe(Reflect<MetaDataStorageIdleAreasModifier>& type) {
    type.Field("areaId", &MetaDataStorageIdleAreasModifier::areaId);
    type.Field("unlockLevel", &MetaDataStorageIdleAreasModifier::unlockLevel);
    type.Field("cost", &MetaDataStorageIdleAreasModifier::cost);
    type.Field("productValueMultiplier", &MetaDataStorageIdleAreasModifier::productValueMultiplier);
    type.Field("productCostMultiplier", &MetaDataStorageIdleAreasModifier::productCostMultiplier);
    type.Field("processingRateMultiplier", &MetaDataStorageIdleAreasModifier::processingRateMultiplier);
    type.Field("processingCostMultiplier", &MetaDataStorageIdleAreasModifier::processingCostMultiplier);
    type.Field("processingCapacity1CostMultiplier",
               &MetaDataStorageIdleAreasModifier::processingCapacity1CostMultiplier);
    type.Field("processingCapacity2CostMultiplier",
               &MetaDataStorageIdleAreasModifier::processingCapacity2CostMultiplier);
    // Upper limits for the two capacities whose price factors stand above. The general modifier
    // row has no such limits.
    type.Field("processingCapacity1Max", &MetaDataStorageIdleAreasModifier::processingCapacity1Max);
    type.Field("processingCapacity2Max", &MetaDataStorageIdleAreasModifier::processingCapacity2Max);
    // This factor and the one for construction time exist only in the area rows.
    type.Field("premiumProductMultiplier", &MetaDataStorageIdleAreasModifier::premiumProductMultiplier);
    type.Field("constructionTimeMultiplier", &MetaDataStorageIdleAreasModifier::constructionTimeMultiplier);
}

// Rows that differ only in `unlockLevel` get the same label: one area with rows for levels 10 and
// 25 shows its name twice.
std::string MetaDataStorageIdleAreasModifier::GetDisplayName(int, const DataStorageNodeList&) const {
    return EnumName(areaId);
}

// Works on value and rate only, each with a factor and a price factor. There are no capacities
// here.
void MetaDataStorageIdleCharacterClassModifier::Describe(Reflect<MetaDataStorageIdleCharacterClassModifier>& type) {
    type.Field("classId", &MetaDataStorageIdleCharacterClassModifier::classId);
    type.Field("unlockDependency", &MetaDataStorageIdleCharacterClassModifier::unlockDependency);
    type.Field("productValueMultiplier", &MetaDataStorageIdleCharacterClassModifier::productValueMultiplier);
    // Spelled with "ValueCost" here, but `productCostMultiplier` in the general and area
    // modifiers. The same goes for the price of the processing rate, so field names cannot be
    // carried over from those rows.
    type.Field("productValueCostMultiplier", &MetaDataStorageIdleCharacterClassModifier::productValueCostMultiplier);
    type.Field("processingRateMultiplier", &MetaDataStorageIdleCharacterClassModifier::processingRateMultiplier);
    type.Field("processingRateCostMultiplier",
               &MetaDataStorageIdleCharacterClassModifier::processingRateCostMultiplier);
}

// The class is a text and not an enum, so the label is whatever the data holds, and no list of
// valid names is checked here.
std::string MetaDataStorageIdleCharacterClassModifier::GetDisplayName(int, const DataStorageNodeList&) const {
    return classId;
}

// Thirteen separate members and not a list. A further area needs a new member and a new line here,
// and code cannot loop over them by index.
void MetaDataStorageIdleCharacterClassProfiles::Describe(Reflect<MetaDataStorageIdleCharacterClassProfiles>& type) {
    type.Field("classId", &MetaDataStorageIdleCharacterClassProfiles::classId);
    type.Field("area1", &MetaDataStorageIdleCharacterClassProfiles::area1);
    type.Field("area2", &MetaDataStorageIdleCharacterClassProfiles::area2);
    type.Field("area3", &MetaDataStorageIdleCharacterClassProfiles::area3);
    type.Field("area4", &MetaDataStorageIdleCharacterClassProfiles::area4);
    type.Field("area5", &MetaDataStorageIdleCharacterClassProfiles::area5);
    type.Field("area6", &MetaDataStorageIdleCharacterClassProfiles::area6);
    type.Field("area7", &MetaDataStorageIdleCharacterClassProfiles::area7);
    type.Field("area8", &MetaDataStorageIdleCharacterClassProfiles::area8);
    type.Field("area9", &MetaDataStorageIdleCharacterClassProfiles::area9);
    type.Field("area10", &MetaDataStorageIdleCharacterClassProfiles::area10);
    type.Field("area11", &MetaDataStorageIdleCharacterClassProfiles::area11);
    type.Field("area12", &MetaDataStorageIdleCharacterClassProfiles::area12);
    type.Field("area13", &MetaDataStorageIdleCharacterClassProfiles::area13);
}

// The same label as in the modifier rows when the `classId` is the same, which is also how a
// profile and its modifiers can be matched by eye.
std::string MetaDataStorageIdleCharacterClassProfiles::GetDisplayName(int, const DataStorageNodeList&) const {
    return classId;
}

// Settings that apply to the whole game and not to one area or class. They are plain values, and
// this method only names them without checking ranges.
void MetaDataStorageIdleGlobals::Describe(Reflect<MetaDataStorageIdleGlobals>& type) {
    type.Field("useWorldId", &MetaDataStorageIdleGlobals::useWorldId);
    // One lower and two upper limits on time away. Their order is up to the data: nothing here
    // makes sure that the minimum lies below either maximum.
    type.Field("minimumOfflineTime", &MetaDataStorageIdleGlobals::minimumOfflineTime);
    type.Field("maximumOfflineTime", &MetaDataStorageIdleGlobals::maximumOfflineTime);
    type.Field("maximumManagedOfflineTime", &MetaDataStorageIdleGlobals::maximumManagedOfflineTime);
    type.Field("offlineAdvertMultiplier", &MetaDataStorageIdleGlobals::offlineAdvertMultiplier);
    type.Field("crossPromotionDuration", &MetaDataStorageIdleGlobals::crossPromotionDuration);
    type.Field("minimumOpportunityLockout", &MetaDataStorageIdleGlobals::minimumOpportunityLockout);
    type.Field("estimatedEarningsMultiplier", &MetaDataStorageIdleGlobals::estimatedEarningsMultiplier);
    type.Field("welcomeBackEarningsModifier", &MetaDataStorageIdleGlobals::welcomeBackEarningsModifier);
    type.Field("spinsPerDay", &MetaDataStorageIdleGlobals::spinsPerDay);
    type.Field("spinRewardMultiplier", &MetaDataStorageIdleGlobals::spinRewardMultiplier);
    type.Field("surveyHardCurrencyReward", &MetaDataStorageIdleGlobals::surveyHardCurrencyReward);
}

// A fixed text, as the row has no identifier. Two such rows could not be told apart by label.
std::string MetaDataStorageIdleGlobals::GetDisplayName(int, const DataStorageNodeList&) const { return "Globals"; }

// Kept apart from `MetaDataStorageIdleGlobals`, with timing, chances and rewards for deployments,
// drones and vending machines.
void MetaDataStorageIdleGameGlobals::Describe(Reflect<MetaDataStorageIdleGameGlobals>& type) {
    type.Field("hcToTimeConversion", &MetaDataStorageIdleGameGlobals::hcToTimeConversion);
    type.Field("firstDeploymentDelay", &MetaDataStorageIdleGameGlobals::firstDeploymentDelay);
    type.Field("normalDeploymentFrequency", &MetaDataStorageIdleGameGlobals::normalDeploymentFrequency);
    type.Field("crimeRewardDuration", &MetaDataStorageIdleGameGlobals::crimeRewardDuration);
    // The first of three pairs of a minimum and a maximum, the others being the drone and vending
    // machine rewards. Both ends are separate fields, so raise the maximum along with a minimum
    // that would pass it.
    type.Field("droneSpawnTimeMin", &MetaDataStorageIdleGameGlobals::droneSpawnTimeMin);
    type.Field("droneSpawnTimeMax", &MetaDataStorageIdleGameGlobals::droneSpawnTimeMax);
    type.Field("droneDuration", &MetaDataStorageIdleGameGlobals::droneDuration);
    type.Field("secondDroneChance", &MetaDataStorageIdleGameGlobals::secondDroneChance);
    type.Field("secondDroneSpawnTime", &MetaDataStorageIdleGameGlobals::secondDroneSpawnTime);
    type.Field("droneRewardMin", &MetaDataStorageIdleGameGlobals::droneRewardMin);
    type.Field("droneRewardMax", &MetaDataStorageIdleGameGlobals::droneRewardMax);
    type.Field("vendingMachineRewardMin", &MetaDataStorageIdleGameGlobals::vendingMachineRewardMin);
    type.Field("vendingMachineRewardMax", &MetaDataStorageIdleGameGlobals::vendingMachineRewardMax);
}

// Differs from the "Globals" of the other settings row, so the two stay distinct where both are
// shown.
std::string MetaDataStorageIdleGameGlobals::GetDisplayName(int, const DataStorageNodeList&) const {
    return "Game Globals";
}

// An item has two targets, each described by an upgrade, a modifier and an identifier.
// `GetType1Identifier` and `GetType2Identifier` hold the rule for which of the three counts.
void MetaDataStorageIdleHardCurrencyItem::Describe(Reflect<MetaDataStorageIdleHardCurrencyItem>& type) {
    type.Field("id", &MetaDataStorageIdleHardCurrencyItem::id);
    type.Field("type1Upgrade", &MetaDataStorageIdleHardCurrencyItem::type1Upgrade);
    type.Field("type1Modifier", &MetaDataStorageIdleHardCurrencyItem::type1Modifier);
    type.Field("type1Id", &MetaDataStorageIdleHardCurrencyItem::type1Id);
    type.Field("type2Upgrade", &MetaDataStorageIdleHardCurrencyItem::type2Upgrade);
    type.Field("type2Modifier", &MetaDataStorageIdleHardCurrencyItem::type2Modifier);
    type.Field("type2Id", &MetaDataStorageIdleHardCurrencyItem::type2Id);
    // Holds objects of the nested `Level`, whose own fields are described further down.
    type.Field("levelList", &MetaDataStorageIdleHardCurrencyItem::levelList);
}

// Uses the position and leaves `id` out, so index 3 gives "Level 3" whatever the item is called.
// Reordering the rows changes their labels.
std::string MetaDataStorageIdleHardCurrencyItem::GetDisplayName(int index, const DataStorageNodeList&) const {
    return Concat("Level ", index);
}

// The parameter can say plain `Level`, because names after the qualified method name are looked up
// inside the class.
void MetaDataStorageIdleHardCurrencyItem::Level::Describe(Reflect<Level>& type) {
    type.Field("cost", &Level::cost);
    type.Field("multiplier", &Level::multiplier);
    type.Field("offset", &Level::offset);
}

// An upgrade or a modifier takes precedence over the identifier. With neither set, a `type1Id` of
// "desk" is returned as "desk". With either set the result is empty, even if `type1Id` still holds
// text. The view does not own its characters, so do not keep it beyond the item's life or a change
// of the identifier.
std::optional<std::string_view> MetaDataStorageIdleHardCurrencyItem::GetType1Identifier() const {
    // One of the two is enough. An empty optional here means that the target is given in another
    // way, which differs from an identifier that is blank.
    if (type1Upgrade || type1Modifier) return std::nullopt;
    return type1Id;
}

// The same rule for the second target, judged on its own fields alone. An item can thus name an
// upgrade for the first target and an identifier for the second, and callers have to test both
// results. A change to the rule belongs in both methods.
std::optional<std::string_view> MetaDataStorageIdleHardCurrencyItem::GetType2Identifier() const {
    if (type2Upgrade || type2Modifier) return std::nullopt;
    return type2Id;
}

}
