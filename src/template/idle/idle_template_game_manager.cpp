/*
 * Fronts the idle game: many calls are handed straight to the economy, scenes, settings or
 * purchases objects it owns, while this class decides the order in which they start, pause and
 * stop. Data is loaded at initialisation, the menu and the store with the scene assets, and
 * controllers, counters and the update are set going in `SetupScene`. `setupSceneComplete`
 * separates start-up from play, and pausing has no offline effect before it is set. A change of
 * world keeps this manager and replaces the split scene beneath it.
 */
#include "template/idle/idle_template_game_manager.h"

#include <algorithm>

#include "base/reflection.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "framework/content/localisation/localisation_helper.h"
#include "framework/foundation/notifications/game_notifications_manager.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "framework/services/adverts/advert_platform.h"
#include "platform/now.h"
#include "template/analytics/template_analytics_manager.h"
#include "template/data/area_rows.h"
#include "template/data/economy_rows.h"
#include "template/data/reward_rows.h"
#include "template/data/template_data_manager.h"
#include "template/idle/deferred_change.h"
#include "template/idle/economy/economy.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/idle/idle_controller.h"
#include "template/idle/idle_hud.h"
#include "template/idle/manager_host.h"
#include "template/idle/player_settings.h"
#include "template/idle/store/iap_panel.h"
#include "template/idle/store/store_purchases.h"
#include "template/idle/timer_text.h"
#include "template/idle/world_scenes.h"
#include "template/startup/idle_template_initialiser.h"
#include "template/startup/runtime_configuration.h"
#include "template/store/template_iap_manager.h"
#include "template/ui/template_ui_manager.h"

REGISTER_TYPE(Template::IdleTemplateGameManager);

namespace Template {

namespace {

// The flag is stored in the save game under this name, so renaming it would lose the flag in
// existing saves.
constexpr const char* prestigingKey = "IsCurrentlyPrestiging";

// Gives null when no object has the tag, so a bounce animator can be empty after `SetupCounters`.
Ref<Engine::Animator> FindAnimator(std::string_view tag) {
    const Ref<GameObject> tagged = Engine::FindObjectWithTag(tag);
    return tagged ? tagged->GetComponent<Engine::Animator>() : nullptr;
}

}

// The economy is built from `*host`, so `host` has to be declared before `economy` in the class:
// members are initialised in the order of declaration, not in the order written here.
IdleTemplateGameManager::IdleTemplateGameManager()
    : host(std::make_unique<ManagerHost>(*this)),
      economy(std::make_unique<Economy>(*host, *host, *this)),
      scenes(std::make_unique<WorldScenes>(*this)),
      settings(std::make_unique<PlayerSettings>(*this)),
      purchases(std::make_unique<StorePurchases>(*this)) {}

// Defined here, where the headers of the owned parts are included, because `std::unique_ptr` needs
// the complete type to delete it.
IdleTemplateGameManager::~IdleTemplateGameManager() = default;

void IdleTemplateGameManager::OnInitialise() {
    BasicTemplateGameManager::OnInitialise();
    SetupData();
    // Each setter receives what its getter returns, so the player's choice stays the same and the
    // setter gets to run once at start-up.
    SetSoundEnabled(SoundEnabled());
    SetHapticEnabled(HapticEnabled());
    // Both default to the present, so the first launch stores itself.
    SetFirstLaunchDay(FirstLaunchDay());
    SetSpecialOfferEndTime(SpecialOfferEndTime());

    // The subscriptions made from here on are undone in `OnShutdown`; a new one needs its removal
    // there too.
    VideoRewardAvailabilityHasChanged.Add(&economy->placements, &RewardedPlacements::AnnounceAvailability);
    CurrencyHasChanged.Add(this, &IdleTemplateGameManager::OnCurrencyChangedReview);
    SpecialOfferHasBeenPurchased.Add(this, &IdleTemplateGameManager::OnSpecialOfferPurchased);
    purchases->Subscribe();
    economy->production.StartEarningsAverage();
    achievementManager = AcquireAchievementManager();
}

void IdleTemplateGameManager::SetupData() {
    economy->catalogue.LoadProducts();
    SetupGateModifiers();
    SetupAreas();
    economy->placements.LoadRows();
    AddEliteUpgrade<MetaDataStorageIdleEliteUpgrades>();
}

void IdleTemplateGameManager::SetupGateModifiers() { economy->catalogue.SetupGateModifiers(); }

void IdleTemplateGameManager::SetupAreas() { economy->catalogue.LoadAreas(); }

void IdleTemplateGameManager::AddEliteUpgradeTable(const Rows<MetaDataStorageIdleEliteUpgrades>& table) {
    economy->elite.AddEliteUpgrade(table);
}

void IdleTemplateGameManager::AddUpgradeTable(AreaId areaId, AreaClass areaClass,
                                              const Rows<MetaDataStorageIdleAreaUpgrades>& table) {
    economy->catalogue.AddArea(areaId, areaClass, table);
}

void IdleTemplateGameManager::OnLoadSceneAssets(const Shared<IAssetHandle>& parentHandle) {
    BasicTemplateGameManager::OnLoadSceneAssets(parentHandle);
    LoadMainMenu(parentHandle);
    // Without support for purchases the store scene is not requested, `iapPanel` stays empty, and
    // the store calls at the end do nothing.
    if (SupportsIaps()) LoadIap(parentHandle);
    scenes->AwaitSetup();
}

void IdleTemplateGameManager::LoadMainMenu(const Shared<IAssetHandle>& parentHandle) {
    // The panel is stored before its own set-up, so whatever that set-up asks of this manager,
    // such as `DisplayingMenu`, can already reach it.
    const auto setUp = [this](const Shared<MainMenuPanel>& panel) {
        mainMenuPanel = panel;
        panel->Setup(*this);
    };
    GetUiManager()->Load<MainMenuPanel>(
        "uiscene_idle", {Action<Shared<MainMenuPanel>>(Bind(this, setUp)), StartUpFailures("uiscene_idle")},
        parentHandle);
}

// Both kinds of failure end in the same call to the initialiser. An exception is passed on as it
// came, while a plain failure is first wrapped in a `ContentError` that names the scene, such as
// "The scene uiscene_idle could not be loaded".
FailureCallbacks IdleTemplateGameManager::StartUpFailures(const std::string& sceneName) {
    FailureCallbacks failures;
    const auto halt = [this](std::exception_ptr exception) {
        GetInitialiser()->InitialisationException(exception, true);
    };
    failures.exceptionAction.Add(this, halt);
    failures.failedAction.Add(this, [halt, sceneName](const Shared<IError>&) {
        halt(std::make_exception_ptr(Engine::ContentError("The scene " + sceneName + " could not be loaded")));
    });
    return failures;
}

// The order matters: the controllers are set up first because `gameMenuController`, used below, is
// found there. Each marker is set just before the step it names, so the latest marker tells how
// far start-up has come.
void IdleTemplateGameManager::SetupScene(const Shared<IScene>& scene) {
    BasicTemplateGameManager::SetupScene(scene);
    economy->counters.MatchBalances();
    SetupControllers(*scene);

    Initialiser& progress = *GetInitialiser();
    progress.SetInitialisationMarker("HardCurrencyItemHasChangedLevel");
    // The level is ignored, because the refresh takes no arguments. Items other than `walkspeed`
    // leave the characters alone.
    HardCurrencyItemHasChangedLevel.Add(this, [this](const MetaDataStorageIdleHardCurrencyItem& item, int) {
        if (item.GetType1Identifier() == "walkspeed") RefreshCharacterSpeeds();
    });
    progress.SetInitialisationMarker("RegisterForUpdate");
    RegisterForUpdate(UpdateType::Update);
    progress.SetInitialisationMarker("GameMenuController.TransitionDoneAction");
    // An outgoing menu with no incoming one means that the player is back in the bare game, which
    // is when the interstitial is shown. Moving from one menu to another has both, and opening the
    // first menu has no outgoing one, so neither shows an advert.
    gameMenuController->TransitionDoneAction.Add(this, [this](const auto& incoming, const auto& outgoing) {
        if (!incoming && outgoing) ShowInterstitial(AdvertServedReason::CloseMenu);
    });
    progress.SetInitialisationMarker("ApplyDeferredCurrencies");
    ApplyDeferredCurrencies();
    progress.SetInitialisationMarker("Online");
    if (achievementManager) achievementManager->Initialise(*this);
    Online();
    SetupCounters();
    // From here on `OnPause` switches between offline and online. The first `Online` was called
    // directly above, so start-up does not depend on a pause event.
    setupSceneComplete = true;
    // Comes last, so that whatever is granted meets controllers that are set up and counters that
    // have their bursts.
    purchases->GrantEarlyDeliveries();
}

void IdleTemplateGameManager::SetupControllers(const IScene& scene) {
    Initialiser& progress = *GetInitialiser();
    progress.SetInitialisationMarker("RootGameObjectList");
    for (const Ref<GameObject>& root : scene.RootGameObjectList()) {
        // The first root object that has the component is kept, and later ones are not asked. Both
        // controllers are used below without a test, so the scene needs one of each on its root
        // objects.
        if (!gameMenuController) gameMenuController = root->GetComponent<IGameMenuController>();
        if (!adsController) adsController = root->GetComponent<IAdsController>();
    }
    // Sets just the flag, since `SetInputEnabled` would also call the camera controller and so
    // require one at this point.
    inputEnabled = true;
    progress.SetInitialisationMarker("GameMenuController.Setup");
    gameMenuController->Setup(*this);
    if (IsFirstBoot()) RecordFirstBoot();
    progress.SetInitialisationMarker("AdsController.Setup");
    adsController->Setup(*this);
    progress.SetInitialisationMarker("RootGameObjectList:idleController.Setup");
    // The world's controllers follow the menu and advert controllers, so during their own set-up
    // they can already use both through this manager.
    scenes->SetupControllersOf(scene);
    progress.SetInitialisationMarker("idleControllerSet:idleController.Setup");
    scenes->SetupWaitingControllers();
}

void IdleTemplateGameManager::RecordFirstBoot() {
    // The clock is read once, so the stored date and the logged day agree even around midnight.
    const DateTime now = ::Platform::LocalNow(Engine::Service<::Platform::Clock>());
    SetFirstBootDate(now);
    GetAnalyticsManager()->LogDesignEvent(TemplateAnalyticsManager::Texts{"First Play", now.ToString("yyyy_MM_dd")});
}

// Uses `mainMenuPanel` without a test, so the menu scene has to be loaded before `SetupScene` gets
// here.
void IdleTemplateGameManager::SetupCounters() {
    economy->counters.FindBursts(mainMenuPanel->CanvasObjects());
    softBounceAnimator = FindAnimator("SoftCurrencyText");
    hardBounceAnimator = FindAnimator("HardCurrencyText");
}

void IdleTemplateGameManager::SetupNotifications() {
    BasicTemplateGameManager::SetupNotifications();
    // The channels differ in their id and their two text keys; style, flags and privacy are
    // shared.
    const auto add = [this](const std::string& id, const std::string& nameKey, const std::string& descriptionKey) {
        RegisterNotificationChannel(id, nameKey, descriptionKey, GameNotificationChannel::NotificationStyle::Popup,
                                    false, false, false, false, GameNotificationChannel::PrivacyMode::Public);
    };
    add("offline", "offline_name", "offline_description");
    add("tournament", "tournament_name", "tournament_description");
    // A game without spins does not register a channel for them, so the player is not offered a
    // setting with no use.
    if (!SpinList().empty()) add("spin", "spin_name", "spin_description");
}

UpdateState IdleTemplateGameManager::OnUpdate() {
    CheckSpecialOffer();
    // Unscaled time keeps the earnings window in real seconds when the game's time scale is
    // changed.
    economy->production.AdvanceEarningsWindow(Engine::Time::UnscaledDelta());
    return UpdateState::Updating;
}

void IdleTemplateGameManager::OnPause(bool paused) {
    BasicTemplateGameManager::OnPause(paused);
    // A pause can arrive during start-up, before there is a buildings controller for `Offline` to
    // save. The base class has been told of it by then.
    if (!setupSceneComplete) return;
    paused ? Offline() : Online();
    // Runs on pausing and on resuming, after the offline or online step.
    economy->campaign.StoreOfflineTime();
}

// The buildings are saved and the economy is told before the notification is considered, so a
// notification manager that is not ready costs the reminder and nothing else.
void IdleTemplateGameManager::Offline() {
    GetBuildingsController()->SaveState();
    LogAccumulatedProduct();
    economy->offline.Offline();
    if (!NotificationManagerInitialised()) return;
    const double delay = economy->offline.NotificationDelay();
    ScheduleNotification(false, "offline", 0, delay, "offline_title", "offline_body", "default_small", "default_large");
}

// Dismissing old notifications waits for their manager, but the economy does not: it goes online
// even if notifications never start.
void IdleTemplateGameManager::Online() {
    WhenNotificationManagerInitialised(
        Bind(this, [this] { GetGameNotificationsManager()->DismissAllNotifications(); }));
    economy->offline.Online();
}

void IdleTemplateGameManager::OnAppQuit() {
    BasicTemplateGameManager::OnAppQuit();
    SaveWorld();
}

// Saves while the base class is still running, and before the handlers go. `OnAppQuit` saves as
// well, so the world is kept whichever of the two comes.
void IdleTemplateGameManager::OnShutdown() {
    SaveWorld();
    VideoRewardAvailabilityHasChanged.RemoveAll(&economy->placements);
    CurrencyHasChanged.Remove(this, &IdleTemplateGameManager::OnCurrencyChangedReview);
    SpecialOfferHasBeenPurchased.Remove(this, &IdleTemplateGameManager::OnSpecialOfferPurchased);
    purchases->Unsubscribe();
    BasicTemplateGameManager::OnShutdown();
}

void IdleTemplateGameManager::SaveWorld() const {
    // The game can end before there is a buildings controller, and then there is nothing to save.
    if (scenes->buildingsController) scenes->buildingsController->SaveState();
}

void IdleTemplateGameManager::LoadSplitScene(int world, const Shared<IAssetHandle>& parentHandle,
                                             Action<const Shared<IScene>&> onComplete) {
    // The world number is captured by value, because the scene may finish loading after this call
    // has returned.
    const auto setUp = [this, world](const Shared<IScene>& scene) {
        SetupSplitScene(WorldScenes::SceneName(world), scene);
    };
    scenes->Load(world, parentHandle, setUp, std::move(onComplete));
}

void IdleTemplateGameManager::SetupSplitScene(const std::string& /*name*/, const Shared<IScene>& scene) {
    scenes->Adopt(*scene);
}

// The old world is shut down at once, while its objects still exist; unloading and loading follow
// in the routine. The busy handle travels with the routine and its callback, so the loading
// message stays up until the new world has restarted.
void IdleTemplateGameManager::SwitchScene(int world) {
    const Shared<IDisposable> busy = SetBusy(true, "loc_worlds_loading_message");
    ShutdownSplitScene();
    StartRoutine(ReplaceSplitScene(world, busy));
}

// The parameters are taken by value because the coroutine goes on after `SwitchScene` has
// returned; references to its locals would dangle.
Routine IdleTemplateGameManager::ReplaceSplitScene(int world, Shared<IDisposable> busy) {
    // Puts the unload into a later frame than the shutdown, which also gives the loading message a
    // chance to be drawn.
    co_await NextFrame();
    scenes->Unload();
    LoadSplitScene(world, {}, [this, busy](const Shared<IScene>&) {
        // Controllers restart while the game is still marked busy, so the player does not meet a
        // world that is half ready.
        RestartSplitScene();
        busy->Dispose();
    });
}

// The counterpart of `RestartSplitScene`, to be called before the scene is unloaded, since
// buildings and controllers are reset through their live objects.
void IdleTemplateGameManager::ShutdownSplitScene() {
    ShutdownCharacters();
    scenes->buildingsController->ResetAllBuildings();
    for (const Ref<IdleController>& controller : Engine::FindComponents<IdleController>()) controller->Reset();
    adsController->Reset();
}

void IdleTemplateGameManager::RestartSplitScene() {
    // The controllers are looked up afresh, not remembered from the shutdown, so those that came
    // with the new world are restarted too.
    for (const Ref<IdleController>& controller : Engine::FindComponents<IdleController>()) controller->Restart();
}

// With the mode "b" and the base text "1.2" the result is "b/1.2." followed by the hash of "b".
// Without a mode it is the base text alone.
std::string IdleTemplateGameManager::DebugInfoText() const {
    const std::string text = BasicTemplateGameManager::DebugInfoText();
    const std::optional<std::string> mode = ExperimentMode();
    return mode ? *mode + "/" + text + "." + IdleExperiment::HashOf(*mode) : text;
}

// The base class returns the initialiser as a more general type. The cast opens up what this game
// adds, such as the metadata storage and the current experiment.
Ref<IdleTemplateInitialiser> IdleTemplateGameManager::GetInitialiser() const {
    return BasicTemplateGameManager::GetInitialiser().Cast<IdleTemplateInitialiser>();
}

Ref<DataStorage> IdleTemplateGameManager::GetMetaDataStorage() const { return GetInitialiser()->GetMetaDataStorage(); }

std::optional<std::string> IdleTemplateGameManager::ExperimentMode() const {
    return GetInitialiser()->CurrentExperiment()->Mode();
}

std::string IdleTemplateGameManager::Localise(const std::string& localeID, const std::string& sheet) const {
    return GetDataManager()->ConvertLocalisationText(LocalisationHelper::FormatLocalisationKey(sheet, localeID));
}

// A text that comes back equal to its key has no translation, and the caller gets nothing instead
// of a raw key. For an upgrade named `Speed` the entry looked up is `level_prefix_Speed` in the
// sheet "idle".
std::optional<std::string> IdleTemplateGameManager::GetUpgradeSubtitle(IdleUpgrade idleUpgrade) const {
    const std::string key = LocalisationHelper::FormatLocalisationKey("idle", "level_prefix_" + EnumName(idleUpgrade));
    const std::string subtitle = GetDataManager()->ConvertLocalisationText(key);
    return subtitle != key ? std::optional(subtitle) : std::nullopt;
}

void IdleTemplateGameManager::LogDesignAnalytics(float value, const std::vector<std::string>& eventData) const {
    GetAnalyticsManager()->LogDesignEvent(value, eventData);
}

void IdleTemplateGameManager::LogUnlockArea(const std::string& areaId) {
    // For the area `shop` the event is `unlock_shop`.
    GetAnalyticsManager()->LogMonetisationEvent("unlock_" + areaId);
}

std::string IdleTemplateGameManager::GetTimerText(int timeRemaining, int unitLimit) {
    return TimerText(timeRemaining, unitLimit);
}

// Read from `scenes` on each call and possibly empty. Ask again after a change of world instead of
// keeping the result.
Ref<IBuildingsController> IdleTemplateGameManager::GetBuildingsController() const {
    return scenes->buildingsController;
}

Ref<IDragCameraController> IdleTemplateGameManager::CameraController() const { return scenes->cameraController; }

void IdleTemplateGameManager::SetCameraController(const Ref<IDragCameraController>& value) {
    scenes->cameraController = value;
}

Ref<Engine::Camera> IdleTemplateGameManager::MainCam() const { return scenes->mainCamera; }

void IdleTemplateGameManager::SetMainCam(const Ref<Engine::Camera>& value) { scenes->mainCamera = value; }

void IdleTemplateGameManager::OpenPanel(AreaId areaId) {
    // Stored before the menu opens, so the menu can ask for its building while it is being shown.
    currentBuilding = GetBuildingsController()->FindBuilding(areaId);
    gameMenuController->ShowMenu("AreaUpgradeMenu");
}

void IdleTemplateGameManager::OpenPanel(const std::string& panelId) {
    // A panel opened by name belongs to no building, and clearing this stops it from picking up
    // the one opened last.
    currentBuilding = {};
    gameMenuController->ShowMenu(panelId);
}

void IdleTemplateGameManager::OpenVideoRewardPopup(IAdPowerUpButton& button) {
    gameMenuController->ShowVideoRewardPopup("Video Reward", button);
}

void IdleTemplateGameManager::HideVideoRewardPopup() {
    gameMenuController->CloseMenu();
    // Turns input on whatever its state was before the popup.
    SetInputEnabled(true);
}

// The amount needed is worked out once and stored before the panel opens. Currency earned while
// the panel is up does not change the stored figure.
void IdleTemplateGameManager::OpenCoinConversion(AreaId areaId, const std::string& upgradeId) {
    SetStoredUpgrade(upgradeId, areaId, GetHowMuchCurrencyNeededForUpgrade(areaId, upgradeId));
    OpenPanel("CoinConversion");
}

void IdleTemplateGameManager::SetStoredUpgrade(const std::string& upgradeId, AreaId areaId, double difference) {
    upgradeStoredForHardCurrency = {upgradeId, areaId, difference};
}

// The area needs a building, since its transform is used without a test. The camera keeps its
// present zoom, and the dialog waits for the arrival callback so that it does not cover the pan.
void IdleTemplateGameManager::FocusOnBuilding(AreaId areaId, bool showReview) {
    const Ref<Engine::Component> building = GetBuildingsController()->FindBuilding(areaId).Cast<Engine::Component>();
    const auto arrive = Bind(this, [this, showReview] {
        if (showReview) ShowDialog();
    });
    CameraController()->PanToTarget(building->GetTransform(), 1, CameraController()->ZoomLevel(), arrive);
}

// The flag and the camera are changed together so that they agree; this needs a camera controller.
void IdleTemplateGameManager::SetInputEnabled(bool enable) {
    inputEnabled = enable;
    CameraController()->SetInputEnabled(enable);
}

void IdleTemplateGameManager::SetUnlockCamera(bool) {
    CameraController()->SetExperimentValues(100, 10, 1000, {-7.3998995f, 87.75f, -98.8057f}, {0, 0, 0});
}

void IdleTemplateGameManager::RefreshData() { GetBuildingsController()->RefreshData(); }

namespace {

/// How many screen-cover handles are open, in every manager.
struct ScreenCoverCount {
    int count = 0;
};

}

IdleTemplateGameManager::ScreenCoveredHandle::ScreenCoveredHandle(IdleTemplateGameManager& parent) : parent(&parent) {
    // The event marks the change from uncovered to covered. With two handles, the first takes the
    // count from 0 to 1 and raises it, and the second takes it from 1 to 2 in silence.
    if (Engine::Slot<ScreenCoverCount>().count++ == 0) parent.UiHasCoveredScreen(true);
}

void IdleTemplateGameManager::ScreenCoveredHandle::Dispose() {
    // A second call on the same handle must not lower the count again, or it would cancel someone
    // else's cover.
    if (std::exchange(isDisposed, true)) return;
    // The old count is compared, so 1 means that this was the last cover. The count goes down
    // before `parent` is tested, which keeps it right even when the manager is gone.
    if (Engine::Slot<ScreenCoverCount>().count-- == 1 && parent) parent->UiHasCoveredScreen(false);
}

// Each call makes a handle of its own, and each has to be disposed before the screen counts as
// uncovered.
Shared<IdleTemplateGameManager::ScreenCoveredHandle> IdleTemplateGameManager::SetScreenCovered() {
    return MakeShared<ScreenCoveredHandle>(*this);
}

bool IdleTemplateGameManager::DisplayingMenu() const { return mainMenuPanel && mainMenuPanel->DisplayingMenu(); }

// The advert controller's whole object is switched, provided the controller is a component. The
// flag is stored even when neither part exists yet.
void IdleTemplateGameManager::SetShowUIButtons(bool value) {
    if (const Ref<Engine::Component> powerUps = adsController.As<Engine::Component>())
        powerUps->GetGameObject().SetActive(value);
    if (mainMenuPanel) mainMenuPanel->SetButtonsActive(value);
    showUIButtons = value;
}

void IdleTemplateGameManager::SetSettingsButtonEnabled(bool enabled) {
    if (mainMenuPanel) mainMenuPanel->SetSettingsButtonEnabled(enabled);
}

// This call and the two after it expect the menu to be loaded, unlike `ShowNoAdvertsIAP`, which
// answers false without it.
bool IdleTemplateGameManager::ShowCampaign() { return mainMenuPanel->ShowCampaign(); }

bool IdleTemplateGameManager::ShowJoinDiscord() { return mainMenuPanel->ShowJoinDiscord(); }

bool IdleTemplateGameManager::ShowPopup(const std::string& title, const Shared<GameObject>& prefab, Action<> onClose) {
    return mainMenuPanel->ShowPopup(title, prefab, std::move(onClose));
}

bool IdleTemplateGameManager::HasManager() const { return GetIapManager()->ManagerPurchased(); }

bool IdleTemplateGameManager::HasDoubleMoney() const { return GetIapManager()->DoubleMoneyPurchased(); }

bool IdleTemplateGameManager::ManagerAvailable() const {
    return GetIapManager()->ManagerSupported() && (SupportsManager() || HasManager());
}

bool IdleTemplateGameManager::SupportsManager() const { return GetIapManager()->ManagerSupported(); }

bool IdleTemplateGameManager::SupportsHardCurrency() const {
    // One product with a value above zero is enough: values of 0 and 50 give true, while an empty
    // list or nothing but zeros gives false.
    return SupportsIaps() && std::ranges::any_of(IapList(), [](const auto& product) { return product->value > 0; });
}

bool IdleTemplateGameManager::SupportsNoAds() const { return GetIapManager()->NoAdsSupported(); }

bool IdleTemplateGameManager::SupportsSurvey() const {
    // An address without a key, or a key without an address, counts as no survey.
    return !GetRuntimeConfiguration()->SurveyUrl().empty() && !GetRuntimeConfiguration()->SurveyKey().empty();
}

// In no-adverts mode a reward needs no advert, so neither availability nor the placement's cap can
// hold it back.
bool IdleTemplateGameManager::CanShowVideoReward(const std::string& placement) const {
    return NoAdsMode() || (CanShowAdvert(AdType::VideoReward) && !IsAdvertCapped(AdType::VideoReward, placement));
}

// In no-adverts mode the reward is given without an advert, and the cancel and failure callbacks
// are dropped. Completion waits for the next frame, so the caller gets its true result before
// `onComplete` runs, much as with a real advert.
bool IdleTemplateGameManager::ShowVideoReward(AdvertServedReason reason, Action<> onComplete, Action<> onCancelled,
                                              AdvertFailureAction onFailed, const std::string& placement) {
    if (!NoAdsMode())
        return BasicTemplateGameManager::ShowVideoReward(reason, onComplete, onCancelled, onFailed, placement);
    StartRoutine(Engine::CallAfter(NextFrame(), std::move(onComplete)));
    return true;
}

void IdleTemplateGameManager::OnAdvertManagerAdvertAvailable(AdType type, bool available) {
    // Keeps the announcement in line with `CanShowVideoReward`: in no-adverts mode a video reward
    // reported as unavailable is passed on as available, while a banner reported so stays
    // unavailable.
    BasicTemplateGameManager::OnAdvertManagerAdvertAvailable(type,
                                                             available || (type == AdType::VideoReward && NoAdsMode()));
}

bool IdleTemplateGameManager::AllowRequestAdvert(AdType type) const {
    // Banners are the one type that can be refused here; other types pass whatever
    // `SupportsBanners` says.
    return type != AdType::Banner || SupportsBanners();
}

// The checks from here on and the registrations below name their placements by the same constants,
// so a button and its check speak of one placement.
bool IdleTemplateGameManager::OfflineEarningsAdvertAvailable() const {
    return CanShowVideoReward(RewardedPlacements::offlineEarnings);
}

bool IdleTemplateGameManager::CampaignAdvertAvailable() const {
    return CanShowVideoReward(RewardedPlacements::campaign);
}

bool IdleTemplateGameManager::SpinAdvertAvailable() const { return CanShowVideoReward(RewardedPlacements::moreSpins); }

bool IdleTemplateGameManager::SpinMultiplierAdvertAvailable() const {
    return CanShowVideoReward(RewardedPlacements::spinMultiplier);
}

void IdleTemplateGameManager::RegisterOfflineEarningsAdvertButton() {
    RegisterVideoRewardButton(RewardedPlacements::offlineEarnings);
}

void IdleTemplateGameManager::RegisterCampaignAdvertButton() {
    RegisterVideoRewardButton(RewardedPlacements::campaign);
}

void IdleTemplateGameManager::RegisterSpinAdvertButton() { RegisterVideoRewardButton(RewardedPlacements::moreSpins); }

bool IdleTemplateGameManager::SoundEnabled() const { return settings->SoundEnabled(); }

void IdleTemplateGameManager::SetSoundEnabled(bool value) { settings->SetSoundEnabled(value); }

bool IdleTemplateGameManager::HapticEnabled() const { return settings->HapticEnabled(); }

void IdleTemplateGameManager::SetHapticEnabled(bool value) { settings->SetHapticEnabled(value); }

void IdleTemplateGameManager::SetLanguage(const std::string& languageCode) { settings->SetLanguage(languageCode); }

bool IdleTemplateGameManager::IsPrestiging() const { return GetSaveGameManager()->GetBoolean(prestigingKey); }

void IdleTemplateGameManager::SetIsPrestiging(bool value) { GetSaveGameManager()->SetBoolean(prestigingKey, value); }

// The balance is replaced outright, not earned. The counters are therefore given a change of zero
// and no effect, so no burst plays for it.
void IdleTemplateGameManager::SetDebugMoney(double amount) {
    SetCurrency(amount);
    economy->counters.ShowSoftChange(0, CurrencyAwardEffect::None);
}

void IdleTemplateGameManager::SetDebugHardMoney(double amount) {
    SetHardCurrency(amount);
    economy->counters.ShowHardChange(0, CurrencyAwardEffect::None);
}

// Works as a button, not a switch: true and false both open the dialog.
void IdleTemplateGameManager::SetDebugShowSurveyDialog(bool /*value*/) { mainMenuPanel->ShowSurveyDialog(); }

void IdleTemplateGameManager::SetDebugForceOfflineRewardsDialog(bool /*value*/) {
    mainMenuPanel->DebugForceOfflineRewardsDialog();
}

std::string IdleTemplateGameManager::ManagerPrice() const { return purchases->ManagerPrice(); }
std::string IdleTemplateGameManager::NoAdvertsPrice() const { return purchases->NoAdvertsPrice(); }
std::string IdleTemplateGameManager::DoubleMoneyPrice() const { return purchases->DoubleMoneyPrice(); }
std::string IdleTemplateGameManager::CustomiseAllPrice() const { return purchases->CustomiseAllPrice(); }

void IdleTemplateGameManager::PurchaseManager(Action<> completionAction, Action<> failureAction) {
    purchases->PurchaseManager(std::move(completionAction), std::move(failureAction));
}

void IdleTemplateGameManager::PurchaseNoAdverts(Action<> completionAction, Action<> failureAction) {
    purchases->PurchaseNoAdverts(std::move(completionAction), std::move(failureAction));
}

void IdleTemplateGameManager::PurchaseDoubleMoney(Action<> completionAction, Action<> failureAction) {
    purchases->PurchaseDoubleMoney(std::move(completionAction), std::move(failureAction));
}

void IdleTemplateGameManager::PurchaseNonConsumable(const Shared<MetaDataStorageIdleNonConsumable>& nonConsumable,
                                                    Action<> finishedAction) {
    purchases->PurchaseNonConsumable(nonConsumable, std::move(finishedAction));
}

void IdleTemplateGameManager::PurchaseSpecialOffer(const Shared<MetaDataStorageIdleSpecialOffer>& offer,
                                                   Action<> finishedAction) {
    purchases->PurchaseSpecialOffer(offer, std::move(finishedAction));
}

bool IdleTemplateGameManager::PurchaseSaleSpecialEvent(bool fromDialog, Action<> finishedAction) {
    return purchases->PurchaseSaleSpecialEvent(fromDialog, std::move(finishedAction));
}

bool IdleTemplateGameManager::PurchaseCustomProduct(const std::string& iap, Action<> finished, Action<> cancelled) {
    return purchases->PurchaseCustomProduct(iap, std::move(finished), std::move(cancelled));
}

void IdleTemplateGameManager::RestorePurchases() { purchases->RestorePurchases(); }

void IdleTemplateGameManager::OnConsumablePurchased(const TemplateIapPurchase& purchase) {
    purchases->OnConsumablePurchased(purchase);
}

void IdleTemplateGameManager::OnNonConsumablePurchased(const TemplateIapPurchase& purchase) {
    purchases->OnNonConsumablePurchased(purchase);
}

void IdleTemplateGameManager::ShowManagerIapError(Action<> buttonAction) {
    purchases->ShowManagerIapError(std::move(buttonAction));
}
// From here on the purchases share one general failure dialog; the manager above has its own. The
// caller still decides what the dialog's button does.
void IdleTemplateGameManager::ShowNoAdvertsIapError(Action<> buttonAction) {
    purchases->ShowFailedIapError(std::move(buttonAction));
}
void IdleTemplateGameManager::ShowDoubleMoneyIapError(Action<> buttonAction) {
    purchases->ShowFailedIapError(std::move(buttonAction));
}
void IdleTemplateGameManager::ShowCustomiseIapError(Action<> buttonAction) {
    purchases->ShowFailedIapError(std::move(buttonAction));
}
void IdleTemplateGameManager::ShowNonConsumableIapError(Action<> buttonAction) {
    purchases->ShowFailedIapError(std::move(buttonAction));
}
void IdleTemplateGameManager::ShowSpecialOfferIapError(Action<> buttonAction) {
    purchases->ShowFailedIapError(std::move(buttonAction));
}
void IdleTemplateGameManager::ShowSpecialEventIapError(Action<> buttonAction) {
    purchases->ShowFailedIapError(std::move(buttonAction));
}

void IdleTemplateGameManager::ShowIapError(const std::string& title, const std::string& body,
                                           const std::string& buttonText, Action<> buttonAction) {
    purchases->ShowIapError(title, body, buttonText, std::move(buttonAction));
}

void IdleTemplateGameManager::UpdateNonConsumables() { purchases->UpdateNonConsumables(); }

bool IdleTemplateGameManager::CanShowNonConsumable(const MetaDataStorageIdleNonConsumable& nonConsumable,
                                                   DisplayArea displayArea) const {
    return purchases->CanShowNonConsumable(nonConsumable, displayArea);
}

// Before the menu is loaded these answer false, the same as for a dialog that could not open, so
// callers need no test of their own.
bool IdleTemplateGameManager::ShowNoAdvertsIAP() { return mainMenuPanel && mainMenuPanel->ShowNoAdvertsIAP(); }
bool IdleTemplateGameManager::ShowDoubleMoneyIAP() { return mainMenuPanel && mainMenuPanel->ShowDoubleMoneyIAP(); }

void IdleTemplateGameManager::SetDebugShowSpecialEventDialog(bool) {
    if (mainMenuPanel) mainMenuPanel->ShowSpecialEventDialog();
}

void IdleTemplateGameManager::LoadIap(const Shared<IAssetHandle>& parentHandle) {
    const auto setUp = [this](const Shared<IapPanel>& panel) {
        iapPanel = panel;
        panel->Setup(*this);
    };
    // Passes a success handler alone, so a failed load does not go through `StartUpFailures` as
    // the main menu's does; `iapPanel` then stays empty.
    GetUiManager()->Load<IapPanel>("uiscene_iap", {this, setUp}, parentHandle);
}

// A request made before the store has loaded is dropped, not remembered, so the store does not
// open later by itself.
void IdleTemplateGameManager::ShowIapStorePanel(IapPanelSection section) {
    if (iapPanel) iapPanel->Open(section);
}

// A store that is not loaded counts as hidden.
bool IdleTemplateGameManager::IapVisible() const { return iapPanel && iapPanel->Visible(); }

void IdleTemplateGameManager::SetIapVisible(bool value) {
    if (iapPanel) iapPanel->SetVisible(value);
}

}
