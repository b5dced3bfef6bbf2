#pragma once

#include "game/world/buildings/queue.h"
#include "game/world/buildings/upgrade_level.h"
#include "template/idle/world_interfaces.h"

namespace Engine {
class VirtualCamera;
class WorldLabel;
}

namespace Game {

/// One area of the station. It mirrors the economy's state of that area, and owns the queues and activities below it.
class Building : public Engine::Component, public IBuilding {
public:
    static void Describe(Reflect<Building>& type);

    /// The two entries of the record of who is queueing and training.
    static constexpr const char* ActivitiesKey = "Activities";
    static constexpr const char* QueuesKey = "Queues";

    void OnDestroy() override;

    virtual void Setup(BuildingsController& controller);
    bool Initialised() const;
    /// Reads again whether the area is locked, and how long its queues are.
    virtual void RefreshMetadata();
    virtual void RefreshVisualLevels();
    /// Shows the newest visual level of one upgrade, with its animation. Lower ones are left as they are. The level
    /// shown is the economy's, whatever `level` says.
    void SetUpgradeVisualLevel(const std::string& upgradeId, int level);
    /// Stores the built flag and reads the area again: the state itself follows only the economy.
    void FinishBuilding();
    /// The stored flag is never read back, so every building counts as built.
    bool Built() const { return true; }
    void ResetQueuesAndActivities();

    virtual void JoinBuilding(Character& joiningCharacter);
    /// The one with the most room; when all are full, any.
    virtual Ref<Queue> GetAvaliableQueue();
    /// The queue's own activity when that is free, or else a free one at random that no other queue is waiting for.
    virtual Ref<Activity> GetNextAvailableActivity(const Character& character, const Ref<Queue>& sourceQueue);
    Ref<Queue> GetLinkedQueue(const Activity& activity) const;
    void AddWaitDoneDelegate(const Queue::WaitDoneDelegate& test);
    virtual CustomTarget GetCustomNavigationTarget(const std::string& customLocation, const ActionContext&) const {
        return customLocations.Find(customLocation);
    }
    /// Earns one product of the area for that character.
    void PayFor(Character& character, const std::optional<std::string>& upgradeId) const;

    void ActivityStarted() { CountRunningActivities(+1); }
    void ActivityEnded() { CountRunningActivities(-1); }
    void RefreshActivitiesSpeedMultiplier() const;
    void SetActivityDurationOverride(float duration) { overrideDuration = duration; }
    void ClearActivityDurationOverride() { overrideDuration = -1; }
    bool IsOverridingDuration() const { return overrideDuration > -1; }
    float OverrideDuration() const { return overrideDuration; }
    float DurationMultiplier() const { return durationMultiplier; }
    void SetDurationMultiplier(float value) { durationMultiplier = value; }

    AreaId GetAreaId() const override { return areaId; }
    BuildingState BuildState() const override { return buildState; }
    const std::vector<std::string>& Upgrades() const { return upgrades; }
    double UnlockCost() const { return unlockCost; }
    void SetUnlockCost(double value) { unlockCost = value; }
    /// Empty before the set-up.
    std::string GetLocalisedName() const;
    const Ref<BuildingsController>& GetBuildingsController() const { return buildingsController; }
    const NavigationTarget& GetEntrance() const { return entranceTarget; }
    Ref<ActionDataGraph> FailToJoinActivityGraph() const { return failToJoinActivityGraph; }
    Ref<ActionDataGraph> FinishActivityGraph() const { return finishActivityGraph; }
    /// The view while the area's menu is open. Empty when the building has none.
    const Ref<Engine::VirtualCamera>& UiCamera() const { return uiCamera; }
    Counters& LocalCounters() { return localCounters; }

    /// Hidden ones included, in the order of the scene.
    const std::vector<Ref<Queue>>& Queues() const { return queues; }
    const std::vector<Ref<Activity>>& Activities() const { return activities; }
    /// These count only what is active in the scene.
    int TotalActivities() const;
    int AvailableActivities() const;
    double ActualProcessingCapacity() const;

    /// The economy's figures for the area, as they are now.
    double ProcessingCapacity() const override;
    double ProductValue() const override;
    double ProductValueNoRV() const override { return ProductValue(); }
    double ProcessingRate() const override;
    double FixedIntervalFrequency() const override;
    double QueueCapacity() const;
    float PercentageOfCompletedUpgrades() const;
    double HCMultiplier() const;
    /// The same for any group of characters.
    float GetProcessingSpeed(const std::vector<Ref<Character>>& = {}) const {
        return Initialised() ? static_cast<float>(ProcessingRate()) : 0;
    }

    int64_t StartBuildTime() const { return startBuildTime; }
    void SetStartBuildTime(int64_t value);
    /// The record of who is queueing and training.
    void Save() const;
    void Load();
    void Reset() const;
    virtual void Prestige() { Reset(); }

protected:
    IdleTemplateGameManager& Economy() const;
    virtual void GameManager_AreaUpgradeHasChangedLevel(const std::string& upgradeId, AreaId area, int level);
    /// Lists the queues and activities below the building again.
    virtual void GatherComponents();

private:
    /// Lets the head of a queue go only where there is an activity for it, or where there are no activities at all.
    bool Queue_OnWaitDone(Queue& queue, Ref<Character>& character);
    std::string GetKey(const std::string& suffix) const;
    std::string DataKey() const;
    void RequireConnected(bool succeeded, const UpgradeLevel& upgrade, size_t index) const;
    void ActivateLevels(const UpgradeLevel& upgrade, int count) const;
    void DeactivateLevels(const UpgradeLevel& upgrade) const;
    void CountRunningActivities(int change);
    void ShowName();
    void SetUpUiCamera();

    AreaId areaId{};
    std::vector<UpgradeLevel> upgradeLevels;
    Ref<Transform> entrance;
    Shared<ActionDataGraph> joinActivityGraph;
    Shared<ActionDataGraph> failToJoinActivityGraph;
    Shared<ActionDataGraph> finishActivityGraph;
    Ref<GameObject> unlockedParent;
    Ref<GameObject> lockedParent;
    Ref<Engine::WorldLabel> signText;
    std::vector<Waypoint> waypoints;
    /// Told whether any of the activities runs.
    Ref<Engine::Animator> controller;

    Ref<BuildingsController> buildingsController;
    BuildingState buildState = BuildingState::Locked;
    std::vector<std::string> upgrades;
    std::vector<Ref<Activity>> activities;
    std::vector<Ref<Queue>> queues;
    std::vector<Ref<Queue>> activeQueues;
    /// Scratch space for the search, which runs every frame while a queue's head is waiting.
    std::vector<Ref<Activity>> availableActivities;
    CustomLocations customLocations;
    NavigationTarget entranceTarget;
    Counters localCounters;
    Ref<Engine::VirtualCamera> uiCamera;
    double unlockCost = 0;
    int64_t startBuildTime = 0;
    float overrideDuration = -1;
    float durationMultiplier = 1;
    int activeActivities = 0;
};

/// A building that is never locked or resized.
class BusStop : public Building {
public:
    void RefreshMetadata() override {}
};

class GroundKeepersHutBuilding : public Building {};

}
