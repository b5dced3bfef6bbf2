#pragma once

#include "base/build_facts.h"
#include "framework/core/manager.h"
#include "framework/foundation/version_number.h"
#include "framework/services/adverts/advert_platform.h"
#include "framework/services/adverts/tracking_windows.h"

namespace Zelvoran {
class SaveGameManager;
namespace Hierarchy {
class SceneInitialiser;
}
}

namespace Zelvoran::Utilities::Adverts {

class ManagedSafeAction;
class IDeactivableAction;
template <class... Values>
class ISafeActionOf;
template <class... Values>
class SafeActionOf;

/// Requests and shows adverts through one platform, once that is activated and consent has made the manager ready.
/// Outcomes arrive on the main thread in a later frame. Bind every callback to its owner; any of them may be empty.
class AdvertManager : public Manager {
public:
    using TrackingWindow = Adverts::TrackingWindow;
    using IDeactivableAction = Adverts::IDeactivableAction;
    using ISafeAction = ISafeActionOf<>;
    using ManagedSafeAction = Adverts::ManagedSafeAction;
    using SafeAction = SafeActionOf<>;

    static constexpr int HoursInDay = TrackingWindowList::HoursInDay;
    static constexpr int HoursInWeek = TrackingWindowList::HoursInWeek;
    /// Preferences.
    static constexpr const char* TrackingStatusKey = "AdvertManager_TrackingStatus";
    static constexpr const char* DebugForceGdprKey = "AdvertManager_Debug_ForceGDPR";
    static constexpr const char* DebugForceNonGdprKey = "AdvertManager_Debug_ForceNonGDPR";
    static constexpr const char* DebugForceCcpaKey = "AdvertManager_Debug_ForceCCPA";
    static constexpr const char* DebugForceAttKey = "AdvertManager_Debug_ForceATT";
    /// Save game.
    static constexpr const char* TrackingWindowListKey = "AdvertManager_TrackingWindowList";
    static constexpr const char* RewardedVideoCompleteKey = "AdvertManager_RewardedVideoComplete";
    /// The build's key for the mediation SDK, a setting of the build.
    static inline const std::string ZelvoranAppLovinSdkKey = Base::BuildFacts::AdvertSdkKey();

    Event<AdType, bool /*available*/> AdvertHasBecomeAvailable;
    Event<bool /*visible*/> BannerAdvertHasToggled;
    Event<AdType> AdvertHasCompleted;
    Event<bool /*visible*/> AdvertVisiblityHasChanged;
    Event<float> BannerHeightHasChanged;
    Event<Analytics::Tracking> TrackingStatusHasChanged;

    void OnFrame() override;

    /// False when adverts are unavailable, and then neither callback ever runs. `onComplete` waits until the manager
    /// is ready, unless the activation has succeeded before this call.
    bool Activate(Action<> onComplete, Action<> onFailed);
    bool Available() const { return available; }
    bool Activated() const { return activated; }
    bool Failed() const { return failed; }
    bool Ready() const { return ready; }
    /// Each runs its action once: at once when the state has been reached, and never when it no longer can be.
    void RegisterActivatedAction(Action<> action);
    void RegisterFailedAction(Action<> action);
    void RegisterReadyAction(Action<> action);

    bool CanRequestAdvert(AdType type) const;
    /// False, and no callback, when it cannot be requested. A banner is shown by requesting it.
    bool RequestAdvert(AdType type, Action<> onComplete = {}, FailureAction onFailed = {});
    bool RequestingAdvert(AdType type) const;
    int RequestCount() const { return requestCount; }
    bool HasAdvert(AdType type) const;
    bool AdvertCapped(AdType type, const std::string& placement, Action<> onUncapped = {});

    bool DisplayingAdvert(AdType type) const;
    bool DisplayingConflictingAdvert(AdType type) const;
    /// For interstitials and rewarded videos. When it gives true, exactly one of the first three callbacks follows.
    bool DisplayAdvert(AdType type, Action<> completeAction, Action<> cancelledAction, FailureAction failedAction,
                       RewardAction rewardGiven, const std::string& placement);

    void HideBannerAdvert(bool hide);
    bool BannerAdvertHidden() const { return bannerAdvertHidden; }
    void SetBannerPosition(BannerPosition position);
    float BannerHeight() const { return bannerHeight; }

    /// These two throw until the activation has succeeded.
    bool GdprApplicable() const;
    bool CcpaApplicable() const;
    /// These three throw before `Activate`, and wait for the activation. Consent makes the manager ready, given or not.
    void UpdateConsent(bool ageConfirmed, bool consentGiven);
    void UpdateCcpa(bool doNotSell);
    void RequestConsent();

    Analytics::Tracking TrackingStatus() const;
    void SetTrackingStatus(Analytics::Tracking value);
    /// No system that the game runs on asks the player before tracking.
    bool UsingTransparencyTracking() const { return false; }
    bool RequestTrackingOnLaunch() const { return false; }
    bool RequestTracking(const Action<>& /*onComplete*/) { return false; }
    virtual VersionNumber TransparencyTrackingVersion() const = 0;

    /// The advertising identifier is asked for anew at every resume.
    bool IdentifierReady() const { return identifierReady; }
    bool IdentifierSupported() const { return identifierSupported; }
    bool TrackingEnabled() const { return trackingEnabled; }
    const std::string& Identifier() const { return identifier; }
    /// The action runs at every answer until it is unregistered, and at once when there is one already.
    EventToken RegisterIdentifierReadyAction(Action<> action);
    void UnregisterIdentifierReadyAction(EventToken& token) { IdentifierReadyAction.Remove(token); }

    int EpochHour() const;
    /// Completed rewarded videos by day, 0 being the last 24 hours.
    OrderedMap<int, int> DailyVideoRewardCount();
    /// The times are epoch seconds, and count with their whole hours.
    int GetVideoRewardCount(double startTime, double endTime);
    /// In seconds; since 1970 when there has been none.
    double TimeSinceVideoRewardComplete() const;
    /// Counts a simulated advert.
    void TrackDebugAdvert(AdType type);

protected:
    void OnInitialise() override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;

    /// Creates and initialises the platform, which then calls `onActivated`. None means that adverts are unavailable.
    /// An override hides the public overload: add `using AdvertManager::Activate`.
    virtual Shared<IAdvertPlatform> Activate(Action<bool> onActivated) = 0;
    /// Undoes the subscriptions of `Activate`.
    virtual void Deactivate(IAdvertPlatform& advertPlatform) = 0;
    virtual bool AdvertBlocked(AdType /*type*/) const { return false; }

    Ref<Hierarchy::SceneInitialiser> GetSceneInitialiser() const;
    Ref<ExecutionManager> GetExecutionManager() const;
    Ref<SaveGameManager> GetSaveGameManager() const;

    /// These queue `action` with its values for the main thread, where it is skipped if the manager is gone.
    void SafeInvoke(Action<> action);
    template <class T>
    void SafeInvoke(std::type_identity_t<T> value, std::type_identity_t<Action<T>> action) {
        if (action) Poster()(std::bind_front(action, value));
    }
    template <class T1, class T2>
    void SafeInvoke(std::type_identity_t<T1> firstValue, std::type_identity_t<T2> secondValue,
                    std::type_identity_t<Action<T1, T2>> action) {
        if (action) Poster()(std::bind_front(action, firstValue, secondValue));
    }
    /// A callback for any thread that hands its values to `SafeInvoke`.
    template <class... Values>
    Action<Values...> SafeCallback(std::type_identity_t<Action<Values...>> action) {
        return [self = Ref(this), action](Values... values) {
            if (!self) return;
            if constexpr (sizeof...(Values) == 0) {
                self->SafeInvoke(action);
            } else {
                self->template SafeInvoke<Values...>(values..., action);
            }
        };
    }
    void ShowDebugger();

    /// Setting one of these four saves the preferences and quits. The first three exclude each other.
    bool DebugForceGdpr() const;
    void SetDebugForceGdpr(bool value);
    bool DebugForceNonGdpr() const;
    void SetDebugForceNonGdpr(bool value);
    bool DebugForceCcpa() const;
    void SetDebugForceCcpa(bool value);
    bool DebugForceAtt() const;
    void SetDebugForceAtt(bool value);
    /// There is nothing to ask for, so this changes nothing.
    void SetDebugRequestTracking(bool /*value*/) {}

private:
    friend class Adverts::ManagedSafeAction;

    Action<Action<>> Poster();
    template <class... Values>
    Action<Values...> MakeSafeAction(std::type_identity_t<Action<Values...>> action);

    void BeginActivation(Action<> onComplete, Action<> onFailed);
    void CompleteActivation(bool succeeded, const Action<>& onComplete, const Action<>& onFailed);
    void ClearWaitingActions();
    void BecomeReady();
    void RequireAvailable(const char* message) const;
    void OnAvailabilityChanged(AdType type, bool isAvailable);
    void OnBannerHeightChanged(float height);
    void OnAdvertWatched(AdType type, const Action<>& completeAction);
    void RefreshIdentifier();
    TrackingWindowList& TrackingWindows();
    void CountRewardedVideo();

    Shared<IAdvertPlatform> platform;
    bool alreadyActivated = false;
    bool available = false;
    bool activated = false;
    bool failed = false;
    bool ready = false;
    Event<bool> onActivateComplete;
    Event<> ActivatedAction;
    Event<> FailedAction;
    Event<> ReadyAction;

    OrderedSet<AdType> advertHasBecomeAvailableSet;
    OrderedSet<AdType> displayingAdvertSet;
    /// The safe actions that have not run yet. The platform and the execution queue own them.
    std::vector<Ref<ManagedSafeAction>> deactivatableActionSet;
    int requestCount = 0;
    bool bannerAdvertHidden = false;
    float bannerHeight = 50;

    bool identifierReady = false;
    bool identifierSupported = false;
    bool trackingEnabled = false;
    std::string identifier;
    Event<> IdentifierReadyAction;

    std::optional<TrackingWindowList> cachedTrackingWindowList;
};

}
