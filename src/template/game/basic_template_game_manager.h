#pragma once

#include "base/colour.h"
#include "framework/core/disposable.h"
#include "framework/foundation/version_number.h"
#include "template/game/base_template_game_manager.h"
#include "template/game/busy_blocker.h"
#include "template/game/sale_types.h"
#include "template/game/sound_mute.h"

namespace Zelvoran {
class AssetManager;
class DebugManager;
}

namespace Zelvoran::Analytics {
class EventValue;
}

namespace Zelvoran::Utilities::Adverts {
enum class AdType;
}

namespace Template {

using Utilities::Adverts::AdType;

class AdvertGate;
class BusyPanel;
class BusyScreen;
class Consent;
class GdprPanel;
struct GdprPanelData;
class MetaDataStorageSale;
class OverlayPanel;
class SaleBundle;
class SaleCalendar;
class SoundSwitch;

/// What every game's manager derives from. It runs the end of start-up, and is the front for consent, adverts,
/// reminders, the busy and overlay panels, sales and sound. Bind every callback to its owner; any may be empty.
class BasicTemplateGameManager : public BaseTemplateGameManager {
public:
    using BusyBlocker = Template::BusyBlocker;
    using BusyPanel = Template::BusyPanel;
    using GdprPanel = Template::GdprPanel;
    using GdprPanelData = Template::GdprPanelData;
    using OverlayPanel = Template::OverlayPanel;
    using SaleBundle = Template::SaleBundle;
    using AdvertFailureAction = Action<const std::string&>;

    static void Describe(Reflect<BasicTemplateGameManager>& type);

    ~BasicTemplateGameManager() override;

    Event<AdType, bool /*available*/> AdvertAvailabilityHasChanged;
    Event<bool> VideoRewardAvailabilityHasChanged;
    Event<bool> BannerAvailabilityHasChanged;
    Event<bool> BannerVisibilityHasChanged;
    Event<> SaleHasChanged;
    /// Raised once, when three fingers have been held for two seconds.
    Event<> OnHiddenMenuEnabled;

    /// Seconds between the requests that keep adverts loaded.
    static constexpr float AdvertRequestInterval = 10;
    /// The simulated adverts: the wait after each, the wait for the first banner, and a gap at the start of every
    /// interval.
    static constexpr float DebugAdvertBlockTime = 25;
    static constexpr float DebugBannerBlockTime = 15;
    static constexpr float DebugAdvertOfflineInterval = 30;
    static constexpr float DebugAdvertOfflineTime = 5;

    /// Simulates adverts instead of using the advert service.
    bool showDebugAdverts = false;
    bool DebugNoAds = false;

    void OnWake() override;
    void OnFrame() override;
    void OnLoadSceneAssets(const Shared<IAssetHandle>& parentHandle) override;
    void OnAssetLoadingComplete(const Shared<IScene>& scene) override;

    /// What the keys of the game's saved values begin with.
    virtual std::string GameManagerKey() const = 0;
    /// How many seconds start-up waits, in all, for the advert service and its first adverts.
    virtual float MaximumAdvertWaitTime() const { return 5; }
    /// The steps of start-up after consent, in their order. The first and the third are polled until they are true.
    virtual bool CanStartGame() { return true; }
    virtual void SetupScene(const Shared<IScene>& scene);
    virtual bool GetIsGameReady() { return true; }
    virtual void OnLoadComplete();
    virtual void OnAdvertVisible(bool /*visible*/) {}
    /// An override may ask the player before it runs the action.
    virtual void OnPlatformUpdateAvailable(Action<> startUpdate) { startUpdate(); }
    virtual void OnPlatformUpdateComplete(Action<> installUpdate) { installUpdate(); }
    /// The start of the game, from the end of the asset loading to the end of the splash.
    Routine WaitForInitialise(Shared<IScene> scene);
    Ref<TemplateUiManager> GetUiManager() const override;
    Ref<AssetManager> GetAssetManager() const;
    Ref<DebugManager> GetDebugManager() const;
    /// The template has no tables of its own.
    template <class T>
    std::optional<std::vector<Shared<T>>> GetMetaDataStorage() const {
        return std::nullopt;
    }

    bool LoadingComplete() const { return loadingComplete; }
    bool HiddenMenuEnabled() const { return hiddenMenuEnabled; }
    bool PlatformUpdating() const { return platformUpdating; }
    float PlatformUpdateProgress() const { return platformUpdateProgress; }
    using BaseTemplateGameManager::CheckForPlatformUpdate;
    void CheckForPlatformUpdate();
    void RestartTemplate() override;

    /// Each of these setters commits the save game.
    bool AcceptedGdprAnalytics() const;
    void SetAcceptedGdprAnalytics(bool value);
    bool GdprAgeConfirmed() const;
    void SetGdprAgeConfirmed(bool value);
    bool AcceptedGdprAds() const;
    void SetAcceptedGdprAds(bool value);
    bool CompletedGdpr() const;
    void SetCompletedGdpr(bool value);
    bool CcpaDoNotSell() const;
    void SetCcpaDoNotSell(bool value);
    bool AcceptedAllGdpr() const { return AcceptedGdprAnalytics() && AcceptedGdprAds(); }
    /// What a consent counts as until the player has chosen.
    virtual bool GdprBasicWelcome() const { return true; }
    /// These pass the choices on to the services.
    void UpdateGdpr();
    void UpdateCcpa();
    /// The completions mark the end of the panel's loading. To wait for the player, watch `ShowingGdpr`.
    void ShowGdpr(GdprMode mode, Action<> onComplete = {});
    void ShowCcpa(Action<> onComplete = {});
    /// Tells whether GDPR applies, so it is false also after opening the CCPA page.
    bool ShowGdprSettings(Action<> onComplete = {});
    void LoadGdpr(GdprMode mode, Action<> completionAction = {});
    void CloseGdpr();
    bool ShowingGdpr() const;
    /// The template has no such banner: this only completes at the end of the frame.
    void LoadGdprBanner(Action<> completionAction = {});
    bool GdprBannerDisabled() const { return gdprBannerDisabled; }
    virtual bool BlockGdprBanner() const { return false; }
    void OnAdvertIdentifierReady();

    bool NoAdsMode() const override { return BaseTemplateGameManager::NoAdsMode() || DebugNoAds; }
    virtual bool BypassRewardedVideos() const;
    bool IsAdvertBlocked(AdType type) const;
    bool HasAdvert(AdType type) const;
    virtual bool CanShowAdvert(AdType type) const;
    virtual bool IsAdvertCapped(AdType type, const std::string& placement, Action<> onUncapped = {}) const;
    virtual bool CanShowInterstitial(AdvertServedReason reason) const;
    virtual bool CanShowVideoReward(const std::string& placement) const;
    /// Whether enough time has passed since the start and since the last advert.
    virtual bool InterstitialApplicable() const;
    virtual bool AllowRequestAdvert(AdType /*type*/) const { return true; }
    void RequestAdverts();
    void RequestAdvert(AdType type);
    /// Dropped while another delayed request is pending.
    void RequestAdvert(AdType type, float delay);
    /// When one of these three gives false, no callback runs. A cancelled interstitial counts as complete.
    bool ShowInterstitial(AdvertServedReason reason, Action<> onComplete = {}, AdvertFailureAction onFailed = {});
    virtual bool ShowVideoReward(AdvertServedReason reason, Action<> onComplete, Action<> onCancelled,
                                 AdvertFailureAction onFailed, const std::string& placement);
    bool DisplayAdvert(AdType type, AdvertServedReason reason, Action<> completeAction, Action<> cancelledAction,
                       AdvertFailureAction failedAction, const std::string& placement);
    /// In real seconds since start-up.
    float AdvertShownTime() const;
    void ResetAdvertShownTime();
    bool BannerVisible() const;
    void SetBannerVisible(bool value);
    float BannerHeight() const;
    /// Has analytics told how long the player waited for a video there.
    void RegisterVideoRewardButton(const std::string& placement);
    virtual void OnAdvertManagerAdvertAvailable(AdType type, bool available);
    void LogAnalytics(const std::string& eventName, const OrderedMap<std::string, Analytics::EventValue>& eventData);

    virtual bool ShowReminderNotifications() const { return false; }
    /// Where a game registers its notification channels, after calling the base.
    virtual void SetupNotifications();
    virtual void ScheduleReminderNotifications();
    /// Whether the three repeating reminders have been scheduled.
    bool ScheduledReminderNotifications() const;

    using SoundMute = Template::SoundMute;

    /// Covers the game until the token is disposed; dropping it releases nothing. `message` is a localisation key.
    [[nodiscard]] Shared<BusyBlocker> SetBusy(bool solid, const std::optional<std::string>& message = {});
    void UnsetBusy(const BusyBlocker& token);
    bool Busy() const;

    void SetBannerBackgroundVisible(bool value);
    void SetBannerBackgroundColour(Colour value);
    void ResetBannerBackgroundColour();
    /// `title` and `button` are localisation keys.
    void ShowMessage(const std::string& title, const std::string& body, const std::string& button);
    /// Completes when the message has closed, or at once when there is nothing new.
    void ShowChangelog(Action<> onComplete = {});
    bool ChangelogAvailable() const;
    void SkipChangelog();
    /// The last version whose changes the player has seen.
    VersionNumber ChangelogVersionNumber() const;
    void SetChangelogVersionNumber(const VersionNumber& value);
    /// Debug switches: setting one acts, whatever the value.
    void SetDebugShowTestMessage(bool value);
    void SetDebugShowChangelog(bool /*value*/) { ShowChangelog(); }
    void SetDebugHideTestMessage(bool value);

    /// Empty until a valid table has been loaded.
    Shared<MetaDataStorageSale> SaleMetaData() const;
    bool HasSaleMetaData() const;
    /// By sale id.
    const OrderedMap<std::string, SaleProduct>& SaleIapMap() const;
    bool HasActiveSale() const;
    bool HasActiveSaleWithReductions() const;
    bool SaleDisabled() const;
    void SetSaleDisabled(bool value);
    void UpdateSale();
    bool SaleActive(const std::string& id) const;
    std::optional<std::string> ActiveSaleIap(const std::string& id) const;
    std::optional<std::string> ActiveSalePrice(const std::string& id) const;
    std::optional<std::string> ActiveSaleCode(const std::string& id) const;
    std::optional<std::string> ActiveSaleCode() const;
    /// In epoch seconds.
    std::optional<double> ActiveSaleEndTime() const;
    /// The id of the sale, active or not, that replaces this product.
    std::optional<std::string> FindSale(const std::string& iap) const;
    /// The sale, active or not, that sells this product.
    std::optional<SaleProduct> FindSaleSelling(const std::string& saleIap) const;
    /// The id of a special event's sale whose product the player does not own yet.
    std::optional<std::string> SaleSpecialEventActive() const;
    std::string SaleSpecialEventPrice() const;
    bool SaleNonConsumablePurchased(const std::string& id) const;

    /// The template sells nothing itself, so none of these starts a purchase; a game runs its own flows.
    bool Purchase(const std::string& /*iap*/, bool /*showPurchaseDialog*/, const Action<>& /*onFinished*/) {
        return false;
    }
    SalePurchase PurchaseSale(const std::string& id, bool showPurchaseDialog, const Action<>& onFinished);
    template <class T>
    bool PurchaseCurrency(const std::string& /*iap*/, bool /*showPurchaseDialog*/, T /*currencyType*/,
                          double /*amount*/, const Action<>& /*onFinished*/) {
        return false;
    }
    template <class T>
    bool PurchaseWorldCurrency(const std::string& /*iap*/, bool /*showPurchaseDialog*/, int /*world*/,
                               T /*currencyType*/, double /*amount*/, const Action<>& /*onFinished*/) {
        return false;
    }
    template <class T>
    SalePurchase PurchaseCurrencySale(const std::string& id, bool showPurchaseDialog, T currencyType, double amount,
                                      const Action<>& onFinished) {
        const std::optional<std::string> iap = ActiveSaleIap(id);
        return {iap && PurchaseCurrency(*iap, showPurchaseDialog, currencyType, amount, onFinished), iap};
    }
    template <class T>
    SalePurchase PurchaseWorldCurrencySale(const std::string& id, bool showPurchaseDialog, int world, T currencyType,
                                           double amount, const Action<>& onFinished) {
        const std::optional<std::string> iap = ActiveSaleIap(id);
        return {iap && PurchaseWorldCurrency(*iap, showPurchaseDialog, world, currencyType, amount, onFinished), iap};
    }
    /// The game is busy until the store has answered.
    void RestorePurchases();

    virtual bool SoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool value) = 0;
    /// The volume while not muted.
    float SoundVolume() const;
    void SetSoundVolume(float value);
    bool SoundMuted() const;
    /// Silences everything until the token is disposed; dropping it releases nothing.
    [[nodiscard]] Shared<SoundMute> MuteSound();
    void Unmute(const SoundMute& token);

protected:
    BasicTemplateGameManager();

    void OnInitialise() override;
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;

private:
    Routine WaitForAdvertsAndConsent();
    Routine StartGame(Shared<IScene> scene);
    void LoadOverlay(const Shared<IAssetHandle>& parentHandle);
    void OnSalesLoaded(Shared<MetaDataStorageSale> table);
    void UpdateHiddenMenu();

    std::unique_ptr<BusyScreen> busyScreen;
    std::unique_ptr<SoundSwitch> sound;
    std::unique_ptr<Consent> consent;
    std::unique_ptr<AdvertGate> adverts;
    std::unique_ptr<SaleCalendar> sales;
    Ref<OverlayPanel> overlayPanel;
    /// In whole real seconds since start-up.
    int saleUpdateTime = 0;
    float hiddenMenuEnableTimer = 0;
    float platformUpdateProgress = 0;
    bool loadingComplete = false;
    bool hiddenMenuEnabled = false;
    bool seenPlatformUpdate = false;
    bool platformUpdating = false;
    bool gdprBannerDisabled = false;
};

}
