#pragma once

#include "template/analytics/resource_types.h"
#include "template/game/game_enumerations.h"
#include "template/prelude.h"

namespace Zelvoran {
class DataStorage;
class SaveGameManager;
}

namespace Template {

class DeferredCurrencyChange;
class IAchievementManager;
class IBuildingsController;
class IIdleHud;

/// What the economy tells analytics.
class IEconomyAnalytics {
public:
    virtual ~IEconomyAnalytics() = default;

    virtual void LogResourceEvent(Flow flow, ResourceItemType type, const std::string& id, float amount,
                                  const std::string& currency) = 0;
    virtual void LogDesignEvent(float value, const std::vector<std::string>& texts) = 0;
    virtual void LogDebugEvent(const std::string& message) = 0;
    virtual void LogUpgrade(const std::string& area, const std::string& upgradeId, int level, double cost) = 0;
    virtual void LogUnlockArea(const std::string& area) = 0;
    virtual void LogSelectWorld(int world) = 0;
    virtual std::string GetDurationId(double seconds) const = 0;
    virtual std::string GetNumericId(double value) const = 0;
    /// A longer absence, in seconds, begins a new session.
    virtual double SessionTimeout() const = 0;
};

/// The game around the economy. Every answer may change from one call to the next, so none is kept.
class IEconomyHost {
public:
    virtual ~IEconomyHost() = default;

    virtual SaveGameManager& Saves() const = 0;
    virtual const DataStorage& Tables() const = 0;
    virtual double RealEpochSeconds() const = 0;
    virtual std::string GameManagerKey() const = 0;

    /// Each is empty until it has loaded.
    virtual Ref<IBuildingsController> Buildings() const = 0;
    virtual Ref<IIdleHud> Hud() const = 0;
    /// A menu of the world, or a request over it, is open.
    virtual bool WorldMenuOpen() const = 0;
    virtual Ref<IAchievementManager> Achievements() const = 0;

    virtual double MoneyMultiplier() const = 0;
    virtual Shared<DeferredCurrencyChange> UpdateOfflineEarnings(int duration) = 0;

    virtual bool StoreInitialised() const = 0;
    virtual bool HasPurchasedNonConsumable(const std::string& iap) const = 0;
    virtual bool HasManager() const = 0;
    virtual bool NoAdsMode() const = 0;

    virtual void ShowInterstitial(AdvertServedReason reason) = 0;
    /// When this gives false, no callback runs.
    virtual bool ShowVideoReward(AdvertServedReason reason, Action<> onComplete, Action<> onCancelled,
                                 Action<const std::string&> onFailed, const std::string& placement) = 0;
    virtual bool HasVideo() const = 0;
    virtual bool ShowingVideo() const = 0;
    virtual bool IsVideoCapped(const std::string& placement, Action<> onUncapped) = 0;

    virtual bool SupportsSurvey() const = 0;
    virtual bool HasSpecialEvent() const = 0;
    virtual bool HasDiscord() const = 0;
};

}
