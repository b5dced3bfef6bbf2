/*
 * Loads a loading screen's panel, plays its transition in and out, and tells callers when each has
 * finished. Requests made before the panel is there wait in `pendingRequest`, with their callbacks
 * already in the events. After that `ShowPanel` and `PlayOut` start the transition, and its two
 * playback events lead to `TransitionInComplete` and `TransitionOutComplete`. The manager keeps a
 * default screen and the one now showing, and hides the old one whenever it shows another.
 */
#include "framework/ui/loading/loading_screen.h"

#include "framework/ui/binding/all_nodes.h"
#include "framework/ui/binding/panel.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(LoadingScreen);
REGISTER_TYPE(LoadingScreenManager);

void LoadingScreen::Setup(IInitialiser& ownerInitialiser, UiManager& manager, const std::string& screenName,
                          DefaultAsynchronousOperationOf<Ref<LoadingScreen>> callbacks,
                          const Shared<IAssetHandle>& parentHandle) {
    // Owned by the screen, so that a screen released while its panel loads is not called.
    DefaultAsynchronousOperationOf<Shared<UiManager::Panel>> operation(
        this, [this, callbacks](const Shared<UiManager::Panel>& loaded) {
            // Comes before the caller's callback, so that the caller gets a screen with its panel
            // in place and any waiting request started.
            OnMainPanelLoaded(loaded);
            // The load is over, so `Dispose` has nothing left to cancel.
            panelLoadHandle = nullptr;
            callbacks.OnComplete(Ref<LoadingScreen>(this));
        });
    // The cast copies the failure part alone: a failed load goes straight to the caller, while the
    // completion handler above stays.
    static_cast<FailureCallbacks&>(operation) = callbacks;
    BaseNotificationObject::Setup(ownerInitialiser);
    uiManager = manager;
    SetName(screenName);
    panelLoadHandle = manager.Load<UiManager::Panel>(screenName, operation, parentHandle, {}, true, true);
}

void LoadingScreen::OnMainPanelLoaded(const Shared<UiManager::Panel>& loadingPanel) {
    panel = loadingPanel;
    panelData = panel->GetPanelData<UiDataPanelLoadingScreen>();
    panelData->mainLoadingTransition->reachedEndOfPlaybackEvent.Add(this, &LoadingScreen::TransitionInComplete);
    panelData->mainLoadingTransition->reachedStartOfPlaybackEvent.Add(this, &LoadingScreen::TransitionOutComplete);
    // Hidden until someone asks for it. This has to precede the waiting request, which may show
    // the panel again.
    SetHidden(true);

    // A request made while the panel was loading takes effect now; its callback is already waiting.
    switch (std::exchange(pendingRequest, Request::None)) {
        case Request::None: break;
        case Request::Display: ShowPanel(displayFlags); break;
        // The panel was hidden just above, so this reports it as fully hidden at once, without an
        // animation.
        case Request::Hide: PlayOut(); break;
    }
}

// A disposed screen has closed its panel for good; waiting for it to load would wait for ever.
void LoadingScreen::Display(DisplayFlags flags, Action<Ref<LoadingScreen>> onFullyVisible) {
    if (disposed) throw ObjectDisposedError("The loading screen " + Name() + " has been disposed");
    // Stored even when the panel is there, because `TransitionOutComplete` reads the flags much
    // later, to decide on disposal.
    displayFlags = flags;
    // Added before `ShowPanel`, since an instant display reports completion within that call.
    fullyVisibleEvent.Add(this, std::move(onFullyVisible));
    if (!panelData) {
        // Only the latest request is kept: a `Hide` before the panel has loaded takes the place of
        // this one.
        pendingRequest = Request::Display;
        return;
    }
    ShowPanel(flags);
}

void LoadingScreen::ShowPanel(DisplayFlags flags) {
    // Shown before the transition is set going, as a hidden panel animates nothing.
    SetHidden(false);
    Trigger(NotificationLoadingScreenStart(this));
    if (HasFlag(flags, DisplayFlags::Instant)) {
        // Putting the transition at its end does not report reaching it, so the screen reports itself.
        panelData->mainLoadingTransition->SetAnimateState(UiDataStorageNodeAnimate::State::End);
        TransitionInComplete();
    } else {
        panelData->mainLoadingTransition->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    }
}

// A disposed screen shows nothing, so it is fully hidden already.
void LoadingScreen::Hide(Action<Ref<LoadingScreen>> onFullyHidden) {
    if (disposed) {
        if (onFullyHidden) onFullyHidden(this);
        return;
    }
    // Added first, because `PlayOut` reports at once when the panel is hidden already.
    fullyHiddenEvent.Add(this, std::move(onFullyHidden));
    if (!panelData) {
        pendingRequest = Request::Hide;
        return;
    }
    PlayOut();
}

void LoadingScreen::PlayOut() {
    // A hidden panel animates nothing, so the transition would never reach its start: it is there already.
    if (panelData->canvas->disabled.Value()) return TransitionOutComplete();
    // Played backward, the transition ends at its start, and that event calls
    // `TransitionOutComplete`.
    panelData->mainLoadingTransition->SetAnimateState(UiDataStorageNodeAnimate::State::Backward);
}

void LoadingScreen::TransitionInComplete() {
    if (fullyVisibleEvent.HasHandlers()) {
        // Emptied before the calls, so each callback runs once, and one that calls `Display` again
        // adds to a fresh event.
        const Event<Ref<LoadingScreen>> listeners = std::exchange(fullyVisibleEvent, {});
        listeners(this);
    }
    // Sent after the callbacks, and also when there were none.
    Trigger(NotificationOnLoadingScreenFullyVisible(this));
}

void LoadingScreen::TransitionOutComplete() {
    if (fullyHiddenEvent.HasHandlers()) {
        const Event<Ref<LoadingScreen>> listeners = std::exchange(fullyHiddenEvent, {});
        listeners(this);
    }
    Trigger(NotificationOnLoadingScreenFullyHidden(this));
    // Left until the listeners have run, so that they still receive a screen with its panel.
    if (HasFlag(displayFlags, DisplayFlags::DisposeWhenHidden)) {
        Dispose();
    } else if (panelData) {
        // The data is tested first because a listener may have disposed the screen by now.
        SetHidden(true);
    }
}

void LoadingScreen::SetHidden(bool hidden) { panelData->canvas->disabled.SetValue(hidden); }

void LoadingScreen::Dispose() {
    // From here on `Display` throws and `Hide` reports at once.
    disposed = true;
    // Cancels a load still under way; emptying the handle leaves a second call nothing to cancel.
    if (panelLoadHandle) std::exchange(panelLoadHandle, nullptr)->Cancel();
    pendingRequest = Request::None;
    // Before the panel has loaded there is nothing to close.
    if (panel && uiManager) uiManager->Close(*panel);
    panel = nullptr;
    panelData = nullptr;
    BaseNotificationObject::Dispose();
}

void LoadingScreenManager::OnRegister() {
    Manager::OnRegister();
    uiManager = AcquireUiManager();
}

void LoadingScreenManager::OnShutdown() { Manager::OnShutdown(); }

void LoadingScreenManager::Initialise(bool displayWhenLoaded) {
    // Also refuses a second call while the first screen is still loading, as the screen is stored
    // before its panel arrives.
    if (defaultScreen) throw InvalidOperationError("Loading screen is already loaded/loading");
    defaultScreen = LoadingScreen::Create<LoadingScreen>(
        *GetInitialiser(), *uiManager, LoadingScreenSceneName(),
        DefaultAsynchronousOperationOf<Ref<LoadingScreen>>(this, [this, displayWhenLoaded](Ref<LoadingScreen> screen) {
            OnDefaultScreenLoadComplete(screen, displayWhenLoaded);
        }));
}

void LoadingScreenManager::OnDefaultScreenLoadComplete(const Ref<LoadingScreen>& loadingScreen,
                                                       bool displayWhenLoaded) {
    // Uses the screen handed to the callback, so it does not depend on `defaultScreen` being set
    // yet.
    if (displayWhenLoaded) Show(Shared<LoadingScreen>(&*loadingScreen), LoadingScreen::DisplayFlags::None);
}

void LoadingScreenManager::Show(const Shared<LoadingScreen>& loadingScreen, LoadingScreen::DisplayFlags flags,
                                Action<Ref<LoadingScreen>> onFullyVisible) {
    // Not waited for: the old screen may still be playing out while the new one comes in.
    if (currentScreen) currentScreen->Hide();
    // Set before `Display`, whose callback can run within the call and should find the new screen
    // current.
    currentScreen = loadingScreen;
    loadingScreen->Display(flags, std::move(onFullyVisible));
}

void LoadingScreenManager::Display(LoadingScreen::DisplayFlags flags, Action<Ref<LoadingScreen>> onFullyVisible) {
    // `Initialise` must have been called, but the screen need not have loaded: the request waits
    // for the panel.
    Show(defaultScreen, flags, std::move(onFullyVisible));
}

void LoadingScreenManager::Hide(Action<Ref<LoadingScreen>> onFullyHidden) {
    if (!currentScreen) {
        // With nothing to hide the callback still runs, and has to accept an empty screen.
        if (onFullyHidden) onFullyHidden(nullptr);
        return;
    }
    const Ref<LoadingScreen> hiding = currentScreen;
    currentScreen->Hide([this, hiding, onFullyHidden = std::move(onFullyHidden)](Ref<LoadingScreen> screen) {
        // Another screen may have been shown meanwhile. If A is playing out when B is shown, the
        // end of A must not clear B.
        if (currentScreen == hiding) currentScreen = nullptr;
        if (onFullyHidden) onFullyHidden(screen);
    });
}

}
