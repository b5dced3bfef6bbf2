#pragma once

#include "framework/core/manager.h"
#include "game/world/forward.h"
#include "template/data/idle_enumerations.h"
#include "template/idle/world_interfaces.h"

namespace Zelvoran {
class SaveGameManager;
}
namespace Template {
class MetaDataStorageIdleAchievement;
}

namespace Game {

/// Keeps up to three goals of the achievement table in play, counts what they test, and pays a goal when the player
/// claims it. Which goals are in play is not saved: every start chooses them again from the table and the claims.
class AchievementManager : public Zelvoran::Manager, public IAchievementManager {
public:
    using Condition = AchievementCondition;
    using AchievementAction = Template::AchievementAction;
    using AchievementValueType = Template::AchievementValueType;
    using Row = Shared<MetaDataStorageIdleAchievement>;

    static constexpr int maximumActiveAchievements = 3;
    static constexpr const char* rewardedAchievementKey = "RewardedAchievementsDictionary";
    static constexpr const char* DeltaKey = "achievement_delta_";

    Event<const std::string& /*id*/> achievementClaimed;
    Event<const Row&> achievementActivated;

    void Initialise(IdleTemplateGameManager& gameManager) override;
    const std::vector<Row>& activeAchievementList() const { return activeAchievements; }

    void CheckActiveAchievements();
    void ActivateAchievement(const Row& row, bool ignoreGroups);
    void DeactivateAchievement(const Row& row);
    void FindRepeatableAchievement();
    bool CheckAchievementComplete(const MetaDataStorageIdleAchievement& row) const;
    int GetDeltaCurrentValue(const MetaDataStorageIdleAchievement& row) const;
    void BadgeAchievementButton();
    /// What a goal without gems pays, were it claimed now.
    double CashReward(const MetaDataStorageIdleAchievement& row) const;
    /// Pays without testing completion: the caller decides.
    void HandleAchievementClaimed(const Row& row);
    void AddToRewardedAchievements(const std::string& id);
    bool HasAchievementBeenRewarded(const std::string& id) const;
    void ResetRewardedAchievements();

    void HandleDeploymentComplete() override { AddToDeploymentsComplete(1); }
    void AddToTotalAdsWatched(int count) override;
    void CountAdvertWatched() override { AddToTotalAdsWatched(1); }
    void SetTotalEarnedCurrency(int value);
    void AddToTotalEarnedCurrency(int value);
    void SetTotalAdsWatched(int value);
    void AddToDeploymentsComplete(int count);
    void AddToRecruitsTrained(int count, AreaId areaId);
    int totalRecruitsCompletedSpecificActivity(AreaId areaId) const;

    int TotalEarnedCurrency() const { return totalEarnedCurrency; }
    int TotalAdsWatched() const { return totalAdsWatched; }
    int TotalRecruitsThatHaveCompletedAnyActivity() const { return totalRecruitsThatHaveCompletedAnyActivity; }
    int TotalDeploymentsComplete() const { return totalDeploymentsComplete; }

    /// The manager's events, which it listens to from `Initialise` on.
    void HandleCurrencyHasChanged(double previous, double current);
    void HandleAreaUnlocked(const std::string& areaId);
    void HandleUpgradeLevelChange(const std::string& upgradeId, AreaId areaId, int level);
    /// One recruit for each payment, whatever its count.
    void HandleRecruitTrained(int count, double value, const Ref<Engine::Object>& character, AreaId areaId);

private:
    SaveGameManager& Saves() const;
    int SavedCount(const std::string& key) const;
    bool IsActive(const MetaDataStorageIdleAchievement& row) const;
    /// The counter that a goal of that kind follows; none for goals that count nothing.
    std::optional<int> CounterOf(const MetaDataStorageIdleAchievement& row) const;
    void HandleDeltaAchievementActivated(const MetaDataStorageIdleAchievement& row);
    void StoreRewardedAchievements();
    void StoreCounter(const char* key, int& counter, int value);

    Ref<IdleTemplateGameManager> idleGameManager;
    std::vector<Row> activeAchievements;
    /// Those activated without their grouping, which hold no entry in `currentGroups`.
    std::vector<Row> ungroupedAchievements;
    std::vector<std::string> currentGroups;
    OrderedMap<std::string, bool> rewardedAchievements;
    int totalEarnedCurrency = 0;
    int totalAdsWatched = 0;
    int totalRecruitsThatHaveCompletedAnyActivity = 0;
    int totalDeploymentsComplete = 0;
};

}
