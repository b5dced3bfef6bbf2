// The events of `TemplateAnalyticsManager` other than those of sessions and adverts.

#include <algorithm>

#include "base/uri.h"
#include "base/utf8.h"
#include "framework/foundation/device/device_helper.h"
#include "framework/services/iap/iap_operation.h"
#include "template/analytics/template_analytics_manager.h"

namespace Template {
namespace {

/// The member's name. Throws for a number that no member has.
template <DescribedEnum Enum>
std::string KnownName(Enum member) {
    // The names returned here end up inside event names, so a number cast to the enum must stop
    // here rather than create a new event.
    if (!std::ranges::count(EnumValues<Enum>(), member)) throw NotImplementedError(EnumName(member));
    return EnumName(member);
}

}

// Passes true as the last argument of LogCustomEvent, where design and progression events pass
// false. An event moved from one helper to another changes that as well as its name.
void TemplateAnalyticsManager::LogGameEvent(const std::string& eventKey, EventData eventData) {
    LogCustomEvent(eventKey, std::move(eventData), true);
}

void TemplateAnalyticsManager::LogDesignEvent(float value, const Texts& parameters) {
    LogDesignEvent(EventData{{ValueParameterKey, value}}, parameters);
}

// Parameters are keyed by position, counting only the non-empty ones: {"RV", "", "menu"} gives "0"
// = "RV" and "1" = "menu". An empty text therefore shifts those after it down by one. The data is
// a copy, so the caller's is left alone.
void TemplateAnalyticsManager::LogDesignEvent(EventData data, const Texts& parameters) {
    int index = 0;
    for (const std::string& parameter : parameters) {
        if (!parameter.empty()) data.Set(ToText(index++), parameter);
    }
    LogCustomEvent(DesignEventName, std::move(data), false);
}

void TemplateAnalyticsManager::LogMonetisationEvent(const std::string& name) {
    LogGameEvent(MonetisationEventName, {{FirstParameterKey, name}});
}

// Here the second text is a plain second parameter. In the overload below, which starts with a
// number, the text in the last place is the currency, so adding a value to a call changes what its
// last argument means.
void TemplateAnalyticsManager::LogMonetisationEvent(const std::string& name, const std::string& value) {
    LogGameEvent(MonetisationEventName, {{FirstParameterKey, name}, {SecondParameterKey, value}});
}

void TemplateAnalyticsManager::LogMonetisationEvent(float value, const std::string& name, const std::string& currency) {
    LogGameEvent(MonetisationEventName,
                 {{ValueParameterKey, value}, {FirstParameterKey, name}, {CurrencyParameterKey, currency}});
}

void TemplateAnalyticsManager::LogMonetisationEvent(float value, const std::string& name, const std::string& eventValue,
                                                    const std::string& currency) {
    LogGameEvent(MonetisationEventName, {{ValueParameterKey, value},
                                         {FirstParameterKey, name},
                                         {SecondParameterKey, eventValue},
                                         {CurrencyParameterKey, currency}});
}

void TemplateAnalyticsManager::LogResourceEvent(Flow flow, ResourceItemType itemType, const std::string& itemId,
                                                float amount, const std::string& currency) {
    LogGameEvent(ResourceEventName, {{FlowTypeParameterKey, flow},
                                     {ItemTypeParameterKey, itemType},
                                     {ItemIdParameterKey, itemId},
                                     {AmountParameterKey, amount},
                                     {CurrencyParameterKey, currency}});
}

// Travels as a game event, with the message in the value field.
void TemplateAnalyticsManager::LogDebugEvent(const std::string& message) {
    LogGameEvent(DebugEventName, {{ValueParameterKey, message}});
}

void TemplateAnalyticsManager::LogFirstLaunch() {
    EventData data;
    for (const auto& [name, fact] : Helper::DeviceHelper::Data()) {
        // Each device fact is a variant; the visitor turns whichever type it holds into an event
        // value, so numbers aren't flattened to text.
        data.Set(name, std::visit([](const auto& value) { return Analytics::EventValue(value); }, fact));
    }
    LogGameEvent("First_Launch", std::move(data));
}

// Gathers the referrer link, its times and parameters, and the Facebook data into one event. The
// order of the steps decides which value wins when names collide. Texts taken from the link and
// from the Facebook source are cut by LimitValueLength.
void TemplateAnalyticsManager::LogInstallReferrer(const InstallReferrer::Result& result) {
    EventData data{{"URL", LimitValueLength(result.ReferrerUrl)},
                   {"ClickTime", result.ReferrerClickTime},
                   {"InstallTime", result.AppInstallTime},
                   {"InstantExperienceLaunched", result.InstantExperienceLaunched}};
    // The link's own parameters come from outside, and must not displace the facts.
    for (const auto& [key, value] : result.ParameterMap) data.TryAdd(key, LimitValueLength(value));
    // These fields use Set, not TryAdd, so they replace a link parameter that happens to be called
    // "FB_data". The source and the decoded part are tested separately, and either can be present
    // without the other.
    if (result.Facebook && result.Facebook->Source) {
        data.Set("FB_data", LimitValueLength(result.Facebook->Source->Data));
        data.Set("FB_nonce", LimitValueLength(result.Facebook->Source->Nonce));
    }
    if (result.Facebook && result.Facebook->Decoded) {
        const InstallReferrer::Result::FacebookData::DecodedData& decoded = *result.Facebook->Decoded;
        data.Set("FB_AdId", decoded.AdId);
        data.Set("FB_AdObjectiveName", decoded.AdObjectiveName);
        data.Set("FB_AdGroupId", decoded.AdGroupId);
        data.Set("FB_AdGroupName", decoded.AdGroupName);
        data.Set("FB_CampaignId", decoded.CampaignId);
        data.Set("FB_CampaignName", decoded.CampaignName);
        data.Set("FB_CampaignGroupId", decoded.CampaignGroupId);
        data.Set("FB_CampaignGroupName", decoded.CampaignGroupName);
        data.Set("FB_AccountId", decoded.AccountId);
    }
    LogGameEvent("InstallReferrer", std::move(data));
}

// Sent twice, as a game event with named fields and as a design event with positional ones. A
// change to what is reported has to be made in both.
void TemplateAnalyticsManager::LogDeepLink(const Uri& uri, bool first) {
    LogGameEvent("Deep_Link", {{"URL", uri.AbsoluteUri()}, {FirstParameterKey, first}});
    LogDesignEvent({"DeepLink", uri.AbsoluteUri(), ToText(first)});
}

// Sends the event for any value, but remembers only short, purely alphanumeric ones for
// AddSafeExperiementData: "B2" can pass, while "group-b" fails on its hyphen. A rejected value
// leaves an earlier one for the same name in the map.
void TemplateAnalyticsManager::LogExperiment(const std::string& name, const std::string& value) {
    const auto isPlain = [](char32_t character) { return IsLetter(character) || IsDigit(character); };
    // Length is measured in UTF-16 units, so a character outside the basic plane counts as two,
    // while the letter and digit test looks at whole code points.
    if (CountUtf16Units(value) <= SafeExperimentValueLength && std::ranges::all_of(ToCodePoints(value), isPlain)) {
        safeExperimentMap.Set(name, value);
    }
    LogGameEvent(name + "_" + value);
}

// Unlike LogExperiment, this doesn't remember the value, so it is not added to later events.
void TemplateAnalyticsManager::LogExperimentLegacy(const std::string& name, const std::string& value) {
    LogGameEvent(name + "_Experiment_" + value);
}

// Uses Set, so an experiment named like a field already in the data replaces that field. Callers
// should add it with that in mind.
void TemplateAnalyticsManager::AddSafeExperiementData(EventData& data) const {
    for (const auto& [name, variant] : safeExperimentMap) data.Set(name, variant);
}

void TemplateAnalyticsManager::LogTransaction(const Zelvoran::Iap::IapReceipt& receipt) {
    LogTransaction(receipt.Product, receipt.Payload, receipt.Restored);
}

void TemplateAnalyticsManager::LogPurchase(const StoreProduct& product, int currencyRemaining,
                                           const OrderedMap<ProductClass, int>& remainingProductCountMap) {
    EventData data{{"Product", product.Id}, {"Product_Class", product.Class}, {"Coins", currencyRemaining}};
    // Adds one field for each class in the map; a class that isn't there gets no field, which
    // differs from a count of zero.
    for (const auto& [productClass, count] : remainingProductCountMap)
        data.Set(EnumName(productClass) + "_Products_Left", count);
    LogGameEvent("Purchase", std::move(data));
}

void TemplateAnalyticsManager::LogStoreOpened(ProductClass productClass) {
    LogGameEvent("Store_Opened", {{"Product_Class", productClass}});
}

void TemplateAnalyticsManager::LogOpportunityOffer(const std::string& placement) {
    LogGameEvent("OpportunityOffered", {{"Placement", placement}});
}

void TemplateAnalyticsManager::LogOpportunityAccepted(const std::string& placement, int time) {
    LogGameEvent("OpportunityAccepted", {{"Placement", placement}, {"TimeTaken", time}});
}

void TemplateAnalyticsManager::LogBonusOffered(const std::string& bonusDescription) {
    LogGameEvent("Bonus_Offered", {{"Bonus_Description", bonusDescription}});
}

void TemplateAnalyticsManager::LogBonusAccepted(const std::string& bonusDescription) {
    LogGameEvent("Bonus_Accepted", {{"Bonus_Description", bonusDescription}});
}

void TemplateAnalyticsManager::LogContinue(ContinueState state, ContinueReason reason) {
    // The state becomes part of the event's name and so must be a known member. The reason is only
    // a field's value and isn't checked.
    LogGameEvent("Continue_" + KnownName(state), {{"Continue_Reason", reason}});
}

void TemplateAnalyticsManager::LogPromotion(PromotionState state, const std::string& name, const std::string& assetId) {
    LogGameEvent("Promotion_" + KnownName(state), {{"Promotion_Game", name}, {"Asset_Id", assetId}});
}

void TemplateAnalyticsManager::LogPaused(std::optional<float> timeInMenu) {
    EventData data;
    // No time leaves the field out, while a time of zero is still sent.
    if (timeInMenu) data.Set("Time_In_Menu", *timeInMenu);
    LogGameEvent("Game_Background", std::move(data));
}

void TemplateAnalyticsManager::LogStreaksPage(int promotionCount, int gameCount, int streakDays) {
    LogGameEvent("Streaks_Page",
                 {{"Promo_Games", promotionCount}, {"Played_Games", gameCount}, {"Streak_Days", streakDays}});
}

// The experiment values go in last and can replace the fields set before them. The session's game
// count rises after the event, so it includes this game only once the event has been handed over.
void TemplateAnalyticsManager::LogStartMinigame(float timeInMenu, const std::string& environment) {
    EventData data{{"Time_In_Menu", timeInMenu}};
    if (!environment.empty()) data.Set("Env_Level", environment);
    AddSafeExperiementData(data);
    LogGameEvent("Start_MiniGame", std::move(data));
    ++sessionGameCount;
}

void TemplateAnalyticsManager::LogProgressionStartGame(int level) {
    // "D4" pads the level to four digits, so level 7 is sent as "0007" and levels sort correctly
    // as text. The stop event must use the same format for its starts and ends to match.
    LogCustomEvent(
        ProgressionEventName,
        {{StatusParameterKey, "Start"}, {FirstParameterKey, "game"}, {LevelParameterKey, ToText(level, "D4")}}, false);
}

void TemplateAnalyticsManager::LogProgressionStopGame(bool completed, int level, int score,
                                                      const std::string& levelName) {
    EventData data{{StatusParameterKey, completed ? "Complete" : "Fail"},
                   {FirstParameterKey, "game"},
                   {LevelParameterKey, ToText(level, "D4")}};
    // Without a level name the second parameter is left out, not sent empty. The score is sent as
    // a number under its own key.
    if (!levelName.empty()) data.Set(SecondParameterKey, levelName);
    data.Set(ScoreParameterKey, score);
    LogCustomEvent(ProgressionEventName, std::move(data), false);
}

// Levels are counted from zero in the code and from one in the event, so level 0 is sent as "1".
// The cost becomes a float, which holds about seven significant digits, so very large costs are
// rounded. The area isn't sent.
void TemplateAnalyticsManager::LogIdleUpgrade(const std::string& type, const std::string& /*areaId*/,
                                              const std::string& upgradeName, int level, double cost) {
    LogDesignEvent(float(cost), {type, upgradeName, ToText(level + 1)});
}

// Sends three design events that share the reached level, because a design event carries a single
// value.
void TemplateAnalyticsManager::LogIdleLevelUp(int level, double reward, double softCurrency, double hardCurrency) {
    const std::string reached = ToText(level + 1);
    LogDesignEvent(float(reward), {"LevelUp", reached});
    LogDesignEvent(float(softCurrency), {"LevelUpSoft", reached});
    LogDesignEvent(float(hardCurrency), {"LevelUpHard", reached});
}

void TemplateAnalyticsManager::LogIdleWorldAvailable(int world) { LogDesignEvent({"World", ToText(world + 1)}); }

void TemplateAnalyticsManager::LogIdleSelectWorld(int world) { LogDesignEvent({"SelectWorld", ToText(world + 1)}); }

// Measures online time, not clock time, between two upgrades of one type: marks at 100 and 160
// seconds give 60. The old mark must be read before it is replaced. Using the same reading for the
// interval and the new mark leaves no gap between one interval and the next.
void TemplateAnalyticsManager::LogUpgradeIntervalAs(UpgradeType upgradeType, const std::string& currencyType) {
    const double now = TotalOnlineSeconds();
    LogDesignEvent(float(now - GetUpgradeSeconds(upgradeType)), {"UpgradeInterval", currencyType});
    SetUpgradeSeconds(upgradeType, now);
}

}
