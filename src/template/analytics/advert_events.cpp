// The events of `TemplateAnalyticsManager` that follow an advert from its request to its reward.

#include <algorithm>
#include <array>

#include "base/text.h"
#include "template/analytics/template_analytics_manager.h"

namespace Template {
namespace {

// Totals of shown rewarded videos that earn a milestone event: the 5th logs "RV_x5", the 6th logs
// none. Interstitials have the single milestone below, "FS_x20".
constexpr std::array VideoTriggerCounts{1, 5, 10, 20, 25, 50, 100};
constexpr int InterstitialTriggerCount = 20;

// These keys become part of event names, so changing one splits an event's history in two. A kind
// without a case throws.
std::string GetAdvertTypeKey(AdType type) {
    switch (type) {
        case AdType::Interstitial: return "interstitial";
        case AdType::OfferWall: return "offerwall";
        case AdType::VideoReward: return "rewarded";
        case AdType::Banner: return "banner";
    }
    throw NotImplementedError(EnumName(type));
}

// The reason counts only under Default: an error is "failed" and a cancelled advert "closed"
// whatever the reason says. Reasons other than None and Unavailable give their own name in lower
// case.
std::string GetAdvertStatusKey(AdvertServedStatus status, AdvertUnavailableReason reason) {
    switch (status) {
        case AdvertServedStatus::Error: return "failed";
        case AdvertServedStatus::Cancelled: return "closed";
        case AdvertServedStatus::Default:
            if (reason == AdvertUnavailableReason::None) return "shown";
            return reason == AdvertUnavailableReason::Unavailable ? "not_loaded" : ToLowerAscii(EnumName(reason));
    }
    throw NotImplementedError(EnumName(status));
}

/// Only the two full-screen kinds have one.
std::optional<std::string> GetVideoAdvertShortName(AdType type) {
    if (type == AdType::VideoReward) return "RV";
    if (type == AdType::Interstitial) return "FS";
    return std::nullopt;
}

// For a banner and the step "loaded" this gives "zv_ad_banner_loaded".
std::string EventName(AdType type, const std::string& step) { return "zv_ad_" + GetAdvertTypeKey(type) + "_" + step; }

// The two enums are matched by member name, not by number, so renaming a member in one of them
// breaks the match. Empty when analytics has no member of that name.
std::optional<Analytics::AdvertType> ToAdvertType(AdType type) {
    return TryParseEnum<Analytics::AdvertType>(EnumName(type));
}

void AddUnlessEmpty(Analytics::EventData& data, const char* key, const std::string& text) {
    if (!text.empty()) data.Set(key, text);
}

}

void TemplateAnalyticsManager::LogAdvertRequested(AdType type) {
    LogGameEvent(EventName(type, "requested"));
    funnel.Requested(type);
}

void TemplateAnalyticsManager::LogAdvertLoaded(AdType type) { LogAdvertLoadedVerbose(type); }

void TemplateAnalyticsManager::LogAdvertLoadedVerbose(AdType type) {
    EventData data;
    // Clears the failure mark first, so that a load after a failed attempt isn't reported with the
    // "Advert request failed" warning.
    funnel.Loaded(type);
    funnel.GetAdvertRequestDuration(type, data, false);
    LogGameEvent(EventName(type, "loaded"), data);

    // LogGameEvent takes its data by value, so the duration can still be read here. It is missing
    // when no request time was recorded, and then there is no design event.
    const Analytics::EventValue* timeTaken = data.Find("time_taken");
    const auto shortName = GetVideoAdvertShortName(type);
    if (timeTaken && shortName) LogDesignEvent({*shortName + "_Loaded", timeTaken->ToString()});
}

void TemplateAnalyticsManager::LogAdvertRequestFailed(AdType type, const std::string& message) {
    LogAdvertRequestFailedVerbose(type, message);
}

void TemplateAnalyticsManager::LogAdvertRequestFailedVerbose(AdType type, const std::string& message) {
    EventData data;
    AddUnlessEmpty(data, "message", message);
    // Marked as failed before the duration is taken, so this very event carries the warning. The
    // mark also makes the next request keep the original start time.
    funnel.Failed(type);
    funnel.GetAdvertRequestDuration(type, data, false);
    LogGameEvent(EventName(type, "request_failed"), data);
    if (const auto shortName = GetVideoAdvertShortName(type)) LogDebugEvent(*shortName + " request error: " + message);
}

void TemplateAnalyticsManager::LogAdvertStarted(AdType type, AdvertServedReason, const std::string& placement) {
    EventData data;
    // The request isn't used up here, because the served event still has to report its duration.
    funnel.GetAdvertRequestDuration(type, data, false);
    AddUnlessEmpty(data, "placement", placement);
    LogGameEvent(EventName(type, "started"), data);
}

// Sends the general advert event and the detailed one for each kind that has a match, then design
// and monetisation events for full-screen kinds. Those last two need Default with no unavailable
// reason, so a cancelled or failed advert doesn't move the milestones.
void TemplateAnalyticsManager::LogAdvertServed(AdType type, AdvertServedReason reason, AdvertServedStatus status,
                                               AdvertUnavailableReason unavailableReason, const std::string& message,
                                               const std::string& placement) {
    const bool failed = status == AdvertServedStatus::Error;
    if (const auto advertType = ToAdvertType(type)) {
        LogAdvert(*advertType, failed ? AdvertMode::Failure : AdvertMode::Shown, placement);
    }
    LogAdvertServedVerbose(type, status, unavailableReason, message, placement);

    const auto shortName = GetVideoAdvertShortName(type);
    if (!shortName) return;
    if (status == AdvertServedStatus::Default && unavailableReason == AdvertUnavailableReason::None) {
        LogDesignEvent({*shortName, EnumName(reason), placement});
        LogAdvertServedMonetisationEvent(type, *shortName);
    }
    if (failed) LogDebugEvent(*shortName + " display error: " + message);
}

void TemplateAnalyticsManager::LogAdvertServedVerbose(AdType type, AdvertServedStatus status,
                                                      AdvertUnavailableReason unavailableReason,
                                                      const std::string& message, const std::string& placement) {
    const bool shown = unavailableReason == AdvertUnavailableReason::None;
    const bool wanted = shown || unavailableReason == AdvertUnavailableReason::Unavailable;
    // The exchange comes last in the condition, so the flag is set only by an outcome that
    // qualifies. Later ones find it set and don't repeat the event.
    if (status == AdvertServedStatus::Default && wanted && !std::exchange(loggedAdvertsEnabledVerbose, true)) {
        LogGameEvent("ads_enabled", {{"parameter", "1"}});
    }

    EventData data;
    // The request is used up only when there is no unavailable reason. An advert that wasn't
    // loaded leaves it open, so a later showing is still timed from the same request.
    funnel.GetAdvertRequestDuration(type, data, shown);
    AddUnlessEmpty(data, "message", message);
    AddUnlessEmpty(data, "placement", placement);
    LogGameEvent(EventName(type, GetAdvertStatusKey(status, unavailableReason)), data);
    if (type != AdType::Banner) LogGameEvent("zv_full_screen_ad_served");
}

void TemplateAnalyticsManager::LogAdvertServedMonetisationEvent(AdType type, const std::string& shortName) {
    LogMonetisationEvent(shortName);
    // Taken once into a variable, so that the milestone test and the event's name use the same
    // number.
    const int count = CountShown(type);
    if (type == AdType::VideoReward ? std::ranges::count(VideoTriggerCounts, count) > 0
                                    : count == InterstitialTriggerCount) {
        const std::string milestone = Concat(shortName, "_x", count);
        // Attaches the revenue earned so far by this kind, in its leading currency; without any,
        // the milestone goes out with no value. The caller lets only the two full-screen kinds
        // through, and value() throws if analytics doesn't know the kind.
        if (const auto revenue = GetPrimaryAdvertRevenue(ToAdvertType(type).value())) {
            LogMonetisationEvent(float(revenue->second), milestone, revenue->first);
        } else {
            LogMonetisationEvent(milestone);
        }
    }
    if (WithinFirstDay()) LogMonetisationEvent(shortName + "_24");
}

void TemplateAnalyticsManager::LogAdvertClicked(AdType type, const std::string& placement) {
    // This picks the overload for the analytics enum, so it doesn't call itself. Kinds without a
    // match skip it but still send the game event.
    if (const auto advertType = ToAdvertType(type)) LogAdvertClicked(*advertType, placement);
    LogGameEvent(EventName(type, "clicked"));

    const auto shortName = GetVideoAdvertShortName(type);
    if (!shortName) return;
    LogDesignEvent({*shortName + "_Clicked"});
    LogMonetisationEvent(*shortName + "_Clicked");
    if (WithinFirstDay()) LogMonetisationEvent(*shortName + "_24_Clicked");
}

void TemplateAnalyticsManager::LogAdvertRewardGiven(AdType type, const std::string& reward, double amount,
                                                    const std::string& placement) {
    if (type == AdType::VideoReward) LogAdvertReward(placement);
    EventData data;
    AddUnlessEmpty(data, "reward", reward);
    // Set even when zero, whereas an empty reward name is left out.
    data.Set("amount", amount);
    LogGameEvent(EventName(type, "reward"), data);
}

void TemplateAnalyticsManager::LogRewardedAdvertButtonDelay(const std::string& placement, float delay) {
    // A delay equal to the limit logs nothing; only a longer one does.
    if (delay > RewardedVideoDelay) LogDesignEvent(delay, {"RV_Delayed", placement});
}

void TemplateAnalyticsManager::LogInterstitialBlocker(bool shown) {
    LogGameEvent(EventName(AdType::Interstitial, shown ? "blocker_shown" : "blocker_closed"));
}

}
