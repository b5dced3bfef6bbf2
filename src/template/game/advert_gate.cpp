/*
 * Requests adverts on a timer, decides whether one may be shown now, and runs its display from
 * start to outcome. The two Show methods ask for refills, test the limits and end in Display,
 * whose callbacks log the result and dispose the busy and mute tokens before the caller's action
 * runs. AfterAdvert sets the shown time that InterstitialApplicable reads. When Initialise has
 * made the simulated adverts, CanShow, Request and Display use them in place of the advert
 * manager. Shutdown takes off the two listeners Initialise added.
 */
#include "template/game/advert_gate.h"

#include "engine/scene/time.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/adverts/template_advert_manager.h"
#include "template/analytics/template_analytics_manager.h"
#include "template/experiments/base_template_experiment_manager.h"
#include "template/store/template_iap_manager.h"

namespace Template {
namespace {

// The key of a flag in the saved game: with another spelling, flags stored earlier would no longer
// be found.
constexpr const char* hasSeenInterstitialKey = "BasicTemplateGameManager_HasSeendInterstitial";
constexpr float refillDelay = 1;

float Now() { return static_cast<float>(Engine::Time::RealSinceStart()); }

}

void AdvertGate::Initialise(BusyScreen& busyScreen) {
    if (game.showDebugAdverts) simulated.emplace(game, busyScreen);
    game.VideoRewardAvailabilityHasChanged.Add(this, &AdvertGate::LogButtonDelays);
    game.GetIapManager()->OnNoAdsPurchased.Add(this, &AdvertGate::ReapplyBanner);
}

void AdvertGate::Shutdown() {
    game.VideoRewardAvailabilityHasChanged.RemoveAll(this);
    game.GetIapManager()->OnNoAdsPurchased.RemoveAll(this);
}

void AdvertGate::Update() {
    advertRequestTimer += Engine::Time::UnscaledDelta();
    if (advertRequestTimer >= BasicTemplateGameManager::AdvertRequestInterval) {
        // Starts from zero again instead of keeping the excess, so one very long frame leads to
        // one round of requests, not several.
        advertRequestTimer = 0;
        RequestAll();
    }
    if (simulated) simulated->Update();
}

void AdvertGate::NoteGameStart() { gameStartTime = Now(); }

void AdvertGate::ResetShownTime() { advertShownTime = Now(); }

bool AdvertGate::IsBlocked(AdType type) const {
    if (game.AdvertsDisabled()) return true;
    switch (type) {
        case AdType::Interstitial: return game.NoAdsMode() || !game.InterstitialsEnabled();
        case AdType::VideoReward: return game.BypassRewardedVideos() || !game.RewardedVideosEnabled();
        case AdType::Banner: return game.NoAdsMode() || !game.BannersEnabled();
        default: return false;
    }
}

bool AdvertGate::CanShow(AdType type) const {
    if (simulated) return simulated->CanShow(type);
    return game.HasAdvert(type) && !game.GetAdvertManager()->DisplayingConflictingAdvert(type);
}

bool AdvertGate::InterstitialApplicable() const {
    const Ref<BaseTemplateExperimentManager> experiments = game.GetExperimentManager();
    const auto interval = static_cast<float>(experiments->AdvertInterval->Value());
    // An interval below 1 turns interstitials off altogether, whereas a block time below 1 falls
    // back to the interval.
    if (interval < 1) return false;
    auto block = static_cast<float>(experiments->AdvertBlockTime->Value());
    if (game.GetAnalyticsManager()->FirstSession()) {
        block = std::max(block, static_cast<float>(experiments->FirstSessionAdvertBlockTime->Value()));
    }
    if (block < 1) block = interval;
    // With an interval of 60 and a block time of 120, a game started at 10 allows the first
    // interstitial after 130; if an advert ends at 140, the next must wait until after 200.
    // Rewarded videos count here too, as they also go through AfterAdvert.
    return Now() - gameStartTime > block && Now() - advertShownTime > interval;
}

void AdvertGate::RequestAll() {
    for (const AdType type : {AdType::Banner, AdType::VideoReward, AdType::Interstitial}) Request(type);
}

void AdvertGate::RequestFullScreenAdverts() {
    Request(AdType::Interstitial);
    Request(AdType::VideoReward);
}

void AdvertGate::Request(AdType type) {
    if (IsBlocked(type) || !game.AllowRequestAdvert(type)) return;
    if (simulated) return simulated->Request(type);
    const auto loaded = [this, type] { game.GetAnalyticsManager()->LogAdvertLoadedVerbose(type); };
    const auto failed = [this, type](const std::string& message) {
        game.GetAnalyticsManager()->LogAdvertRequestFailedVerbose(type, message);
    };
    if (game.GetAdvertManager()->RequestAdvert(type, Bind(this, loaded), Bind(this, failed))) {
        game.GetAnalyticsManager()->LogAdvertRequested(type);
    }
}

void AdvertGate::Request(AdType type, float delay) {
    // One request waits at a time: a call during the wait is dropped, whatever its type, and
    // RequestAll covers that type on its next round. The routine holds a plain pointer to this
    // object, so it must not outlive it; Deactivate stops it.
    if (delayedRequest.IsRunning()) return;
    delayedRequest = game.StartRoutine(Engine::CallAfter(Seconds(delay), [this, type] { Request(type); }));
}

Action<> AdvertGate::AfterAdvert(Action<> action) {
    // Wraps completion and cancelling but not failure, so the interval counts from the end of an
    // advert, and a failed one does not restart it.
    return Bind(this, [this, action] {
        ResetShownTime();
        if (action) action();
    });
}

bool AdvertGate::ShowInterstitial(AdvertServedReason reason, Action<> onComplete, FailureAction onFailed) {
    RequestFullScreenAdverts();
    if (IsBlocked(AdType::Interstitial) || !game.CanShowInterstitial(reason) || !game.InterstitialApplicable())
        return false;
    const Action<> finished = AfterAdvert([this, onComplete] {
        game.GetSaveGameManager()->SetBoolean(hasSeenInterstitialKey, true);
        if (onComplete) onComplete();
    });
    // The same action serves completion and cancelling: an interstitial closed early still counts
    // as seen and calls onComplete.
    return Display(AdType::Interstitial, reason, finished, finished, std::move(onFailed), "");
}

bool AdvertGate::ShowVideoReward(AdvertServedReason reason, Action<> onComplete, Action<> onCancelled,
                                 FailureAction onFailed, const std::string& placement) {
    RequestFullScreenAdverts();
    // Has to come before IsBlocked, which reports videos as blocked in bypass mode and would
    // refuse the reward. The action waits for the next frame, so the caller gets its return value
    // first.
    if (game.BypassRewardedVideos()) {
        game.StartRoutine(Engine::CallAfter(NextFrame(), std::move(onComplete)));
        return true;
    }
    if (IsBlocked(AdType::VideoReward) || !game.CanShowVideoReward(placement)) return false;
    return Display(AdType::VideoReward, reason, AfterAdvert(std::move(onComplete)), AfterAdvert(std::move(onCancelled)),
                   std::move(onFailed), placement);
}

bool AdvertGate::Display(AdType type, AdvertServedReason reason, Action<> completeAction, Action<> cancelledAction,
                         FailureAction failedAction, const std::string& placement) {
    if (simulated) {
        if (!game.CanShowAdvert(type)) return false;
        simulated->Display(type, placement, std::move(completeAction), std::move(cancelledAction));
        return true;
    }

    // Filled once the display has started, which is safe as no outcome arrives inside that call.
    const auto tokens = std::make_shared<std::vector<Shared<IDisposable>>>();
    const auto finish = [this, type, reason, placement, tokens](AdvertServedStatus status, const std::string& error) {
        // After an error no refill is scheduled here; that is left to the timer in Update or the
        // next attempt to show an advert.
        if (status != AdvertServedStatus::Error) Request(type, refillDelay);
        game.GetAnalyticsManager()->LogAdvertServed(type, reason, status, AdvertUnavailableReason::None, error,
                                                    placement);
        // Comes before the caller's action in both wrappers, so the tokens are already disposed
        // when that action runs.
        for (const Shared<IDisposable>& token : *tokens) token->Dispose();
    };
    const auto ended = [this, finish](AdvertServedStatus status, Action<> action) {
        return Bind(this, [finish, status, action] {
            finish(status, "");
            if (action) action();
        });
    };
    const auto failed = Bind(this, [finish, failedAction](const std::string& error) {
        finish(AdvertServedStatus::Error, error);
        if (failedAction) failedAction(error);
    });
    const auto rewarded = Bind(this, [this, type, placement](const auto& /*label*/, auto /*amount*/) {
        if (type == AdType::VideoReward) game.GetAnalyticsManager()->LogAdvertReward(placement);
    });
    if (!game.GetAdvertManager()->DisplayAdvert(type, ended(AdvertServedStatus::Default, std::move(completeAction)),
                                                ended(AdvertServedStatus::Cancelled, std::move(cancelledAction)),
                                                failed, rewarded, placement)) {
        // The token list is still empty here and no start has been logged, so there is nothing to
        // undo.
        return false;
    }
    game.GetAnalyticsManager()->LogAdvertStarted(type, reason, placement);
    *tokens = {game.SetBusy(false), game.MuteSound()};
    return true;
}

void AdvertGate::SetBannerVisible(bool value) {
    // Holds the caller's wish apart from the block: after a no-ads purchase ReapplyBanner passes
    // the same wish again, and IsBlocked decides afresh.
    bannerHidden = !value;
    game.GetAdvertManager()->HideBannerAdvert(IsBlocked(AdType::Banner) || bannerHidden);
    const bool visible = game.BannerVisible();
    if (std::exchange(previousBannerVisible, visible) != visible) game.BannerVisibilityHasChanged(visible);
}

void AdvertGate::RegisterVideoRewardButton(const std::string& placement) {
    if (!game.CanShowVideoReward(placement)) videoRewardButtonMap.Set(placement, game.RealEpochSeconds());
}

void AdvertGate::LogButtonDelays(bool /*available*/) {
    std::vector<std::string> videoRewardAvailableSet;
    for (const auto& [placement, registered] : videoRewardButtonMap) {
        if (!game.CanShowVideoReward(placement)) continue;
        const double delay = game.RealEpochSeconds() - registered;
        game.GetAnalyticsManager()->LogRewardedAdvertButtonDelay(placement, static_cast<float>(delay));
        videoRewardAvailableSet.push_back(placement);
    }
    // Removal waits until the loop is over, since it would change the map being walked.
    for (const std::string& placement : videoRewardAvailableSet) videoRewardButtonMap.Remove(placement);
}

}
