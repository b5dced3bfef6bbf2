#pragma once

#include "base/date_time.h"
#include "framework/content/data/data_storage.h"
#include "template/game/basic_template_game_manager.h"
#include "template/idle/economy/economy_types.h"
#include "template/idle/idle_events.h"
#include "template/idle/world_interfaces.h"
#include "template/ui/menu_enumerations.h"

namespace Engine {
class Animator;
class Camera;
}

namespace Template {

class Economy;
class IIdleHud;
class IapPanel;
class IdleTemplateInitialiser;
class ManagerHost;
class PlayerSettings;
class StorePurchases;
class WorldScenes;

/// The idle game's manager: it runs the lifecycle, and is the front for the economy, the session and the world's scene.
/// Its events are in `IdleEvents`. Bind every callback to its owner.
class IdleTemplateGameManager : public BasicTemplateGameManager, public IdleEvents {
public:
    using AreaUnlockState = Template::AreaUnlockState;
    using CurrencyAwardEffect = Template::CurrencyAwardEffect;
    using DeferredChange = Template::DeferredChange;
    using DeferredCurrencyChange = Template::DeferredCurrencyChange;
    using DeferredHardCurrencyChange = Template::DeferredHardCurrencyChange;
    using DeferredTokensChange = Template::DeferredTokensChange;
    using EliteUpgradeType = Template::EliteUpgradeType;
    using StoredUpgrade = Template::StoredUpgrade;
    using UpgradeType = Template::UpgradeType;

    static constexpr int CampaignDuration = 3600;
    static constexpr int MaximumCampaignCount = 4;

    ~IdleTemplateGameManager() override;

    std::string CurrentCharacterClass;
    std::optional<StoredUpgrade> upgradeStoredForHardCurrency;

    void OnAppQuit() override;
    UpdateState OnUpdate() override;
    bool SetupSceneComplete() const { return setupSceneComplete; }
    /// Pays for the time away. It runs at the end of the set-up and at every resume.
    void Online();
    void LoadSplitScene(int world, const Shared<IAssetHandle>& parentHandle,
                        Action<const Shared<IScene>&> onComplete = {});
    /// Replaces the world's scene behind the busy panel.
    void SwitchScene(int world);

    std::string GameManagerKey() const override { return "IdleGameManager"; }
    std::string DebugInfoText() const override;
    Ref<IdleTemplateInitialiser> GetIdleInitialiser() const;
    Ref<DataStorage> GetMetaDataStorage() const;
    /// The name of the mode of the player's experiment; none in a control cohort.
    std::optional<std::string> ExperimentMode() const;
    Economy& GetEconomy() const { return *economy; }
    static std::vector<AreaId> AreaList() { return EnumValues<AreaId>(); }
    std::string Localise(const std::string& localeID, const std::string& sheet) const;
    std::optional<std::string> GetUpgradeSubtitle(IdleUpgrade idleUpgrade) const;
    void LogDesignAnalytics(float value, const std::vector<std::string>& eventData) const;
    virtual void LogUnlockArea(const std::string& areaId);
    /// Such as "1d 2h 3m 4s". A `unitLimit` of 1 to 3 keeps only that many of the largest units.
    static std::string GetTimerText(int timeRemaining, int unitLimit = 0);

    /// Each is empty until its scene has been set up. `Cast` gives the game's own class.
    Ref<IBuildingsController> GetBuildingsController() const;
    Ref<IDragCameraController> CameraController() const;
    Ref<Engine::Camera> MainCam() const;
    const Ref<IGameMenuController>& GetGameMenuController() const { return gameMenuController; }
    const Ref<IAdsController>& GetAdsController() const { return adsController; }
    const Ref<IAchievementManager>& GetAchievementManager() const { return achievementManager; }
    const Ref<Engine::Animator>& SoftBounceAnimator() const { return softBounceAnimator; }
    const Ref<Engine::Animator>& HardBounceAnimator() const { return hardBounceAnimator; }

    /// The building whose menu is open.
    const Ref<IBuilding>& CurrentBuilding() const { return currentBuilding; }
    void SetCurrentBuilding(const Ref<IBuilding>& building) { currentBuilding = building; }
    virtual void OpenPanel(AreaId areaId);
    virtual void OpenPanel(const std::string& panelId);
    virtual void OpenVideoRewardPopup(IAdPowerUpButton& button);
    virtual void HideVideoRewardPopup();
    void OpenCoinConversion(AreaId areaId, const std::string& upgradeId);
    void OpenCoinConversionForPros(double /*delta*/, const std::string& /*proId*/) { OpenPanel("CoinConversion"); }
    void SetStoredUpgrade(const std::string& upgradeId, AreaId areaId, double difference);
    void FocusOnBuilding(AreaId areaId, bool showReview);
    bool InputEnabled() const { return inputEnabled; }
    void SetInputEnabled(bool enable);
    /// The value is ignored: setting it at all gives the drag camera its unlocked view.
    void SetUnlockCamera(bool /*value*/);
    virtual void RefreshData();
    /// Counts the screen as covered until it is disposed. One count is shared by every handle, and
    /// `UiHasCoveredScreen` is raised by the first one opened and the last one disposed.
    class ScreenCoveredHandle : public IDisposable {
    public:
        explicit ScreenCoveredHandle(IdleTemplateGameManager& parent);
        /// A second dispose is ignored: it would drop the count below the handles that are open, and the events
        /// would stop pairing.
        void Dispose() override;
        const Ref<IdleTemplateGameManager>& Parent() const { return parent; }

    private:
        Ref<IdleTemplateGameManager> parent;
        bool isDisposed = false;
    };

    /// Dropping the handle releases nothing.
    [[nodiscard]] Shared<ScreenCoveredHandle> SetScreenCovered();

    /// The heads-up display announces itself when it has loaded. Until then no dialog opens.
    void SetHud(const Ref<IIdleHud>& value) { hud = value; }
    const Ref<IIdleHud>& GetHud() const { return hud; }
    bool DisplayingMenu() const;
    virtual bool ShowUIButtons() const { return showUIButtons; }
    virtual void SetShowUIButtons(bool value);
    void SetSettingsButtonEnabled(bool enabled);
    bool ShowCampaign();
    bool ShowJoinDiscord();
    bool ShowPopup(const std::string& title, const Shared<GameObject>& prefab, Action<> onClose);

    /// How many characters are in the world, and how many it takes.
    virtual int CurrentSoldiers() const = 0;
    int MaxSoldiers() const { return maxNumberOfCharactersInBase; }
    void SetMaxSoldiers(int value) { maxNumberOfCharactersInBase = value; }
    virtual bool IsSpaceInBase() const { return CurrentSoldiers() < maxNumberOfCharactersInBase; }
    virtual void OnGraduate(Engine::Component& /*character*/) {}

    virtual bool HasManager() const;
    bool HasDoubleMoney() const;
    bool ManagerAvailable() const;
    virtual double MoneyMultiplier() const { return HasDoubleMoney() ? 2 : 1; }
    double AdjustOnlineSoftCurrency(double value) const { return value; }
    virtual double GetGameCostMuliplier(IdleUpgrade, int /*world*/, int /*zone*/) const { return 1; }
    virtual double GetGameCostMuliplier(IdleUpgrade, const std::string& /*extraId*/, int /*world*/,
                                        int /*zone*/) const {
        return 1;
    }
    virtual double GetGameRateMuliplier(IdleUpgrade, int /*world*/, int /*zone*/) const { return 1; }
    virtual double GetGameValueMuliplier(IdleUpgrade, int /*world*/, int /*zone*/) const { return 1; }
    virtual int GetGameCapacityModifier(IdleUpgrade, int /*world*/, int /*zone*/) const { return 0; }
    void GameModifierChanged() const { GameModifierHasChanged(); }

    virtual bool SupportsSound() const { return false; }
    virtual bool SupportsManager() const;
    virtual bool SupportsDoubleMoney() const { return false; }
    virtual bool SupportsCrossPromotion() const { return true; }
    virtual bool SupportsBanners() const { return false; }
    virtual bool SupportsUnlocks() const { return false; }
    virtual bool SupportsGenericMenu1() const { return true; }
    virtual bool SupportsGenericMenu2() const { return true; }
    virtual bool SupportsGenericMenu3() const { return true; }
    virtual bool SupportsEarnEffect() const { return true; }
    virtual bool UseZonesMenu() const { return true; }
    virtual bool SupportsIaps() const { return !IapList().empty(); }
    virtual bool SupportsHardCurrency() const;
    virtual bool SupportsCampaign() const { return false; }
    virtual bool SupportsNoAds() const;
    virtual bool SupportsCustomise() const { return false; }
    virtual bool SupportsSurvey() const;
    virtual bool SupportsSpecialEventDialog() const { return true; }

    /// A player who has bought the removal of adverts gets every reward a frame later, without a video.
    bool CanShowVideoReward(const std::string& placement) const override;
    bool ShowVideoReward(AdvertServedReason reason, Action<> onComplete, Action<> onCancelled,
                         AdvertFailureAction onFailed, const std::string& placement) override;
    void OnAdvertManagerAdvertAvailable(AdType type, bool available) override;
    bool AllowRequestAdvert(AdType type) const override;
    bool OfflineEarningsAdvertAvailable() const;
    bool CampaignAdvertAvailable() const;
    bool SpinAdvertAvailable() const;
    bool SpinMultiplierAdvertAvailable() const;
    bool CampaignBonusAvailable() const { return false; }
    void RegisterOfflineEarningsAdvertButton();
    void RegisterCampaignAdvertButton();
    void RegisterSpinAdvertButton();

    virtual bool GetIsRewardedVideoOfferApplicable(PowerUpType) const { return true; }
    virtual void SetRewardBuff(PowerUpType, double /*value*/) {}
    virtual void ActivateRVPowerup(IAdsControllerOffer&, double /*amount*/) {}
    virtual void DectivateRVPowerup(IAdsControllerOffer&) {}
    virtual std::string GetRVPrefix(PowerUpType) const { return {}; }
    void ForcePowerUp(PowerUpType type, float value) { adsController->ForcePowerUp(type, value); }

    bool SoundEnabled() const override;
    void SetSoundEnabled(bool value) override;
    virtual bool HapticEnabled() const;
    virtual void SetHapticEnabled(bool value);
    /// A language that is not supported is ignored.
    void SetLanguage(const std::string& languageCode);
    bool IsPrestiging() const;
    void SetIsPrestiging(bool value);

    void SetDebugMoney(double amount);
    void SetDebugHardMoney(double amount);
    void DebugForceCampaignDialog() { ShowCampaign(); }
    void DebugShowSurveyDialog();

    // What follows only passes calls on to the parts of `GetEconomy()`, for the questions that the game asks often.

    // From `EconomyTables`.
    const Shared<MetaDataStorageIdleGlobals>& Globals() const;
    const Shared<MetaDataStorageIdleGameGlobals>& GameGlobals() const;
    const Rows<MetaDataStorageIdleWorld>& WorldList() const;
    const Rows<MetaDataStorageIdleHardCurrencyItem>& HardCurrencyItemList() const;
    const Rows<MetaDataStorageIdleAchievement>& AchievementList() const;
    const Rows<MetaDataStorageIdleSpin>& SpinList() const;
    const Rows<MetaDataStorageIdleNonConsumable>& NonConsumableList() const;
    /// Without the disabled rows.
    const Rows<MetaDataStorageIdleIap>& IapList() const;

    // From `EconomyKeys`.
    std::string GetWorldKey(const std::string& id, int world) const;
    std::string GetWorldKey(const std::string& id, const std::string& areaId, int world) const;
    /// All zones share one level.
    const std::string& GetUpgradeLevelKey(const std::string& upgradeId, AreaId areaId, int world, int zone = 0) const;
    const std::string& GetEliteUpgradeLevelKey(const std::string& upgradeId) const;
    std::string GetZoneUnlockedKey(int zone, int world) const;
    std::string GetAreaUnlockedKey(const std::string& areaId, int world) const;
    std::string GetAreaUnlockedKey(AreaId areaId, int world) const;

    // From `Worlds`.
    int World() const;
    void SelectWorld(int world);
    /// The first row stands in for a world that has none.
    const Shared<MetaDataStorageIdleWorld>& GetWorld(int world) const;
    bool GetWorldUnlocked(int world) const;
    int GetWorldUnlockLevel(int world) const;
    const std::string& GetWorldCurrencyPrefix(int world) const;
    const std::string& GetWorldHardCurrencyPrefix(int world) const;

    int Zone() const;
    void UnlockZone(int zone);
    /// Zone 0 is always unlocked.
    bool GetZoneUnlocked(int zone) const;
    double GetZoneUnlockCost(int zone) const;
    int GetZoneUnlockLevel(int zone) const;
    /// Only after the zone before it; zone 0 cannot be asked about.
    bool CanUnlockZone(int zone, bool ignoreCost) const;
    void SelectZone(int zone);

    // From `Wallet`.
    /// The plain setters neither move the counters nor tell analytics. Only soft currency stops at 0.
    double Currency() const;
    void SetCurrency(double value);
    double HardCurrency() const;
    void SetHardCurrency(double value);
    double Tokens() const;
    void ChangeSoftCurrency(double delta, ResourceItemType type, const std::string& id,
                            CurrencyAwardEffect effect = CurrencyAwardEffect::None);
    void ChangeHardCurrency(double delta, ResourceItemType type, const std::string& id,
                            CurrencyAwardEffect effect = CurrencyAwardEffect::None);
    void ChangeTokens(double delta, ResourceItemType type, const std::string& id,
                      CurrencyAwardEffect effect = CurrencyAwardEffect::None);
    void AwardUICurrency(double amount, ResourceItemType type, const std::string& id, Vector3 earnEffectPosition);
    void AwardUIHardCurrency(double amount, ResourceItemType type, const std::string& id, Vector3 earnEffectPosition);

    double DeferredCurrency() const;
    void SetDeferredCurrency(double value);
    double DeferredHardCurrency() const;
    void SetDeferredHardCurrency(double value);
    double DeferredTokens() const;
    void SetDeferredTokens(double value);
    /// Pays the soft and hard awards that an earlier run promised and never released.
    void ApplyDeferredCurrencies();

    // From `CurrencyCounters`.
    void OnIncrementSoftCurrency(double increment, bool animate);

    // From `UpgradeCatalogue`.
    AreaClass GetAreaClass(AreaId areaId) const;
    /// Empty for an area without a table.
    const std::vector<std::string>& GetAreaUpgrades(AreaId areaId) const;
    double GetFixedIntervalFrequency(AreaId areaId) const;

    /// Every query about an upgrade that no table has throws `KeyNotFoundError`.
    UpgradeType GetUpgradeType(AreaId areaId, const std::string& upgradeId) const;
    const std::string& GetGenericObjectId(AreaId areaId, const std::string& upgradeId) const;
    int GetMaximumUpgradeLevel(AreaId areaId, const std::string& upgradeId) const;
    int GetMilestonesCompletedAtLevel(AreaId areaId, const std::string& upgradeId, int level) const;
    double GetSpecificUpgradeProcessingRateAtLevel(AreaId areaId, const std::string& upgradeId, int level) const;
    double GetAreaCapacityAtLevel(AreaId areaId, int level) const;

    // From `UpgradeLevels`.
    /// A level that is paid in hard currency is shared by all worlds, and every level by all zones.
    int GetUpgradeLevel(AreaId areaId, const std::string& upgradeId, int world, int zone = 0) const;
    int GetUpgradeLevel(AreaId areaId, const std::string& upgradeId) const;
    Price GetUpgradeCost(AreaId areaId, const std::string& upgradeId, int world, int zone = 0) const;
    Price GetUpgradeCost(AreaId areaId, const std::string& upgradeId) const;
    bool HasUpgradeBeenBuilt(AreaId areaId, const std::string& upgradeId) const;
    int GetUpgradeVisualLevel(AreaId areaId, const std::string& upgradeId) const;
    int GetMilestonesCompleted(AreaId areaId, const std::string& upgradeId) const;
    int GetNextMilestoneLevel(AreaId areaId, const std::string& upgradeId) const;
    int GetPreviousMilestoneLevel(AreaId areaId, const std::string& upgradeId) const;
    double GetUpgradeProductValue(AreaId areaId, const std::string& upgradeId) const;
    double GetSpecifcUpgradeProcessingRate(AreaId areaId, const std::string& upgradeId) const;
    double GetNextMilestoneProductValueGain(AreaId areaId, const std::string& upgradeId) const;
    double GetHardCurrencyMultiplier(AreaId areaId, const std::string& upgradeId) const;

    double GetAreaProductValue(AreaId areaId) const;
    double GetAreaMultiplier(AreaId areaId) const;
    double GetAreaCapacity(AreaId areaId) const;
    double GetAreaProcessingRate(AreaId areaId) const;
    double GetAreaQueueSize(AreaId areaId) const;
    /// From 0 to 1.
    float GetAreaUpgradeCompletionPercentage(AreaId areaId) const;
    /// Despite its name it compares upgrade ids; the achievement table relies on that.
    int GetHighestLevelOfUpgradeWithGenericId(AreaId areaId, const std::string& genericId) const;

    // From `EliteUpgrades`.
    const std::vector<std::string>& EliteUpgradeIds() const;
    EliteUpgradeType GetTypeFromId(const std::string& upgradeId) const;
    int GetEliteUpgradeLevel(const std::string& upgradeId) const;
    int GetMaximumEliteUpgradeLevel(const std::string& upgradeId) const;
    Price GetEliteUpgradeCost(const std::string& upgradeId) const;
    double GetEliteUpgradeTotalModifier(const std::string& upgradeId) const;
    double GetEliteUpgradeNextLevelModifierGain(const std::string& upgradeId) const;
    double GetEliteModifierOfType(EliteUpgradeType type) const;
    /// Throws `InvalidOperationError`, and changes nothing, when it cannot be bought.
    void UpgradeElite(const std::string& upgradeId);

    // From `HardCurrencyItems`.
    int GetHardCurrencyItemLevel(const MetaDataStorageIdleHardCurrencyItem& item) const;
    double GetHardCurrencyItemUpgradeCost(const MetaDataStorageIdleHardCurrencyItem& item) const;
    double GetHardCurrencyItemMultiplier(const MetaDataStorageIdleHardCurrencyItem& item) const;
    double GetHardCurrencyItemOffset(const MetaDataStorageIdleHardCurrencyItem& item) const;
    /// Throws `InvalidOperationError`, and changes nothing, when it cannot be bought.
    void UpgradeHardCurrencyItem(const MetaDataStorageIdleHardCurrencyItem& item);
    /// These combine the first item that has the target first with the first that has it second.
    double GetHardCurrencyMultiplier(IdleUpgrade upgrade) const;
    double GetHardCurrencyMultiplier(IdleModifier modifier) const;
    double GetHardCurrencyMultiplier(std::string_view identifier) const;
    int GetHardCurrencyOffset(IdleUpgrade upgrade) const;
    double GetHardCurrencyOffset(std::string_view identifier) const;
    /// Throws `NotImplementedError` for a stat that has no such price.
    IdleModifier GetCostModifier(IdleUpgrade upgrade) const;

    // From `Progression`.
    /// Every purchase that is refused throws `InvalidOperationError`, and changes nothing.
    void Upgrade(const std::string& upgradeId, AreaId areaId, bool isHardCurrency);
    void Upgrade(const std::string& upgradeId, AreaId areaId, int world, int zone);
    /// The hard currency makes up for whatever soft currency is missing.
    void UpgradeWithSoftAndHardCurrency(const std::string& upgradeId, AreaId areaId, double hcAmount);
    bool CanAffordUpgrade(AreaId areaId, const std::string& upgradeId) const;
    /// An empty `upgradeId` asks about unlocking the area.
    double GetHowMuchCurrencyNeededForUpgrade(AreaId areaId, const std::string& upgradeId) const;
    void DebugUpgrade(const std::string& upgradeId, AreaId areaId, int world, int zone = 0);
    /// Back to the default level in the current world, unannounced.
    void ResetUpgrade(AreaId areaId, const std::string& upgradeId);

    bool GetAreaUnlocked(const std::string& areaId) const;
    bool GetAreaUnlocked(AreaId areaId) const;
    double GetAreaUnlockCost(const std::string& areaId) const;
    double GetAreaUnlockCost(AreaId areaId) const;
    /// Only the order of the areas counts, never the price.
    virtual AreaUnlockState CanUnlockArea(const std::string& areaId, bool ignoreCost) const;
    void UnlockArea(const std::string& areaId);
    void UnlockAreaWithHardAndSoftCurrency(const std::string& areaId, double hcCost);
    void DebugUnlockArea(const std::string& areaId);
    /// Among the built ones, wrapping round.
    Ref<IBuilding> GetNextBuilding(const IBuilding& currentBuilding) const;
    Ref<IBuilding> GetPreviousBuilding(const IBuilding& currentBuilding) const;

    // From `Production`.
    /// With an `upgradeId`, a product is worth only what that upgrade adds. `reference` is passed on to the listeners.
    void ProcessProduct(AreaId areaId, int count, const Ref<Engine::Object>& reference, int zone = 0,
                        const std::string& upgradeId = "");
    void LogAccumulatedProduct();
    /// The mean earnings of the last twelve windows of 120 seconds.
    double OfflineEarnings120sMovingAverage() const;
    void SetOfflineEarnings120sMovingAverage(double value);

    // From `SpecialOffers`.
    /// Without the one-off offers that have been completed.
    const Rows<MetaDataStorageIdleSpecialOffer>& SpecialOfferList() const;
    const Rows<MetaDataStorageIdleSpecialOffer>& SpecialOfferAreaList() const;
    void RegenerateSpecialOfferList();
    bool HasSpecialOffer() const;
    /// The two getters need `HasSpecialOffer`.
    Shared<MetaDataStorageIdleSpecialOffer> CurrentSpecialOffer();
    void SetCurrentSpecialOffer(const Shared<MetaDataStorageIdleSpecialOffer>& offer);
    std::string CurrentSpecialOfferId() const;
    void SetCurrentSpecialOfferId(const std::string& id);
    bool StartedSpecialOffer() const;
    void SetStartedSpecialOffer(bool value);
    double SpecialOfferStartTime() const;
    void SetSpecialOfferStartTime(double value);
    double SpecialOfferEndTime() const;
    void SetSpecialOfferEndTime(double value);
    int TimeSinceSpecialOfferStart() const;
    int TimeSinceSpecialOfferEnd() const;
    const OrderedSet<std::string>& CompletedSpecialOfferSet() const;
    void SetCompletedSpecialOfferSet(OrderedSet<std::string> ids);
    const OrderedSet<std::string>& PurchasedSpecialOfferSet() const;
    void SetPurchasedSpecialOfferSet(OrderedSet<std::string> ids);

    void CheckSpecialOffer();
    void StartSpecialOffer();
    void CompleteSpecialOffer();
    void ExpireSpecialOffer(const Shared<MetaDataStorageIdleSpecialOffer>& offer);
    void ExpireSpecialOffer(const std::string& id);
    void ExpireSpecialOffer(AreaId unlockArea);
    /// Grants it.
    void SpecialOfferPurchased(const Shared<MetaDataStorageIdleSpecialOffer>& offer);
    void OnSpecialOfferPurchased(const Shared<MetaDataStorageIdleSpecialOffer>& offer);
    bool HasPuchasedSpecialOffer(const MetaDataStorageIdleSpecialOffer& offer) const;
    bool IsSpecialOfferArea(const std::string& areaId) const;
    bool HasPuchasedSpecialOfferArea(const std::string& areaId) const;

    // From `Sessions`.
    int DaysPlayed() const;
    int FirstLaunchDay() const;
    void SetFirstLaunchDay(int value);
    int DailySessionCount() const;
    double DailyLaunchTime() const;
    bool IsFirstBoot() const;
    /// Commits the save game.
    void SetFirstBootDate(DateTime value);

    // From `OfflineEarnings`.
    double GetOfflineReward(int duration, bool useWelcomeBackMultiplier) const;
    virtual Shared<DeferredCurrencyChange> UpdateOfflineEarnings(int duration);
    /// The reward that was last offered. Empty before the first.
    const Shared<DeferredCurrencyChange>& NewOfflineReward() const;
    /// For the time since the last pause, without campaign hours. None when no time has passed.
    std::optional<double> GetManagedOfflineReward() const;
    double MaximumOfflineReward() const;
    double MaximumManagedOfflineReward() const;
    double OfflineAdvertMultiplier() const;
    /// Completes with true and a bonus that is linked to the reward, or with false and the reward.
    void OfflineRewardAdvert(const Shared<DeferredCurrencyChange>& reward,
                             Action<bool, const Shared<DeferredCurrencyChange>&> onComplete);

    int MaximumOfflineTime() const;
    int MaximumManagedOfflineTime() const;
    int MaximumCampaignOfflineTime() const;
    double Uptime() const;

    // From `RewardedPlacements`.
    /// Throws when the table has no row of that type.
    const Shared<MetaDataStorageIdleRewardedVideo>& GetRewardedVideoData(PowerUpType type) const;

    // From `Campaign`.
    void CampaignAdvert(Action<bool> onComplete);
    /// The hours that remain, rounded up.
    int CampaignCount() const;
    int CampaignTimeRemaining() const;
    double MaximumCampaignEndTime() const;
    double CampaignEndTime() const;
    void SetCampaignEndTime(double value);
    /// The seconds that the campaign adds to the absence, as of the last pause or resume.
    int CampaignOfflineTime() const;
    void SetCampaignOfflineTime(int value);
    double CampaignBonusAwardTime() const;
    void SetCampaignBonusAwardTime(double value);

    // From `DailySpins`.
    /// The first read of a day refills it.
    int DailySpinCount();
    void SetDailySpinCount(int value);
    int SpinDay() const;
    void SetSpinDay(int value);
    void SpinAdvert(Action<> onComplete, Action<> onFailed, bool multiplier);

    // From `StorePurchases`.
    std::string ManagerPrice() const;
    std::string NoAdvertsPrice() const;
    std::string DoubleMoneyPrice() const;
    std::string CustomiseAllPrice() const;
    /// A purchase that cannot start runs `failureAction` at once; one that fails opens the failure dialog, whose button
    /// runs it.
    void PurchaseManager(Action<> completionAction, Action<> failureAction);
    void PurchaseNoAdverts(Action<> completionAction, Action<> failureAction);
    void PurchaseDoubleMoney(Action<> completionAction, Action<> failureAction);
    /// Customising sells nothing in this game.
    void PurchaseCustomise(Action<> /*completionAction*/, Action<> /*failureAction*/) {}
    /// One that the player cancels ends with `cancelledAction`, and no dialog.
    void PurchaseNonConsumable(const Shared<MetaDataStorageIdleNonConsumable>& nonConsumable, Action<> finishedAction,
                               Action<> cancelledAction = {});
    /// `finishedAction` also runs after a failure; watch the delivery. Whether it started.
    bool PurchaseSpecialOffer(const Shared<MetaDataStorageIdleSpecialOffer>& offer, Action<> finishedAction,
                              Action<> cancelledAction = {});
    bool PurchaseSaleSpecialEvent(bool fromDialog, Action<> finishedAction);
    /// Any custom product, under the busy overlay; `finished` also runs after a failure. Whether it started.
    bool PurchaseCustomProduct(const std::string& iap, Action<> finished, Action<> cancelled);
    /// Announces whatever the restore has newly made owned.
    void RestorePurchases();
    void ShowManagerIapError(Action<> buttonAction);
    void ShowNoAdvertsIapError(Action<> buttonAction);
    void ShowDoubleMoneyIapError(Action<> buttonAction);
    void ShowCustomiseIapError(Action<> buttonAction);
    void ShowNonConsumableIapError(Action<> buttonAction);
    void ShowSpecialOfferIapError(Action<> buttonAction);
    void ShowSpecialEventIapError(Action<> buttonAction);
    /// The three are localisation keys, and the button runs `buttonAction` without closing the dialog.
    void ShowIapError(const std::string& title, const std::string& body, const std::string& buttonText,
                      Action<> buttonAction);
    virtual void UpdateNonConsumables();
    virtual bool CanShowNonConsumable(const MetaDataStorageIdleNonConsumable& nonConsumable,
                                      DisplayArea displayArea) const;
    bool ShowNoAdvertsIAP();
    bool ShowDoubleMoneyIAP();
    void SetDebugShowSpecialEventDialog(bool value);

    // The store panel.
    /// For a game that `SupportsIaps`, while its scene's assets load.
    void LoadIap(const Shared<IAssetHandle>& parentHandle);
    /// Does nothing in a game whose store has not been loaded.
    void ShowIapStorePanel(IapPanelSection section);
    virtual bool IapVisible() const;
    virtual void SetIapVisible(bool value);
    const Ref<IapPanel>& GetIapPanel() const { return iapPanel; }

    // From `PromptChain`.
    /// Runs the chain when the balance passes a round number.
    void OnCurrencyChangedReview(double from, double to);
    void ShowDialog();
    /// Whether it was the survey's turn, even if its dialog could not open.
    bool ShowSurveyDialog();
    /// Whether it was the special event's turn: also when the display could not show its dialog.
    bool ShowSpecialEventDialog();
    int SurveyLastSeenDay() const;
    void SetSurveyLastSeenDay(int value);
    bool SurveySeenToday() const;
    int SpecialEventLastSeenDay() const;
    void SetSpecialEventLastSeenDay(int value);
    bool SpecialEventSeenToday() const;
    int ReviewLastSeenDay() const;
    void SetReviewLastSeenDay(int value);
    bool ReviewSeenToday() const;
    int SurveySeenCount() const;
    void SetSurveySeenCount(int value);
    bool SurveyRewardGiven() const;
    void SetSurveyRewardGiven(bool value);
    bool SeenJoinDiscord() const;
    void SetSeenJoinDiscord(bool value);
    void DebugForceDiscordDialog();
    void DebugForceReviewDialog();
    /// The station keeps no daily reminder of its own: the offline one covers it.
    void CheckDailyNotification() {}

protected:
    IdleTemplateGameManager();

    void OnInitialise() override;
    void OnShutdown() override;
    /// Loads the heads-up display and, for a game that sells anything, the store. The game adds its world.
    void OnLoadSceneAssets(const Shared<IAssetHandle>& parentHandle) override;
    void LoadMainMenu(const Shared<IAssetHandle>& parentHandle);
    void OnPause(bool paused) override;
    float MaximumAdvertWaitTime() const override { return 1; }
    void SetupScene(const Shared<IScene>& scene) override;
    void SetupNotifications() override;

    /// An override calls the base, and then `AddUpgrade` for each area.
    virtual void SetupAreas();
    template <class Row>
    void AddUpgrade(AreaId areaId, AreaClass areaClass) {
        const Rows<Row> table = GetMetaDataStorage()->template GetDataStorage<Row>();
        AddUpgradeTable(areaId, areaClass, {table.begin(), table.end()});
    }

    virtual void SetupSplitScene(const std::string& name, const Shared<IScene>& scene);
    virtual void ShutdownSplitScene();
    virtual void RestartSplitScene();

    /// Called during `OnInitialise`. A game without achievements gives none.
    virtual Ref<IAchievementManager> AcquireAchievementManager() { return {}; }
    virtual void ShutdownCharacters() = 0;
    /// Has every character take up the "walkspeed" item's new multiplier.
    virtual void RefreshCharacterSpeeds() = 0;

private:
    void SetupData();
    void AddUpgradeTable(AreaId areaId, AreaClass areaClass, const Rows<MetaDataStorageIdleAreaUpgrades>& table);
    void SetupControllers(const IScene& scene);
    void SetupCounters();
    void RecordFirstBoot();
    void SaveWorld() const;
    void Offline();
    Routine ReplaceSplitScene(int world, Shared<IDisposable> busy);

    std::unique_ptr<ManagerHost> host;
    std::unique_ptr<Economy> economy;
    std::unique_ptr<WorldScenes> scenes;
    std::unique_ptr<PlayerSettings> settings;
    std::unique_ptr<StorePurchases> purchases;
    Ref<IapPanel> iapPanel;
    Ref<IIdleHud> hud;
    Ref<IGameMenuController> gameMenuController;
    Ref<IAdsController> adsController;
    Ref<IAchievementManager> achievementManager;
    Ref<IBuilding> currentBuilding;
    Ref<Engine::Animator> softBounceAnimator;
    Ref<Engine::Animator> hardBounceAnimator;
    int maxNumberOfCharactersInBase = 500;
    bool inputEnabled = false;
    bool showUIButtons = true;
    bool setupSceneComplete = false;
};

}
