/*
 * Turns what happens in the game into analytics events and decides which of them count as
 * milestones. The counts and times behind those decisions live in the play record, while the
 * advert funnel supplies request durations. The public logging methods build event data and pass
 * it through a few shared helpers to `LogCustomEvent`. Launch, pause and resume drive the
 * sessions: a pause closes a stretch of play, and a resume opens another, with a new session first
 * if the absence was long enough. Advert callbacks fan out into game, design, monetisation and
 * debug events.
 */
#include "template/analytics/template_analytics_manager.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "base/uri.h"
#include "base/utf8.h"
#include "engine/scene/time.h"
#include "framework/foundation/device/device_helper.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "framework/services/iap/iap_operation.h"
#include "template/analytics/singular_controller.h"
#include "template/startup/base_template_initialiser.h"

REGISTER_TYPE(Template::TemplateAnalyticsManager);

namespace Template {
namespace {

// The counts are matched exactly, so a count between two of them logs nothing.
constexpr std::array AchievementTriggerCounts{1, 2, 5, 10, 15, 20, 50, 100, 200};

struct Unit {
    /// The smallest whole number that is written in it.
    int from;
    // The division by it drops the remainder, so 119 seconds are written as 1 minute.
    int size;
    const char* suffix;
};

/// The units go from the largest down.
std::string InUnits(double value, std::initializer_list<Unit> units, const char* plainSuffix) {
    const char* sign = value < 0 ? "-" : "";
    // The size alone picks the unit and the sign is put back in front, so -2500 becomes "-2k" with
    // the numeric units. NaN and infinity take the lowest int, which is below the start of every
    // unit in use, and so fall through to the plain suffix.
    const int whole = std::isfinite(value) ? Saturate(std::abs(value)) : std::numeric_limits<int>::min();
    // The first unit that fits wins, so a list in rising order would write large values in the
    // smallest unit.
    for (const Unit& unit : units) {
        if (whole >= unit.from) return Concat(sign, whole / unit.size, unit.suffix);
    }
    return Concat(sign, whole, plainSuffix);
}

constexpr std::array VideoTriggerCounts{1, 5, 10, 20, 25, 50, 100};
// Interstitials have this one milestone, where rewarded videos have the list above.
constexpr int InterstitialTriggerCount = 20;

// Gives the middle part of an advert event's name. A number outside the four members gets past the
// switch and throws.
std::string GetAdvertTypeKey(AdType type) {
    switch (type) {
        case AdType::Interstitial: return "interstitial";
        case AdType::OfferWall: return "offerwall";
        case AdType::VideoReward: return "rewarded";
        case AdType::Banner: return "banner";
    }
    throw NotImplementedError(EnumName(type));
}

// The reason matters only for the status `Default`: an error is "failed" and a cancelled advert is
// "closed", whatever the reason says.
std::string GetAdvertStatusKey(AdvertServedStatus status, AdvertUnavailableReason reason) {
    switch (status) {
        case AdvertServedStatus::Error: return "failed";
        case AdvertServedStatus::Cancelled: return "closed";
        case AdvertServedStatus::Default:
            if (reason == AdvertUnavailableReason::None) return "shown";
            // Other reasons use their own member name in lower case, so renaming a member also
            // renames the event.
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

// For a rewarded video and the suffix "_loaded" this gives "zv_ad_rewarded_loaded".
std::string EventName(AdType type, const char* suffix) { return "zv_ad_" + GetAdvertTypeKey(type) + suffix; }

// The two enumerations are matched by member name and not by number. The result is empty if the
// analytics side has no member of that name.
std::optional<Analytics::AdvertType> ToAdvertType(AdType type) {
    return TryParseEnum<Analytics::AdvertType>(EnumName(type));
}

// Leaves the key out altogether when there is no text, so an event never carries an empty message
// or placement from here.
void AddUnlessEmpty(Analytics::EventData& data, const char* key, const std::string& text) {
    if (!text.empty()) data.Set(key, text);
}

/// The member's name. Throws for a number that no member has.
template <DescribedEnum Enum>
std::string KnownName(Enum member) {
    if (!std::ranges::count(EnumValues<Enum>(), member)) throw NotImplementedError(EnumName(member));
    return EnumName(member);
}

}

Ref<BaseTemplateInitialiser> TemplateAnalyticsManager::GetTemplateInitialiser() const {
    return GetInitialiser().Cast<BaseTemplateInitialiser>();
}

// Starts the first session of a run. The first launch is recorded only after its event is logged,
// and the record's answer keeps both from happening on later launches. The saved start and end
// times are read before a new stretch begins.
void TemplateAnalyticsManager::OnInitialise() {
    AnalyticsManager::OnInitialise();
    if (!record.HasFirstLaunch()) {
        LogFirstLaunch();
        record.RecordFirstLaunch();
    }
    const int session = record.CountSession();
    // The time away is taken from the epoch clock because the time since start begins again with
    // each run. The subtraction is done in double: near 1.7 billion seconds a float moves in steps
    // of 128, which would swallow short times.
    LogSession(session, float(RealEpochSeconds() - SessionEndTime()), float(SessionEndTime() - SessionStartTime()));
    record.BeginStretch();
}

void TemplateAnalyticsManager::OnActivate(bool firstActivation) {
    AnalyticsManager::OnActivate(firstActivation);
    // The token is kept because `OnDeactivate` needs it to take the action off again.
    deepLinkToken =
        GetTemplateInitialiser()->RegisterDeepLinkAction(Bind(this, &TemplateAnalyticsManager::LogDeepLink));
}

void TemplateAnalyticsManager::OnDeactivate() {
    GetTemplateInitialiser()->UnregisterDeepLinkAction(deepLinkToken);
    AnalyticsManager::OnDeactivate();
}

// A pause ends the stretch and returns. A resume begins another, and counts a new session only if
// the time away is longer than the timeout; a time exactly equal to it continues the old session.
void TemplateAnalyticsManager::OnPause(bool paused) {
    AnalyticsManager::OnPause(paused);
    if (paused) return EndStretch();

    if (const double timeAway = Engine::Time::RealSinceStart() - applicationPauseTime; timeAway > SessionTimeout()) {
        // The event is raised before the counters change, so its listeners still see the old
        // session's number and its count of games.
        sessionEndedEvent();
        const int session = record.CountSession();
        sessionGameCount = 0;
        LogSession(session, float(timeAway), float(SessionEndTime() - SessionStartTime()));
    }
    record.BeginStretch();
}

// Notes when the pause began, for `OnPause` to measure the time away, and then logs the play time
// marks that this stretch passed.
void TemplateAnalyticsManager::EndStretch() {
    applicationPauseTime = Engine::Time::RealSinceStart();
    const auto [previous, total] = record.EndStretch();
    for (const TotalPlayTime mark : EnumValues<TotalPlayTime>()) {
        // The lower end is open and the upper end closed, so a mark falls into one stretch only.
        // With a total that goes from 290 to 310, a mark at 300 is logged now, and not by the next
        // stretch, which starts from 310. A long stretch can log several marks.
        if (previous < int(mark) && int(mark) <= total) LogTotalPlayTime(mark);
    }
}

void TemplateAnalyticsManager::LogSession(int session, float timeAway, float previousLength) {
    // The numbered event stops once the session number reaches the maximum, while the monetisation
    // count below goes on for later sessions.
    if (session < MaximumSessionLogCount) LogDesignEvent(timeAway, {"Session", ToText(session)});
    LogMonetisationSession(previousLength);
}

void TemplateAnalyticsManager::LogMonetisationSession(float previousLength) {
    // Sessions of one second or less add neither to the count nor to the total duration. Written
    // as a negation, the test also turns away NaN, which would otherwise spoil the saved total for
    // good.
    if (!(previousLength > 1)) return;
    // The count is saved and goes up by one, so equality picks out a single session, and the
    // average is worked out just then.
    if (record.CountMonetisationSession() == MonetisationSessionLogCount) {
        // Nine lengths over ten: the tenth is added only below.
        const double average = SessionTotalDuration() / MonetisationSessionLogCount;
        // Takes the first bound, in the list's own order, that the average exceeds. An average
        // that exceeds none of them logs nothing.
        const auto group =
            std::ranges::find_if(MonetisationSessionLengthGroupList, [&](int low) { return average > low; });
        if (group != MonetisationSessionLengthGroupList.end()) LogMonetisationEvent(Concat("avgsession_", *group));
    }
    record.AddSessionDuration(previousLength);
}

// The count goes up with every claim, but only the listed counts are logged: the tenth claim gives
// "achievement_x10" and the eleventh gives nothing.
void TemplateAnalyticsManager::LogAchievementClaimed() {
    const int count = record.CountAchievementClaimed();
    if (std::ranges::count(AchievementTriggerCounts, count)) LogMonetisationEvent(Concat("achievement_x", count));
}

std::vector<Shared<Analytics::IAnalyticsController>> TemplateAnalyticsManager::CreateControllers() {
    auto controllers = AnalyticsManager::CreateControllers();
    // The attribution controller is added to the base's controllers and does not replace them.
    controllers.push_back(MakeShared<SingularController>());
    return controllers;
}

std::string TemplateAnalyticsManager::GetPlayerId() { return GetTemplateInitialiser()->PlayerId(); }

void TemplateAnalyticsManager::AddCommonParameters(EventData& eventData) {
    eventData.Set("Session_Count", SessionCount());
}

// `SingularController` brings its links here. They go to the same initialiser with which
// `OnActivate` registers `LogDeepLink`.
void TemplateAnalyticsManager::OnDeepLink(const std::string& deepLink) {
    GetTemplateInitialiser()->RegisterDeepLink(deepLink);
}

double TemplateAnalyticsManager::GetUpgradeSeconds(UpgradeType upgradeType) const {
    // The record is asked by the member's name, so renaming a member cuts it off from the seconds
    // stored under the old name.
    return record.GetUpgradeSeconds(EnumName(upgradeType));
}

void TemplateAnalyticsManager::SetUpgradeSeconds(UpgradeType upgradeType, double seconds) {
    record.SetUpgradeSeconds(EnumName(upgradeType), seconds);
}

void TemplateAnalyticsManager::AccumulateAdvertRevenue(AdvertType advertType, const std::string& currency,
                                                       double amount) {
    record.AccumulateAdvertRevenue(advertType, currency, amount);
}

std::string TemplateAnalyticsManager::GetNumericId(double value) {
    // Each unit starts at its own size: 1000 is "1k", 250 is "2h", 42 is "4da" and 7 stays "7".
    return InUnits(value, {{1'000'000, 1'000'000, "M"}, {1000, 1000, "k"}, {100, 100, "h"}, {10, 10, "da"}}, "");
}

std::string TemplateAnalyticsManager::GetDurationId(double duration) {
    // Each unit starts one second past its size, so an exact unit is still written in the smaller
    // one: 60 is "60seconds" and 61 is "1minutes", while 604800 is "7days" and 604801 is "1weeks".
    return InUnits(duration,
                   {{604801, 604800, "weeks"}, {86401, 86400, "days"}, {3601, 3600, "hours"}, {61, 60, "minutes"}},
                   "seconds");
}

std::string TemplateAnalyticsManager::LimitValueLength(const std::string& text) {
    // The limit counts code points and not bytes, so a cut never falls inside an encoded
    // character, and the result can be longer than 100 bytes.
    return std::string(FirstCodePoints(text, 100));
}

void TemplateAnalyticsManager::LogAdvertRequested(AdType type) { LogAdvertRequestedVerbose(type); }

void TemplateAnalyticsManager::LogAdvertRequestedVerbose(AdType type) {
    LogGameEvent(EventName(type, "_requested"));
    funnel.Requested(type);
}

void TemplateAnalyticsManager::LogAdvertLoaded(AdType type) { LogAdvertLoadedVerbose(type); }

void TemplateAnalyticsManager::LogAdvertLoadedVerbose(AdType type) {
    EventData data;
    // The funnel is told of the load before it is asked for the duration.
    funnel.Loaded(type);
    funnel.GetAdvertRequestDuration(type, data, false);
    // The data is copied here and not moved, because the design event below still reads the time
    // from it.
    LogGameEvent(EventName(type, "_loaded"), data);
    LogAdvertLoadedDesignEvent(type, data);
}

void TemplateAnalyticsManager::LogAdvertLoadedDesignEvent(AdType type, const EventData& data) {
    const Analytics::EventValue* timeTaken = data.Find("time_taken");
    const auto shortName = GetVideoAdvertShortName(type);
    // The duration is sent as a text parameter, not as the event's value. Without a duration, or
    // for a type with no short name, nothing is logged.
    if (timeTaken && shortName) LogDesignEvent({*shortName + "_Loaded", timeTaken->ToString()});
}

void TemplateAnalyticsManager::LogAdvertRequestFailed(AdType type, const std::string& message) {
    LogAdvertRequestFailedVerbose(type, message);
}

// The message goes out twice for the full-screen kinds: as a parameter of the game event, where an
// empty one is left out, and within the text of the debug event.
void TemplateAnalyticsManager::LogAdvertRequestFailedVerbose(AdType type, const std::string& message) {
    EventData data;
    AddUnlessEmpty(data, "message", message);
    funnel.Failed(type);
    funnel.GetAdvertRequestDuration(type, data, false);
    LogGameEvent(EventName(type, "_request_failed"), data);
    if (const auto shortName = GetVideoAdvertShortName(type)) LogDebugEvent(*shortName + " request error: " + message);
}

void TemplateAnalyticsManager::LogAdvertStarted(AdType type, AdvertServedReason, const std::string& placement) {
    LogAdvertStartedVerbose(type, placement);
}

void TemplateAnalyticsManager::LogAdvertStartedVerbose(AdType type, const std::string& placement) {
    EventData data;
    funnel.GetAdvertRequestDuration(type, data, false);
    AddUnlessEmpty(data, "placement", placement);
    LogGameEvent(EventName(type, "_started"), data);
}

// Reports one outcome through several channels. The general advert event needs a matching
// analytics type, the game event goes out for every type, and the design and monetisation events
// check for themselves that a full-screen advert was really shown. The debug event is for errors
// alone.
void TemplateAnalyticsManager::LogAdvertServed(AdType type, AdvertServedReason reason, AdvertServedStatus status,
                                               AdvertUnavailableReason unavailableReason, const std::string& message,
                                               const std::string& placement) {
    const bool failed = status == AdvertServedStatus::Error;
    if (const auto advertType = ToAdvertType(type)) {
        LogAdvert(*advertType, failed ? AdvertMode::Failure : AdvertMode::Shown, placement);
    }
    LogAdvertServedVerbose(type, status, unavailableReason, message, placement);
    LogAdvertServedDesignEvent(type, reason, status, unavailableReason, placement);
    LogAdvertServedMonetisationEvent(type, status, unavailableReason);
    const auto shortName = GetVideoAdvertShortName(type);
    if (failed && shortName) LogDebugEvent(*shortName + " display error: " + message);
}

void TemplateAnalyticsManager::LogAdvertsEnabledVerbose(AdvertServedStatus status,
                                                        AdvertUnavailableReason unavailableReason) {
    // Both reasons mean that adverts are switched on, even if none was ready to show.
    const bool wanted =
        unavailableReason == AdvertUnavailableReason::None || unavailableReason == AdvertUnavailableReason::Unavailable;
    // The flag is exchanged last, after the other two tests have passed, so an outcome that does
    // not qualify leaves it unset. The event is logged once in the life of this manager.
    if (status == AdvertServedStatus::Default && wanted && !std::exchange(loggedAdvertsEnabledVerbose, true)) {
        LogGameEvent("ads_enabled", {{"parameter", "1"}});
    }
}

void TemplateAnalyticsManager::LogAdvertServedDesignEvent(AdType type, AdvertServedReason reason,
                                                          AdvertServedStatus status,
                                                          AdvertUnavailableReason unavailableReason,
                                                          const std::string& placement) {
    const auto shortName = GetVideoAdvertShortName(type);
    if (!shortName || status != AdvertServedStatus::Default || unavailableReason != AdvertUnavailableReason::None) {
        return;
    }
    // An empty placement is left out by `LogDesignEvent`, which then sends two parameters in place
    // of three.
    LogDesignEvent({*shortName, EnumName(reason), placement});
}

void TemplateAnalyticsManager::LogAdvertServedVerbose(AdType type, AdvertServedStatus status,
                                                      AdvertUnavailableReason unavailableReason,
                                                      const std::string& message, const std::string& placement) {
    LogAdvertsEnabledVerbose(status, unavailableReason);

    const bool shown = unavailableReason == AdvertUnavailableReason::None;
    EventData data;
    funnel.GetAdvertRequestDuration(type, data, shown);
    AddUnlessEmpty(data, "message", message);
    AddUnlessEmpty(data, "placement", placement);
    // The single underscore joins the two keys: a rewarded video that was shown gives
    // "zv_ad_rewarded_shown", and one that was unavailable gives "zv_ad_rewarded_not_loaded".
    LogGameEvent(EventName(type, "_") + GetAdvertStatusKey(status, unavailableReason), data);
    if (type != AdType::Banner) LogGameEvent("zv_full_screen_ad_served");
}

// Runs for rewarded videos and interstitials that were shown. Each one logs its short name, a
// milestone adds a second event, and an advert within the first day adds a third with "_24".
void TemplateAnalyticsManager::LogAdvertServedMonetisationEvent(AdType type, AdvertServedStatus status,
                                                                AdvertUnavailableReason unavailableReason) {
    const auto name = GetVideoAdvertShortName(type);
    if (!name || status != AdvertServedStatus::Default || unavailableReason != AdvertUnavailableReason::None) return;
    const std::string& shortName = *name;
    // The guard above lets through only two types. `value` throws if the analytics enumeration has
    // no member with the same name.
    const auto revenue = GetPrimaryAdvertRevenue(ToAdvertType(type).value());
    LogMonetisationEvent(shortName);
    // The count is saved before the milestone test, so the first advert has the count 1. The flag
    // tells the record which of the two kinds to count.
    const int count = record.CountShown(type == AdType::VideoReward);
    if (type == AdType::VideoReward ? std::ranges::count(VideoTriggerCounts, count) > 0
                                    : count == InterstitialTriggerCount) {
        // The fifth rewarded video gives "RV_x5". If any advert revenue is known for this type,
        // the event also carries the total and currency of the currency that earned the most.
        const std::string milestone = Concat(shortName, "_x", count);
        if (revenue) {
            LogMonetisationEvent(float(revenue->second), milestone, revenue->first);
        } else {
            LogMonetisationEvent(milestone);
        }
    }
    if (record.WithinFirstDay()) LogMonetisationEvent(shortName + "_24");
}

void TemplateAnalyticsManager::LogAdvertClicked(AdType type, const std::string& placement) {
    // This calls the overload for the analytics type, not this method again.
    if (const auto advertType = ToAdvertType(type)) LogAdvertClicked(*advertType, placement);
    LogAdvertClickedVerbose(type);
    LogAdvertClickedDesignEvent(type);
    LogAdvertClickedMonetisationEvent(type);
}

void TemplateAnalyticsManager::LogAdvertClickedVerbose(AdType type) { LogGameEvent(EventName(type, "_clicked")); }

void TemplateAnalyticsManager::LogAdvertClickedDesignEvent(AdType type) {
    if (const auto shortName = GetVideoAdvertShortName(type)) LogDesignEvent({*shortName + "_Clicked"});
}

void TemplateAnalyticsManager::LogAdvertClickedMonetisationEvent(AdType type) {
    const auto shortName = GetVideoAdvertShortName(type);
    if (!shortName) return;
    // Every click logs this event, and one within the first day logs the "_24" event as well.
    LogMonetisationEvent(*shortName + "_Clicked");
    if (record.WithinFirstDay()) LogMonetisationEvent(*shortName + "_24_Clicked");
}

void TemplateAnalyticsManager::LogAdvertRewardGiven(AdType type, const std::string& reward, double amount,
                                                    const std::string& placement) {
    // The general reward event is for rewarded videos only, while the game event below goes out
    // for whichever type gave the reward.
    if (type == AdType::VideoReward) LogAdvertReward(placement);
    LogAdvertRewardGivenVerbose(type, reward, amount);
}

void TemplateAnalyticsManager::LogAdvertRewardGivenVerbose(AdType type, const std::string& reward, double amount) {
    EventData data;
    AddUnlessEmpty(data, "reward", reward);
    // The amount is set even when it is zero, unlike the reward's name, which is left out when
    // empty.
    data.Set("amount", amount);
    LogGameEvent(EventName(type, "_reward"), data);
}

void TemplateAnalyticsManager::LogRewardedAdvertButtonDelay(const std::string& placement, float delay) {
    // A delay that just equals the limit is not logged.
    if (delay > RewardedVideoDelay) LogDesignEvent(delay, {"RV_Delayed", placement});
}

void TemplateAnalyticsManager::LogInterstitialBlocker(bool shown) {
    LogGameEvent(std::string("zv_ad_interstitial_blocker_") + (shown ? "shown" : "closed"));
}

// The shared way out for game, monetisation, resource and debug events. It passes true as the last
// argument of `LogCustomEvent`, where design and progression events pass false, so an event moved
// to another helper changes that too.
void TemplateAnalyticsManager::LogGameEvent(const std::string& eventKey, EventData eventData) {
    LogCustomEvent(eventKey, std::move(eventData), true);
}

void TemplateAnalyticsManager::LogDesignEvent(float value, const Texts& parameters) {
    LogDesignEvent(EventData{{ValueParameterKey, value}}, parameters);
}

void TemplateAnalyticsManager::LogDesignEvent(EventData data, const Texts& parameters) {
    int index = 0;
    for (const std::string& parameter : parameters) {
        // The index moves on only for a parameter that is kept, so the keys have no gaps: "RV", an
        // empty text and "Shop" become 0 for "RV" and 1 for "Shop".
        if (!parameter.empty()) data.Set(ToText(index++), parameter);
    }
    LogCustomEvent(DesignEventName, std::move(data), false);
}

// The name travels under the first parameter's key, which `SingularController` reads and uses as
// the event's name for the attribution service. Changing a name here changes it there too.
void TemplateAnalyticsManager::LogMonetisationEvent(const std::string& name) {
    LogGameEvent(MonetisationEventName, {{FirstParameterKey, name}});
}

// The value takes the second parameter's key, which reaches the attribution service as the
// attribute "Data".
void TemplateAnalyticsManager::LogMonetisationEvent(const std::string& name, const std::string& value) {
    LogGameEvent(MonetisationEventName, {{FirstParameterKey, name}, {SecondParameterKey, value}});
}

void TemplateAnalyticsManager::LogMonetisationEvent(float value, const std::string& name, const std::string& currency) {
    LogGameEvent(MonetisationEventName,
                 {{ValueParameterKey, value}, {FirstParameterKey, name}, {CurrencyParameterKey, currency}});
}

// Mind the order beside the overload above: with two texts the last one is the currency, and with
// three the middle one is the event's value and the currency moves to the end.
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

void TemplateAnalyticsManager::LogDebugEvent(const std::string& message) {
    // The text goes under the key that holds a number in design events.
    LogGameEvent(DebugEventName, {{ValueParameterKey, message}});
}

void TemplateAnalyticsManager::LogFirstLaunch() {
    EventData data;
    for (const auto& [name, fact] : Helper::DeviceHelper::Data()) {
        // A fact can hold one of several types. The visit turns whichever it holds into an event
        // value, so numbers are not flattened to text here.
        data.Set(name, std::visit([](const auto& value) { return Analytics::EventValue(value); }, fact));
    }
    LogGameEvent("First_Launch", std::move(data));
}

// Gathers the referrer's facts first, then the link's parameters, then the Facebook fields. Texts
// are cut to the length limit on the way in.
void TemplateAnalyticsManager::LogInstallReferrer(const InstallReferrer::Result& result) {
    EventData data{{"URL", LimitValueLength(result.ReferrerUrl)},
                   {"ClickTime", result.ReferrerClickTime},
                   {"InstallTime", result.AppInstallTime},
                   {"InstantExperienceLaunched", result.InstantExperienceLaunched}};
    // The link's own parameters come from outside, and must not displace the facts.
    for (const auto& [key, value] : result.ParameterMap) data.TryAdd(key, LimitValueLength(value));
    if (result.Facebook && result.Facebook->Source) {
        data.Set("FB_data", LimitValueLength(result.Facebook->Source->Data));
        data.Set("FB_nonce", LimitValueLength(result.Facebook->Source->Nonce));
    }
    // The decoded part is tested apart from the source, since either can be there without the
    // other.
    if (result.Facebook && result.Facebook->Decoded) {
        const InstallReferrer::Result::FacebookData::DecodedData& decoded = *result.Facebook->Decoded;
        data.Set("FB_AdId", LimitValueLength(decoded.AdId));
        data.Set("FB_AdObjectiveName", LimitValueLength(decoded.AdObjectiveName));
        data.Set("FB_AdGroupId", LimitValueLength(decoded.AdGroupId));
        data.Set("FB_AdGroupName", LimitValueLength(decoded.AdGroupName));
        data.Set("FB_CampaignId", LimitValueLength(decoded.CampaignId));
        data.Set("FB_CampaignName", LimitValueLength(decoded.CampaignName));
        data.Set("FB_CampaignGroupId", LimitValueLength(decoded.CampaignGroupId));
        data.Set("FB_CampaignGroupName", LimitValueLength(decoded.CampaignGroupName));
        data.Set("FB_AccountId", LimitValueLength(decoded.AccountId));
    }
    LogGameEvent("InstallReferrer", std::move(data));
}

// The action that `OnActivate` registers. It logs each link twice, as a game event and as a design
// event.
void TemplateAnalyticsManager::LogDeepLink(const Uri& uri, bool first) {
    LogGameEvent("Deep_Link", {{"URL", uri.AbsoluteUri()}, {FirstParameterKey, first}});
    LogDesignEvent({"DeepLink", uri.AbsoluteUri(), ToText(first)});
}

void TemplateAnalyticsManager::LogExperiment(const std::string& name, const std::string& value) {
    const auto isPlain = [](char32_t character) { return IsLetter(character) || IsDigit(character); };
    // Keeps the variant for later events only if it is short and made of letters and digits. "B2"
    // passes, "group-b" fails because of its hyphen, and an empty value passes both tests. The
    // length is counted in UTF-16 units, so a character outside the basic plane counts as two.
    if (CountUtf16Units(value) <= SafeExperimentValueLength && std::ranges::all_of(ToCodePoints(value), isPlain)) {
        safeExperimentMap.Set(name, value);
    }
    // Sent for every variant, including those that were not kept above.
    LogGameEvent(name + "_" + value);
}

// Unlike `LogExperiment`, this does not keep the variant, so it is not added to later events.
void TemplateAnalyticsManager::LogExperimentLegacy(const std::string& name, const std::string& value) {
    LogGameEvent(name + "_Experiment_" + value);
}

void TemplateAnalyticsManager::AddSafeExperiementData(EventData& data) const {
    for (const auto& [name, variant] : safeExperimentMap) data.Set(name, variant);
}

void TemplateAnalyticsManager::LogTransaction(const Zelvoran::Iap::IapReceipt& receipt) {
    LogTransaction(receipt.Product, receipt.Payload, receipt.Restored);
}

void TemplateAnalyticsManager::LogPurchase(const StoreProduct& product, int currencyRemaining,
                                           const OrderedMap<ProductClass, int>& remainingProductCountMap) {
    EventData data{{"Product", product.Id}, {"Product_Class", product.Class}, {"Coins", currencyRemaining}};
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
    // `KnownName` throws for a number that no member has. Any member other than "Offered" is
    // logged as claimed, so a new state needs its own case here.
    const char* eventName = KnownName(state) == "Offered" ? "Continue_Offered" : "Continue_Claimed";
    LogGameEvent(eventName, {{"Continue_Reason", reason}});
}

void TemplateAnalyticsManager::LogPromotion(PromotionState state, const std::string& name, const std::string& assetId) {
    // The same pattern as in `LogContinue`: an unknown number throws, and any member other than
    // "Served" counts as clicked.
    const char* eventName = KnownName(state) == "Served" ? "Promotion_Served" : "Promotion_Clicked";
    LogGameEvent(eventName, {{"Promotion_Game", name}, {"Asset_Id", assetId}});
}

void TemplateAnalyticsManager::LogPaused(std::optional<float> timeInMenu) {
    EventData data;
    // Without a time the key is left out, so a missing time cannot be taken for zero.
    if (timeInMenu) data.Set("Time_In_Menu", *timeInMenu);
    LogGameEvent("Game_Background", std::move(data));
}

void TemplateAnalyticsManager::LogStreaksPage(int promotionCount, int gameCount, int streakDays) {
    LogGameEvent("Streaks_Page",
                 {{"Promo_Games", promotionCount}, {"Played_Games", gameCount}, {"Streak_Days", streakDays}});
}

void TemplateAnalyticsManager::LogStartMinigame(float timeInMenu, const std::string& environment) {
    EventData data{{"Time_In_Menu", timeInMenu}};
    if (!environment.empty()) data.Set("Env_Level", environment);
    // Adds the variants that `LogExperiment` kept, so each start of a minigame shows which
    // experiments the player is in.
    AddSafeExperiementData(data);
    LogGameEvent("Start_MiniGame", std::move(data));
    // Goes up after the event is logged, and returns to zero when `OnPause` opens a new session.
    ++sessionGameCount;
}

void TemplateAnalyticsManager::LogProgressionStartGame(int level) {
    LogCustomEvent(
        ProgressionEventName,
        {{StatusParameterKey, "Start"}, {FirstParameterKey, "game"}, {LevelParameterKey, ToText(level, "D4")}}, false);
}

void TemplateAnalyticsManager::LogProgressionStopGame(bool completed, int level, int score,
                                                      const std::string& levelName) {
    // The first parameter and the four-digit level are built as in `LogProgressionStartGame`, so
    // that a start and its end can be matched. Change both together.
    EventData data{{StatusParameterKey, completed ? "Complete" : "Fail"},
                   {FirstParameterKey, "game"},
                   {LevelParameterKey, ToText(level, "D4")}};
    if (!levelName.empty()) data.Set(SecondParameterKey, levelName);
    data.Set(ScoreParameterKey, score);
    LogCustomEvent(ProgressionEventName, std::move(data), false);
}

void TemplateAnalyticsManager::LogIdleUpgrade(const std::string& type, const std::string& /*areaId*/,
                                              const std::string& upgradeName, int level, double cost) {
    // The level is sent one higher than it is given, so 4 goes out as "5". The cost is the event's
    // value.
    LogDesignEvent(float(cost), {type, upgradeName, ToText(level + 1)});
}

void TemplateAnalyticsManager::LogIdleLevelUp(int level, double reward, double softCurrency, double hardCurrency) {
    // All three events carry the same level, one above the one given, so their values can be put
    // side by side.
    const std::string reached = ToText(level + 1);
    LogDesignEvent(float(reward), {"LevelUp", reached});
    LogDesignEvent(float(softCurrency), {"LevelUpSoft", reached});
    LogDesignEvent(float(hardCurrency), {"LevelUpHard", reached});
}

// Worlds are sent one higher than they are given, here and in `LogIdleSelectWorld`, so world 0
// goes out as "1".
void TemplateAnalyticsManager::LogIdleWorldAvailable(int world) { LogDesignEvent({"World", ToText(world + 1)}); }

void TemplateAnalyticsManager::LogIdleSelectWorld(int world) { LogDesignEvent({"SelectWorld", ToText(world + 1)}); }

void TemplateAnalyticsManager::LogUpgradeIntervalAs(UpgradeType upgradeType, const std::string& currencyType) {
    // The time is read once, so the end of this interval is exactly the start of the next.
    const double now = TotalOnlineSeconds();
    LogDesignEvent(float(now - GetUpgradeSeconds(upgradeType)), {"UpgradeInterval", currencyType});
    // Saved after the interval is logged. If it came first, the interval would be zero.
    SetUpgradeSeconds(upgradeType, now);
}

}
