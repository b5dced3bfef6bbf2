#pragma once

#include "game/world/buildings/activity.h"

namespace Engine {
class BoxCollider;
}

namespace Game {

/// Takes the events of a roaming character's clips, which need a receiver but ask for nothing.
class NavMeshActivityEventListener : public Engine::Component {
public:
    static void Describe(Reflect<NavMeshActivityEventListener>& type);

    void OnFire() {}
    void OnWeaponUp() {}
    void OnWeaponDown() {}
};

/// An activity whose characters carry kit and roam from stop to stop, turning at each towards a target or the goal.
class NavMeshActivity : public Activity {
public:
    struct Equipment {
        static void Describe(Reflect<Equipment>& type);

        Shared<GameObject> itemPrefab;
        /// The name of a bone, and perhaps of a child of it.
        std::string parentTransform;
        std::string childTransformName;
    };

    static void Describe(Reflect<NavMeshActivity>& type);

    void Setup(Building& owner) override;
    NavigationTarget CharacterEngaged(Character& character) override;
    void RefreshSpeedMultiplier() override;
    /// Always pays, whatever it is told.
    void EndActivity(const std::optional<std::string>& upgradeId, bool processProduct) override;

protected:
    void StartActivity() override;
    void UpdateActivity() override;
    void OnBecomeAvailable() override;

private:
    /// One engaged character's roaming, with its speed at engagement and its targets ahead. Kept by character and not
    /// by slot: slots shift when someone departs, and a speed or a route kept by slot would then pass to another.
    struct NavMeshActivityData {
        Ref<Character> character;
        float agentSpeed = 0;
        std::vector<NavigationTarget> selectedTargets;
        /// At the present stop.
        float time = 0;
        float pauseTime = 0;
        std::optional<NavigationTarget> currentTarget;
        Quaternion startRotation;
        Quaternion targetRotation;
        bool goal = false;
        bool fired = false;
    };
    void AttachKit(const Character& character);
    void BeginPause(NavMeshActivityData& data) const;
    void SelectTargets(NavMeshActivityData& data) const;
    void UpdateStop(NavMeshActivityData& data) const;
    void MoveOn(NavMeshActivityData& data) const;
    /// Whether there is something to turn to at a stop: a target the character stands in front of, or the goal.
    bool AcquireTarget(NavMeshActivityData& data) const;
    NavigationTarget RandomTarget() const;
    /// A character that has departed since the start is no longer the activity's to move or slow.
    bool StillEngaged(const NavMeshActivityData& data) const;
    void ApplyRoamingSpeed(const NavMeshActivityData& data) const;

    std::string animatorState;
    std::string stopTrigger;
    float minStopDelay = 0;
    float stopDelay = 2;
    float walkSpeedMultiplier = 1;
    Ref<Engine::BoxCollider> movementArea;
    int precomputedTargetsSize = 0;
    Ref<Transform> targetGoal;
    std::vector<Ref<Transform>> targets;
    std::vector<Equipment> equipment;

    NavigationTarget targetNavigationGoal;
    std::vector<NavigationTarget> navigationTargets;
    /// In the order of engagement.
    std::vector<NavMeshActivityData> activityData;
    std::vector<Ref<GameObject>> addedKit;
};

}
