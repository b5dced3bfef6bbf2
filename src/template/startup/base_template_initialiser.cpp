/*
 * Carries a launch from the splash screen to the running game, and afterwards answers questions
 * about the player, the links and the segment. `StartSteps` holds the preferences, `OnInitialise`
 * acquires the managers, and `WaitForSubsystems` lets the store and the tracking question finish
 * before assets load. The hold ends in `OnAssetLoadingComplete` or, failing that, in
 * `UnloadLogoSplash`. `OnInitialisationException` can put it back, steered by `halted` and
 * `started`, so a launch that fails does not overwrite the saved game.
 */
#include "template/startup/base_template_initialiser.h"

#include "base/guid.h"
#include "base/reflection.h"
#include "engine/content/content.h"
#include "framework/content/cache/cache_manager.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/foundation/device/application.h"
#include "framework/foundation/device/application_helper.h"
#include "framework/foundation/device/firebase_managers.h"
#include "framework/foundation/device/keyboard_manager.h"
#include "framework/foundation/device/locale.h"
#include "framework/foundation/device/screen_capture_manager.h"
#include "framework/foundation/device/sharing.h"
#include "framework/foundation/saving/player_prefs_helper.h"
#include "framework/services/social/social_manager.h"
#include "framework/ui/binding/ui_render_texture_manager.h"
#include "framework/ui/binding/ui_sound_manager.h"
#include "platform/device.h"
#include "platform/now.h"
#include "platform/preferences.h"
#include "platform/product.h"
#include "template/adverts/template_advert_manager.h"
#include "template/analytics/template_analytics_manager.h"
#include "template/data/template_data_manager.h"
#include "template/data/template_tables.h"
#include "template/experiments/base_template_experiment_manager.h"
#include "template/saving/template_save_game_manager.h"
#include "template/startup/logo_splash.h"
#include "template/startup/runtime_configuration.h"
#include "template/startup/tracking_request.h"
#include "template/store/template_iap_manager.h"
#include "template/ui/template_ui_manager.h"
#include "template/ui/web_view.h"

namespace Template {
namespace {

// These two are plain preferences: they are needed before the saved game is loaded.
constexpr const char* launchedKey = "BaseTemplateInitialiser_Launched";
constexpr const char* firstSessionVersionKey = "BaseTemplateInitialiser_FirstSessionVersion";

// These four go through the save manager, so they can be used only after `OnInitialise` has
// acquired it.
constexpr const char* firstLaunchTimeKey = "BaseTemplateInitialiser_FirstLaunchTime";
constexpr const char* playerIdKey = "BaseTemplateInitialiser_PlayerID";
constexpr const char* debugOffsetDaysKey = "BaseTemplateInitialiser_DebugOffsetDays";
constexpr const char* debugLimitedNoAdsKey = "BaseTemplateInitialiser_DebugLimitedNoAds";

constexpr double secondsPerDay = 86400;

DateTime LocalNow() { return ::Platform::LocalNow(Engine::Service<::Platform::Clock>()); }

// Counts from the epoch to a local clock reading without converting it to UTC: a clock showing one
// day and one hour after the epoch gives 90000 in whatever zone. Compare the result only with
// other values made here.
double LocalEpochSeconds(const DateTime& reading) { return (reading - DateTime::Epoch()).TotalSeconds(); }

std::string ApplicationVersionText() {
    return "v" + Helper::ApplicationHelper::BundleVersion() + ApplicationInfo::BuildNumberSuffix();
}

void SendCrashReport(const std::string& address, std::exception_ptr exception, const std::string& marker) {
    const std::string subject = std::string("Crash report for ") + ::Platform::productName + " on " +
                                Helper::ApplicationHelper::CurrentPlatformName() + " (" + ApplicationVersionText() +
                                ")";
    // The export is a static call, so a report can be made even when the failure came before the
    // save manager existed.
    Helper::EmailHelper::SendEmail(address, subject, TemplateSaveGameManager::Export(exception, marker));
}

}

void BaseTemplateInitialiser::Describe(Reflect<BaseTemplateInitialiser>& type) {
    type.Field("templateMetaData", &BaseTemplateInitialiser::templateMetaData);
}

Routine BaseTemplateInitialiser::StartSteps() {
    // Comes first because the splash prefab, the support address and the link scheme are all read
    // from it.
    runtimeConfiguration = RuntimeConfiguration::GetInstance();
    Configure();
    LoadLogoSplash();
    // Nothing is stored until the content of the start-up has loaded: a launch that stops leaves the save as it was.
    Engine::Service<::Platform::Preferences>().SetHeld(true);
    // Runs under the hold, so a first launch that stops is not recorded and the next one still
    // counts as the first session.
    NoteLaunch();
    co_await SceneInitialiser::StartSteps();
}

void BaseTemplateInitialiser::LoadLogoSplash() {
    logoSplash = Engine::Instantiate(*runtimeConfiguration->logoSplashPrefab);
}

void BaseTemplateInitialiser::UnloadLogoSplash() {
    // From here on, a failure that does not halt leaves the preferences open, because the player's
    // progress now has to be stored.
    started = true;
    // A failure that did not stop the start-up after all must not cost the player what this launch does.
    if (!halted) ReleaseHeldSave();
    if (logoSplash) Engine::Destroy(logoSplash->GetGameObject());
    // Also tells `OnInitialisationException` that there is no longer a splash on which to show an
    // error.
    logoSplash = nullptr;
    Engine::Slot<Engine::Content>().UnloadUnused();
}

void BaseTemplateInitialiser::OnAssetLoadingComplete(const Shared<IScene>& scene) {
    // A start-up that has stopped on what it loaded starts no game under its error page.
    if (halted) return;
    // `halted` is read again after this call, in case a failure during it stops the start-up.
    SceneInitialiser::OnAssetLoadingComplete(scene);
    // What the start-up needs has loaded, so it no longer stops for its content: from here the player chooses and buys.
    if (!halted) ReleaseHeldSave();
}

void BaseTemplateInitialiser::ReleaseHeldSave() {
    auto& preferences = Engine::Service<::Platform::Preferences>();
    // Two places end the hold, and the later one finds nothing to do. A failure in between may
    // have set it again, and then the later call does release it.
    if (!preferences.IsHeld()) return;
    // Must come before the save, whose commit is meant to reach the storage.
    preferences.SetHeld(false);
    saveGameManager->Save();
}

void BaseTemplateInitialiser::NoteLaunch() {
    auto& preferences = Engine::Service<::Platform::Preferences>();
    // Has to be read before the key is written below, or no launch would ever count as the first.
    firstSession = !preferences.Find(launchedKey);
    Helper::PlayerPrefsHelper::SetBoolean(launchedKey, true);
    // Written in the first session alone, so it keeps naming the version the player began with.
    if (firstSession) preferences.Set(firstSessionVersionKey, Helper::ApplicationHelper::BundleVersion());
}

void BaseTemplateInitialiser::OnInitialise() {
    SceneInitialiser::OnInitialise();
    // Acquired ahead of the other managers, since the next line already reads and writes the saved
    // game.
    saveGameManager = AcquireManager<TemplateSaveGameManager>();
    // Writes back what it reads. The first launch finds no time and so fixes the present one;
    // later launches store the same value again.
    SetFirstLaunchTime(FirstLaunchTime());

    auto& application = Engine::Service<::Platform::Application>();
    // The link that opened the application is handled here, and those that arrive while it runs
    // come through the event below. Neither is lost to listeners that register later, because
    // `RegisterDeepLinkAction` replays them.
    RegisterDeviceDeepLink(IntentData().value_or(""));
    application.LinkOpened.Add(this, &BaseTemplateInitialiser::RegisterDeviceDeepLink);

    cacheManager = AcquireManager<Cache::CacheManager>();
    dataManager = AcquireManager<TemplateDataManager>();
    uiManager = AcquireManager<TemplateUiManager>();
    analyticsManager = AcquireManager<TemplateAnalyticsManager>();
    gameExperimentManager = AcquireManager<Manager>(GameExperimentManagerType());
    socialManager = AcquireManager<Social::SocialManager>();
    screenCaptureManager = AcquireManager<ScreenCaptureManager>();
    iapManager = AcquireManager<TemplateIapManager>();
    keyboardManager = AcquireManager<KeyboardManager>();
    renderTextureManager = AcquireManager<Ui::UiRenderTextureManager>();
    advertManager = AcquireManager<TemplateAdvertManager>();
    uiSoundManager = AcquireManager<Ui::UiSoundManager>();
    crashlyticsManager = AcquireManager<FirebaseCrashlyticsManager>();

    InitialiseInstallReferrer();
    // Added before `Populate`, so that a store which is ready at once still reaches the handler.
    iapManager->OnIapInitialised.Add(this, &BaseTemplateInitialiser::IapInitialised);
    if (!iapManager->Populated()) iapManager->Populate();
    if (const auto experiments = BaseExperimentManager(); !experiments->Initialised()) {
        experiments->Initialise([this] { InitialiseGameExperiments(); });
    }
    uiManager->SetDataMananger(dataManager);
}

void BaseTemplateInitialiser::InitialiseInstallReferrer() {
    const auto log = [this](InstallReferrer::Result result) {
        // Decoding and logging share one guard: a referrer that fails to decode is reported and
        // not logged, and the launch goes on.
        CatchAndReport("Install referrer", [&] {
            const std::string& key = runtimeConfiguration->facebookReferrerKey;
            // Without a key the referrer is logged as it came.
            if (result.Facebook && !key.empty()) result.Facebook->Decode(key);
            analyticsManager->LogInstallReferrer(result);
        });
    };
    InstallReferrer::Activate(Bind(this, log));
}

void BaseTemplateInitialiser::IapInitialised(const ::Platform::ProductCollection& products) {
    for (const auto& product : products.all) {
        // A receipt marks the product as owned under its store identifier. A product without one
        // is left alone, so an earlier mark is not removed.
        if (product->HasReceipt()) saveGameManager->SetString(product->definition.id, "1");
    }
    saveGameManager->Save();
    // The handler serves one initialisation and then takes itself off the event.
    iapManager->OnIapInitialised.Remove(this, &BaseTemplateInitialiser::IapInitialised);
}

void BaseTemplateInitialiser::OnActivate() {
    SceneInitialiser::OnActivate();
    if (logoSplash) logoSplash->SetVersionText(VersionText());
}

void BaseTemplateInitialiser::PrepareLoadAssets(Action<bool> completionAction) {
    StartRoutine(WaitForSubsystems(std::move(completionAction)));
}

// Checks the store once a frame until it is ready, unavailable or delayed; any one of these ends
// the wait, so a launch does not depend on a working store. After that come the tracking question,
// the cloud sign-in, the social services and the loading of assets, in that order.
Routine BaseTemplateInitialiser::WaitForSubsystems(Action<bool> completionAction) {
    while (!iapManager->Initialised() && !iapManager->Unavailable() && !iapManager->Delayed()) co_await NextFrame();
    // Loading starts inside this action, so every path through `InitialiseTracking` must run it in
    // the end; a path that dropped it would leave the player on the splash.
    InitialiseTracking(Bind(this, [this, completionAction] {
        saveGameManager->InitialisePlatform();
        socialManager->Initialise(false);
        SceneInitialiser::PrepareLoadAssets(completionAction);
    }));
}

void BaseTemplateInitialiser::InitialiseTracking(Action<> onComplete) {
    if (!advertManager->RequestTrackingOnLaunch()) return onComplete();
    // An answer that is already there runs the action before its token is known, so it is unregistered after that.
    const auto answered = std::make_shared<bool>(false);
    // The flag is shared because the action may run long after this function has returned. If it
    // runs during the call, the member does not hold the new token yet, and the check after the
    // call unregisters it. If it runs later, the flag was still false at that check, and the
    // action unregisters itself with the token stored by then.
    identifierReadyToken = advertManager->RegisterIdentifierReadyAction(Bind(this, [this, onComplete, answered] {
        *answered = true;
        advertManager->UnregisterIdentifierReadyAction(identifierReadyToken);
        // The request page appears only when both answers are no. The start-up then waits until
        // the page runs `onComplete`.
        if (advertManager->IdentifierSupported() || advertManager->TrackingEnabled()) return onComplete();
        const auto request =
            Engine::Instantiate(*Engine::Slot<Engine::Content>().Load<TrackingRequest>(TrackingPrefab()));
        request->Initialise(advertManager);
        request->Activate(onComplete);
    }));
    if (*answered) advertManager->UnregisterIdentifierReadyAction(identifierReadyToken);
}

void BaseTemplateInitialiser::OnInitialisationException(std::exception_ptr exception, const std::string& marker,
                                                        bool forceHalt) {
    SceneInitialiser::OnInitialisationException(exception, marker, forceHalt);
    // A failure can come before the configuration or the splash exists, or after the splash has
    // gone, and then there is nowhere to show it. This must stay ahead of the hold below, because
    // it may set `halted`.
    if (runtimeConfiguration && logoSplash) ShowBootError(exception, marker, forceHalt);
    // A launch that stops leaves the saved game as it found it, though the managers that did start store theirs.
    if (halted || !started) Engine::Service<::Platform::Preferences>().SetHeld(true);
}

// Three outcomes are possible. Without an address and without a forced halt nothing is shown; with
// an address but no forced halt the error offers a report and the start-up may go on; a forced
// halt shows the error in either case and stops for good.
void BaseTemplateInitialiser::ShowBootError(std::exception_ptr exception, const std::string& marker, bool forceHalt) {
    const std::string& address = runtimeConfiguration->supportEmail;
    // With nowhere to send a report, only a start-up that stops for good tells the player why: going on would lose
    // all that the player does, and a splash that stays without a word looks like a game that has hung.
    if (address.empty() && !forceHalt) return;
    // The action copies the address, the exception and the marker, so it stays usable after this
    // call. The report is put together when the action runs, not now. An empty action stands for
    // having nowhere to send it.
    logoSplash->BootError(address.empty() ? Action<>() : [=] { SendCrashReport(address, exception, marker); });
    // Nothing here clears the flag again, so `UnloadLogoSplash` and `OnAssetLoadingComplete` keep
    // the save held for the rest of this launch.
    if (forceHalt) halted = true;
}

void BaseTemplateInitialiser::Restart() {
    // Commits before the scene changes, so that values set but not yet written are not left to the
    // restart.
    Engine::Service<::Platform::Preferences>().Commit();
    GetSceneManager()->LoadScene("Restart");
}

Ref<SaveGameManager> BaseTemplateInitialiser::GetSaveGameManager() const { return saveGameManager; }

std::string BaseTemplateInitialiser::VersionText() const { return ApplicationVersionText(); }

// Picks the first segment row, in table order, whose requirements the player meets. Where several
// rows fit, their order in the table decides, so a narrow row has to stand before a broad one.
std::string BaseTemplateInitialiser::Segment() const {
    if (!templateMetaData) return "default";
    const auto tiers = templateMetaData->GetDataStorage<MetaDataStorageTemplateSegmentTier>();
    const auto regionRow = std::ranges::find(tiers, Locale::Region(), [](const auto& row) { return row->region; });
    // A region that is not in the table gives an empty tier, and the rows are still tried with it.
    const std::string tier = regionRow == tiers.end() ? "" : (*regionRow)->tier;

    // Counts spans of 24 hours from the first launch, not calendar dates, beginning with 1. After
    // 90000 seconds, 90000 / 86400 + 1 is about 2.04, which gives day 2; after 86399 seconds it is
    // still day 1. A clock set back to before the first launch is cut to zero and also gives day
    // 1.
    const int day = FloorToInt(std::max(0.0, LocalEpochSeconds(LocalNow()) - FirstLaunchTime()) / secondsPerDay + 1);
    const OrderedMap<int, int> videos = advertManager->DailyVideoRewardCount();
    const int secondsSinceVideo = Saturate(advertManager->TimeSinceVideoRewardComplete());
    const bool hasPurchases = iapManager->HasPurchases();
    for (const auto& row : templateMetaData->GetDataStorage<MetaDataStorageTemplateSegment>()) {
        if (row->CheckRequirements(tier, day, hasPurchases, videos, secondsSinceVideo)) return row->Id();
    }
    return "default";
}

void BaseTemplateInitialiser::RegisterDeviceDeepLink(const std::string& url) {
    if (!url.empty()) RegisterDeepLink(url);
}

void BaseTemplateInitialiser::RegisterDeepLink(const std::string& url) {
    const std::optional<Uri> uri = Uri::TryParse(url);
    // Text that is no URI, or one with a scheme other than the configured one, is ignored without
    // a report.
    if (uri && uri->Scheme() == runtimeConfiguration->DeepLinkScheme()) InvokeDeepLinkAction(*uri);
}

void BaseTemplateInitialiser::InvokeDeepLinkAction(const Uri& uri) {
    // Kept before the listeners are told, so that those who register afterwards can still be given
    // it.
    deepLinkList.push_back(uri);
    OnDeepLink(uri, firstSession);
}

EventToken BaseTemplateInitialiser::RegisterDeepLinkAction(DeepLinkAction action) {
    // Runs over a copy, because an action may itself bring in another link, and growing the list
    // would invalidate the loop. The action is called for past links here before it is moved into
    // the event for those to come.
    for (const Uri& uri : std::vector(deepLinkList)) action(uri, firstSession);
    return OnDeepLink.Add(this, std::move(action));
}

const std::string& BaseTemplateInitialiser::DeepLinkIdentifier() const {
    return runtimeConfiguration->deepLinkIdentifier;
}

double BaseTemplateInitialiser::FirstLaunchTime() const {
    return saveGameManager->GetFiniteDouble(firstLaunchTimeKey, LocalEpochSeconds(LocalNow()));
}

void BaseTemplateInitialiser::SetFirstLaunchTime(double value) {
    saveGameManager->SetDouble(firstLaunchTimeKey, value);
}

// Gives the start of the local day, moved by the debug offset: an offset of 2 adds 172800 seconds.
// `Segment` counts its days from the clock directly, so the offset does not reach it.
double BaseTemplateInitialiser::LocalDayEpochSeconds() const {
    return LocalEpochSeconds(LocalNow().Date()) + DebugOffsetDays() * secondsPerDay;
}

std::string BaseTemplateInitialiser::PlayerId() const {
    // A fresh identifier is made for each call, but it is kept only when none is stored yet;
    // otherwise the stored one is returned.
    return saveGameManager->GetOrSetString(playerIdKey, RandomId());
}

std::string BaseTemplateInitialiser::RandomId() { return NewGuid(); }

std::string BaseTemplateInitialiser::DeviceId() { return Engine::Service<::Platform::Device>().Identifier(); }

std::optional<std::string> BaseTemplateInitialiser::IntentData() {
    return Engine::Service<::Platform::Application>().LaunchLink();
}

bool BaseTemplateInitialiser::ApplicationInstalled(const std::string& applicationIdentifier, const std::string&,
                                                   const std::string&) {
    // Stays false when the query throws, so a platform that cannot answer reads as not installed.
    bool installed = false;
    CatchAndReport("Installed applications",
                   [&] { installed = Engine::Service<::Platform::Launcher>().IsInstalled(applicationIdentifier); });
    return installed;
}

bool BaseTemplateInitialiser::PrivacyPolicyUrlValid() const { return !runtimeConfiguration->privacyPolicyUrl.empty(); }

bool BaseTemplateInitialiser::ShowPrivacyPolicy(const std::string& title, const std::string& closeButtonText) const {
    // The result tells the caller whether a page was opened; without a configured address nothing
    // happens.
    if (!PrivacyPolicyUrlValid()) return false;
    WebView::OpenWebView(runtimeConfiguration->privacyPolicyUrl, title, closeButtonText, true, true, -1, false, "");
    return true;
}

int BaseTemplateInitialiser::DebugOffsetDays() const { return saveGameManager->GetInt(debugOffsetDaysKey); }

void BaseTemplateInitialiser::SetDebugOffsetDays(int days) { saveGameManager->SetInt(debugOffsetDaysKey, days); }

bool BaseTemplateInitialiser::DebugLimitedNoAds() const { return saveGameManager->GetBoolean(debugLimitedNoAdsKey); }

void BaseTemplateInitialiser::SetDebugLimitedNoAds(bool value) {
    saveGameManager->SetBoolean(debugLimitedNoAdsKey, value);
}

void BaseTemplateInitialiser::DebugPurchaseNoAds() { iapManager->PurchaseNoAds({}, {}, {}, {}, {}); }

}
