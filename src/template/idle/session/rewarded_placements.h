#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

/// The places where the idle game offers a rewarded video, and the rows of the power-ups.
class RewardedPlacements : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    static constexpr const char* offlineEarnings = "offline_earnings";
    static constexpr const char* campaign = "ad_campaign";
    static constexpr const char* moreSpins = "spin_more_spins";
    static constexpr const char* spinMultiplier = "spin_multiplier";

    void LoadRows();
    /// Raises the event of each placement; that of a capped one when its cap ends.
    void AnnounceAvailability(bool available);
    /// Completes once, with whether a video was watched to its end.
    void Watch(AdvertServedReason reason, const std::string& placement, Action<bool> onComplete);

    /// Throws when the table has no row of that type.
    const Shared<MetaDataStorageIdleRewardedVideo>& GetRewardedVideoData(PowerUpType type) const;
    bool ShowOpportunityAdvert(Action<> completeAction, Action<> cancelledAction,
                               Action<const std::string&> failedAction, const std::string& placement);
    /// When such an advert last ended.
    double OpportunityShownTime() const { return opportunityShownTime; }

private:
    OrderedMap<PowerUpType, Shared<MetaDataStorageIdleRewardedVideo>> rows;
    double opportunityShownTime = 0;
};

}
