/*
 * Declares the adapter through which the economy reaches the game by way of two interfaces, one
 * for game services and one for analytics. Both are served by the same object, which keeps no
 * state beyond a reference to the game manager.
 */
#pragma once

#include "template/idle/economy/economy_host.h"

namespace Template {

// A forward declaration is enough because this header only binds a reference; calls on the game
// need the full type and belong in the source file.
class IdleTemplateGameManager;

/// Connects the economy to the running game: the idle game manager, and the managers that it reaches.
class ManagerHost : public IEconomyHost, public IEconomyAnalytics {
public:
    // Binding the reference calls nothing on the game, so a host can be built before the game's
    // managers are ready, provided its methods wait until they are.
    explicit ManagerHost(IdleTemplateGameManager& game) : game(game) {}

    void LogResourceEvent(Flow flow, ResourceItemType type, const std::string& id, float amount,
                          const std::string& currency) override;
    void LogDesignEvent(float value, const std::vector<std::string>& texts) override;
    void LogDebugEvent(const std::string& message) override;
    void LogUpgrade(const std::string& area, const std::string& upgradeId, int level, double cost) override;
    void LogUnlockArea(const std::string& area) override;
    void LogSelectWorld(int world) override;
    std::string GetDurationId(double seconds) const override;
    std::string GetNumericId(double value) const override;
    double SessionTimeout() const override;

    SaveGameManager& Saves() const override;
    const DataStorage& Tables() const override;
    double RealEpochSeconds() const override;
    std::string GameManagerKey() const override;
    Ref<IBuildingsController> Buildings() const override;
    Ref<IIdleHud> Hud() const override;
    bool WorldMenuOpen() const override;
    Ref<IAchievementManager> Achievements() const override;
    double MoneyMultiplier() const override;
    Shared<DeferredCurrencyChange> UpdateOfflineEarnings(int duration) override;
    bool StoreInitialised() const override;
    bool HasPurchasedNonConsumable(const std::string& iap) const override;
    bool HasManager() const override;
    bool NoAdsMode() const override;
    void ShowInterstitial(AdvertServedReason reason) override;
    bool ShowVideoReward(AdvertServedReason reason, Action<> onComplete, Action<> onCancelled,
                         Action<const std::string&> onFailed, const std::string& placement) override;
    bool HasVideo() const override;
    bool ShowingVideo() const override;
    bool IsVideoCapped(const std::string& placement, Action<> onUncapped) override;
    bool SupportsSurvey() const override;
    bool HasSpecialEvent() const override;
    bool HasDiscord() const override;

private:
    // Not owned: the game must outlive this host. The reference can't be pointed at another game,
    // and const methods can still call non-const ones through it.
    IdleTemplateGameManager& game;
};

}
