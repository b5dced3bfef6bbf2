#pragma once

#include "base/date_time.h"
#include "framework/content/data/data_storage.h"
#include "template/game/basic_template_game_manager.h"
#include "template/idle/economy/economy_types.h"
#include "template/idle/idle_events.h"
#include "template/idle/world_interfaces.h"
#include "template/store/template_iap_purchase.h"
#include "template/ui/menu_enumerations.h"

namespace Engine {
class Animator;
class Camera;
}

namespace Zelvoran::Ui {
class UiPanel;
}

namespace Template {

class Economy;
class IapPanel;
class IdleTemplateInitialiser;
class MainMenuPanel;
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
    using MainMenuPanel = Template::MainMenuPanel;
    using StoredUpgrade = Template::StoredUpgrade;
    using UpgradeType = Template::UpgradeType;

    static constexpr int CampaignDuration = 3600;
    static constexpr int MaximumCampaignCount = 4;

    ~IdleTemplateGameManager() override;

    std::string CurrentCharacterClass;
    std::optional<StoredUpgrade> upgradeStoredForHardCurrency;

    void OnInitialise() override;
    /// The template's registration; the idle game adds nothing to it.
    using BasicTemplateGameManager::OnRegister;
    void OnPause(bool paused) override;
    void OnAppQuit() override;
    void OnShutdown() override;
    UpdateState OnUpdate() override;

    /// The initialisation loads the tables in this order. Loading anything twice throws `ArgumentError`.
    void SetupGateModifiers();
    /// An override calls the base, and then `AddUpgrade` for each area.
    virtual void SetupAreas();
    template <class Row>
    void AddUpgrade(AreaId areaId, AreaClass areaClass) {
        const Rows<Row> table = GetMetaDataStorage()->template GetDataStorage<Row>();
        AddUpgradeTable(areaId, areaClass, {table.begin(), table.end()});
    }
    template <class Row>
    void AddEliteUpgrade() {
        const Rows<Row> table = GetMetaDataStorage()->template GetDataStorage<Row>();
        AddEliteUpgradeTable({table.begin(), table.end()});
    }

    bool SetupSceneComplete() const { return setupSceneComplete; }
    void SetSetupSceneComplete(bool value) { setupSceneComplete = value; }
    /// Pays for the time away. It runs at the end of the set-up and at every resume.
    void Online();
    /// Builds the economy's look-up tables from the data tables.
    void SetupData();
    /// Loads the heads-up display and, for a game that sells anything, the store. The game adds its world.
    void OnLoadSceneAssets(const Shared<IAssetHandle>& parentHandle) override;
    void LoadMainMenu(const Shared<IAssetHandle>& parentHandle);
    void LoadSplitScene(int world, const Shared<IAssetHandle>& parentHandle,
                        Action<const Shared<IScene>&> onComplete = {});
    /// Finds the world scene's controllers, and sets up its idle controllers unless the game's set-up is still to come.
    virtual void SetupSplitScene(const std::string& name, const Shared<IScene>& scene);
    /// Replaces the world's scene behind the busy panel.
    void SwitchScene(int world);
    virtual void ShutdownSplitScene();
    virtual void RestartSplitScene();

    std::string GameManagerKey() const override { return "IdleGameManager"; }
    std::string DebugInfoText() const override;
    /// The manager's initialiser as the idle template's, which it always is.
    Ref<IdleTemplateInitialiser> GetInitialiser() const;
    /// For a scene that the station cannot be played without: its failed load during the start-up stops the start-up
    /// before anything of this launch is stored (the load has already named the damaged file).
    FailureCallbacks StartUpFailures(const std::string& sceneName);
    Ref<DataStorage> GetMetaDataStorage() const;
    /// The name of the mode of the player's experiment; none in a control cohort.
    std::optional<std::string> ExperimentMode() const;
    Economy& GetEconomy() const { return *economy; }
    std::string Localise(const std::string& localeID, const std::string& sheet) const;
    std::optional<std::string> GetUpgradeSubtitle(IdleUpgrade idleUpgrade) const;
    void LogDesignAnalytics(float value, const std::vector<std::string>& eventData) const;
    virtual void LogUnlockArea(const std::string& areaId);
    /// Such as "1d 2h 3m 4s". A `unitLimit` of 1 to 3 keeps only that many of the largest units.
    static std::string GetTimerText(int timeRemaining, int unitLimit = 0);

    /// Each is empty until its scene has been set up. `Cast` gives the game's own class.
    Ref<IBuildingsController> GetBuildingsController() const;
    Ref<IDragCameraController> CameraController() const;
    void SetCameraController(const Ref<IDragCameraController>& value);
    Ref<Engine::Camera> MainCam() const;
    void SetMainCam(const Ref<Engine::Camera>& value);
    const Ref<IGameMenuController>& GetGameMenuController() const { return gameMenuController; }
    void SetGameMenuController(const Ref<IGameMenuController>& value) { gameMenuController = value; }
    const Ref<IAdsController>& GetAdsController() const { return adsController; }
    void SetAdsController(const Ref<IAdsController>& value) { adsController = value; }
    const Ref<IAchievementManager>& GetAchievementManager() const { return achievementManager; }
    void SetAchievementManager(const Ref<IAchievementManager>& value) { achievementManager = value; }
    const Ref<Engine::Animator>& SoftBounceAnimator() const { return softBounceAnimator; }
    void SetSoftBounceAnimator(const Ref<Engine::Animator>& value) { softBounceAnimator = value; }
    const Ref<Engine::Animator>& HardBounceAnimator() const { return hardBounceAnimator; }
    void SetHardBounceAnimator(const Ref<Engine::Animator>& value) { hardBounceAnimator = value; }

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

    /// The heads-up display, kept from the moment it has loaded, just before it is set up. Until then no dialog opens.
    void SetHud(const Ref<MainMenuPanel>& value) { mainMenuPanel = value; }
    const Ref<MainMenuPanel>& GetHud() const { return mainMenuPanel; }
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
    /// Debug setters; whatever value is given, each opens its dialog at once.
    void SetDebugForceCampaignDialog(bool /*value*/) { ShowCampaign(); }
    void SetDebugShowSurveyDialog(bool value);
    void SetDebugForceOfflineRewardsDialog(bool value);

    // What follows only passes calls on to the parts of `GetEconomy()`, for the questions that the game asks often.

    // From `EconomyTables`.
    const Shared<MetaDataStorageIdleGlobals>& Globals() const;
    const Shared<MetaDataStorageIdleGameGlobals>& GameGlobals() const;
    const Rows<MetaDataStorageIdleWorld>& WorldList() const;
    const Rows<MetaDataStorageIdleZone>& ZoneList() const;
    const Rows<MetaDataStorageIdleHardCurrencyItem>& HardCurrencyItemList() const;
    /// Every area, in the order of their values.
    const std::vector<AreaId>& AreaList() const;
    /// What it costs in hard currency to skip `duration` seconds; never less than 1.
    double ConvertTimeToHardCurrency(int duration) const;
    const Rows<MetaDataStorageIdleAchievement>& AchievementList() const;
    const Rows<MetaDataStorageIdleSpin>& SpinList() const;
    const Rows<MetaDataStorageIdleNonConsumable>& NonConsumableList() const;
    /// Without the disabled rows.
    const Rows<MetaDataStorageIdleIap>& IapList() const;

    // From `EconomyKeys`.
    std::string GetKeySuffix(int world) const;
    std::string GetWorldKey(const std::string& id, int world) const;
    std::string GetWorldKey(const std::string& id, const std::string& areaId, int world) const;
    std::string GetWorldZoneKey(const std::string& id, int world, int zone) const;
    std::string GetWorldZoneKey(const std::string& id, const std::string& areaId, int world, int zone) const;
    /// All zones share one level.
    const std::string& GetUpgradeLevelKey(const std::string& upgradeId, AreaId areaId, int world, int zone = 0) const;
    const std::string& GetEliteUpgradeLevelKey(const std::string& upgradeId) const;
    std::string GetZoneUnlockedKey(int zone, int world) const;
    std::string GetAreaUnlockedKey(const std::string& areaId, int world) const;
    std::string GetAreaUnlockedKey(AreaId areaId, int world) const;
    std::string GetAreaUnlockedTimeKey(const std::string& areaId, int world) const;
    std::string GetAreaUnlockedTimeKey(AreaId areaId, int world) const;
    const std::string& GetHardCurrencyItemLevelKey(const MetaDataStorageIdleHardCurrencyItem& item) const;

    // From `Worlds`.
    int World() const;
    /// Only stores it; `SelectWorld` switches.
    void SetWorld(int world);
    void SelectWorld(int world);
    int WorldCount() const;
    /// The first row stands in for a world beyond the rows.
    const Shared<MetaDataStorageIdleWorld>& GetWorld(int world) const;
    bool GetWorldUnlocked(int world) const;
    int GetWorldUnlockLevel(int world) const;
    const std::string& GetWorldCurrencyPrefix(int world) const;
    const std::string& GetWorldHardCurrencyPrefix(int world) const;
    double GetStartingCurrency(int world) const;
    double GetStartingHardCurrency(int world) const;

    int Zone() const;
    /// Only selects it; `SelectZone` checks that it is unlocked.
    void SetZone(int zone);
    int ZoneCount() const;
    bool HasZones() const;
    const Shared<MetaDataStorageIdleZone>& GetZone(int zone) const;
    /// Empty in a game without zones.
    Shared<MetaDataStorageIdleZone> TryGetZone(int zone) const;
    void UnlockZone(int zone);
    /// Zone 0 is always unlocked.
    bool GetZoneUnlocked(int zone) const;
    double GetZoneUnlockCost(int zone) const;
    int GetZoneUnlockLevel(int zone) const;
    /// Only after the zone before it; zone 0 cannot be asked about.
    bool CanUnlockZone(int zone, bool ignoreCost) const;
    void SelectZone(int zone);
    /// Nothing in the station calls these six.
    double GetWorldRateMuliplier(IdleUpgrade upgrade, int world) const;
    double GetWorldValueMuliplier(IdleUpgrade upgrade, int world) const;
    double GetWorldCostMuliplier(IdleUpgrade upgrade, int world) const;
    double GetZoneRateMuliplier(IdleUpgrade upgrade, int zone) const;
    double GetZoneValueMuliplier(IdleUpgrade upgrade, int zone) const;
    double GetZoneCostMuliplier(IdleUpgrade upgrade, int zone) const;

    // From `Wallet`.
    /// The plain setters neither move the counters nor tell analytics. Only soft currency stops at 0.
    double Currency() const;
    void SetCurrency(double value);
    double HardCurrency() const;
    void SetHardCurrency(double value);
    double Tokens() const;
    void SetTokens(double value);
    /// The panel, the delay and the action are taken and not used.
    void ChangeSoftCurrency(double delta, ResourceItemType type, const std::string& id,
                            CurrencyAwardEffect effect = CurrencyAwardEffect::None, const Ref<Ui::UiPanel>& panel = {},
                            float delay = 0, Action<> action = {});
    void ChangeHardCurrency(double delta, ResourceItemType type, const std::string& id,
                            CurrencyAwardEffect effect = CurrencyAwardEffect::None, const Ref<Ui::UiPanel>& panel = {},
                            float delay = 0, Action<> action = {});
    void ChangeTokens(double delta, ResourceItemType type, const std::string& id,
                      CurrencyAwardEffect effect = CurrencyAwardEffect::None, const Ref<Ui::UiPanel>& panel = {},
                      float delay = 0, Action<> action = {});
    /// Stores nothing: it only raises `EventEntriesIncremented`, once or with each piece of its burst.
    void ChangeProEventTournamentEntries(double delta, ResourceItemType type, const std::string& id,
                                         CurrencyAwardEffect effect = CurrencyAwardEffect::None,
                                         const Ref<Ui::UiPanel>& panel = {}, float delay = 0, Action<> action = {});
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

    void LogCurrencySource(ResourceItemType type, const std::string& id, double amount) const;
    /// Reports the earnings gathered since the last report first.
    void LogCurrencySink(ResourceItemType type, const std::string& id, double cost) const;
    void LogHardCurrencySource(ResourceItemType type, const std::string& id, double amount) const;
    void LogHardCurrencySink(ResourceItemType type, const std::string& id, double cost) const;
    void LogTokensSource(ResourceItemType type, const std::string& id, double amount) const;
    void LogTokensSink(ResourceItemType type, const std::string& id, double cost) const;
    double MaximumDailyCurrency() const;
    void SetMaximumDailyCurrency(double value);
    double MaximumDailyHardCurrency() const;
    void SetMaximumDailyHardCurrency(double value);
    /// Reports the maxima of the session day that has ended, and starts them again.
    void LogMaximumCurrency();

    // From `CurrencyCounters`.
    void OnIncrementSoftCurrency(double increment, bool animate);

    // From `UpgradeCatalogue`.
    AreaClass GetAreaClass(AreaId areaId) const;
    /// Empty for an area without a table.
    const std::vector<std::string>& GetAreaUpgrades(AreaId areaId) const;
    double GetFixedIntervalFrequency(AreaId areaId) const;
    float GetAreaCostModifier(UpgradeType upgradeType, AreaId areaId) const;
    /// Empty for an unknown area.
    Shared<MetaDataStorageIdleAreasList> GetArea(AreaId areaId) const;
    Shared<MetaDataStorageIdleAreasList> GetArea(const std::string& areaId) const;
    /// Empty when no row has that area.
    Shared<MetaDataStorageIdleInput3Modifier> GetGateModifier(const std::string& areaId) const;
    Shared<MetaDataStorageIdleInput3Modifier> GetGateModifier(int index) const;

    /// Every query about an upgrade that no table has throws `KeyNotFoundError`.
    UpgradeType GetUpgradeType(AreaId areaId, const std::string& upgradeId) const;
    const std::string& GetGenericObjectId(AreaId areaId, const std::string& upgradeId) const;
    int GetUpgradeDefaultLevel(AreaId areaId, const std::string& upgradeId) const;
    int GetMaximumUpgradeLevel(AreaId areaId, const std::string& upgradeId) const;
    bool IsHardCurrencyUpgrade(AreaId areaId, const std::string& upgradeId, int level) const;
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
    double GetUpgradeCapacity(AreaId areaId, const std::string& upgradeId) const;
    double GetUpgradeProcessingRate(AreaId areaId, const std::string& upgradeId) const;
    double GetSpecifcUpgradeProcessingRate(AreaId areaId, const std::string& upgradeId) const;
    double GetNextLevelUpgradeProductValueGain(AreaId areaId, const std::string& upgradeId) const;
    double GetNextMilestoneProductValueGain(AreaId areaId, const std::string& upgradeId) const;
    double GetNextLevelUpgradeCapacityGain(AreaId areaId, const std::string& upgradeId) const;
    double GetNextLevelUpgradeRateGain(AreaId areaId, const std::string& upgradeId) const;
    /// Both read the level of world 0.
    double GetHardCurrencyMultiplier(AreaId areaId, const std::string& upgradeId) const;
    double GetNextLevelHardCurrencyMultiplier(AreaId areaId, const std::string& upgradeId) const;

    double GetAreaProductValue(AreaId areaId) const;
    double GetAreaMultiplier(AreaId areaId) const;
    double GetAreaCapacity(AreaId areaId) const;
    double GetAreaProcessingRate(AreaId areaId) const;
    double GetAreaQueueSize(AreaId areaId) const;
    /// From 0 to 1.
    float GetAreaUpgradeCompletionPercentage(AreaId areaId) const;
    int GetNumberOfUpgradesBuilt(AreaId areaId) const;
    /// Despite its name it compares upgrade ids; the achievement table relies on that.
    int GetHighestLevelOfUpgradeWithGenericId(AreaId areaId, const std::string& genericId) const;

    // Figures of production models that the station does not use: volumes and rates are unbounded, and nothing
    // takes time to build or can be upgraded this way.
    static double GetVolume(AreaId areaId);
    static double GetRate(AreaId areaId);
    static double GetRate(AreaId areaId, int zone);
    double GetYield(AreaId areaId, int zone) const;
    /// Over the unlocked areas of every unlocked zone; 0 without zones.
    double Yield() const;
    static double GetProductValueWithoutDaily(AreaId areaId);
    static double GetProductValueWithoutDaily(AreaId areaId, int zone);
    static double GetUpgradeSpeed(AreaId areaId, const std::string& upgradeId);
    static double GetNextLevelUpgradeSpeedGain(AreaId areaId, const std::string& upgradeId);
    static double GetAreaBuildTime(AreaId areaId);
    static double GetAreaBuildRushCost(AreaId areaId);
    static bool CanUpgrade(AreaId areaId, const std::string& upgradeId);
    static void UpgradePremium(AreaId areaId, const std::string& upgradeId);
    static void CompleteCycle(AreaId areaId);
    static double Minimum(double left, double right);

    // From `EliteUpgrades`.
    /// The ids, in the order of the table.
    const std::vector<std::string>& EliteUpgrades() const;
    std::vector<std::string> GetEliteUpgradesOfType(EliteUpgradeType type) const;
    EliteUpgradeType GetTypeFromId(const std::string& upgradeId) const;
    int GetEliteUpgradeLevel(const std::string& upgradeId) const;
    int GetEliteUpgradeDefaultLevel(const std::string& upgradeId) const;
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
    /// The last unlocked area that has a modifier row, or else empty.
    Shared<MetaDataStorageIdleAreasModifier> GetLastArea() const;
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
    /// Saves and announces the area as open, once the player can have it.
    void UnlockIAPArea(const std::string& areaId);

    // From `Sessions`.
    int DaysPlayed() const;
    int FirstLaunchDay() const;
    void SetFirstLaunchDay(int value);
    int CurrentDay() const;
    int SessionDay() const;
    void SetSessionDay(int value);
    int DailySessionCount() const;
    void SetDailySessionCount(int value);
    double DailyLaunchTime() const;
    void SetDailyLaunchTime(double value);
    bool IsFirstBoot() const;
    /// The zero date on the first boot.
    DateTime FirstBootDate() const;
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

    int MinimumOfflineTime() const;
    int MaximumOfflineTime() const;
    int MaximumManagedOfflineTime() const;
    int MaximumCampaignOfflineTime() const;
    int TotalMaximumOfflineTime() const;
    /// The wall clock and steady clock from which time away counts, and those of the last return.
    double OfflineTime() const;
    void SetOfflineTime(double value);
    double OfflineUptime() const;
    void SetOfflineUptime(double value);
    double OnlineTime() const;
    void SetOnlineTime(double value);
    double OnlineUptime() const;
    void SetOnlineUptime(double value);
    double Uptime() const;
    bool HasBeenOffline() const;
    void SetHasBeenOffline(bool value);

    std::optional<int> DebugMinimumOfflineTime() const;
    void SetDebugMinimumOfflineTime(std::optional<int> value);
    void DebugRemoveMinimumOfflineTime();
    void DebugRestoreMinimumOfflineTime();
    /// The length of the last absence. Setting it acts out a return.
    int DebugOffline() const;
    void SetDebugOffline(int value);
    double DebugTimeTotal() const;
    double DebugTimeOffline() const;
    double DebugTimeSinceOffline() const;
    double DebugTimeSinceOnline() const;
    double DebugUptimeTotal() const;
    double DebugUptimeOffline() const;
    double DebugUptimeSinceOffline() const;
    double DebugUptimeSinceOnline() const;

    // From `RewardedPlacements`.
    /// Throws when the table has no row of that type.
    const Shared<MetaDataStorageIdleRewardedVideo>& GetRewardedVideoData(PowerUpType type) const;
    /// Completion and cancelling both mark when the advert ended.
    bool ShowOpportunityAdvert(Action<> completeAction, Action<> cancelledAction, AdvertFailureAction failedAction,
                               const std::string& placement);
    double OpportunityShownTime() const;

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
    /// One that the player cancels only lifts the overlay, and calls nothing back.
    void PurchaseNonConsumable(const Shared<MetaDataStorageIdleNonConsumable>& nonConsumable, Action<> finishedAction);
    /// `finishedAction` also runs after a failure; watch the delivery. A cancel calls nothing back.
    void PurchaseSpecialOffer(const Shared<MetaDataStorageIdleSpecialOffer>& offer, Action<> finishedAction);
    bool PurchaseSaleSpecialEvent(bool fromDialog, Action<> finishedAction);
    /// Any custom product, under the busy overlay; `finished` also runs after a failure. Whether it started.
    bool PurchaseCustomProduct(const std::string& iap, Action<> finished, Action<> cancelled);
    /// Announces whatever the restore has newly made owned.
    void RestorePurchases();
    /// The purchase manager's deliveries, heard from initialisation on: what a bought product grants.
    void OnConsumablePurchased(const TemplateIapPurchase& purchase);
    void OnNonConsumablePurchased(const TemplateIapPurchase& purchase);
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
    /// Debug setters whose value is ignored.
    void SetDebugForceDiscordDialog(bool value);
    void SetDebugForceReviewDialog(bool value);
    /// The station keeps no daily reminder of its own: the offline one covers it.
    void CheckDailyNotification() {}
    float MaximumAdvertWaitTime() const override { return 1; }
    void SetupScene(const Shared<IScene>& scene) override;
    void SetupNotifications() override;

protected:
    IdleTemplateGameManager();

    /// Called during `OnInitialise`. A game without achievements gives none.
    virtual Ref<IAchievementManager> AcquireAchievementManager() { return {}; }
    virtual void ShutdownCharacters() = 0;
    /// Has every character take up the "walkspeed" item's new multiplier.
    virtual void RefreshCharacterSpeeds() = 0;

private:
    void AddUpgradeTable(AreaId areaId, AreaClass areaClass, const Rows<MetaDataStorageIdleAreaUpgrades>& table);
    void AddEliteUpgradeTable(const Rows<MetaDataStorageIdleEliteUpgrades>& table);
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
    Ref<MainMenuPanel> mainMenuPanel;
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
