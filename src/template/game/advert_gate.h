#pragma once

#include "template/game/simulated_adverts.h"

namespace Template {

/// Keeps adverts requested, spaces interstitials out, and shows each advert with the game covered and silent.
/// Whatever a game can override, it asks of the game manager.
class AdvertGate : public Tracked {
public:
    using FailureAction = BasicTemplateGameManager::AdvertFailureAction;

    explicit AdvertGate(BasicTemplateGameManager& owner) : game(owner) {}

    void Initialise(BusyScreen& busyScreen);
    void Deactivate() { delayedRequest.Stop(); }
    void Shutdown();
    void Update();
    void NoteGameStart();

    bool IsBlocked(AdType type) const;
    bool CanShow(AdType type) const;
    bool InterstitialApplicable() const;
    float ShownTime() const { return advertShownTime; }
    void ResetShownTime();

    void RequestAll();
    void Request(AdType type);
    void Request(AdType type, float delay);
    bool ShowInterstitial(AdvertServedReason reason, Action<> onComplete, FailureAction onFailed);
    bool ShowVideoReward(AdvertServedReason reason, Action<> onComplete, Action<> onCancelled, FailureAction onFailed,
                         const std::string& placement);
    bool Display(AdType type, AdvertServedReason reason, Action<> completeAction, Action<> cancelledAction,
                 FailureAction failedAction, const std::string& placement);

    void SetBannerVisible(bool value);
    void ReapplyBanner() { SetBannerVisible(!bannerHidden); }
    void RegisterVideoRewardButton(const std::string& placement);

private:
    /// `action`, after restarting the interval between interstitials.
    Action<> AfterAdvert(Action<> action);
    void RequestFullScreenAdverts();
    void LogButtonDelays(bool available);

    BasicTemplateGameManager& game;
    std::optional<SimulatedAdverts> simulated;
    /// Both in real seconds since start-up.
    float gameStartTime = 0;
    float advertShownTime = 0;
    float advertRequestTimer = 0;
    RoutineHandle delayedRequest;
    /// The placements that are waiting for a video, and since when in epoch seconds.
    OrderedMap<std::string, double> videoRewardButtonMap;
    bool bannerHidden = false;
    bool previousBannerVisible = false;
};

}
