/*
 * Keeps campaign hours and wheel spins as plain values in the saved game and works out the rest
 * from the clock when they are read. A watched video moves the campaign's end time forward; the
 * count of hours comes from that end time, and StoreOfflineTime freezes it as seconds for
 * OfflineEarnings to add to its limit. Spins need no timer, because the first read on a new day
 * refills them.
 */
#include "template/idle/session/daily_features.h"

#include "base/maths.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/data/economy_rows.h"
#include "template/idle/economy/economy.h"
#include "template/idle/world_interfaces.h"

namespace Template {

namespace {

constexpr const char* dailySpinCountKey = "IdleGameManager_DailySpinCount";
constexpr const char* campaignEndTimeKey = "IdleGameManager_CampaignEndTime";
constexpr const char* campaignOfflineTimeKey = "IdleGameManager_CampaignOfflineTime";
constexpr const char* campaignBonusAwardTimeKey = "IdleGameManager_CampaignBonusAwardTime";
constexpr const char* spinDayKey = "IdleGameManager_SpinDay";

}

void Campaign::CampaignAdvert(Action<bool> onComplete) {
    const auto extend = [this, onComplete](bool watched) {
        if (watched) {
            // Extends from the later of now and the old end, so a lapsed campaign starts afresh
            // and a running one grows. With now at 1000 and the end at 2800, the new end is 2800 +
            // 3600 = 6400, below the limit of 1000 + 14400 = 15400.
            SetCampaignEndTime(
                std::min(std::max(economy.Now(), CampaignEndTime()) + duration, MaximumCampaignEndTime()));
            if (const Ref<IAchievementManager> achievements = economy.host.Achievements())
                achievements->CountAdvertWatched();
        }
        if (onComplete) onComplete(watched);
    };
    economy.placements.Watch(AdvertServedReason::Campaign, RewardedPlacements::campaign, Bind(this, extend));
}

// Setting the clock back would otherwise give any number of hours.
int Campaign::CampaignCount() const {
    if (economy.host.NoAdsMode()) return maximumCount;
    // Capping first keeps the rounding sum from overflowing when the end time lies very far ahead.
    // 5400 seconds left give (5400 + 3599) / 3600 = 2 hours, and 0 gives 0.
    return (std::min(CampaignTimeRemaining(), maximumCount * duration) + duration - 1) / duration;
}

int Campaign::CampaignTimeRemaining() const { return std::max(0, Saturate(CampaignEndTime() - economy.Now())); }

double Campaign::MaximumCampaignEndTime() const { return economy.Now() + maximumCount * duration; }

double Campaign::CampaignEndTime() const { return economy.Saves().GetFiniteDouble(campaignEndTimeKey); }

void Campaign::SetCampaignEndTime(double value) { economy.Saves().SetDouble(campaignEndTimeKey, value); }

int Campaign::CampaignOfflineTime() const {
    return Clamp(economy.Saves().GetInt(campaignOfflineTimeKey), 0, maximumCount * duration);
}

void Campaign::SetCampaignOfflineTime(int value) { economy.Saves().SetInt(campaignOfflineTimeKey, value); }

double Campaign::CampaignBonusAwardTime() const { return economy.Saves().GetFiniteDouble(campaignBonusAwardTimeKey); }

void Campaign::SetCampaignBonusAwardTime(double value) { economy.Saves().SetDouble(campaignBonusAwardTimeKey, value); }

int DailySpins::DailySpinCount() {
    // Returns before the day check, so no refill is stored in this mode.
    if (economy.host.NoAdsMode()) return 0;
    const int spinsPerDay = economy.tables.Globals()->spinsPerDay;
    if (const int today = economy.sessions.CurrentDay(); today != SpinDay()) {
        SetSpinDay(today);
        SetDailySpinCount(spinsPerDay);
    }
    return std::max(economy.Saves().GetInt(dailySpinCountKey, spinsPerDay), 0);
}

void DailySpins::SetDailySpinCount(int value) { economy.Saves().SetInt(dailySpinCountKey, value); }

int DailySpins::SpinDay() const {
    return Sessions::SavedDay(economy.Saves().GetInt(spinDayKey, economy.sessions.FirstLaunchDay()));
}

void DailySpins::SetSpinDay(int value) { economy.Saves().SetInt(spinDayKey, value); }

void DailySpins::SpinAdvert(Action<> onComplete, Action<> onFailed, bool multiplier) {
    const char* placement = multiplier ? RewardedPlacements::spinMultiplier : RewardedPlacements::moreSpins;
    economy.placements.Watch(AdvertServedReason::Spin, placement, [onComplete, onFailed](bool watched) {
        // The chosen callback may be empty, and is then skipped.
        if (const Action<>& action = watched ? onComplete : onFailed) action();
    });
}

}
