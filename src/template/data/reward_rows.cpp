/*
 * Registers eight row classes with the reflection system, binds their field names to members, and
 * builds a display name for each kind of row. A static Describe hands over one name and one member
 * pointer per field, so it needs no row object, while GetDisplayName works on a filled row and
 * reads just that row's members. The rows share no state. One class extends another here: the
 * boost row builds its label on that of its base, and also derives a placement id from its type.
 */
#include "template/data/reward_rows.h"

#include "base/format.h"
#include "base/reflection.h"
#include "base/text.h"
#include "engine/render/sprite.h"

// These lines stand outside the namespace, so the names are qualified. The eight registrations
// match the eight classes that have a Describe below.
REGISTER_TYPE(Template::MetaDataStorageIdleIap);
REGISTER_TYPE(Template::MetaDataStorageIdleNonConsumable);
REGISTER_TYPE(Template::MetaDataStorageIdleSpecialOffer);
REGISTER_TYPE(Template::MetaDataStorageIdleSpin);
REGISTER_TYPE(Template::MetaDataStorageIdleRewardedVideo);
REGISTER_TYPE(Template::MetaDataStorageIdleOpportunity);
REGISTER_TYPE(Template::MetaDataStorageRewardedVideo);
REGISTER_TYPE(Template::MetaDataStorageIdleAchievement);

namespace Template {

// The quoted name and the member pointer are separate: renaming the C++ member leaves the field's
// name as it was, and changing the string renames the field without touching code that reads the
// member.
void MetaDataStorageIdleIap::Describe(Reflect<MetaDataStorageIdleIap>& type) {
    type.Field("id", &MetaDataStorageIdleIap::id);
    type.Field("value", &MetaDataStorageIdleIap::value);
    type.Field("offlineSeconds", &MetaDataStorageIdleIap::offlineSeconds);
    type.Field("banner", &MetaDataStorageIdleIap::banner);
    type.Field("bannerColour1", &MetaDataStorageIdleIap::bannerColour1);
    type.Field("bannerColour2", &MetaDataStorageIdleIap::bannerColour2);
    type.Field("disabled", &MetaDataStorageIdleIap::disabled);
}

// Position and neighbouring rows play no part, so the label survives reordering, and two rows with
// the same id read alike.
std::string MetaDataStorageIdleIap::GetDisplayName(int, const DataStorageNodeList&) const { return id; }

void MetaDataStorageIdleNonConsumable::Describe(Reflect<MetaDataStorageIdleNonConsumable>& type) {
    type.Field("id", &MetaDataStorageIdleNonConsumable::id);
    type.Field("iap", &MetaDataStorageIdleNonConsumable::iap);
    type.Field("currency", &MetaDataStorageIdleNonConsumable::currency);
    type.Field("hardCurrency", &MetaDataStorageIdleNonConsumable::hardCurrency);
    // An area and a flag together stand for an optional value. `UnlockArea()` joins them and
    // returns nothing while the flag is false, so both fields must be bound for a row to unlock an
    // area.
    type.Field("unlockArea", &MetaDataStorageIdleNonConsumable::unlockArea);
    type.Field("unlockAreaHasValue", &MetaDataStorageIdleNonConsumable::unlockAreaHasValue);
    type.Field("uiPrefab", &MetaDataStorageIdleNonConsumable::uiPrefab);
    type.Field("sprite", &MetaDataStorageIdleNonConsumable::sprite);
}

// The id is an enumerator here, not text as in the product and offer rows, so renaming the
// enumerator changes the label.
std::string MetaDataStorageIdleNonConsumable::GetDisplayName(int, const DataStorageNodeList&) const {
    return EnumName(id);
}

void MetaDataStorageIdleSpecialOffer::Describe(Reflect<MetaDataStorageIdleSpecialOffer>& type) {
    type.Field("id", &MetaDataStorageIdleSpecialOffer::id);
    type.Field("iap", &MetaDataStorageIdleSpecialOffer::iap);
    type.Field("oneOff", &MetaDataStorageIdleSpecialOffer::oneOff);
    type.Field("delay", &MetaDataStorageIdleSpecialOffer::delay);
    type.Field("duration", &MetaDataStorageIdleSpecialOffer::duration);
    type.Field("currency", &MetaDataStorageIdleSpecialOffer::currency);
    type.Field("hardCurrency", &MetaDataStorageIdleSpecialOffer::hardCurrency);
    // Setting the area alone has no effect: with the flag left false, `UnlockArea()` still returns
    // nullopt. Read it through that method rather than from the field.
    type.Field("unlockArea", &MetaDataStorageIdleSpecialOffer::unlockArea);
    type.Field("unlockAreaHasValue", &MetaDataStorageIdleSpecialOffer::unlockAreaHasValue);
    type.Field("uiPrefab", &MetaDataStorageIdleSpecialOffer::uiPrefab);
}

std::string MetaDataStorageIdleSpecialOffer::GetDisplayName(int, const DataStorageNodeList&) const { return id; }

void MetaDataStorageIdleSpin::Describe(Reflect<MetaDataStorageIdleSpin>& type) {
    // Inside Describe the bare word `type` is the reflection parameter, which hides the member of
    // the same name. The member is reached by its qualified pointer.
    type.Field("type", &MetaDataStorageIdleSpin::type);
    type.Field("value", &MetaDataStorageIdleSpin::value);
    type.Field("probability", &MetaDataStorageIdleSpin::probability);
    type.Field("icon", &MetaDataStorageIdleSpin::icon);
    type.Field("backgroundColour", &MetaDataStorageIdleSpin::backgroundColour);
    type.Field("rewardPrefab", &MetaDataStorageIdleSpin::rewardPrefab);
    type.Field("rewardMultipliedPrefab", &MetaDataStorageIdleSpin::rewardMultipliedPrefab);
}

// The value follows the type after one space, so segments of the same type stay apart as long as
// their values differ.
std::string MetaDataStorageIdleSpin::GetDisplayName(int, const DataStorageNodeList&) const {
    return Concat(type, " ", value);
}

void MetaDataStorageIdleRewardedVideo::Describe(Reflect<MetaDataStorageIdleRewardedVideo>& type) {
    type.Field("type", &MetaDataStorageIdleRewardedVideo::type);
    type.Field("offerDuration", &MetaDataStorageIdleRewardedVideo::offerDuration);
    type.Field("duration1", &MetaDataStorageIdleRewardedVideo::duration1);
    type.Field("duration2", &MetaDataStorageIdleRewardedVideo::duration2);
    type.Field("lockout", &MetaDataStorageIdleRewardedVideo::lockout);
    type.Field("multiplier", &MetaDataStorageIdleRewardedVideo::multiplier);
    type.Field("multiplier2", &MetaDataStorageIdleRewardedVideo::multiplier2);
    type.Field("multiplier3", &MetaDataStorageIdleRewardedVideo::multiplier3);
    // Kept as text and parsed by `GetChainTrigger()` at each call. Empty text means no trigger and
    // gives `Type::Undefined` without reaching the parser.
    type.Field("chainTrigger", &MetaDataStorageIdleRewardedVideo::chainTrigger);
    type.Field("allowStack", &MetaDataStorageIdleRewardedVideo::allowStack);
}

std::string MetaDataStorageIdleRewardedVideo::GetDisplayName(int, const DataStorageNodeList&) const {
    return EnumName(type);
}

void MetaDataStorageIdleOpportunity::Describe(Reflect<MetaDataStorageIdleOpportunity>& type) {
    type.Field("offerDuration", &MetaDataStorageIdleOpportunity::offerDuration);
    type.Field("duration", &MetaDataStorageIdleOpportunity::duration);
    type.Field("lockout", &MetaDataStorageIdleOpportunity::lockout);
    type.Field("multiplier", &MetaDataStorageIdleOpportunity::multiplier);
}

// Uses `duration`, not `offerDuration`: a multiplier of 2 with a duration of 30 and an offer
// duration of 10 reads as "x2 30s".
std::string MetaDataStorageIdleOpportunity::GetDisplayName(int, const DataStorageNodeList&) const {
    return Concat("x", multiplier, " ", duration, "s");
}

// Names just the field this class adds; the durations, lockout and multiplier belong to the base
// class and are listed in its Describe. Its `type` is a BoostType, unlike the PowerUpType of
// MetaDataStorageIdleRewardedVideo.
void MetaDataStorageRewardedVideo::Describe(Reflect<MetaDataStorageRewardedVideo>& type) {
    type.Field("type", &MetaDataStorageRewardedVideo::type);
}

// The base class is named in the call to bypass virtual dispatch; a plain GetDisplayName would
// call this override again without end. With the base label "x2 30s" the result ends in " boost x2
// 30s".
std::string MetaDataStorageRewardedVideo::GetDisplayName(int index, const DataStorageNodeList& nodeList) const {
    return Concat(type, " boost ", MetaDataStorageIdleOpportunity::GetDisplayName(index, nodeList));
}

// The id comes from the enumerator's name, so renaming an enumerator changes the placement. One
// called Speed would give "speed_boost".
std::string MetaDataStorageRewardedVideo::Placement() const { return ToLowerAscii(EnumName(type)) + "_boost"; }

void MetaDataStorageIdleAchievement::Describe(Reflect<MetaDataStorageIdleAchievement>& type) {
    type.Field("id", &MetaDataStorageIdleAchievement::id);
    type.Field("groupingID", &MetaDataStorageIdleAchievement::groupingID);
    type.Field("genericDialogueID", &MetaDataStorageIdleAchievement::genericDialogueID);
    type.Field("activeDialogueID", &MetaDataStorageIdleAchievement::activeDialogueID);
    type.Field("completedDialogueID", &MetaDataStorageIdleAchievement::completedDialogueID);
    type.Field("condition", &MetaDataStorageIdleAchievement::condition);
    type.Field("achievementAction", &MetaDataStorageIdleAchievement::achievementAction);
    type.Field("achievementValueType", &MetaDataStorageIdleAchievement::achievementValueType);
    type.Field("isRepeatable", &MetaDataStorageIdleAchievement::isRepeatable);
    // Starts as `AreaId::Area_Null`, so this row marks a missing area with a value of the enum and
    // has no separate flag as the offers do.
    type.Field("areaID", &MetaDataStorageIdleAchievement::areaID);
    type.Field("itemName", &MetaDataStorageIdleAchievement::itemName);
    type.Field("value", &MetaDataStorageIdleAchievement::value);
    type.Field("scReward", &MetaDataStorageIdleAchievement::scReward);
    type.Field("scRewardDuration", &MetaDataStorageIdleAchievement::scRewardDuration);
    type.Field("hcReward", &MetaDataStorageIdleAchievement::hcReward);
}

// The prefix belongs to the label alone: a row whose id is "12" shows as "Achievement_12", while
// its `id` stays "12" for lookups.
std::string MetaDataStorageIdleAchievement::GetDisplayName(int, const DataStorageNodeList&) const {
    return "Achievement_" + id;
}

}
