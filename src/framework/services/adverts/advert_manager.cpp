/*
 * Takes adverts from activation through consent to requests and displays, on top of one platform.
 * Activate creates the platform, CompleteActivation settles the outcome, and BecomeReady then
 * opens requesting and displaying, which are refused until that point. The platform may answer on
 * any thread, so its answers are wrapped by SafeCallback or MakeSafeAction and change the
 * manager's state on the main thread. requestCount and displayingAdvertSet are updated before the
 * platform is called and taken back when an answer arrives. Completed rewarded videos are counted
 * by hour in the save game.
 */
#include "framework/services/adverts/advert_manager.h"

#include "base/maths.h"
#include "framework/core/execution/execution_manager.h"
#include "framework/core/scenes/scene_initialiser.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "framework/services/adverts/safe_action.h"

namespace Zelvoran::Utilities::Adverts {
namespace {

// Turns epoch seconds into the hour number that the tracking windows count by: 7200 seconds give
// hour 2.
int EpochHourOf(double epochSeconds) { return Saturate(epochSeconds / 3600); }

}

void AdvertManager::OnInitialise() {
    Manager::OnInitialise();
    RefreshIdentifier();
}

void AdvertManager::OnFrame() {
    // The platform is updated from the moment it exists, so also while its activation is still
    // running.
    if (platform) platform->Update();
}

void AdvertManager::OnPause(bool paused) {
    Manager::OnPause(paused);
    // Entries whose safe action has been destroyed are empty references. Pausing and resuming are
    // used to sweep them out, so that the list does not grow with finished requests.
    std::erase_if(deactivatableActionSet, [](const Ref<ManagedSafeAction>& held) { return !held; });
    if (!paused) RefreshIdentifier();
    if (activated) platform->OnApplicationPause(paused);
}

// The outcomes that would have ended the running requests and displays are dropped, so those end here: a manager
// that the next scene takes over could otherwise never request or show that kind again.
void AdvertManager::OnDeactivate() {
    // The loop runs over a copy, so it holds even if deactivating an action changes the set. An
    // entry may also have become empty by the time it is reached, hence the check.
    for (const Ref<ManagedSafeAction>& action : std::vector(deactivatableActionSet)) {
        if (action) action->Deactivate();
    }
    displayingAdvertSet.Clear();
    requestCount = 0;
    Manager::OnDeactivate();
}

void AdvertManager::OnShutdown() {
    // available is true exactly when the platform was created, so the dereference needs no further
    // check.
    if (available) Deactivate(*platform);
    Manager::OnShutdown();
}

Ref<SceneInitialiser> AdvertManager::GetSceneInitialiser() const { return GetInitialiser().Cast<SceneInitialiser>(); }

Ref<ExecutionManager> AdvertManager::GetExecutionManager() const { return GetInitialiser()->GetExecutionManager(); }

Ref<SaveGameManager> AdvertManager::GetSaveGameManager() const { return GetSceneInitialiser()->GetSaveGameManager(); }

Action<Action<>> AdvertManager::Poster() {
    // The execution manager is looked up when the poster is made, the manager itself when the
    // queued step runs. If either is gone, the step is dropped without a word.
    return [self = Ref(this), execution = GetExecutionManager()](Action<> step) {
        if (execution)
            execution->EnqueueExecution([self, step] {
                if (self) step();
            });
    };
}

void AdvertManager::SafeInvoke(Action<> action) {
    if (action) Poster()(std::move(action));
}

// The platform owns what it is handed; the set only watches it.
template <class... Values>
Action<Values...> AdvertManager::MakeSafeAction(std::type_identity_t<Action<Values...>> action) {
    // An empty action stays empty inside the safe action instead of being bound. The returned
    // callback shares ownership of the safe action, which therefore lives as long as the platform
    // keeps the callback.
    const auto safe =
        MakeShared<SafeActionOf<Values...>>(*this, action ? Action<Values...>(Bind(this, std::move(action))) : nullptr);
    return [safe](Values... values) { safe->Invoke(values...); };
}

bool AdvertManager::Activate(Action<> onComplete, Action<> onFailed) {
    // Only the first call starts the platform. A later call is answered at once if the outcome is
    // known, waits on onActivateComplete while it is pending, and just gives false if no platform
    // could be created.
    if (!std::exchange(alreadyActivated, true)) {
        BeginActivation(std::move(onComplete), std::move(onFailed));
    } else if (activated || failed) {
        if (const Action<>& answer = activated ? onComplete : onFailed) answer();
    } else if (available) {
        onActivateComplete.Add(this, [this, onComplete, onFailed](bool succeeded) {
            if (succeeded) RegisterReadyAction(onComplete);
            if (!succeeded && onFailed) onFailed();
        });
    }
    // Without a platform no activation can follow, so actions registered before this call are let
    // go.
    if (!available) ClearWaitingActions();
    return available;
}

void AdvertManager::BeginActivation(Action<> onComplete, Action<> onFailed) {
    // The outcome is queued rather than handled inside the call. Even a platform that answers
    // immediately therefore finds the platform member assigned when CompleteActivation runs.
    platform = Activate(
        SafeCallback<bool>([=, this](bool succeeded) { CompleteActivation(succeeded, onComplete, onFailed); }));
    available = static_cast<bool>(platform);
    if (!available) return;
    platform->AvailabilityEvent.Add(
        this, SafeCallback<AdType, bool>(std::bind_front(&AdvertManager::OnAvailabilityChanged, this)));
    platform->BannerHeightEvent.Add(this,
                                    SafeCallback<float>(std::bind_front(&AdvertManager::OnBannerHeightChanged, this)));
}

void AdvertManager::CompleteActivation(bool succeeded, const Action<>& onComplete, const Action<>& onFailed) {
    // Calls to Activate that came while this was pending are answered first. The event is emptied
    // before it runs, so each of them is answered once.
    std::exchange(onActivateComplete, {})(succeeded);
    if (succeeded) {
        // Set before the waiting actions run, so that an action which registers another one has it
        // run at once instead of joining a list already taken out. The same holds for failed
        // below.
        activated = true;
        bannerHeight = platform->BannerHeight();
        std::exchange(ActivatedAction, {})();
        // Comes after the activated actions because a waiting UpdateConsent is one of them and may
        // already have made the manager ready. In that case onComplete runs right here.
        RegisterReadyAction(onComplete);
    } else {
        failed = true;
        FailedAction();
        // After a failure the activated and ready states can no longer be reached, so their
        // waiting actions are dropped unrun.
        ClearWaitingActions();
        if (onFailed) onFailed();
    }
}

void AdvertManager::ClearWaitingActions() { ActivatedAction = FailedAction = ReadyAction = {}; }

void AdvertManager::RegisterActivatedAction(Action<> action) {
    if (!action || failed) return;
    if (activated) return action();
    ActivatedAction.Add(this, std::move(action));
}

void AdvertManager::RegisterFailedAction(Action<> action) {
    if (!action || activated) return;
    if (failed) return action();
    FailedAction.Add(this, std::move(action));
}

void AdvertManager::RegisterReadyAction(Action<> action) {
    if (!action || failed) return;
    if (ready) return action();
    ReadyAction.Add(this, std::move(action));
}

void AdvertManager::BecomeReady() {
    // Consent may be updated repeatedly, but the ready actions run only for the first time. The
    // flag is set before they run, so they can already request adverts.
    if (!std::exchange(ready, true)) std::exchange(ReadyAction, {})();
}

void AdvertManager::OnAvailabilityChanged(AdType type, bool isAvailable) {
    // Adding or removing gives true only if the set changed, so a platform that repeats its state
    // raises no second event.
    if (isAvailable ? advertHasBecomeAvailableSet.Add(type) : advertHasBecomeAvailableSet.Remove(type)) {
        AdvertHasBecomeAvailable(type, isAvailable);
    }
}

void AdvertManager::OnBannerHeightChanged(float height) {
    if (std::exchange(bannerHeight, height) != height) BannerHeightHasChanged(height);
}

bool AdvertManager::CanRequestAdvert(AdType type) const {
    // ready is tested first because it implies an existing platform. One advert per type is kept:
    // one being requested, loaded, displayed or hidden blocks the next request.
    return ready && !AdvertBlocked(type) && platform->IsAdOfTypeSupported(type) &&
           !platform->IsAdOfTypeRequested(type) && !platform->HasAdOfType(type) &&
           !platform->DisplayingAdOfType(type) && !platform->HidingAdOfType(type);
}

bool AdvertManager::RequestAdvert(AdType type, Action<> onComplete, FailureAction onFailed) {
    if (!CanRequestAdvert(type)) return false;
    const auto complete = [this, type, onComplete] {
        --requestCount;
        // A banner appears by being loaded, so the wish to hide it is applied here, with the value
        // of the flag at this moment and not at the time of the request.
        if (type == AdType::Banner) platform->HideAd(type, bannerAdvertHidden);
        if (onComplete) onComplete();
    };
    const auto fail = [this, onFailed](const std::string& error) {
        --requestCount;
        if (onFailed) onFailed(error);
    };
    ++requestCount;
    platform->RequestAd(type, MakeSafeAction<>(complete), MakeSafeAction<const std::string&>(fail));
    return true;
}

bool AdvertManager::RequestingAdvert(AdType type) const {
    return ready && platform->IsAdOfTypeSupported(type) && platform->IsAdOfTypeRequested(type);
}

bool AdvertManager::HasAdvert(AdType type) const {
    return ready && !AdvertBlocked(type) && platform->IsAdOfTypeSupported(type) && platform->HasAdOfType(type);
}

bool AdvertManager::AdvertCapped(AdType type, const std::string& placement, Action<> onUncapped) {
    // Before the manager is ready nothing counts as capped, and onUncapped is not kept.
    if (!ready) return false;
    const Action<> wrapped = onUncapped ? MakeSafeAction<>(onUncapped) : nullptr;
    return platform->IsAdOfTypeCapped(type, placement, wrapped);
}

bool AdvertManager::DisplayingAdvert(AdType type) const {
    // The platform may have ended a display while its outcome still waits in the queue. The set
    // covers that gap, so the type counts as displaying until the outcome has been handled.
    return ready && (displayingAdvertSet.Contains(type) || platform->DisplayingAdOfType(type));
}

bool AdvertManager::DisplayingConflictingAdvert(AdType type) const {
    // Interstitials and rewarded videos exclude themselves and each other. Other types never
    // conflict.
    return (type == AdType::Interstitial || type == AdType::VideoReward) &&
           (DisplayingAdvert(AdType::Interstitial) || DisplayingAdvert(AdType::VideoReward));
}

bool AdvertManager::DisplayAdvert(AdType type, Action<> completeAction, Action<> cancelledAction,
                                  FailureAction failedAction, RewardAction rewardGiven, const std::string& placement) {
    if (!HasAdvert(type) || DisplayingConflictingAdvert(type)) return false;
    const auto cancel = [this, type, cancelledAction] {
        displayingAdvertSet.Remove(type);
        if (cancelledAction) cancelledAction();
    };
    const auto fail = [this, type, failedAction](const std::string& error) {
        displayingAdvertSet.Remove(type);
        if (failedAction) failedAction(error);
    };
    displayingAdvertSet.Add(type);
    platform->DisplayAd(type, MakeSafeAction<>([this] { AdvertVisiblityHasChanged(true); }),
                        MakeSafeAction<>([this] { AdvertVisiblityHasChanged(false); }),
                        MakeSafeAction<>([=, this] { OnAdvertWatched(type, completeAction); }),
                        MakeSafeAction<>(cancel), MakeSafeAction<const std::string&>(fail),
                        MakeSafeAction<const std::string&, double>(std::move(rewardGiven)), placement);
    return true;
}

void AdvertManager::OnAdvertWatched(AdType type, const Action<>& completeAction) {
    // Removed before the callback, so that completeAction no longer finds this display in the set.
    // The count and the time are stored before it too, so it reads values that include this video.
    displayingAdvertSet.Remove(type);
    if (type == AdType::VideoReward) {
        CountRewardedVideo();
        GetSaveGameManager()->SetDouble(RewardedVideoCompleteKey, RealEpochSeconds());
    }
    if (completeAction) completeAction();
    AdvertHasCompleted(type);
}

void AdvertManager::HideBannerAdvert(bool hide) {
    if (!ready || hide == bannerAdvertHidden) return;
    // Showing needs a loaded banner, so one is requested; the request is refused harmlessly if
    // there is one already. Its completion runs later and then reads the flag set below.
    if (!hide) RequestAdvert(AdType::Banner);
    if (platform->DisplayingAdOfType(AdType::Banner)) platform->HideAd(AdType::Banner, hide);
    bannerAdvertHidden = hide;
    BannerAdvertHasToggled(!hide);
}

void AdvertManager::SetBannerPosition(BannerPosition position) {
    if (ready) platform->SetBannerPosition(position);
}

void AdvertManager::ShowDebugger() {
    if (ready) platform->ShowDebugger();
}

int AdvertManager::EpochHour() const { return EpochHourOf(RealEpochSeconds()); }

OrderedMap<int, int> AdvertManager::DailyVideoRewardCount() {
    return TrackingWindows().CountsByDaysBefore(EpochHour());
}

int AdvertManager::GetVideoRewardCount(double startTime, double endTime) {
    return TrackingWindows().CountBetween(EpochHourOf(startTime), EpochHourOf(endTime));
}

double AdvertManager::TimeSinceVideoRewardComplete() const {
    return RealEpochSeconds() - GetSaveGameManager()->GetFiniteDouble(RewardedVideoCompleteKey);
}

void AdvertManager::TrackDebugAdvert(AdType type) {
    // Only the count changes: the time of the last completed video stays as it was, and no
    // completion event is raised.
    if (type == AdType::VideoReward) CountRewardedVideo();
}

TrackingWindowList& AdvertManager::TrackingWindows() {
    // Parsed from the save game at first use and kept from then on. A save without an entry reads
    // as an empty list.
    if (!cachedTrackingWindowList)
        cachedTrackingWindowList.emplace(GetSaveGameManager()->GetString(TrackingWindowListKey, "[]"));
    return *cachedTrackingWindowList;
}

void AdvertManager::CountRewardedVideo() {
    TrackingWindows().Count(EpochHour());
    // The cached list is what later reads use, so it is written back after each count to keep the
    // save game in step.
    GetSaveGameManager()->SetString(TrackingWindowListKey, TrackingWindows().ToJson());
}

}
