/*
 * Gives the template and its games one class through which they report events. Play counters are
 * read and written through thin accessors that forward to `record`, while the pause time, the
 * games of this session and the remembered experiment variants live in the manager itself. Design
 * events share one path: the overload that takes only texts adds empty data and calls the one that
 * takes both, and the request operations build their texts from enum names before taking that
 * path. The protected overrides are hooks of the framework's base class, which supplies
 * initialisation, activation and pauses.
 */
#pragma once

#include <array>

#include "base/format.h"
#include "framework/foundation/device/install_referrer.h"
#include "framework/services/analytics/analytics_manager.h"
#include "template/analytics/advert_funnel.h"
#include "template/analytics/play_record.h"
#include "template/analytics/resource_types.h"
#include "template/game/game_enumerations.h"
#include "template/store/store_product.h"

namespace Base {
// A declaration is enough here, since the class is only taken by reference. Code that builds or
// reads one must include the full type.
class Uri;
}

namespace Zelvoran::Iap {
// Declared and not included, so that users of this header do not pull in the store's receipt
// types.
struct IapReceipt;
}

namespace Template {

class BaseTemplateInitialiser;

/// Has one operation for every event that the template and its games report, and counts sessions and play time in
/// its `PlayRecord`.
/// The names of events and parameters are what the dashboards know them by.
class TemplateAnalyticsManager : public Analytics::AnalyticsManager {
public:
    using EventData = Analytics::EventData;
    /// The texts of a design event. They are numbered from "0", and empty ones are left out.
    using Texts = std::vector<std::string>;

    using Flow = Template::Flow;
    using ResourceItemType = Template::ResourceItemType;
    // The values are listed a second time in the `DESCRIBE_ENUM` lines after the class. A value
    // added here has to be added there too, or its name is not described.
    enum class UpgradeType { Upgrade, Unlock, Epic };
    enum class ContinueState { Offered, Claimed };
    enum class PromotionState { Served, Clicked };
    enum class ContinueReason { Interval, Score, IntervalAndScore };

    static constexpr int MaximumSessionLogCount = 250;
    static constexpr int MonetisationSessionLogCount = 10;
    static constexpr size_t SafeExperimentValueLength = 10;
    // 24 * 60 * 60. It is an int, so dividing whole seconds by it drops the part of a day that is
    // left over.
    static constexpr int SecondsPerDay = 86400;
    static constexpr float RewardedVideoDelay = 3;
    /// Session lengths in seconds, from the longest down: an average is named after the first that it exceeds.
    static constexpr std::array<int, 12> MonetisationSessionLengthGroupList{3600, 1800, 600, 300, 180, 120,
                                                                            90,   60,   45,  30,  15,  0};

    /// Raised on a resume that begins a new session.
    Base::Event<> sessionEndedEvent;

    /// A session is a launch, or a resume after more than a minute.
    int SessionCount() const { return record.SessionCount(); }
    // Replaces the stored count and does not add to it. `FirstSession` reads the same count, so
    // setting 1 here makes that true again.
    void SetSessionCount(int count) { record.SetSessionCount(count); }
    // True only while the count is exactly 1. With a count of 0 it is false, so it must not be
    // asked before the launch has been counted.
    bool FirstSession() const { return SessionCount() == 1; }
    // Kept in this object and not in `record`, so it starts from 0 with each new manager, unlike
    // the counters around it.
    int SessionGameCount() const { return sessionGameCount; }
    int SecondsSinceFirstLaunch() const { return record.SecondsSinceFirstLaunch(); }
    // Counts full periods of 86400 seconds since the first launch, not calendar dates: 86399
    // seconds give 0, 86400 give 1 and 200000 give 2. A player who starts late in the evening is
    // therefore still on day 0 the next morning.
    int DaysSinceFirstLaunch() const { return SecondsSinceFirstLaunch() / SecondsPerDay; }
    /// These two bracket the last stretch in the foreground, not a session.
    double SessionStartTime() const { return record.SessionStartTime(); }
    void SetSessionStartTime(double seconds) { record.SetSessionStartTime(seconds); }
    double SessionEndTime() const { return record.SessionEndTime(); }
    void SetSessionEndTime(double seconds) { record.SetSessionEndTime(seconds); }
    /// The number and the length of the earlier stretches that lasted over a second.
    int MonetisationSessionCount() const { return record.MonetisationSessionCount(); }
    // This count and the total duration below describe the same stretches, so an average length
    // made from them is right only if both are set together.
    void SetMonetisationSessionCount(int count) { record.SetMonetisationSessionCount(count); }
    double SessionTotalDuration() const { return record.SessionTotalDuration(); }
    void SetSessionTotalDuration(double seconds) { record.SetSessionTotalDuration(seconds); }
    /// Up to the last pause, and up to now.
    double TotalPlayDuration() const { return record.TotalPlayDuration(); }
    // Like the other setters, it overwrites the total. A caller that wants to add time has to read
    // the old value first.
    void SetTotalPlayDuration(double seconds) { record.SetTotalPlayDuration(seconds); }
    double TotalOnlineSeconds() const { return record.TotalOnlineSeconds(); }
    void SetTotalOnlineSeconds(double seconds) { record.SetTotalOnlineSeconds(seconds); }
    int MonetisationInterstitialCount() const { return record.InterstitialCount(); }
    void SetMonetisationInterstitialCount(int count) { record.SetInterstitialCount(count); }
    int MonetisationVideoRewardCount() const { return record.VideoRewardCount(); }
    void SetMonetisationVideoRewardCount(int count) { record.SetVideoRewardCount(count); }
    int MonetisationAchievementsClaimedCount() const { return record.AchievementsClaimedCount(); }
    void SetMonetisationAchievementsClaimedCount(int count) { record.SetAchievementsClaimedCount(count); }
    std::string CurrentChapter() const { return record.CurrentChapter(); }
    void SetCurrentChapter(const std::string& chapter) { record.SetCurrentChapter(chapter); }
    // The time is held apart for each kind, so an unlock does not disturb the interval measured
    // for an ordinary or an epic upgrade.
    double GetUpgradeSeconds(UpgradeType upgradeType) const;
    void SetUpgradeSeconds(UpgradeType upgradeType, double seconds);

    /// The framework calls it for every record of advert revenue.
    void AccumulateAdvertRevenue(AdvertType advertType, const std::string& currency, double amount) override;
    /// By currency.
    Shared<OrderedMap<std::string, double>> GetAdvertRevenue(AdvertType advertType) const {
        return record.GetAdvertRevenue(advertType);
    }
    /// The currency that has earned the most, and its total.
    std::optional<std::pair<std::string, double>> GetPrimaryAdvertRevenue(AdvertType advertType) const {
        // The result is optional, so test it before reading the pair.
        return record.GetPrimaryAdvertRevenue(advertType);
    }

    /// Buckets such as "4da", "5k" and "2hours".
    static std::string GetNumericId(double value);
    static std::string GetDurationId(double duration);
    // In seconds. A return after 45 seconds continues the session, and one after 90 seconds begins
    // a new one. The comment on `SessionCount` depends on this number, so change the two together.
    int SessionTimeout() const override { return 60; }
    static std::string LimitValueLength(const std::string& text);

    /// For links from the attribution service.
    void OnDeepLink(const std::string& deepLink);

    // `EventData()` is written out because a bare `{}` could also be read as the float of the next
    // overload, which would turn an event without a value into one with the value 0.
    void LogDesignEvent(const Texts& parameters) { LogDesignEvent(EventData(), parameters); }
    // The number comes first, so a call with a number and a list of texts is told apart from one
    // with ready-made data.
    void LogDesignEvent(float value, const Texts& parameters);
    // The data is taken by value, so the caller's own object is not the one that gets changed. The
    // overload with texts alone ends up here.
    void LogDesignEvent(EventData data, const Texts& parameters);
    void LogMonetisationEvent(const std::string& name);
    void LogMonetisationEvent(const std::string& name, const std::string& value);
    // With a leading number the last text is the currency. Without one, as in the overload above,
    // the second text is the event's value, so dropping the number from a call changes what its
    // last text means.
    void LogMonetisationEvent(float value, const std::string& name, const std::string& currency);
    void LogMonetisationEvent(float value, const std::string& name, const std::string& eventValue,
                              const std::string& currency);
    void LogResourceEvent(Flow flow, ResourceItemType itemType, const std::string& itemId, float amount,
                          const std::string& currency);
    void LogDebugEvent(const std::string& message);
    // The data may be left out, in which case the event starts from an empty set of parameters.
    void LogGameEvent(const std::string& eventKey, EventData eventData = {});

    void LogFirstLaunch();
    void LogInstallReferrer(const InstallReferrer::Result& result);
    void LogDeepLink(const Uri& uri, bool first);
    /// A short variant of letters and digits is also remembered for `AddSafeExperiementData`.
    void LogExperiment(const std::string& name, const std::string& value);
    void LogExperimentLegacy(const std::string& name, const std::string& value);
    // Writes into the caller's data and is const because it only reads the remembered variants.
    void AddSafeExperiementData(EventData& data) const;
    void LogAchievementClaimed();

    // The operations from here on follow an advert through its life: a request ends as loaded or
    // failed, a display is started and later reported as served, and a click or a reward may come
    // with it. The `Verbose` ones are separate operations for the same moments.
    void LogAdvertRequested(AdType type);
    void LogAdvertLoaded(AdType type);
    void LogAdvertRequestFailed(AdType type, const std::string& message);
    void LogAdvertStarted(AdType type, AdvertServedReason reason, const std::string& placement);
    /// A display has ended, or was not possible.
    void LogAdvertServed(AdType type, AdvertServedReason reason, AdvertServedStatus status,
                         AdvertUnavailableReason unavailableReason, const std::string& message,
                         const std::string& placement);
    using AnalyticsManager::LogAdvertClicked;
    // The using-declaration above is needed, because an overload declared here would otherwise
    // hide the framework's operations of the same name.
    void LogAdvertClicked(AdType type, const std::string& placement);
    void LogAdvertRewardGiven(AdType type, const std::string& reward, double amount, const std::string& placement);
    void LogRewardedAdvertButtonDelay(const std::string& placement, float delay);
    void LogInterstitialBlocker(bool shown);
    void LogAdvertLoadedVerbose(AdType type);
    void LogAdvertRequestFailedVerbose(AdType type, const std::string& message);

    using AnalyticsManager::LogTransaction;
    // Here too the using-declaration keeps the framework's overloads callable next to this one.
    void LogTransaction(const Zelvoran::Iap::IapReceipt& receipt);
    void LogPurchase(const StoreProduct& product, int currencyRemaining,
                     const OrderedMap<ProductClass, int>& remainingProductCountMap);
    void LogStoreOpened(ProductClass productClass);
    void LogOpportunityOffer(const std::string& placement);
    void LogOpportunityAccepted(const std::string& placement, int time);
    void LogBonusOffered(const std::string& bonusDescription);
    void LogBonusAccepted(const std::string& bonusDescription);
    void LogContinue(ContinueState state, ContinueReason reason);
    void LogPromotion(PromotionState state, const std::string& name, const std::string& assetId);
    // No value means that the time is not known, which differs from a time of 0.
    void LogPaused(std::optional<float> timeInMenu = {});
    void LogStreaksPage(int promotionCount, int gameCount, int streakDays);
    void LogStartMinigame(float timeInMenu, const std::string& environment);
    void LogProgressionStartGame(int level);
    void LogProgressionStopGame(bool completed, int level, int score, const std::string& levelName);

    /// Levels and worlds count from 0 here, and from 1 in the events.
    void LogIdleUpgrade(const std::string& type, const std::string& areaId, const std::string& upgradeName, int level,
                        double cost);
    void LogIdleLevelUp(int level, double reward, double softCurrency, double hardCurrency);
    void LogIdleWorldAvailable(int world);
    void LogIdleSelectWorld(int world);
    /// The time played since the last upgrade of that kind.
    template <class TCurrency>
    void LogUpgradeInterval(UpgradeType upgradeType, const TCurrency& currencyType) {
        // Only the conversion to text depends on the type, so the template stays this small and
        // the rest is an ordinary private method. Any currency type works for which `ToText`
        // exists.
        LogUpgradeIntervalAs(upgradeType, ToText(currencyType));
    }

    // The constraint admits only described enums, since `EnumName` needs the description. A value
    // named Camera gives the texts "Request" and "Camera".
    void LogRequest(DescribedEnum auto type) { LogDesignEvent({"Request", EnumName(type)}); }
    // The outcome is part of the first text, so the five outcomes are separate events and not one
    // event with a parameter.
    void LogRequestIgnored(DescribedEnum auto type) { LogDesignEvent({"RequestIgnored", EnumName(type)}); }
    void LogRequestDenied(DescribedEnum auto type) { LogDesignEvent({"RequestDenied", EnumName(type)}); }
    void LogRequestDisabled(DescribedEnum auto type) { LogDesignEvent({"RequestDisabled", EnumName(type)}); }
    void LogRequestAccepted(DescribedEnum auto type, std::optional<bool> enabled = {}) {
        // Three cases stay distinct: the text for true, the text for false, and "unknown" when the
        // caller gave nothing. An empty text would not do for the last one, since empty texts are
        // left out of a design event.
        LogDesignEvent({"RequestAccepted", EnumName(type), enabled ? ToText(*enabled) : "unknown"});
    }

protected:
    void OnInitialise() override;
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;
    void OnPause(bool paused) override;

    std::vector<Shared<Analytics::IAnalyticsController>> CreateControllers() override;
    std::string GetPlayerId() override;
    // Changes the event in place, so what it adds is seen by whoever passed the data in.
    void AddCommonParameters(EventData& eventData) override;

private:
    Ref<BaseTemplateInitialiser> GetTemplateInitialiser() const;
    // A stretch is one stay in the foreground. A session can hold several, because a short absence
    // ends the stretch but not the session.
    void EndStretch();
    void LogSession(int session, float timeAway, float previousLength);
    void LogMonetisationSession(float previousLength);
    void LogAdvertServedVerbose(AdType type, AdvertServedStatus status, AdvertUnavailableReason unavailableReason,
                                const std::string& message, const std::string& placement);
    void LogAdvertRequestedVerbose(AdType type);
    void LogAdvertLoadedDesignEvent(AdType type, const EventData& data);
    void LogAdvertStartedVerbose(AdType type, const std::string& placement);
    /// Once a process, when an advert was wanted: shown, or not loaded.
    void LogAdvertsEnabledVerbose(AdvertServedStatus status, AdvertUnavailableReason unavailableReason);
    void LogAdvertServedDesignEvent(AdType type, AdvertServedReason reason, AdvertServedStatus status,
                                    AdvertUnavailableReason unavailableReason, const std::string& placement);
    void LogAdvertServedMonetisationEvent(AdType type, AdvertServedStatus status,
                                          AdvertUnavailableReason unavailableReason);
    void LogAdvertClickedVerbose(AdType type);
    void LogAdvertClickedDesignEvent(AdType type);
    void LogAdvertClickedMonetisationEvent(AdType type);
    void LogAdvertRewardGivenVerbose(AdType type, const std::string& reward, double amount);
    void LogUpgradeIntervalAs(UpgradeType upgradeType, const std::string& currencyType);

    // Receives a reference to the manager while that is still being constructed. The members below
    // do not exist yet at that point, so the constructor of `PlayRecord` must not reach them
    // through it.
    PlayRecord record{*this};
    AdvertFunnel funnel;
    // Filled by `LogExperiment` and read by `AddSafeExperiementData`, so variants logged after an
    // event was built are not in that event.
    EventData safeExperimentMap;
    double applicationPauseTime = 0;
    int sessionGameCount = 0;
    // The guard of `LogAdvertsEnabledVerbose`. It is not stored anywhere else, so a new manager
    // starts with it unset.
    bool loggedAdvertsEnabledVerbose = false;
    EventToken deepLinkToken;
};

// These stand after the class because the nested enums must be complete and reachable by their
// qualified names. The described names are texts that can end up in events, so renaming a value
// here changes what is reported.
DESCRIBE_ENUM(TemplateAnalyticsManager::UpgradeType, Upgrade, Unlock, Epic)
DESCRIBE_ENUM(TemplateAnalyticsManager::ContinueState, Offered, Claimed)
DESCRIBE_ENUM(TemplateAnalyticsManager::PromotionState, Served, Clicked)
DESCRIBE_ENUM(TemplateAnalyticsManager::ContinueReason, Interval, Score, IntervalAndScore)

}
