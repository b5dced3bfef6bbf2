#include "template/analytics/template_analytics_manager.h"

#include <algorithm>
#include <array>

#include "base/utf8.h"
#include "engine/scene/time.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/analytics/singular_controller.h"
#include "template/startup/base_template_initialiser.h"

REGISTER_TYPE(Template::TemplateAnalyticsManager);

namespace Template {
namespace {

constexpr const char* FirstLaunchKey = "Analytics_First_Launch";
constexpr const char* SessionCountKey = "Analytics_Session_Count";
constexpr const char* MonetisationSessionCountKey = "Analytics_Monetisation_Session_Count";
constexpr const char* SessionStartTimeKey = "SessionStartTime";
constexpr const char* SessionEndTimeKey = "SessionEndTime";
constexpr const char* SessionTotalDurationKey = "SessionTotalDuration";
constexpr const char* TotalPlayDurationKey = "Analytics_TotalPlayDuration";
constexpr const char* TotalOnlineSecondsKey = "Analytics_TotalOnlineSeconds";
constexpr const char* InterstitialCountKey = "Analytics_Interstitial_Count";
constexpr const char* VideoRewardCountKey = "Analytics_VideoReward_Count";
constexpr const char* AchievementCountKey = "Analytics_Achievement_Count";
constexpr const char* CurrentChapterKey = "Analytics_CurrentChapter";
constexpr const char* UpgradeSecondsPrefix = "Analytics_UpgradeSeconds_";
constexpr const char* AdvertRevenuePrefix = "Analytics_AdvertRevenue_";

constexpr std::array MonetisationSessionLengthGroupList{3600, 1800, 600, 300, 180, 120, 90, 60, 45, 30, 15, 0};
constexpr std::array AchievementTriggerCounts{1, 2, 5, 10, 15, 20, 50, 100, 200};

struct Unit {
    /// The smallest whole number that is written in it.
    int from;
    int size;
    const char* suffix;
};

/// The units go from the largest down.
std::string InUnits(double value, std::initializer_list<Unit> units, const char* plainSuffix) {
    const char* sign = value < 0 ? "-" : "";
    const int whole = std::isfinite(value) ? Saturate(std::abs(value)) : std::numeric_limits<int>::min();
    for (const Unit& unit : units) {
        if (whole >= unit.from) return Concat(sign, whole / unit.size, unit.suffix);
    }
    return Concat(sign, whole, plainSuffix);
}

}

Ref<BaseTemplateInitialiser> TemplateAnalyticsManager::GetTemplateInitialiser() const {
    return GetInitialiser().Cast<BaseTemplateInitialiser>();
}

SaveGameManager& TemplateAnalyticsManager::Saves() const { return *GetTemplateInitialiser()->GetSaveGameManager(); }

void TemplateAnalyticsManager::OnInitialise() {
    AnalyticsManager::OnInitialise();
    if (!Saves().HasKey(FirstLaunchKey)) {
        LogFirstLaunch();
        Saves().SetInt(FirstLaunchKey, EpochSeconds());
        Saves().Save();
    }
    BeginSession(RealEpochSeconds() - SessionEndTime());
    Saves().SetDouble(SessionStartTimeKey, RealEpochSeconds());
}

void TemplateAnalyticsManager::OnActivate(bool firstActivation) {
    AnalyticsManager::OnActivate(firstActivation);
    deepLinkToken =
        GetTemplateInitialiser()->RegisterDeepLinkAction(Bind(this, &TemplateAnalyticsManager::LogDeepLink));
}

void TemplateAnalyticsManager::OnDeactivate() {
    GetTemplateInitialiser()->UnregisterDeepLinkAction(deepLinkToken);
    AnalyticsManager::OnDeactivate();
}

void TemplateAnalyticsManager::OnPause(bool paused) {
    AnalyticsManager::OnPause(paused);
    if (paused) return EndStretch();

    if (const double timeAway = Engine::Time::RealSinceStart() - applicationPauseTime; timeAway > SessionTimeout()) {
        sessionEndedEvent();
        BeginSession(timeAway);
    }
    Saves().SetDouble(SessionStartTimeKey, RealEpochSeconds());
}

void TemplateAnalyticsManager::EndStretch() {
    applicationPauseTime = Engine::Time::RealSinceStart();
    Saves().SetDouble(TotalOnlineSecondsKey, TotalOnlineSeconds());
    Saves().SetDouble(SessionEndTimeKey, RealEpochSeconds());

    const double previous = TotalPlayDuration();
    const double total = previous + std::max(0.0, SessionEndTime() - SessionStartTime());
    Saves().SetDouble(TotalPlayDurationKey, total);
    for (const TotalPlayTime mark : EnumValues<TotalPlayTime>()) {
        if (previous < int(mark) && int(mark) <= total) LogTotalPlayTime(mark);
    }
}

void TemplateAnalyticsManager::BeginSession(double timeAway) {
    const int session = Count(SessionCountKey);
    sessionGameCount = 0;
    if (session < MaximumSessionLogCount) LogDesignEvent(float(timeAway), {"Session", ToText(session)});
    LogMonetisationSession(float(SessionEndTime() - SessionStartTime()));
}

void TemplateAnalyticsManager::LogMonetisationSession(float previousLength) {
    if (!(previousLength > 1)) return;
    if (Count(MonetisationSessionCountKey) == MonetisationSessionLogCount) {
        // Nine lengths over ten: the tenth is added only below.
        const double average = SessionTotalDuration() / MonetisationSessionLogCount;
        const auto group =
            std::ranges::find_if(MonetisationSessionLengthGroupList, [&](int low) { return average > low; });
        if (group != MonetisationSessionLengthGroupList.end()) LogMonetisationEvent(Concat("avgsession_", *group));
    }
    Saves().SetDouble(SessionTotalDurationKey, SessionTotalDuration() + previousLength);
}

void TemplateAnalyticsManager::LogAchievementClaimed() {
    const int count = Count(AchievementCountKey);
    if (std::ranges::count(AchievementTriggerCounts, count)) LogMonetisationEvent(Concat("achievement_x", count));
}

std::vector<Shared<Analytics::IAnalyticsController>> TemplateAnalyticsManager::CreateControllers() {
    auto controllers = AnalyticsManager::CreateControllers();
    controllers.push_back(MakeShared<SingularController>());
    return controllers;
}

std::string TemplateAnalyticsManager::GetPlayerId() { return GetTemplateInitialiser()->PlayerId(); }

void TemplateAnalyticsManager::AddCommonParameters(EventData& eventData) {
    eventData.Set("Session_Count", SessionCount());
}

void TemplateAnalyticsManager::OnDeepLink(const std::string& deepLink) {
    // Empty once a restart has shut this manager down.
    if (const auto owner = GetTemplateInitialiser()) owner->RegisterDeepLink(deepLink);
}

int TemplateAnalyticsManager::Count(const char* key) {
    const int count = Saturate(Saves().GetInt(key) + 1.0);
    Saves().SetInt(key, count);
    return count;
}

int TemplateAnalyticsManager::CountShown(AdType type) {
    return Count(type == AdType::VideoReward ? VideoRewardCountKey : InterstitialCountKey);
}

int TemplateAnalyticsManager::SessionCount() const { return Saves().GetInt(SessionCountKey); }

int TemplateAnalyticsManager::SecondsSinceFirstLaunch() const {
    const int now = EpochSeconds();
    return Saturate(double(now) - Saves().GetInt(FirstLaunchKey, now));
}

bool TemplateAnalyticsManager::WithinFirstDay() const {
    const int seconds = SecondsSinceFirstLaunch();
    return -SecondsPerDay < seconds && seconds < SecondsPerDay;
}

double TemplateAnalyticsManager::SessionStartTime() const {
    return Saves().GetDouble(SessionStartTimeKey, RealEpochSeconds());
}

double TemplateAnalyticsManager::SessionEndTime() const {
    return Saves().GetDouble(SessionEndTimeKey, RealEpochSeconds());
}

int TemplateAnalyticsManager::MonetisationSessionCount() const { return Saves().GetInt(MonetisationSessionCountKey); }

double TemplateAnalyticsManager::SessionTotalDuration() const { return Saves().GetDouble(SessionTotalDurationKey); }

double TemplateAnalyticsManager::TotalPlayDuration() const { return Saves().GetDouble(TotalPlayDurationKey); }

double TemplateAnalyticsManager::TotalOnlineSeconds() const {
    return Saves().GetDouble(TotalOnlineSecondsKey) + std::max(0.0, RealEpochSeconds() - SessionStartTime());
}

int TemplateAnalyticsManager::MonetisationInterstitialCount() const { return Saves().GetInt(InterstitialCountKey); }

int TemplateAnalyticsManager::MonetisationVideoRewardCount() const { return Saves().GetInt(VideoRewardCountKey); }

int TemplateAnalyticsManager::MonetisationAchievementsClaimedCount() const {
    return Saves().GetInt(AchievementCountKey);
}

std::string TemplateAnalyticsManager::CurrentChapter() const { return Saves().GetString(CurrentChapterKey); }

void TemplateAnalyticsManager::SetCurrentChapter(const std::string& chapter) {
    Saves().SetString(CurrentChapterKey, chapter);
}

double TemplateAnalyticsManager::GetUpgradeSeconds(UpgradeType upgradeType) const {
    return Saves().GetDouble(UpgradeSecondsPrefix + EnumName(upgradeType));
}

void TemplateAnalyticsManager::SetUpgradeSeconds(UpgradeType upgradeType, double seconds) {
    Saves().SetDouble(UpgradeSecondsPrefix + EnumName(upgradeType), seconds);
}

Shared<OrderedMap<std::string, double>> TemplateAnalyticsManager::GetAdvertRevenue(AdvertType advertType) const {
    return Saves().GetDictionary<std::string, double>(AdvertRevenuePrefix + EnumName(advertType));
}

void TemplateAnalyticsManager::AccumulateAdvertRevenue(AdvertType advertType, const std::string& currency,
                                                       double amount) {
    const auto revenue = GetAdvertRevenue(advertType);
    revenue->GetOrAdd(currency) += amount;
    Saves().SetDictionary(AdvertRevenuePrefix + EnumName(advertType), revenue);
}

std::optional<std::pair<std::string, double>> TemplateAnalyticsManager::GetPrimaryAdvertRevenue(
    AdvertType advertType) const {
    std::optional<std::pair<std::string, double>> primary;
    const auto revenue = GetAdvertRevenue(advertType);
    for (const auto& [currency, total] : *revenue) {
        if (total > (primary ? primary->second : 0)) primary = {currency, total};
    }
    return primary;
}

std::string TemplateAnalyticsManager::GetNumericId(double value) {
    return InUnits(value, {{1'000'000, 1'000'000, "M"}, {1000, 1000, "k"}, {100, 100, "h"}, {10, 10, "da"}}, "");
}

std::string TemplateAnalyticsManager::GetDurationId(double duration) {
    return InUnits(duration,
                   {{604801, 604800, "weeks"}, {86401, 86400, "days"}, {3601, 3600, "hours"}, {61, 60, "minutes"}},
                   "seconds");
}

std::string TemplateAnalyticsManager::LimitValueLength(const std::string& text) {
    return std::string(FirstCodePoints(text, 100));
}

}
