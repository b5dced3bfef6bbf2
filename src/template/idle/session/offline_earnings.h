#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

/// Measures the time away, and promises the player what the station earned meanwhile. Durations are in seconds.
class OfflineEarnings : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    /// The stored clocks mark where the time away begins. A pause sets them, and paying an absence moves them to the
    /// return, so that an absence is paid once even when the game is killed before it pauses again.
    void Offline();
    void Online();
    /// How long after a pause the player is told that the station has stopped earning.
    int NotificationDelay() const;

    double GetOfflineReward(int duration, bool useWelcomeBackMultiplier) const;
    Shared<DeferredCurrencyChange> UpdateOfflineEarnings(int duration);
    /// The reward that was last offered. Empty before the first.
    const Shared<DeferredCurrencyChange>& NewOfflineReward() const { return newOfflineReward; }
    /// For the time since the last pause, without campaign hours. None when no time has passed.
    std::optional<double> GetManagedOfflineReward() const;
    double MaximumOfflineReward() const;
    double MaximumManagedOfflineReward() const;
    double OfflineAdvertMultiplier() const;
    /// Completes with true and a bonus that is linked to the reward, or with false and the reward.
    void OfflineRewardAdvert(const Shared<DeferredCurrencyChange>& reward,
                             Action<bool, const Shared<DeferredCurrencyChange>&> onComplete);

    int MinimumOfflineTime() const;
    int MaximumOfflineTime() const;
    int MaximumManagedOfflineTime() const;
    int MaximumCampaignOfflineTime() const;
    int TotalMaximumOfflineTime() const;
    /// The stored wall clock and steady clock from which time away counts, and those of the last return.
    double OfflineTime() const;
    void SetOfflineTime(double value);
    double OfflineUptime() const;
    void SetOfflineUptime(double value);
    double OnlineTime() const { return onlineTime; }
    void SetOnlineTime(double value) { onlineTime = value; }
    double OnlineUptime() const { return onlineUptime; }
    void SetOnlineUptime(double value) { onlineUptime = value; }
    double Uptime() const;
    bool HasBeenOffline() const;
    void SetHasBeenOffline(bool value);

    std::optional<int> DebugMinimumOfflineTime() const;
    void SetDebugMinimumOfflineTime(std::optional<int> value);
    void DebugRemoveMinimumOfflineTime() { SetDebugMinimumOfflineTime(1); }
    void DebugRestoreMinimumOfflineTime() { SetDebugMinimumOfflineTime(std::nullopt); }
    /// The length of the last absence. Setting it acts out a return.
    int DebugOffline() const;
    void SetDebugOffline(int value);
    double DebugTimeTotal() const;
    double DebugTimeOffline() const { return onlineTime - LastPause().time; }
    double DebugTimeSinceOffline() const { return DebugTimeTotal() - LastPause().time; }
    double DebugTimeSinceOnline() const { return DebugTimeTotal() - onlineTime; }
    double DebugUptimeTotal() const { return Uptime(); }
    double DebugUptimeOffline() const { return onlineUptime - LastPause().uptime; }
    double DebugUptimeSinceOffline() const { return Uptime() - LastPause().uptime; }
    double DebugUptimeSinceOnline() const { return Uptime() - onlineUptime; }

private:
    struct Clocks {
        double time = 0;
        double uptime = 0;
    };

    /// The clocks of the last pause, also after the return has moved the stored ones on.
    Clocks LastPause() const;
    static int TimeAway(const Clocks& from, double time, double uptime);

    double onlineTime = 0;
    double onlineUptime = 0;
    std::optional<Clocks> lastPause;
    Shared<DeferredCurrencyChange> newOfflineReward;
};

}
