#pragma once

#include "game/world/buildings/activity.h"

namespace Engine {
class BoxCollider;
}

namespace Game {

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
    void OnBecomeAvailable() override { roamers.clear(); }

private:
    /// One engaged character. Kept by character and not by slot, because slots shift when someone departs.
    struct Roamer {
        Ref<Character> character;
        float agentSpeed = 0;
        std::vector<NavigationTarget> selectedTargets;
        float time = 0;
        float pauseTime = 0;
        bool fired = false;
    };

    void AttachKit(const Character& character);
    void BeginPause(Roamer& roamer) const;
    void SelectTargets(Roamer& roamer) const;
    void UpdateStop(Roamer& roamer) const;
    void MoveOn(Roamer& roamer) const;
    /// The way to turn at a stop; nothing when the character stands in front of no target.
    std::optional<Quaternion> AcquireTarget(const Character& character) const;
    NavigationTarget RandomTarget() const;
    void ApplyRoamingSpeed(const Roamer& roamer) const;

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
    std::vector<Roamer> roamers;
    std::vector<Ref<GameObject>> addedKit;
};

}
