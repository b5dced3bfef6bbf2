/*
 * Registers the level rows with reflection and binds field names to members. Each Describe lists
 * only the fields its own class declares; the cost and display fields are bound once, in the
 * Describe of MetaDataStorageIdleUpgrade, from which the other rows derive. Rows that add nothing
 * to their base need only a registration line. The labels come from GetDisplayName, built either
 * from the row's index or from the area it names.
 */
#include "template/data/level_rows.h"

#include "base/format.h"
#include "base/reflection.h"

// Registration stands outside the namespace and uses full names. Each class declared in the header
// has one line here, so a new row class needs its own.
REGISTER_TYPE(Template::MetaDataStorageIdleUpgrade);
REGISTER_TYPE(Template::MetaDataStorageIdleCapacity);
REGISTER_TYPE(Template::MetaDataStorageIdleRate);
REGISTER_TYPE(Template::MetaDataStorageIdleCharacterClassMultiplier);
// From here to the class value modifier, the rows are empty subclasses with no Describe of their
// own; their fields are those of the capacity, rate or class multiplier base.
REGISTER_TYPE(Template::MetaDataStorageIdleInputRate);
REGISTER_TYPE(Template::MetaDataStorageIdleInputCapacity1);
REGISTER_TYPE(Template::MetaDataStorageIdleInputCapacity2);
// Input2 has rows here but no entry in IdleUpgrade or IdleModifier, so those enumerations cannot
// name its stats.
REGISTER_TYPE(Template::MetaDataStorageIdleInput2Rate);
REGISTER_TYPE(Template::MetaDataStorageIdleInput2Capacity1);
REGISTER_TYPE(Template::MetaDataStorageIdleInput2Capacity2);
REGISTER_TYPE(Template::MetaDataStorageIdleInput3Rate);
REGISTER_TYPE(Template::MetaDataStorageIdleInput3Capacity1);
REGISTER_TYPE(Template::MetaDataStorageIdleProcessingRate);
REGISTER_TYPE(Template::MetaDataStorageIdleProcessingCapacity1);
REGISTER_TYPE(Template::MetaDataStorageIdleProcessingCapacity2);
REGISTER_TYPE(Template::MetaDataStorageIdleOutputRate);
REGISTER_TYPE(Template::MetaDataStorageIdleOutputCapacity1);
REGISTER_TYPE(Template::MetaDataStorageIdleOutputCapacity2);
REGISTER_TYPE(Template::MetaDataStorageIdleDeliveryRate);
REGISTER_TYPE(Template::MetaDataStorageIdleDeliveryCapacity1);
REGISTER_TYPE(Template::MetaDataStorageIdleDeliveryCapacity2);
REGISTER_TYPE(Template::MetaDataStorageIdleCharacterClassRateModifier);
REGISTER_TYPE(Template::MetaDataStorageIdleCharacterClassValueModifier);
REGISTER_TYPE(Template::MetaDataStorageIdleProduct);
REGISTER_TYPE(Template::MetaDataStorageIdlePremiumProductMultiplier);
REGISTER_TYPE(Template::MetaDataStorageIdleInput3Modifier);

namespace Template {

// The quoted string is the name reflection gets, and it is independent of the member's name:
// renaming the member alone leaves data that uses the string readable.
void MetaDataStorageIdleUpgrade::Describe(Reflect<MetaDataStorageIdleUpgrade>& type) {
    type.Field("cost", &MetaDataStorageIdleUpgrade::cost);
    type.Field("display", &MetaDataStorageIdleUpgrade::display);
    type.Field("displayName", &MetaDataStorageIdleUpgrade::displayName);
}

// The index is used as given, with nothing added, so index 0 reads "Level 0". The row's own
// displayName field is not consulted.
std::string MetaDataStorageIdleUpgrade::GetDisplayName(int index, const DataStorageNodeList&) const {
    return Concat("Level ", index);
}

// Leaves out cost, display and displayName, which belong to the base's Describe.
void MetaDataStorageIdleCapacity::Describe(Reflect<MetaDataStorageIdleCapacity>& type) {
    type.Field("amount", &MetaDataStorageIdleCapacity::amount);
}

void MetaDataStorageIdleRate::Describe(Reflect<MetaDataStorageIdleRate>& type) {
    type.Field("multiplier", &MetaDataStorageIdleRate::multiplier);
    type.Field("time", &MetaDataStorageIdleRate::time);
}

void MetaDataStorageIdleCharacterClassMultiplier::Describe(Reflect<MetaDataStorageIdleCharacterClassMultiplier>& type) {
    type.Field("multiplier", &MetaDataStorageIdleCharacterClassMultiplier::multiplier);
}

// Replaces the inherited "Level" label, so index 3 reads "Class multiplier: 3"; the rate and value
// modifiers inherit it.
std::string MetaDataStorageIdleCharacterClassMultiplier::GetDisplayName(int index, const DataStorageNodeList&) const {
    return Concat("Class multiplier: ", index);
}

void MetaDataStorageIdleProduct::Describe(Reflect<MetaDataStorageIdleProduct>& type) {
    type.Field("value", &MetaDataStorageIdleProduct::value);
    type.Field("displayMultiplier", &MetaDataStorageIdleProduct::displayMultiplier);
    type.Field("nextMilestone", &MetaDataStorageIdleProduct::nextMilestone);
    type.Field("lastMilestone", &MetaDataStorageIdleProduct::lastMilestone);
}

void MetaDataStorageIdlePremiumProductMultiplier::Describe(Reflect<MetaDataStorageIdlePremiumProductMultiplier>& type) {
    type.Field("productMultiplier", &MetaDataStorageIdlePremiumProductMultiplier::productMultiplier);
    type.Field("displayMultiplier", &MetaDataStorageIdlePremiumProductMultiplier::displayMultiplier);
}

void MetaDataStorageIdleInput3Modifier::Describe(Reflect<MetaDataStorageIdleInput3Modifier>& type) {
    type.Field("id", &MetaDataStorageIdleInput3Modifier::id);
    type.Field("unlockLevel", &MetaDataStorageIdleInput3Modifier::unlockLevel);
    type.Field("inputRateCost", &MetaDataStorageIdleInput3Modifier::inputRateCost);
    type.Field("inputCapacityCost", &MetaDataStorageIdleInput3Modifier::inputCapacityCost);
}

// Takes the label from the area and ignores the index, so it stays the same when the row moves.
// Two rows with the same id get the same label.
std::string MetaDataStorageIdleInput3Modifier::GetDisplayName(int, const DataStorageNodeList&) const {
    return EnumName(id);
}

}
