/*
 * Brings a game from asset loading to play and gives it one surface for adverts, consent, sales,
 * the busy screen, sound and the changelog. Much of the work is passed to helpers this manager
 * owns, while saves, purchases and analytics are reached through the base class's getters. Once
 * the assets have loaded, a routine waits for adverts and consent, starts the game and then marks
 * loading as complete, which is when platform update checks begin. Sales and advert upkeep are
 * driven from the frame update. The overlay panel comes from an asynchronous load, so calls that
 * use it depend on that load having ended.
 */
#include "template/game/basic_template_game_manager.h"

#include "base/maths.h"
#include "base/reflection.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "framework/content/assets/asset_manager.h"
#include "framework/foundation/device/application_helper.h"
#include "template/adverts/template_advert_manager.h"
#include "template/analytics/template_analytics_manager.h"
#include "template/experiments/base_template_experiment_manager.h"
#include "template/game/advert_gate.h"
#include "template/game/busy_screen.h"
#include "template/game/changelog_table.h"
#include "template/game/consent.h"
#include "template/game/local_notifications.h"
#include "template/game/overlay_panel.h"
#include "template/game/sale_calendar.h"
#include "template/game/sound_switch.h"
#include "template/game/standalone_template_game_manager.h"
#include "template/saving/template_save_game_manager.h"
#include "template/startup/base_template_initialiser.h"
#include "template/startup/standalone_template_initialiser.h"
#include "template/store/template_iap_manager.h"
#include "template/ui/template_ui_manager.h"

namespace Template {
namespace {

// Names the entry in the save game, so a changed string would leave the version stored under the
// old one unread.
constexpr const char* changelogVersionKey = "BasicTemplateGameManager_ChangelogVersionNumber";
// SaleSpecialEventActive matches sale ids against this prefix, so the ids in the sale data have to
// keep to it.
constexpr const char* specialEventPrefix = "sale_special_";
// The count must match exactly: a fourth finger breaks the hold just as a lifted one does.
constexpr int hiddenMenuFingers = 3;
constexpr float hiddenMenuSeconds = 2;

VersionNumber ApplicationVersion() { return VersionNumber(Helper::ApplicationHelper::BundleVersion()); }

// Whole seconds are what limits the sale update: after a run stored at 12, OnFrame lets the next
// one through when this reaches 13.
int WholeSecondsSinceStart() { return Saturate(Engine::Time::RealSinceStart()); }

}

void BasicTemplateGameManager::Describe(Reflect<BasicTemplateGameManager>& type) {
    type.Field("showDebugAdverts", &BasicTemplateGameManager::showDebugAdverts);
}

// Consent and AdvertGate receive this manager before its construction has ended, so their
// constructors must not rely on members that are initialised later.
BasicTemplateGameManager::BasicTemplateGameManager()
    : busyScreen(std::make_unique<BusyScreen>()),
      sound(std::make_unique<SoundSwitch>()),
      consent(std::make_unique<Consent>(*this)),
      adverts(std::make_unique<AdvertGate>(*this)),
      sales(std::make_unique<SaleCalendar>()) {}

// Defined here because the unique_ptr members need the helpers' complete types to delete them, and
// this file includes those headers.
BasicTemplateGameManager::~BasicTemplateGameManager() = default;

Ref<TemplateUiManager> BasicTemplateGameManager::GetUiManager() const {
    return GetTemplateInitialiser()->GetUiManager();
}
Ref<AssetManager> BasicTemplateGameManager::GetAssetManager() const {
    return GetTemplateInitialiser()->GetAssetManager();
}
Ref<DebugManager> BasicTemplateGameManager::GetDebugManager() const {
    return GetTemplateInitialiser()->GetDebugManager();
}

void BasicTemplateGameManager::OnWake() {
    BaseTemplateGameManager::OnWake();
    // The listener's current volume becomes the starting volume, which is why OnShutdown has to
    // lift every mute first.
    sound->SetVolume(Engine::AudioListener::Volume());
}

void BasicTemplateGameManager::OnInitialise() {
    BaseTemplateGameManager::OnInitialise();
    adverts->Initialise(*busyScreen);
    // A new player has no earlier version to compare with, so the current version is stored as
    // already seen and no changelog is due.
    if (GetTemplateInitialiser()->FirstSession()) SkipChangelog();
    // Visibility is followed from here until OnShutdown, whereas availability is followed only
    // between OnActivate and OnDeactivate.
    GetAdvertManager()->AdvertVisiblityHasChanged.Add(this, &BasicTemplateGameManager::OnAdvertVisible);
    // A save from the cloud waits until there is a game to offer it to.
    GetTemplateSaveGameManager()->SetDelayLoad(true);
}

void BasicTemplateGameManager::OnActivate(bool firstActivation) {
    BaseTemplateGameManager::OnActivate(firstActivation);
    // Added on each activation and removed on each deactivation, so the pair must stay matched or
    // the handler would be registered twice.
    GetAdvertManager()->AdvertHasBecomeAvailable.Add(this, &BasicTemplateGameManager::OnAdvertManagerAdvertAvailable);
}

void BasicTemplateGameManager::OnDeactivate() {
    GetAdvertManager()->AdvertHasBecomeAvailable.Remove(this,
                                                        &BasicTemplateGameManager::OnAdvertManagerAdvertAvailable);
    // The availability handler is gone by now, so a late change can no longer reapply the banner
    // on a deactivated gate.
    adverts->Deactivate();
    BaseTemplateGameManager::OnDeactivate();
}

// Undoes OnInitialise with the base class last, so the helpers and the handler removal still run
// while the base is up.
void BasicTemplateGameManager::OnShutdown() {
    adverts->Shutdown();
    consent->Shutdown();
    GetAdvertManager()->AdvertVisiblityHasChanged.Remove(this, &BasicTemplateGameManager::OnAdvertVisible);
    // After a restart the next manager takes the listener's volume as its own.
    sound->UnmuteAll();
    BaseTemplateGameManager::OnShutdown();
}

// Acts on the return to the game only. Reminders are scheduled afresh each time, and the update
// check is repeated until an update has been offered once.
void BasicTemplateGameManager::OnPause(bool paused) {
    BaseTemplateGameManager::OnPause(paused);
    if (paused) return;
    // The player may leave and return before StartGame has initialised notifications; StartGame
    // then schedules the reminders itself.
    if (NotificationManagerInitialised()) ScheduleReminderNotifications();
    // Before loading has completed the check is left to OnLoadComplete.
    if (loadingComplete && !seenPlatformUpdate) CheckForPlatformUpdate();
}

void BasicTemplateGameManager::OnFrame() {
    UpdateHiddenMenu();
    adverts->Update();
    // Runs about once a second, and only with a loaded table and sales switched on. The stored
    // time must be behind the current whole second, so several frames within one second cause a
    // single update.
    if (HasSaleMetaData() && !SaleDisabled() && saleUpdateTime < WholeSecondsSinceStart()) UpdateSale();
    gdprBannerDisabled = BlockGdprBanner();
}

void BasicTemplateGameManager::UpdateHiddenMenu() {
    if (hiddenMenuEnabled) return;
    const bool isHeld = Engine::Slot<Engine::Input>().TouchCount() == hiddenMenuFingers;
    // Unscaled time lets the gesture work while the game's time is slowed or stopped.
    hiddenMenuEnableTimer = isHeld ? hiddenMenuEnableTimer + Engine::Time::UnscaledDelta() : 0;
    if (hiddenMenuEnableTimer < hiddenMenuSeconds) return;
    // Set before the event is raised, so handlers already find the menu enabled.
    hiddenMenuEnabled = true;
    OnHiddenMenuEnabled();
    // With the flag set, the early return above keeps the event from being raised again, so its
    // handlers can be let go.
    OnHiddenMenuEnabled.Clear();
}

void BasicTemplateGameManager::OnLoadSceneAssets(const Shared<IAssetHandle>& parentHandle) {
    BaseTemplateGameManager::OnLoadSceneAssets(parentHandle);
    // The loads started here are all given parentHandle, which ties them to the loading of the
    // scene.
    busyScreen->Load(*GetUiManager(), parentHandle);
    LoadOverlay(parentHandle);
    GetAssetManager()->LoadAsset<MetaDataStorageSale>("metadata_sale", {this, &BasicTemplateGameManager::OnSalesLoaded},
                                                      parentHandle);
}

void BasicTemplateGameManager::LoadOverlay(const Shared<IAssetHandle>& parentHandle) {
    // The two arrive in either order, and meet when both loads have ended.
    const auto changelog = std::make_shared<Shared<MetaDataStorageChangelog>>();
    // The panel is stored before Setup, so anything Setup calls back on this manager finds the
    // overlay in place.
    const auto panelLoaded = [this](Shared<OverlayPanel> panel) {
        overlayPanel = panel;
        panel->Setup(*this);
    };
    // Writes only to the shared box and not to the manager, so it needs no binding to the
    // manager's lifetime.
    const auto tableLoaded = [changelog](Shared<MetaDataStorageChangelog> table) { *changelog = table; };
    // Either load may have brought nothing: without a panel there is nobody to hand the table to,
    // and without a table the panel receives a null one.
    const auto finalised = [this, changelog] {
        if (overlayPanel) overlayPanel->Changelog = *changelog;
    };
    Ui::UiManager& uiManager = *GetUiManager();
    const auto handle =
        uiManager.Load<OverlayPanel>("uiscene_overlay", {this, panelLoaded}, parentHandle, Bind(this, finalised));
    // Given the panel's handle as its parent, so the table counts as part of that load and the
    // final step above waits for it too.
    GetAssetManager()->LoadAsset<MetaDataStorageChangelog>("metadata_changelog", tableLoaded, handle);
}

// Each entry's iapId must have a product in SaleIapMap. A product with iap "gems_sale" and
// replaceIap "gems" leads to AddIapAlias("gems", "gems_sale"); if either is empty the sale
// replaces nothing and gets no alias.
void BasicTemplateGameManager::OnSalesLoaded(Shared<MetaDataStorageSale> table) {
    sales->SetTable(table);
    for (const auto& entry : sales->SaleEntrySet()) {
        const SaleProduct& product = SaleIapMap().At(entry->iapId);
        if (!product.iap.empty() && !product.replaceIap.empty())
            GetIapManager()->AddIapAlias(product.replaceIap, product.iap);
    }
}

void BasicTemplateGameManager::OnAssetLoadingComplete(const Shared<IScene>& scene) {
    BaseTemplateGameManager::OnAssetLoadingComplete(scene);
    // Started ahead of the routine, which waits for the service to activate or fail. Its
    // completion requests the adverts whose pending count the routine then watches.
    InitialiseAdvertManager(Bind(this, &BasicTemplateGameManager::RequestAdverts), {});
    StartRoutine(WaitForInitialise(scene));
}

// The scene is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first suspension.
Routine BasicTemplateGameManager::WaitForInitialise(Shared<IScene> scene) {
    if (GetAdvertManager()->Available()) co_await WaitForAdvertsAndConsent();
    try {
        co_await StartGame(scene);
    } catch (...) {
        // Reports the failure and then rethrows, which ends the routine: loading is not marked
        // complete, the splash is not unloaded and the save delay stays on.
        GetInitialiser()->InitialisationException(std::current_exception(), false);
        throw;
    }
    while (Halted()) co_await NextFrame();
    // Comes after any halt has ended, so the update check it starts does not run while the game is
    // halted.
    OnLoadComplete();
    GetTemplateInitialiser()->UnloadLogoSplash();
    // Ends the delay set in OnInitialise, as the game now exists.
    GetTemplateSaveGameManager()->SetDelayLoad(false);
}

// Both loops share one deadline. If it is 5 seconds and activation takes 3, the requests get the
// remaining 2. The consent step between them has no limit here, and when it outlasts the deadline
// the second loop ends at once.
Routine BasicTemplateGameManager::WaitForAdvertsAndConsent() {
    using Engine::Time::RealSinceStart;
    const double abortTime = RealSinceStart() + MaximumAdvertWaitTime();
    const Ref<TemplateAdvertManager> service = GetAdvertManager();
    while (!service->Activated() && !service->Failed() && RealSinceStart() < abortTime) co_await NextFrame();
    // Placed after activation because the service then decides whether GDPR applies; after a
    // failure or a timeout the device's region is used instead.
    co_await consent->SettleAtStart();
    while (service->RequestCount() > 0 && RealSinceStart() < abortTime) co_await NextFrame();
}

// The order matters: SetupScene registers the notification channel, InitialiseNotificationManager
// closes registration, and only then are the reminders scheduled.
Routine BasicTemplateGameManager::StartGame(Shared<IScene> scene) {
    // Gives up one frame even when CanStartGame is already true, so the scene is not set up within
    // the call that started the routine.
    co_await NextFrame();
    while (!CanStartGame()) co_await NextFrame();
    adverts->NoteGameStart();
    SetupScene(scene);
    while (!GetIsGameReady()) co_await NextFrame();
    InitialiseNotificationManager();
    ScheduleReminderNotifications();
}

// An override that does not call this one must call SetupNotifications itself, or the reminder
// channel is missing when notifications are initialised.
void BasicTemplateGameManager::SetupScene(const Shared<IScene>& /*scene*/) { SetupNotifications(); }

void BasicTemplateGameManager::OnLoadComplete() {
    // From here on OnPause may check for updates as well.
    loadingComplete = true;
    CheckForPlatformUpdate();
}

void BasicTemplateGameManager::CheckForPlatformUpdate() {
    const auto available = [this](Action<> startUpdate) {
        // Stops OnPause from checking again, so the player is offered an update once rather than
        // at each return to the game.
        seenPlatformUpdate = true;
        OnPlatformUpdateAvailable(std::move(startUpdate));
    };
    const auto progressed = [this](float progress) {
        platformUpdating = true;
        platformUpdateProgress = progress;
    };
    // Downloaded is not yet installed: the action passed on here is what goes on with the
    // installation.
    const auto downloaded = [this](Action<> installUpdate) {
        platformUpdating = false;
        OnPlatformUpdateComplete(std::move(installUpdate));
    };
    CheckForPlatformUpdate(Bind(this, available), Bind(this, progressed), Bind(this, downloaded));
}

void BasicTemplateGameManager::RestartTemplate() {
    // Shown directly rather than through SetBusy, so there is no token whose release would hide it
    // during the restart.
    busyScreen->GetPanel()->SetVisible(true);
    BaseTemplateGameManager::RestartTemplate();
}

// These accessors keep nothing here; each names the Consent choice it reads or writes, so Consent
// is the one holder of the state.
bool BasicTemplateGameManager::AcceptedGdprAnalytics() const { return consent->Get(Consent::Choice::GDPRAnalytics); }
void BasicTemplateGameManager::SetAcceptedGdprAnalytics(bool value) {
    consent->Set(Consent::Choice::GDPRAnalytics, value);
}
bool BasicTemplateGameManager::GdprAgeConfirmed() const { return consent->Get(Consent::Choice::GDPRAge); }
void BasicTemplateGameManager::SetGdprAgeConfirmed(bool value) { consent->Set(Consent::Choice::GDPRAge, value); }
bool BasicTemplateGameManager::AcceptedGdprAds() const { return consent->Get(Consent::Choice::GDPRAds); }
void BasicTemplateGameManager::SetAcceptedGdprAds(bool value) { consent->Set(Consent::Choice::GDPRAds, value); }
bool BasicTemplateGameManager::CompletedGdpr() const { return consent->Get(Consent::Choice::GDPR); }
void BasicTemplateGameManager::SetCompletedGdpr(bool value) { consent->Set(Consent::Choice::GDPR, value); }
bool BasicTemplateGameManager::CcpaDoNotSell() const { return consent->Get(Consent::Choice::CCPADoNotSell); }
void BasicTemplateGameManager::SetCcpaDoNotSell(bool value) { consent->Set(Consent::Choice::CCPADoNotSell, value); }
void BasicTemplateGameManager::UpdateGdpr() { consent->UpdateGdpr(); }
void BasicTemplateGameManager::UpdateCcpa() { consent->UpdateCcpa(); }
void BasicTemplateGameManager::OnAdvertIdentifierReady() { consent->OnAdvertIdentifierReady(); }

void BasicTemplateGameManager::ShowGdpr(GdprMode mode, Action<> onComplete) {
    // Until the age is confirmed, any requested mode gives way to the welcome: asking for Settings
    // then opens BasicWelcome.
    LoadGdpr(GdprAgeConfirmed() ? mode : GdprMode::BasicWelcome, std::move(onComplete));
}

void BasicTemplateGameManager::ShowCcpa(Action<> onComplete) {
    // Goes straight to the panel, with no age confirmation first.
    LoadGdpr(GdprMode::CcpaSettings, std::move(onComplete));
}

// GDPR takes precedence when both laws apply. The result tells whether GDPR applies, not whether a
// panel opened: with CCPA alone the panel opens and the result is false. When neither applies,
// onComplete is not run.
bool BasicTemplateGameManager::ShowGdprSettings(Action<> onComplete) {
    if (GdprApplicable()) {
        ShowGdpr(GdprMode::Settings, std::move(onComplete));
    } else if (CcpaApplicable()) {
        ShowCcpa(std::move(onComplete));
    }
    return GdprApplicable();
}

void BasicTemplateGameManager::LoadGdpr(GdprMode mode, Action<> completionAction) {
    consent->LoadPanel(mode, std::move(completionAction));
}
void BasicTemplateGameManager::CloseGdpr() { consent->ClosePanel(); }
bool BasicTemplateGameManager::ShowingGdpr() const { return consent->ShowingPanel(); }
// Loads no banner of its own; the action runs at the end of the frame, after the caller has
// returned.
void BasicTemplateGameManager::LoadGdprBanner(Action<> completionAction) {
    StartRoutine(Engine::CallAfter(EndOfFrame(), std::move(completionAction)));
}

// Either the experiment's plain switch or a match with the player's segment is enough.
bool BasicTemplateGameManager::BypassRewardedVideos() const {
    const Ref<BaseTemplateExperimentManager> experiments = GetExperimentManager();
    return experiments->BypassRewardedVideos->Value() ||
           experiments->RewardedVideoBypassedSegment->Compare(GetTemplateInitialiser()->Segment());
}

bool BasicTemplateGameManager::IsAdvertBlocked(AdType type) const { return adverts->IsBlocked(type); }
bool BasicTemplateGameManager::HasAdvert(AdType type) const { return GetAdvertManager()->HasAdvert(type); }
bool BasicTemplateGameManager::CanShowAdvert(AdType type) const { return adverts->CanShow(type); }

bool BasicTemplateGameManager::IsAdvertCapped(AdType type, const std::string& placement, Action<> onUncapped) const {
    return GetAdvertManager()->AdvertCapped(type, placement, std::move(onUncapped));
}

bool BasicTemplateGameManager::CanShowInterstitial(AdvertServedReason /*reason*/) const {
    // Interstitials have no placement, so the cap is checked with an empty one, and the reason
    // plays no part.
    return CanShowAdvert(AdType::Interstitial) && !IsAdvertCapped(AdType::Interstitial, "");
}

// The bypass is tested first, so a reward can be on offer with no video loaded and whatever the
// cap.
bool BasicTemplateGameManager::CanShowVideoReward(const std::string& placement) const {
    return BypassRewardedVideos() ||
           (CanShowAdvert(AdType::VideoReward) && !IsAdvertCapped(AdType::VideoReward, placement));
}

bool BasicTemplateGameManager::InterstitialApplicable() const { return adverts->InterstitialApplicable(); }
void BasicTemplateGameManager::RequestAdverts() { adverts->RequestAll(); }
void BasicTemplateGameManager::RequestAdvert(AdType type) { adverts->Request(type); }
void BasicTemplateGameManager::RequestAdvert(AdType type, float delay) { adverts->Request(type, delay); }

bool BasicTemplateGameManager::ShowInterstitial(AdvertServedReason reason, Action<> onComplete,
                                                AdvertFailureAction onFailed) {
    return adverts->ShowInterstitial(reason, std::move(onComplete), std::move(onFailed));
}

bool BasicTemplateGameManager::ShowVideoReward(AdvertServedReason reason, Action<> onComplete, Action<> onCancelled,
                                               AdvertFailureAction onFailed, const std::string& placement) {
    return adverts->ShowVideoReward(reason, std::move(onComplete), std::move(onCancelled), std::move(onFailed),
                                    placement);
}

bool BasicTemplateGameManager::DisplayAdvert(AdType type, AdvertServedReason reason, Action<> completeAction,
                                             Action<> cancelledAction, AdvertFailureAction failedAction,
                                             const std::string& placement) {
    return adverts->Display(type, reason, std::move(completeAction), std::move(cancelledAction),
                            std::move(failedAction), placement);
}

float BasicTemplateGameManager::AdvertShownTime() const { return adverts->ShownTime(); }
void BasicTemplateGameManager::ResetAdvertShownTime() { adverts->ResetShownTime(); }
// Tells whether a banner can be seen now, so it may be false after SetBannerVisible(true) while no
// banner can be shown.
bool BasicTemplateGameManager::BannerVisible() const {
    return CanShowAdvert(AdType::Banner) && !GetAdvertManager()->BannerAdvertHidden();
}
void BasicTemplateGameManager::SetBannerVisible(bool value) { adverts->SetBannerVisible(value); }
float BasicTemplateGameManager::BannerHeight() const { return GetAdvertManager()->BannerHeight(); }
void BasicTemplateGameManager::RegisterVideoRewardButton(const std::string& placement) {
    adverts->RegisterVideoRewardButton(placement);
}

// The general event goes out before the one for the type. The banner is reapplied last, so it
// takes in whatever the handlers have changed.
void BasicTemplateGameManager::OnAdvertManagerAdvertAvailable(AdType type, bool available) {
    AdvertAvailabilityHasChanged(type, available);
    if (type == AdType::Banner) {
        BannerAvailabilityHasChanged(available);
        adverts->ReapplyBanner();
    } else if (type == AdType::VideoReward) {
        VideoRewardAvailabilityHasChanged(available);
    }
}

void BasicTemplateGameManager::LogAnalytics(const std::string& eventName, const Analytics::EventData& eventData) {
    GetAnalyticsManager()->LogGameEvent(eventName, eventData);
}

bool BasicTemplateGameManager::ScheduledReminderNotifications() const { return Reminders::Scheduled(*this); }

void BasicTemplateGameManager::SetupNotifications() {
    // The same condition guards registering and scheduling, so an override of
    // ShowReminderNotifications should give the same answer for both, or reminders could be
    // scheduled without their channel.
    if (ShowReminderNotifications()) Reminders::RegisterChannel(*this);
}

void BasicTemplateGameManager::ScheduleReminderNotifications() {
    if (ShowReminderNotifications()) Reminders::Schedule(*this);
}

// The caller keeps the returned token and disposes of it when done, as RestorePurchases does.
Shared<BasicTemplateGameManager::BusyBlocker> BasicTemplateGameManager::SetBusy(
    bool solid, const std::optional<std::string>& message) {
    return busyScreen->Hold(*this, solid, message);
}
void BasicTemplateGameManager::UnsetBusy(const BusyBlocker& token) { busyScreen->Release(token); }
bool BasicTemplateGameManager::Busy() const { return busyScreen->Busy(); }

void BasicTemplateGameManager::SetBannerBackgroundVisible(bool value) {
    // Like the other direct uses of overlayPanel below, this requires the panel to have loaded.
    overlayPanel->SetBannerBackgroundVisible(value);
}
void BasicTemplateGameManager::SetBannerBackgroundColour(Colour value) {
    overlayPanel->SetBannerBackgroundColour(value);
}
void BasicTemplateGameManager::ResetBannerBackgroundColour() { overlayPanel->ResetBannerBackgroundColour(); }

void BasicTemplateGameManager::ShowMessage(const std::string& title, const std::string& body,
                                           const std::string& button) {
    overlayPanel->ShowMessage(title, body, button, {});
}

// The panel gets the last version seen and the current one. With 1.2 saved and 1.4 running it
// receives 1.2 and 1.4, and 1.4 is saved once the panel reports back.
void BasicTemplateGameManager::ShowChangelog(Action<> onComplete) {
    const auto seen = [this, onComplete] {
        // Stored before onComplete runs, so a caller that asks ChangelogAvailable in there is
        // answered with the new version.
        SetChangelogVersionNumber(ApplicationVersion());
        if (onComplete) onComplete();
    };
    overlayPanel->ShowChangelog(ChangelogVersionNumber(), ApplicationVersion(), Bind(this, seen));
}

bool BasicTemplateGameManager::ChangelogAvailable() const {
    // May be asked before the overlay has loaded, or after its load failed, and is then false.
    return overlayPanel && overlayPanel->ChangelogAvailable(ChangelogVersionNumber(), ApplicationVersion());
}

void BasicTemplateGameManager::SkipChangelog() { SetChangelogVersionNumber(ApplicationVersion()); }
VersionNumber BasicTemplateGameManager::ChangelogVersionNumber() const {
    return GetSaveGameManager()->GetVersionNumber(changelogVersionKey);
}
void BasicTemplateGameManager::SetChangelogVersionNumber(const VersionNumber& value) {
    GetSaveGameManager()->SetVersionNumber(changelogVersionKey, value);
}
// The value is ignored: setting either one shows the message.
void BasicTemplateGameManager::SetDebugShowTestMessage(bool /*value*/) {
    ShowMessage("Test Message", "This is a debug test message", "OK");
}
void BasicTemplateGameManager::SetDebugHideTestMessage(bool /*value*/) { overlayPanel->SetMessageVisible(false); }

Shared<MetaDataStorageSale> BasicTemplateGameManager::SaleMetaData() const { return sales->Table(); }
bool BasicTemplateGameManager::HasSaleMetaData() const { return static_cast<bool>(sales->Table()); }
const OrderedMap<std::string, SaleProduct>& BasicTemplateGameManager::SaleIapMap() const { return sales->SaleIapMap(); }
bool BasicTemplateGameManager::HasActiveSale() const { return !sales->ActiveSales().empty(); }
bool BasicTemplateGameManager::SaleActive(const std::string& id) const { return sales->ActiveSales().Contains(id); }
bool BasicTemplateGameManager::SaleDisabled() const { return sales->disabled; }

bool BasicTemplateGameManager::HasActiveSaleWithReductions() const {
    // A sale counts as a reduction when it stands in for a regular product, that is when
    // replaceIap is filled.
    return std::ranges::any_of(sales->ActiveSales(),
                               [&](const auto& sale) { return !SaleIapMap().At(sale.first).replaceIap.empty(); });
}

void BasicTemplateGameManager::SetSaleDisabled(bool value) {
    // The exchange yields the old value, so the update runs only on the step from false to true;
    // setting true twice runs it once. It is needed here because OnFrame skips updates while sales
    // are disabled. Switching sales on again leaves the update to OnFrame.
    if (!std::exchange(sales->disabled, value) && value) UpdateSale();
}

void BasicTemplateGameManager::UpdateSale() {
    // The event is raised only when the calendar reports a change, while the time below is stored
    // either way.
    if (sales->Update(RealEpochSeconds())) SaleHasChanged();
    saleUpdateTime = WholeSecondsSinceStart();
}

std::optional<std::string> BasicTemplateGameManager::ActiveSaleIap(const std::string& id) const {
    // Nothing is returned for a known sale that is not running, so callers need not test
    // SaleActive first.
    return SaleActive(id) ? std::optional(SaleIapMap().At(id).iap) : std::nullopt;
}

std::optional<std::string> BasicTemplateGameManager::ActiveSalePrice(const std::string& id) const {
    const std::optional<std::string> iap = ActiveSaleIap(id);
    return iap ? std::optional(GetIapManager()->LocalisedPrice(*iap)) : std::nullopt;
}

std::optional<std::string> BasicTemplateGameManager::ActiveSaleCode(const std::string& id) const {
    return SaleActive(id) ? std::optional(sales->ActiveSales().At(id)->code) : std::nullopt;
}

std::optional<std::string> BasicTemplateGameManager::ActiveSaleCode() const {
    // With several sales running, the first in the map's order decides.
    return HasActiveSale() ? ActiveSaleCode(sales->ActiveSales().begin()->first) : std::nullopt;
}

std::optional<double> BasicTemplateGameManager::ActiveSaleEndTime() const { return sales->EndTime(RealEpochSeconds()); }

// Searches by the product being replaced and returns the sale's id. For a sale with iap
// "gems_sale" and replaceIap "gems", "gems" finds the id here, while FindSaleSelling finds the
// product by "gems_sale". Neither asks whether the sale is running.
std::optional<std::string> BasicTemplateGameManager::FindSale(const std::string& iap) const {
    for (const auto& [id, product] : SaleIapMap()) {
        if (product.replaceIap == iap) return id;
    }
    return std::nullopt;
}

std::optional<SaleProduct> BasicTemplateGameManager::FindSaleSelling(const std::string& saleIap) const {
    for (const auto& [id, product] : SaleIapMap()) {
        if (product.iap == saleIap) return product;
    }
    return std::nullopt;
}

std::optional<std::string> BasicTemplateGameManager::SaleSpecialEventActive() const {
    for (const auto& [id, entry] : sales->ActiveSales()) {
        // An event whose product the player already owns is passed over, so a later one in the map
        // can still be found.
        if (id.starts_with(specialEventPrefix) && !SaleNonConsumablePurchased(id)) return id;
    }
    return std::nullopt;
}

std::string BasicTemplateGameManager::SaleSpecialEventPrice() const {
    const std::optional<std::string> id = SaleSpecialEventActive();
    // Gives an empty string when no special event is on.
    return id ? GetIapManager()->ProductCost(SaleIapMap().At(*id).iap) : "";
}

bool BasicTemplateGameManager::SaleNonConsumablePurchased(const std::string& id) const {
    // Find gives null for an unknown id, which counts as not purchased.
    const SaleProduct* product = SaleIapMap().Find(id);
    return product && GetIapManager()->HasPurchasedNonConsumable(product->iap);
}

SalePurchase BasicTemplateGameManager::PurchaseSale(const std::string& id, bool showPurchaseDialog,
                                                    const Action<>& onFinished) {
    const std::optional<std::string> iap = ActiveSaleIap(id);
    // An inactive sale gives false and no product; Purchase is not called. If the sale is active
    // but Purchase returns false, the product is still reported, so a caller can tell the two
    // apart.
    return {iap && Purchase(*iap, showPurchaseDialog, onFinished), iap};
}

void BasicTemplateGameManager::RestorePurchases() {
    // The store answers a frame later at the soonest, by when the token is held.
    const auto busy = std::make_shared<Shared<BusyBlocker>>();
    // Releases the busy screen whether or not the restore succeeded.
    const auto release = [busy](bool /*success*/) {
        if (*busy) (*busy)->Dispose();
    };
    // The screen is held only if the store took the request; after a refusal there would be no
    // answer to release it.
    if (GetIapManager()->RestorePurchases(release)) *busy = SetBusy(false);
}

float BasicTemplateGameManager::SoundVolume() const { return sound->Volume(); }
void BasicTemplateGameManager::SetSoundVolume(float value) { sound->SetVolume(value); }
bool BasicTemplateGameManager::SoundMuted() const { return sound->Muted(); }
// Muting works by tokens: the caller hands the one it got back to Unmute, and UnmuteAll in
// OnShutdown ends those still held.
Shared<BasicTemplateGameManager::SoundMute> BasicTemplateGameManager::MuteSound() { return sound->Mute(*this); }
void BasicTemplateGameManager::Unmute(const SoundMute& token) { sound->Unmute(token); }

// Narrows the general initialiser, so this manager has to be started by a
// StandaloneTemplateInitialiser.
Ref<StandaloneTemplateInitialiser> StandaloneTemplateGameManager::GetTemplateInitialiser() const {
    return GetInitialiser().As<StandaloneTemplateInitialiser>();
}

}
