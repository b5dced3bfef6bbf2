/*
 * Keeps the player's lifetime counters, play times and advert revenue in the save, with no copy in
 * memory, so each read and write goes to the save manager. Play time is measured in stretches:
 * BeginStretch marks the start, and EndStretch adds the time since then to the totals. Damaged or
 * missing entries are handled on reading: counts are never negative, and times are read through
 * the finite-number getter. Only recording the first launch asks for the save to be written.
 */
#include "template/analytics/play_record.h"

#include <algorithm>

#include "framework/foundation/saving/save_game_manager.h"
#include "template/startup/base_template_initialiser.h"

namespace Template {
namespace {

// Existing saves hold their values under these texts, so changing one makes the old value
// unreachable and starts it afresh.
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

constexpr int SecondsPerDay = 86400;

}

SaveGameManager& PlayRecord::Saves() const {
    return *owner.GetInitialiser().Cast<BaseTemplateInitialiser>()->GetSaveGameManager();
}

bool PlayRecord::HasFirstLaunch() const { return Saves().HasKey(FirstLaunchKey); }

void PlayRecord::RecordFirstLaunch() {
    Saves().SetInt(FirstLaunchKey, owner.EpochSeconds());
    // Written out at once, since HasFirstLaunch tells a new player from a returning one by this
    // key alone.
    Saves().Save();
}

// A count below zero in the save is damage, and one at its limit stays there.
int PlayRecord::SavedCount(const char* key) const { return std::max(Saves().GetInt(key), 0); }

int PlayRecord::Count(const char* key) {
    // Adding 1.0 makes the sum a double, so it can't overflow before Saturate brings it back into
    // range. A damaged -4 reads as 0 and becomes 1.
    const int count = Saturate(SavedCount(key) + 1.0);
    Saves().SetInt(key, count);
    return count;
}

int PlayRecord::CountSession() { return Count(SessionCountKey); }

int PlayRecord::CountMonetisationSession() { return Count(MonetisationSessionCountKey); }

int PlayRecord::CountAchievementClaimed() { return Count(AchievementCountKey); }

int PlayRecord::CountShown(bool videoReward) { return Count(videoReward ? VideoRewardCountKey : InterstitialCountKey); }

void PlayRecord::BeginStretch() { SetSessionStartTime(owner.RealEpochSeconds()); }

// The online total is folded in first, while the start time still marks this stretch. With 100
// stored, a start at 1000 and the clock at 1030, it stores 130. The start isn't moved here, so
// BeginStretch has to run before the online total is read again, or the same stretch counts twice.
PlayRecord::Stretch PlayRecord::EndStretch() {
    SetTotalOnlineSeconds(TotalOnlineSeconds());
    SetSessionEndTime(owner.RealEpochSeconds());

    const double previous = TotalPlayDuration();
    // A clock set back during the stretch would give a negative length; it counts as zero, so the
    // total never shrinks.
    const double total = previous + std::max(0.0, SessionEndTime() - SessionStartTime());
    SetTotalPlayDuration(total);
    return {previous, total};
}

void PlayRecord::AddSessionDuration(double seconds) { SetSessionTotalDuration(SessionTotalDuration() + seconds); }

int PlayRecord::SessionCount() const { return SavedCount(SessionCountKey); }
void PlayRecord::SetSessionCount(int count) { Saves().SetInt(SessionCountKey, count); }

int PlayRecord::SecondsSinceFirstLaunch() const {
    const int now = owner.EpochSeconds();
    // Without a recorded first launch the fallback is the present, which gives 0. Subtracting as
    // doubles avoids integer overflow when the saved number is extreme.
    return Saturate(double(now) - Saves().GetInt(FirstLaunchKey, now));
}

// True at 86399 seconds and false at 86400. It is also true before the first launch is recorded,
// and when the clock has been set back to before it.
bool PlayRecord::WithinFirstDay() const { return SecondsSinceFirstLaunch() < SecondsPerDay; }

double PlayRecord::SessionStartTime() const {
    // A missing or non-finite start falls back to the present, so the stretch has no length
    // instead of reaching back to the epoch.
    return Saves().GetFiniteDouble(SessionStartTimeKey, owner.RealEpochSeconds());
}
void PlayRecord::SetSessionStartTime(double seconds) { Saves().SetDouble(SessionStartTimeKey, seconds); }

double PlayRecord::SessionEndTime() const {
    return Saves().GetFiniteDouble(SessionEndTimeKey, owner.RealEpochSeconds());
}
void PlayRecord::SetSessionEndTime(double seconds) { Saves().SetDouble(SessionEndTimeKey, seconds); }

int PlayRecord::MonetisationSessionCount() const { return SavedCount(MonetisationSessionCountKey); }
void PlayRecord::SetMonetisationSessionCount(int count) { Saves().SetInt(MonetisationSessionCountKey, count); }

double PlayRecord::SessionTotalDuration() const { return Saves().GetFiniteDouble(SessionTotalDurationKey); }
void PlayRecord::SetSessionTotalDuration(double seconds) { Saves().SetDouble(SessionTotalDurationKey, seconds); }

double PlayRecord::TotalPlayDuration() const { return Saves().GetFiniteDouble(TotalPlayDurationKey); }
void PlayRecord::SetTotalPlayDuration(double seconds) { Saves().SetDouble(TotalPlayDurationKey, seconds); }

// The stored total plus the running stretch, so it grows between saves. The setter replaces only
// the stored part, without the running one.
double PlayRecord::TotalOnlineSeconds() const {
    return Saves().GetFiniteDouble(TotalOnlineSecondsKey) +
           std::max(0.0, owner.RealEpochSeconds() - SessionStartTime());
}
void PlayRecord::SetTotalOnlineSeconds(double seconds) { Saves().SetDouble(TotalOnlineSecondsKey, seconds); }

int PlayRecord::InterstitialCount() const { return SavedCount(InterstitialCountKey); }
void PlayRecord::SetInterstitialCount(int count) { Saves().SetInt(InterstitialCountKey, count); }

int PlayRecord::VideoRewardCount() const { return SavedCount(VideoRewardCountKey); }
void PlayRecord::SetVideoRewardCount(int count) { Saves().SetInt(VideoRewardCountKey, count); }

int PlayRecord::AchievementsClaimedCount() const { return SavedCount(AchievementCountKey); }
void PlayRecord::SetAchievementsClaimedCount(int count) { Saves().SetInt(AchievementCountKey, count); }

std::string PlayRecord::CurrentChapter() const { return Saves().GetString(CurrentChapterKey); }

void PlayRecord::SetCurrentChapter(const std::string& chapter) { Saves().SetString(CurrentChapterKey, chapter); }

double PlayRecord::GetUpgradeSeconds(const std::string& kind) const {
    return Saves().GetFiniteDouble(UpgradeSecondsPrefix + kind);
}

void PlayRecord::SetUpgradeSeconds(const std::string& kind, double seconds) {
    Saves().SetDouble(UpgradeSecondsPrefix + kind, seconds);
}

Shared<OrderedMap<std::string, double>> PlayRecord::GetAdvertRevenue(Analytics::AdvertType advertType) const {
    // The key ends in the enum member's name, so renaming a member loses sight of the revenue
    // saved for it.
    return Saves().GetDictionary<std::string, double>(AdvertRevenuePrefix + EnumName(advertType));
}

// Totals are kept separately for each currency. The changed map has to be handed back with
// SetDictionary under the same key that GetAdvertRevenue reads.
void PlayRecord::AccumulateAdvertRevenue(Analytics::AdvertType advertType, const std::string& currency, double amount) {
    const auto revenue = GetAdvertRevenue(advertType);
    revenue->GetOrAdd(currency) += amount;
    Saves().SetDictionary(AdvertRevenuePrefix + EnumName(advertType), revenue);
}

// Picks the currency with the largest number, without converting: 3 USD and 400 JPY gives JPY. On
// a tie the one met first stays, and with no revenue the result is empty.
std::optional<std::pair<std::string, double>> PlayRecord::GetPrimaryAdvertRevenue(
    Analytics::AdvertType advertType) const {
    std::optional<std::pair<std::string, double>> primary;
    const auto revenue = GetAdvertRevenue(advertType);
    for (const auto& [currency, total] : *revenue) {
        if (!primary || total > primary->second) primary = {currency, total};
    }
    return primary;
}

}
