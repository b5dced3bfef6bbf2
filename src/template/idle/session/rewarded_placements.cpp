/*
 * Connects the placements for rewarded videos to the host: it announces when they can be offered,
 * shows a video and reports the outcome. Watch folds the outcomes into one flag, while
 * ShowOpportunityAdvert passes them on separately. LoadRows must run before GetRewardedVideoData
 * can find a row.
 */
#include "template/idle/session/rewarded_placements.h"

#include "template/data/reward_rows.h"
#include "template/idle/economy/economy.h"

namespace Template {

void RewardedPlacements::LoadRows() {
    for (const auto& row : economy.host.Tables().GetDataStorage<MetaDataStorageIdleRewardedVideo>())
        rows.Set(row->type, row);
}

const Shared<MetaDataStorageIdleRewardedVideo>& RewardedPlacements::GetRewardedVideoData(PowerUpType type) const {
    if (!rows.Contains(type)) throw Error("No Data for ad type " + EnumName(type));
    return rows.At(type);
}

void RewardedPlacements::AnnounceAvailability(bool available) {
    const auto announce = [&](const char* placement, Event<bool> IdleEvents::*event) {
        // May run after this call has ended, so it captures the event by value and asks again
        // whether there is a video.
        const auto onUncapped = Bind(this, [this, event] {
            if (economy.host.HasVideo()) (economy.events.*event)(true);
        });
        // An end of availability is announced at once, without asking about caps or handing over a
        // callback.
        if (!available || !economy.host.IsVideoCapped(placement, onUncapped)) (economy.events.*event)(available);
    };
    announce(offlineEarnings, &IdleEvents::OfflineEarningsAvailabilityHasChanged);
    announce(campaign, &IdleEvents::CampaignAvailabilityHasChanged);
    announce(moreSpins, &IdleEvents::SpinAvailabilityHasChanged);
    announce(spinMultiplier, &IdleEvents::SpinMultiplierAvailabilityHasChanged);
}

void RewardedPlacements::Watch(AdvertServedReason reason, const std::string& placement, Action<bool> onComplete) {
    const auto watched = [onComplete] { onComplete(true); };
    const auto missed = [onComplete](auto&&...) { onComplete(false); };
    // A refused video is reported as missed here, which relies on the host calling none of the
    // callbacks after returning false.
    if (!economy.host.ShowVideoReward(reason, watched, missed, missed, placement)) missed();
}

bool RewardedPlacements::ShowOpportunityAdvert(Action<> completeAction, Action<> cancelledAction,
                                               Action<const std::string&> failedAction, const std::string& placement) {
    const auto timed = [this](const Action<>& action) {
        return Bind(this, [this, action] {
            // Set before the action, which can then read the new time. A failed video leaves the
            // time alone.
            opportunityShownTime = economy.Now();
            if (action) action();
        });
    };
    return economy.host.ShowVideoReward(AdvertServedReason::Opportunity, timed(completeAction), timed(cancelledAction),
                                        std::move(failedAction), placement);
}

}
