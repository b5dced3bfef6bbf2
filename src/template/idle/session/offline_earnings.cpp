/*
 * Turns the gap between a pause and a return into a currency reward. Offline saves a wall clock
 * and a steady clock; Online measures the absence against them, limits it, and either pays the
 * reward at once or hands it to the listeners of OfflineHasEnded. OfflineRewardAdvert can then add
 * a bonus. The pause is also kept in memory, because Online moves the saved clocks on once it
 * pays.
 */
#include "template/idle/session/offline_earnings.h"

#include "base/maths.h"
#include "framework/core/timing/steady_time.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/data/area_rows.h"
#include "template/data/economy_rows.h"
#include "template/idle/deferred_change.h"
#include "template/idle/economy/economy.h"
#include "template/idle/world_interfaces.h"

namespace Template {

namespace {

constexpr int shortestNotificationDelay = 14400;
constexpr const char* offlineTimeKey = "IdleGameManager_OfflineRealTime";
constexpr const char* legacyOfflineTimeKey = "IdleGameManager_OfflineTime";
constexpr const char* debugMinimumKey = "IdleGameManager_DebugMimimumOfflineTime";
constexpr const char* offlineUptimeKey = "IdleGameManager_OfflineUptime";
constexpr const char* hasBeenOfflineKey = "IdleGameManager_HasBeenOffline";

// A difference that is not finite is no time away at all.
int WholeSeconds(double seconds) {
    // The lowest int is not positive, so TimeAway then falls back to the wall clock, and if that
    // is not finite either, Online stops at its test for a duration of 0 or less.
    return std::isfinite(seconds) ? Saturate(seconds) : std::numeric_limits<int>::min();
}

}

void OfflineEarnings::Offline() {
    lastPause = Clocks{economy.Now(), Uptime()};
    SetOfflineTime(lastPause->time);
    SetOfflineUptime(lastPause->uptime);
}

void OfflineEarnings::Online() {
    onlineTime = economy.Now();
    onlineUptime = Uptime();
    // Copied before the saved clocks move on below, since DebugOffline and GetManagedOfflineReward
    // still need the moment of the pause.
    lastPause = Clocks{OfflineTime(), OfflineUptime()};
    const int away = TimeAway(*lastPause, onlineTime, onlineUptime);
    const int maximum = MaximumCampaignOfflineTime();
    const int duration = std::min(away, maximum);
    // Uses the uncapped absence and comes before the early return, so a session counts even when
    // nothing is paid.
    if (away > economy.analytics.SessionTimeout()) economy.sessions.CountSession();
    // Leaves the saved clocks alone, so time that cannot be paid for want of buildings still
    // counts at the next Online, unless a pause resets them first.
    if (duration <= 0 || !economy.host.Buildings()) return;

    // Any later save then holds the payment together with the clocks that it used up.
    SetOfflineTime(onlineTime);
    SetOfflineUptime(onlineUptime);
    const Shared<DeferredCurrencyChange> reward = economy.host.UpdateOfflineEarnings(duration);
    const double amount = reward->Amount();
    // A short absence, or a return while a video is showing, is paid without raising
    // OfflineHasEnded. With a minimum of 300 seconds, 200 seconds away take this path.
    if (duration < MinimumOfflineTime() || economy.host.ShowingVideo()) {
        // The dialog may still be open, and must go on acting on the reward that it shows.
        if (!newOfflineReward || newOfflineReward->Amount() == 0) newOfflineReward = reward;
        reward->Release(CurrencyAwardEffect::None);
    } else {
        newOfflineReward = reward;
        economy.events.OfflineHasEnded(duration, reward, away, maximum);
        // Absences paid silently do not get here, so they do not open the way to the Discord
        // invitation in PromptChain::ShowDialog.
        SetHasBeenOffline(true);
    }
    economy.wallet.LogCurrencySource(ResourceItemType::Offline, economy.analytics.GetDurationId(duration), amount);
}

OfflineEarnings::Clocks OfflineEarnings::LastPause() const {
    return lastPause.value_or(Clocks{OfflineTime(), OfflineUptime()});
}

// The player cannot set the steady clock, so the wall clock counts only after a reboot.
int OfflineEarnings::TimeAway(const Clocks& from, double time, double uptime) {
    // Its readings are whole milliseconds, and their difference must not fall just short of a second.
    const int steady = WholeSeconds(Round((uptime - from.uptime) * 1000) / 1000);
    // For example, a steady clock at 600 after a reboot, less 9000 saved before it, is -8400, so
    // the wall clock decides.
    return steady > 0 ? steady : WholeSeconds(time - from.time);
}

int OfflineEarnings::NotificationDelay() const {
    return std::max(shortestNotificationDelay, MaximumCampaignOfflineTime());
}

// Sums the income per second of the built buildings whose area tracks earnings, then scales it. A
// product value of 50, a capacity of 2 and a cycle of 4 + 1 seconds earn 20 a second; 600 seconds
// at an estimate multiplier of 0.5 give 6000. A welcome-back modifier of 2 and an elite modifier
// of 0.25 make that 1.25 * 2 * 6000 = 15000. Without a buildings controller the result is 0.
double OfflineEarnings::GetOfflineReward(int duration, bool useWelcomeBackMultiplier) const {
    double perSecond = 0;
    if (const Ref<IBuildingsController> buildings = economy.host.Buildings()) {
        for (const Ref<IBuilding>& building : buildings->AllBuildings()) {
            if (building->BuildState() != BuildingState::Built) continue;
            if (!economy.catalogue.Areas().At(building->GetAreaId())->trackEarnings) continue;
            // A cycle of no length would put an infinite balance into the saved game.
            const double cycle = building->ProcessingRate() + building->FixedIntervalFrequency();
            if (cycle > 0) perSecond += building->ProductValueNoRV() * building->ProcessingCapacity() / cycle;
        }
    }
    const MetaDataStorageIdleGlobals& globals = *economy.tables.Globals();
    const double estimate = perSecond * duration * globals.estimatedEarningsMultiplier;
    if (!useWelcomeBackMultiplier) return estimate;
    const double elite = 1 + economy.elite.GetEliteModifierOfType(EliteUpgradeType::Elite_OfflineEarnings);
    return elite * (globals.welcomeBackEarningsModifier * estimate);
}

Shared<DeferredCurrencyChange> OfflineEarnings::UpdateOfflineEarnings(int duration) {
    return MakeShared<DeferredCurrencyChange>(economy.wallet, GetOfflineReward(duration, true));
}

std::optional<double> OfflineEarnings::GetManagedOfflineReward() const {
    const int duration = std::min(TimeAway(LastPause(), economy.Now(), Uptime()), MaximumOfflineTime());
    return duration > 0 ? std::optional(GetOfflineReward(duration, true)) : std::nullopt;
}

double OfflineEarnings::MaximumOfflineReward() const {
    return GetOfflineReward(economy.tables.Globals()->maximumOfflineTime, true);
}

double OfflineEarnings::MaximumManagedOfflineReward() const {
    return GetOfflineReward(MaximumManagedOfflineTime(), true);
}

double OfflineEarnings::OfflineAdvertMultiplier() const { return economy.tables.Globals()->offlineAdvertMultiplier; }

void OfflineEarnings::OfflineRewardAdvert(const Shared<DeferredCurrencyChange>& reward,
                                          Action<bool, const Shared<DeferredCurrencyChange>&> onComplete) {
    const auto multiply = [this, reward, onComplete](bool watched) {
        Shared<DeferredCurrencyChange> result = reward;
        if (watched) {
            // The reward itself still pays its own amount, so the bonus is just the difference:
            // 100 at a multiplier of 3 gives 300 - 100 = 200. Online logs the base amount, so the
            // bonus alone is logged here.
            const double bonus = reward->Amount() * OfflineAdvertMultiplier() - reward->Amount();
            result = MakeShared<DeferredCurrencyChange>(reward, bonus);
            economy.wallet.LogCurrencySource(ResourceItemType::Offline, "Bonus", bonus);
        }
        if (onComplete) onComplete(watched, result);
    };
    economy.placements.Watch(AdvertServedReason::Offline, RewardedPlacements::offlineEarnings, Bind(this, multiply));
}

int OfflineEarnings::MinimumOfflineTime() const {
    return DebugMinimumOfflineTime().value_or(economy.tables.Globals()->minimumOfflineTime);
}

int OfflineEarnings::MaximumOfflineTime() const {
    return economy.host.HasManager() ? MaximumManagedOfflineTime() : economy.tables.Globals()->maximumOfflineTime;
}

int OfflineEarnings::MaximumManagedOfflineTime() const { return economy.tables.Globals()->maximumManagedOfflineTime; }

int OfflineEarnings::MaximumCampaignOfflineTime() const {
    return MaximumOfflineTime() + economy.campaign.CampaignOfflineTime();
}

int OfflineEarnings::TotalMaximumOfflineTime() const {
    return MaximumOfflineTime() + Campaign::maximumCount * Campaign::duration;
}

double OfflineEarnings::OfflineTime() const {
    const std::optional<int> legacy = economy.Saves().GetNullableInt(legacyOfflineTimeKey);
    // A save without the first key falls back to the legacy one, and a save with neither to now,
    // which makes the first absence zero.
    return economy.Saves().GetFiniteDouble(offlineTimeKey, legacy ? *legacy : economy.Now());
}

void OfflineEarnings::SetOfflineTime(double value) { economy.Saves().SetDouble(offlineTimeKey, value); }

double OfflineEarnings::OfflineUptime() const { return economy.Saves().GetFiniteDouble(offlineUptimeKey, Uptime()); }

void OfflineEarnings::SetOfflineUptime(double value) { economy.Saves().SetDouble(offlineUptimeKey, value); }

double OfflineEarnings::Uptime() const { return SteadyTime::Now(); }

bool OfflineEarnings::HasBeenOffline() const { return economy.Saves().GetBoolean(hasBeenOfflineKey); }

void OfflineEarnings::SetHasBeenOffline(bool value) { economy.Saves().SetBoolean(hasBeenOfflineKey, value); }

std::optional<int> OfflineEarnings::DebugMinimumOfflineTime() const {
    return economy.Saves().GetNullableInt(debugMinimumKey);
}

void OfflineEarnings::SetDebugMinimumOfflineTime(std::optional<int> value) {
    economy.Saves().SetNullableInt(debugMinimumKey, value);
}

int OfflineEarnings::DebugOffline() const { return TimeAway(LastPause(), onlineTime, onlineUptime); }

// Bypasses Online, so it neither moves the clocks nor counts a session nor logs. With a limit of
// 7200, a value of 50000 offers the reward for 7200 and reports 50000 as the time away.
void OfflineEarnings::SetDebugOffline(int value) {
    const int maximum = MaximumCampaignOfflineTime();
    const int duration = std::min(value, maximum);
    const Shared<DeferredCurrencyChange> reward = economy.host.UpdateOfflineEarnings(duration);
    newOfflineReward = reward;
    economy.events.OfflineHasEnded(duration, reward, value, maximum);
}

double OfflineEarnings::DebugTimeTotal() const { return economy.Now(); }

}
