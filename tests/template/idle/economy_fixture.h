/*
 * Runs the real economy with a test class standing in for the game around it. EconomyTest is both
 * the economy's host and its analytics: the economy asks it for saves, tables, buildings and shop
 * state, and reports into log, which tests compare as text. Start builds the economy; Restart
 * saves, destroys and rebuilds it, while events, log and the test's own settings live on. Time is
 * simulated and moves when a test passes it.
 */
#pragma once

#include <set>

#include "base/format.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "platform/preferences.h"
#include "support/framework/framework_test.h"
#include "template/data/area_rows.h"
#include "template/data/economy_rows.h"
#include "template/data/reward_rows.h"
#include "template/idle/deferred_change.h"
#include "template/idle/economy/economy.h"
#include "template/idle/idle_hud.h"
#include "template/idle/world_interfaces.h"

namespace Template {

constexpr AreaId desk = AreaId::Area_FrontDesk_01;
constexpr AreaId helipad = AreaId::Area_Helipad_01;
constexpr AreaId dogs = AreaId::Area_Dogs_01;

/// Gives back a real that is not finite as it was written, as the game's save database does; the preferences' own
/// reading makes it 0.
class PreferenceSaves : public SaveGameManager {
public:
    double GetDouble(const std::string& key, double defaultValue) override {
        // The text is looked at before the base class parses it, so that NaN and both infinities
        // reach the economy and its own handling of them is what gets tested.
        const std::string text = Engine::Service<Platform::Preferences>().GetString(key);
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity" || text == "-Infinity") return (text[0] == '-' ? -1 : 1) * INFINITY;
        return SaveGameManager::GetDouble(key, defaultValue);
    }
};

/// Earns 10 * 2 / (3 + 1) = 5 a second once it is built.
struct FakeBuilding : Tracked, IBuilding {
    FakeBuilding(AreaId area, BuildingState state) : area(area), state(state) {}

    AreaId GetAreaId() const override { return area; }
    BuildingState BuildState() const override { return state; }
    // Paid for one product, so three of them bring 37.5.
    double ProductValue() const override { return 12.5; }
    double ProductValueNoRV() const override { return 10; }
    double ProcessingCapacity() const override { return 2; }
    double ProcessingRate() const override { return rate; }
    double FixedIntervalFrequency() const override { return interval; }

    AreaId area;
    BuildingState state;
    double rate = 3;
    double interval = 1;
};

struct FakeWorld : Tracked, IBuildingsController {
    BuildingList AllBuildings() const override { return {buildings[0], buildings[1], buildings[2]}; }
    // Fixed to the first two buildings: changing a building's state does not move it in or out of
    // this list.
    BuildingList BuiltBuildings() const override { return {buildings[0], buildings[1]}; }
    // Other areas give an empty Ref, so products of Area_Dogs_01 find no building to price them
    // and pay nothing.
    Ref<IBuilding> FindBuilding(AreaId area) const override { return area == desk ? buildings[0] : Ref<IBuilding>(); }
    int GetNumberOfAreasThatCanBeUnlocked() const override { return 0; }
    void RefreshData() override {}
    void ResetAllBuildings() override {}
    void SaveState() override {}

    // Mutable because the const methods above hand out references through which a building can be
    // changed.
    mutable FakeBuilding buildings[3] = {
        {desk, BuildingState::Built}, {helipad, BuildingState::Built}, {dogs, BuildingState::Locked}};
};

/// The real economy on small tables, with the test as the game around it.
class EconomyTest : public Testing::FrameworkTest, public Tracked, public IEconomyHost, public IEconomyAnalytics {
public:
    void SetUp() override;
    /// Makes the economy anew, as a launch does.
    void Start();
    /// Pauses, quits, and comes back to a new launch.
    void Restart(Duration away);
    void Pause();
    // Moves the clock alone and runs no check; a test calls the economy itself afterwards.
    void Pass(Duration time) { platform.clock.Advance(time.count()); }
    double Soft() const { return economy->wallet.Currency(); }
    double Hard() const { return economy->wallet.HardCurrency(); }

    SaveGameManager& Saves() const override { return *GetManager<PreferenceSaves>(); }
    const DataStorage& Tables() const override { return *tables; }
    double RealEpochSeconds() const override { return platform.clock.WallSeconds(); }
    std::string GameManagerKey() const override { return "IdleGameManager"; }
    Ref<IBuildingsController> Buildings() const override { return world; }
    Ref<IIdleHud> Hud() const override { return hud; }
    bool WorldMenuOpen() const override { return worldMenuOpen; }
    Ref<IAchievementManager> Achievements() const override { return {}; }
    double MoneyMultiplier() const override { return moneyMultiplier; }
    Shared<DeferredCurrencyChange> UpdateOfflineEarnings(int duration) override {
        return economy->offline.UpdateOfflineEarnings(duration);
    }
    bool StoreInitialised() const override { return storeInitialised; }
    bool HasPurchasedNonConsumable(const std::string& iap) const override { return ownedProducts.contains(iap); }
    bool HasManager() const override { return false; }
    bool NoAdsMode() const override { return noAds; }
    void ShowInterstitial(AdvertServedReason) override { log.push_back("interstitial"); }
    bool ShowVideoReward(AdvertServedReason, Action<> onComplete, Action<>, Action<const std::string&>,
                         const std::string&) override {
        // The reward is given before this returns, and the other callbacks are dropped.
        if (hasVideo) onComplete();
        return hasVideo;
    }
    bool HasVideo() const override { return hasVideo; }
    bool ShowingVideo() const override { return showingVideo; }
    bool IsVideoCapped(const std::string& placement, Action<> onUncapped) override {
        // Keeps the callback so that a test can lift the cap later by calling uncap.
        if (placement == cappedPlacement) uncap = onUncapped;
        return placement == cappedPlacement;
    }
    bool SupportsSurvey() const override { return true; }
    bool HasSpecialEvent() const override { return hasSpecialEvent; }
    bool HasDiscord() const override { return true; }

    void LogResourceEvent(Flow flow, ResourceItemType type, const std::string& id, float amount,
                          const std::string& currency) override {
        // An empty id still gets its separators, hence the two spaces in lines such as "Sink Gift
        // 2000 SoftCurrency".
        log.push_back(Concat(flow, " ", type, " ", id, " ", amount, " ", currency));
    }
    void LogDesignEvent(float value, const std::vector<std::string>& texts) override {
        std::string event;
        for (const std::string& text : texts) event += text + " ";
        log.push_back(Concat(event, value));
    }
    void LogDebugEvent(const std::string& message) override { log.push_back(message); }
    void LogUpgrade(const std::string&, const std::string& id, int level, double) override {
        // Leaves out the first and the last argument, so expected lines hold the id and the level.
        log.push_back(Concat("upgrade ", id, " ", level));
    }
    void LogUnlockArea(const std::string& area) override { log.push_back("unlock " + area); }
    void LogSelectWorld(int) override {}
    // Numbers go through as plain text, so expected events show their values.
    std::string GetDurationId(double seconds) const override { return ToText(seconds); }
    std::string GetNumericId(double value) const override { return ToText(value); }
    double SessionTimeout() const override { return 60; }

    IdleEvents events;
    // Optional, so that Restart can destroy it and Start can make it anew in place. It is given
    // events at construction, which is declared before it and so destroyed after it.
    std::optional<Economy> economy;
    mutable FakeWorld world;
    Ref<DataStorage> tables;
    Ref<IIdleHud> hud;
    std::vector<std::string> log;
    // The economy reads these settings through the host methods above, so a change here counts
    // from its next question on.
    double moneyMultiplier = 1;
    bool storeInitialised = true;
    std::set<std::string> ownedProducts;
    bool noAds = false;
    bool worldMenuOpen = false;
    bool hasSpecialEvent = false;
    bool hasVideo = true;
    bool showingVideo = false;
    std::string cappedPlacement;
    Action<> uncap;
};

}
