#pragma once

#include "base/ordered_set.h"
#include "framework/ui/binding/panel.h"
#include "template/idle/hud/earn_effects.h"
#include "template/idle/hud/menu_button.h"
#include "template/idle/idle_hud.h"
#include "template/ui/idle_main_menu_data.h"

namespace Zelvoran {
class DebugManager;
class SaveGameManager;
}

namespace Zelvoran::Cache {
class CacheUrl;
}

namespace Engine {
class VideoClip;
}

namespace Template {

class CrossPromotion;
class DeferredCurrencyChange;
class IdleTemplateGameManager;
class LoadGameDialog;
class MetaDataStorageIdleSpecialOffer;
class ManagerDialog;
class OfflineDialog;
class PopupDialog;
class ReviewDialog;
class SettingsDialog;
class SpinDialog;
class StoreDialogs;
class SurveyDialog;
class TemplateAdvertManager;
class TemplateDataManager;
class TemplateIapManager;
class TemplateSaveGameManager;

/// The heads-up display: the counters, the buttons round the screen, and the dialogs that open over the world.
/// One menu state says which dialog is up; `None` is the bare display.
class MainMenuPanel : public Ui::UiManager::Panel, public IIdleHud {
public:
    using UIEarnEffect = EarnEffects::UIEarnEffect;
    using Button = MenuButton;
    template <class T>
    using ButtonOf = MenuButtonOf<T>;
    using WorldButton = Template::WorldButton;

    static constexpr float ManagerProgressFillTime = 5;
    /// Away for this much longer than is paid, the player is asked to let the game say when the time is up.
    static constexpr int OfflineNotificationSuggestionTime = 3600;
    static constexpr std::string_view GameManagerMainMenuPanelKeyPrefix = "IdleGameManager_MainMenu";
    static constexpr std::string_view EliteUpgradesMenuKey = "EliteUpgradeMenu";
    static constexpr std::string_view AchievementsMenuKey = "Achievements";

    MainMenuPanel(Shared<IScene> uiScene, Shared<Ui::UiDataStorage> uiData, Ui::UiManager::SecondaryDataList secondary);
    ~MainMenuPanel() override;

    /// Raised after the state has changed to another one.
    Event<> MenuStateHasChanged;
    Event<> CrossPromotionHasAborted;

    void Setup(IdleTemplateGameManager& idleGameManager);
    void OnShutdown() override;

    MenuState CurrentMenuState() const;
    void SetCurrentMenuState(MenuState state);
    void CloseAll() { SetCurrentMenuState(MenuState::None); }
    /// Only a generic menu.
    void CloseGeneric();
    void ToggleAllButtons(bool toggle);
    void SetWorldMapState(bool state);
    void SetPrestigeState(bool state);
    void SetCustomizationState(bool state);
    void StopTournamentTimer();
    void OnBannerVisible(bool visible);
    void UpdateCurrencyPrefix(int world);
    /// Has the soft-currency counter jump to the amount, without counting.
    void ResetCurrency(double currency);
    void BounceCurrency();
    void BounceHardCurrency();
    void BounceTokens();
    /// Slides the changelog button in, at once or when the display is next bare.
    void HandleChangelog();
    void RestorePurchases();

    /// The game manager's return from an absence: the dialog that pays for it, unless another one keeps it waiting.
    void OnOnline(int duration, const Shared<DeferredCurrencyChange>& reward, int realDuration, int maximumDuration);
    /// The campaign's hours, and the earnings of one to six hours away.
    void UpdateCampaign();
    /// The largest unit only, such as "3d " or "45s"; see `OfflineDialog`.
    static std::string FormatTimeOffline(int displayDuration);
    static void LimitUnits(bool& showDays, bool& showHours, bool& showMinutes, bool& showSeconds);
    void SetupManagerValues();
    /// Fills the manager's bar from one share to the other, at `ManagerProgressFillTime` seconds for the whole bar.
    void UpdateManagerProgress(float minimum, float maximum);
    /// Whatever is shown.
    void ShowManager();
    /// These open only over the bare display, and tell whether they did.
    bool ShowManagerIap();
    /// When the player has come to own the manager.
    void OnManagerPurchased();
    void DebugForceOfflineRewardsDialog() override { SetCurrentMenuState(MenuState::OfflineRewards1); }
    /// Opens the wheel, whatever the value.
    void SetDebugSpin(bool) { SetCurrentMenuState(MenuState::Spin1); }
    /// Coins or gems fly out from a screen point, one every 0.2 seconds.
    virtual void OnShowUIEarnSoftCurrencyEffect(int coinsAmount, Vector3 position);
    virtual void OnShowUIEarnHardCurrencyEffect(int gemsAmount, Vector3 position);
    void ShowPrestige(double /*boost*/, double /*startCurrency*/) {}
    /// Nothing on the display follows these events.
    void OnTokensChange(double /*previousCurrency*/, double /*currency*/) {}
    void OnZoneUnlocked(int) {}
    void OnZoneChanged(int, int) {}
    void OnGameModifierChanged() {}
    /// Full keys, such as "loc_worlds_world_1" or "loc_zones_zone1".
    std::string GetWorldLocalisationKey(int world) const;
    static std::string GetZoneLocalisationKey(int zone);
    /// Shows the first world that a higher level unlocks. With none above it, the entry is left as it was.
    void UpdateNextWorld(int level);
    /// These open the worlds and zones menus, and stop their buttons bouncing.
    void ShowWorlds();
    void ShowZones();

    /// The player's choices that outlive a launch.
    bool CancelWorldsButtonBounce() const;
    void SetCancelWorldsButtonBounce(bool value);
    bool CancelZonesButtonBounce() const;
    void SetCancelZonesButtonBounce(bool value);
    bool AcceptedReview() const;
    void SetAcceptedReview(bool value);

    int ActiveWorld() const;
    int ActiveZone() const;
    Ref<TemplateIapManager> GetIapManager() const;
    Ref<SaveGameManager> GetSaveGameManager() const;
    Ref<TemplateSaveGameManager> GetTemplateSaveGameManager() const;
    Ref<TemplateAdvertManager> GetAdvertManager() const;
    Ref<TemplateDataManager> GetDataManager() const;
    Ref<DebugManager> GetDebugManager() const;
    double RealEpochSeconds() const;
    IdleTemplateGameManager& GameManager() const { return *gameManager; }
    EarnEffects& GetEarnEffects() const { return *earnEffects; }
    ManagerDialog& GetManagerDialog() const { return *managerDialog; }
    using Panel::DelayedAction;
    using Panel::DelayedActionBlocked;

    Ui::UiDataStorageNodeNumberCountText& Counter(CurrencyType currency) const override;
    std::vector<Ref<GameObject>> CanvasObjects() const override;
    void UpdateManagementBadges(int numberOfAreas) override;
    /// The number of goals that can be claimed, on the achievements button.
    void UpdateAchievementBadge(int achievementsCompleted);
    void SetSettingsButtonEnabled(bool enabled) override;
    void SetButtonsActive(bool active) override;
    bool DisplayingMenu() const override { return CurrentMenuState() != MenuState::None; }
    bool ShowCampaign() override;
    bool ShowSurveyDialog() override;
    bool ShowSpecialEventDialog() override;
    bool ShowJoinDiscord() override;
    bool ShowReviewDialog() override { return ShowReview(); }
    /// False also when the store's own review prompt was shown in the dialog's place.
    bool ShowReview();
    bool ShowPopup(const std::string& title, const Shared<GameObject>& prefab, Action<> onClose) override;
    /// Another game's video. A clip or an address to fetch one from must be given.
    void ShowCrossPromotion(const Shared<Engine::VideoClip>& clip, const Shared<Cache::CacheUrl>& cacheUrl,
                            const std::string& url, Action<> impressionAction, Action<> clickAction);
    void ShowCrossPromotion(const Shared<Cache::CacheUrl>& cacheUrl, const std::string& url, Action<> impressionAction,
                            Action<> clickAction);
    void ShowCrossPromotion(const Shared<Engine::VideoClip>& clip, const std::string& url, Action<> impressionAction,
                            Action<> clickAction);
    void HideCrossPromotion();
    bool CrossPromotionExpanded() const;
    void SetCrossPromotionExpanded(bool value);
    bool CrossPromotionAssigned() const;
    bool ShowNoAdvertsIAP() override;
    bool ShowDoubleMoneyIAP() override;
    bool ShowCustomiseIAP();
    void LoadNonConsumable(const Shared<MetaDataStorageIdleNonConsumable>& row) override;
    /// The store dialogs' handlers of the game manager's offer and purchase events, and the prices of their dialogs.
    void OnSpecialOffer(const Shared<MetaDataStorageIdleSpecialOffer>& offer);
    void OnSpecialOfferExperimentChanged(const Shared<MetaDataStorageIdleSpecialOffer>& offer);
    void SetupNoAdvertsValues();
    void SetupCustomiseValues();
    void SetupDoubleMoneyValues();
    void OnNoAdvertsPurchased();
    void OnCustomisePurchased();
    void OnDoubleMoneyPurchased();
    /// The coins that fly from a building to the counter; see `EarnEffects`.
    void OnProcessProduct(int count, double value, const Ref<Engine::Object>& referenceObject, AreaId areaId);
    void TriggerEarnEffect(double amount, Vector3 worldPosition, const Ref<Engine::Animator>& bounceAnimator);
    static std::optional<Vector3> GetReferenceObjectPosition(const Ref<Engine::Object>& referenceObject) {
        return EarnEffects::GetReferenceObjectPosition(referenceObject);
    }

    /// The world entries, for a game that builds them; the panel itself adds none.
    std::vector<std::unique_ptr<WorldButton>> worldButtonList;
    const Shared<UiDataPanelIdleMainMenu> PanelData;
    const Shared<UiDataPanelIdleMainMenuSpin> SpinData;

private:
    // The dialogs keep their state here, in the panel that they are part of.
    friend class EarnEffects;
    friend class ManagerDialog;
    friend class OfflineDialog;
    friend class StoreDialogs;

    void BindButtons();
    void OnWorldChanged(int previousWorld, int world);
    void SetCounters(bool fromShown);
    std::string FlagKey(std::string_view name) const;
    bool Flag(std::string_view name) const;
    void SetFlag(std::string_view name, bool value);
    /// A fade left running would outlive its effect.
    void DropEarnEffects();

    Ref<IdleTemplateGameManager> gameManager;
    OrderedSet<Shared<MetaDataStorageIdleNonConsumable>> loadedNonConsumables;
    std::vector<std::unique_ptr<UIEarnEffect>> earnSoftCurrencyUiEffectList;
    std::vector<std::unique_ptr<UIEarnEffect>> earnHardCurrencyUiEffectList;
    bool displayingOfflineAdvert = false;
    int fullOfflineDuration = 0;
    RoutineHandle managerProgressCoroutine;
    std::unique_ptr<OfflineDialog> offlineDialog;
    std::unique_ptr<ManagerDialog> managerDialog;
    std::unique_ptr<EarnEffects> earnEffects;
    EventToken changelogWait;
    std::unique_ptr<StoreDialogs> storeDialogs;
    std::unique_ptr<SettingsDialog> settingsDialog;
    std::unique_ptr<ReviewDialog> reviewDialog;
    std::unique_ptr<LoadGameDialog> loadGameDialog;
    std::unique_ptr<SpinDialog> spinDialog;
    std::unique_ptr<SurveyDialog> surveyDialog;
    std::unique_ptr<PopupDialog> popupDialog;
    std::unique_ptr<CrossPromotion> crossPromotion;
};

}
