#pragma once

#include <optional>
#include <string>

#include "framework/core/asynchronous_operation.h"
#include "framework/core/handle.h"
#include "framework/core/managed/base_notification_object.h"
#include "framework/core/manager.h"
#include "framework/core/notifications/notification.h"
#include "framework/ui/binding/nodes/panel_nodes.h"
#include "framework/ui/binding/ui_manager.h"

namespace Zelvoran::Ui {

/// A panel that is loaded once, kept across scene changes and hidden, and that plays a transition in on `Display` and
/// out on `Hide`.
class LoadingScreen : public VantorWrapper::BaseNotificationObject {
public:
    enum class DisplayFlags { None = 0, Instant = 1, DisposeWhenHidden = 2 };

    static constexpr const char* logCategory = "LoadingScreen/LoadingScreen";

    /// Starts loading the panel `screenName`; `callbacks` learns when it has loaded or why it has not.
    template <class TScreen>
    static Shared<TScreen> Create(IInitialiser& initialiser, UiManager& uiManager, const std::string& screenName,
                                  DefaultAsynchronousOperationOf<Ref<LoadingScreen>> callbacks,
                                  const Shared<IAssetHandle>& parentHandle = {}) {
        Shared<TScreen> screen = Engine::CreateAsset<TScreen>();
        static_cast<LoadingScreen&>(*screen).Setup(initialiser, uiManager, screenName, std::move(callbacks),
                                                   parentHandle);
        return screen;
    }

    bool Ready() const { return static_cast<bool>(panel); }

    /// Shows the panel and plays the transition in; `onFullyVisible` is called once, when it has played. Before the
    /// panel has loaded, the last of `Display` and `Hide` is kept and applied once it has. Throws `ObjectDisposedError`
    /// once disposed.
    virtual void Display(DisplayFlags flags, Action<Ref<LoadingScreen>> onFullyVisible = {});
    /// Plays the transition out; `onFullyHidden` is called once, when it has played (at once when the screen is
    /// disposed).
    virtual void Hide(Action<Ref<LoadingScreen>> onFullyHidden = {});
    /// Stops a load in flight, or closes the loaded panel.
    void Dispose() override;

protected:
    using BaseNotificationObject::Setup;
    virtual void OnMainPanelLoaded(const Shared<UiManager::Panel>& loadingPanel);

    Shared<UiDataPanelLoadingScreen> panelData;

private:
    enum class Request { None, Display, Hide };

    void Setup(IInitialiser& ownerInitialiser, UiManager& manager, const std::string& screenName,
               DefaultAsynchronousOperationOf<Ref<LoadingScreen>> callbacks, const Shared<IAssetHandle>& parentHandle);
    void ShowPanel(DisplayFlags flags);
    void PlayOut();
    void TransitionInComplete();
    void TransitionOutComplete();
    void SetHidden(bool hidden);

    Ref<UiManager> uiManager;
    DisplayFlags displayFlags = DisplayFlags::None;
    Shared<UiManager::Panel> panel;
    Shared<IAssetHandle> panelLoadHandle;
    Event<Ref<LoadingScreen>> fullyVisibleEvent;
    Event<Ref<LoadingScreen>> fullyHiddenEvent;
    Request pendingRequest = Request::None;
    bool disposed = false;
};

constexpr LoadingScreen::DisplayFlags operator|(LoadingScreen::DisplayFlags left, LoadingScreen::DisplayFlags right) {
    return static_cast<LoadingScreen::DisplayFlags>(static_cast<int>(left) | static_cast<int>(right));
}
constexpr bool HasFlag(LoadingScreen::DisplayFlags flags, LoadingScreen::DisplayFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

struct NotificationLoadingScreenStart : BaseNotification {
    explicit NotificationLoadingScreenStart(Ref<LoadingScreen> screen) : loadingScreen(std::move(screen)) {}
    Ref<LoadingScreen> loadingScreen;
};
struct NotificationOnLoadingScreenFullyVisible : BaseNotification {
    explicit NotificationOnLoadingScreenFullyVisible(Ref<LoadingScreen> screen) : loadingScreen(std::move(screen)) {}
    Ref<LoadingScreen> loadingScreen;
};
struct NotificationOnLoadingScreenFullyHidden : BaseNotification {
    explicit NotificationOnLoadingScreenFullyHidden(Ref<LoadingScreen> screen) : loadingScreen(std::move(screen)) {}
    Ref<LoadingScreen> loadingScreen;
};

/// Owns a default loading screen and knows which screen is showing. A subclass names the panel and the UI manager.
class LoadingScreenManager : public Manager {
public:
    static constexpr const char* logCategory = "LoadingScreen/LoadingScreenManager";

    /// Starts loading the default screen, which is shown once loaded when `displayWhenLoaded`. Throws
    /// `InvalidOperationError` the second time, also while the first is still loading.
    virtual void Initialise(bool displayWhenLoaded);
    bool Ready() const { return defaultScreen && defaultScreen->Ready(); }

    /// Plays the current screen, if any, out without a callback and `loadingScreen` in.
    virtual void Show(const Shared<LoadingScreen>& loadingScreen, LoadingScreen::DisplayFlags flags,
                      Action<Ref<LoadingScreen>> onFullyVisible = {});
    /// Shows the default screen.
    virtual void Display(LoadingScreen::DisplayFlags flags, Action<Ref<LoadingScreen>> onFullyVisible = {});
    /// Hides the current screen; with none, calls `onFullyHidden` at once with none.
    virtual void Hide(Action<Ref<LoadingScreen>> onFullyHidden = {});

    const Shared<LoadingScreen>& CurrentScreen() const { return currentScreen; }

protected:
    virtual std::string LoadingScreenSceneName() const = 0;
    virtual Ref<UiManager> AcquireUiManager() = 0;
    virtual void OnDefaultScreenLoadComplete(const Ref<LoadingScreen>& loadingScreen, bool displayWhenLoaded);

    void OnRegister() override;
    void OnShutdown() override;
    const Ref<UiManager>& GetUiManager() const { return uiManager; }

    Shared<LoadingScreen> defaultScreen;

private:
    Shared<LoadingScreen> currentScreen;
    Ref<UiManager> uiManager;
};

}
