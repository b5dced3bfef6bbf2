#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

/// Hours, bought with videos, that lengthen the absence which is paid for.
class Campaign : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    static constexpr int duration = 3600;
    static constexpr int maximumCount = 4;

    void StoreOfflineTime() { SetCampaignOfflineTime(CampaignCount() * duration); }

    void CampaignAdvert(Action<bool> onComplete);
    /// The hours that remain, rounded up.
    int CampaignCount() const;
    int CampaignTimeRemaining() const;
    double MaximumCampaignEndTime() const;
    double CampaignEndTime() const;
    void SetCampaignEndTime(double value);
    /// The seconds that the campaign adds to the absence, as of the last pause or resume.
    int CampaignOfflineTime() const;
    void SetCampaignOfflineTime(int value);
    double CampaignBonusAwardTime() const;
    void SetCampaignBonusAwardTime(double value);
};

/// The free spins of the wheel.
class DailySpins : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    /// The first read of a day refills it.
    int DailySpinCount();
    void SetDailySpinCount(int value);
    int SpinDay() const;
    void SetSpinDay(int value);
    void SpinAdvert(Action<> onComplete, Action<> onFailed, bool multiplier);
};

}
