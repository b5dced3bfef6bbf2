#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "game/world/actions/runtime_action_graph.h"
#include "game/world/characters/walker.h"
#include "game/world/characters/wardrobe.h"
#include "template/data/idle_enumerations.h"
#include "template/utilities/pool.h"

namespace Game {

class CharacterMoneyCollect;

/// A person who visits the station's building groups in order and then leaves. Whenever it is not looking for its next
/// building, an action graph tells it what to do.
class Character : public Engine::Component, public IPooledObject {
public:
    enum class LocalTimerCheck { GreaterThan, LessThan, Exists };
    static constexpr float arrivalDistance = Walker::arrivalDistance;

    static void Describe(Reflect<Character>& type);

    /// Those that have been set up and are neither destroyed nor recycled.
    static const std::vector<Ref<Character>>& AllCharacters();
    /// Those that the pool has handed out.
    static int NumberOfActiveCharacters();
    /// Empty until the first character has been made.
    static Ref<Transform> CharactersRoot();
    /// Destroys the roots, and so the characters.
    static void Shutdown();

    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Reuse(const GameObject& prefab) override;
    void Recycle() override;
    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }

    /// `loadData` is a record from `AddSaveData`, or null.
    virtual void Setup(BuildingsController& owner, const Ref<Queue>& initialQueue,
                       const Ref<Activity>& startingActivity, const Json& loadData);
    virtual void AddSaveData(Json& outputData) const;
    virtual void Load(const Json& inputData, const Ref<Activity>& targetActivity);
    void Load(const Json& data, const Ref<Activity>& targetActivity, const Ref<Queue>&) { Load(data, targetActivity); }

    /// Drops the running action without ending it.
    void InterruptActions(const Ref<ActionDataGraph>& newGraph, const Ref<Building>& building, const Ref<Activity>& at);
    void JoinBuilding(Building& nextBuilding);
    virtual void StartActivity(Activity& started);
    virtual void RepeatActivity(Building& building, Activity& repeated);
    virtual void FinishedActivity(Building& building, Activity& finished);
    void FailedToJoinActivity(Building& building);
    void SetIdle();
    virtual bool GetShouldRepeatActivity() const { return false; }
    virtual bool GetCanEngageIn(const Activity&) const { return true; }
    virtual std::vector<AreaId> GetActivityList() const { return {}; }
    virtual CustomTarget GetCustomNavigationTarget(const std::string&, const ActionContext&) const { return {}; }
    const Ref<Activity>& CurrentActivity() const { return activity; }

    /// Empty also when it has only moved on to the next group, whose buildings the next search finds. After the last
    /// group the character leaves.
    virtual Ref<Building> SearchNextBuilding();
    virtual void RefreshAreasToVisit();
    void AddToAreasVisited(AreaId areaToAdd) { areasVisited.push_back(areaToAdd); }
    const std::vector<AreaId>& AreasToVisit() const { return areasToVisit; }
    const std::vector<AreaId>& AreasVisited() const { return areasVisited; }
    /// Those of the station's groups that characters visit, in the station's order.
    const std::vector<Ref<BuildingGroup>>& BuildingGroupsToVisit() const { return buildingGroupsToVisit; }
    const Ref<BuildingGroup>& CurrentBuildingGroup() const { return currentBuildingGroup; }
    int AreasCompleted() const { return static_cast<int>(areasVisited.size()); }

    /// By the nearest exit of the highest priority. Nothing changes when no exit takes the character.
    void ExitWorld();
    void ExitWorld(const std::string& id);
    void ExitWorld(int priority, bool closest);
    const Ref<WorldExitController>& CurrentExitController() const { return currentExitController; }
    void SetCurrentExitController(const Ref<WorldExitController>& exit) { currentExitController = exit; }
    void SelfDestroy(float seconds);
    bool SelfDestroying() const { return selfDestroying; }

    virtual void SetDestination(const NavigationTarget& target) { walker.SetDestination(target); }
    void SetDestination(const NavigationTarget& target, Quaternion rotationOverride) {
        SetDestination(NavigationTarget(target, rotationOverride));
    }
    void StepToDestination(const NavigationTarget& target);
    /// Follows the path in place of any destination. Whether it leads home changes nothing.
    void SetPath(const Ref<Engine::BezierPath>& path, bool home);
    /// Heads for the point of the path reached so far; nothing without a path.
    void SetDestinationOnPath() { walker.SetDestinationOnPath(); }
    void ResetAgentPosition() { walker.ResetAgentPosition(); }
    void ResetAgentPosition(Vector3 position, Quaternion rotation) { walker.ResetAgentPosition(position, rotation); }
    bool GetAgentHasStopped() const;
    virtual bool InPosition() const { return walker.InPosition(); }
    const std::optional<NavigationTarget>& Target() const { return walker.Target(); }
    float DistanceTo(Vector3 point) const { return glm::distance(GetTransform().Position(), point); }

    Engine::NavigationAgent& Agent() const { return walker.Agent(); }
    float AgentSpeed() const;
    void SetAgentSpeed(float speed);
    /// Of the authored speed, on top of what the player has bought.
    void SetAgentSpeedMultiplier(float multiplier);
    bool AgentActive() const;
    void SetAgentActive(bool active) { walker.SetAgentActive(active); }
    int AgentAreaMask() const;
    void SetAgentAreaMask(int mask);

    void DepleteEnergy();
    bool HasEnergy() const { return currentEnergyPoints > 0; }
    bool NeedsToSleep() const { return needsToSleep; }
    void ReplenishEnergy();
    void GoToSleep();

    /// Timers run only while a graph does. One that exists already keeps running.
    void StartLocalTimer(const std::string& id) { localTimers.TryAdd(id, 0); }
    void StopLocalTimer(const std::string& id) { localTimers.Remove(id); }
    void ClearLocalTimers() { localTimers.Clear(); }
    bool CheckLocalTimer(const std::string& id, LocalTimerCheck checkType, float testValue) const;
    Counters& LocalCounters() { return localCounters; }

    void SetBool(Engine::ParameterId id, bool value) { controller->SetBool(id, value); }
    void SetTrigger(Engine::ParameterId id) { controller->SetTrigger(id); }
    void ResetTrigger(Engine::ParameterId id) { controller->ResetTrigger(id); }
    void SetInteger(Engine::ParameterId id, int amount) { controller->SetInteger(id, amount); }
    void SetFloat(Engine::ParameterId id, float amount) { controller->SetFloat(id, amount); }
    void SetBlendValue(Engine::ParameterId id, float blendValue) { SetFloat(id, blendValue); }
    void SetAnimationSpeedMultiplier(float speedMultiplier) { SetFloat("speed_multiplier", speedMultiplier); }
    /// An empty one gives the character its own controller back.
    void SetActivityOverrideAnimator(const Shared<Engine::AnimatorController>& overrideController);
    void SetVisible(bool visible);
    bool IsVisible() const;

    Ref<Transform> GetMountPoint(AccessoryLocation location) const;
    void SetOutfits(const Shared<CharacterOutfits>& outfits) { wardrobe.outfits = outfits; }
    void SetErrorOutfit(const Shared<Outfit>& errorOutfit) { wardrobe.errorOutfit = errorOutfit; }
    virtual void SetOutfit(OutfitType outfitType) { wardrobe.SetOutfit(outfitType); }
    virtual void SetDefaultOutfit() { wardrobe.SetOutfit(OutfitType::Default); }
    void SetSkin(const CharacterSkin& skin) { wardrobe.SetSkin(skin); }
    void EquipOutFitAccesory(const Accessory& accessory) { wardrobe.EquipOutFitAccesory(accessory); }
    void EquipAccessory(const Accessory& accessory) { wardrobe.EquipAccessory(accessory); }
    void EquipProp(const std::string& type);
    void ClearAccessories() { wardrobe.ClearAccessories(); }
    /// Takes off whatever hangs from the mount points.
    void ClearEquipment() { wardrobe.ClearEquipment(); }
    Wardrobe& GetWardrobe() { return wardrobe; }

    void AddCollisionSphere();
    void RemoveCollisionSphere();
    void AddProductProcessedEarnings(double value) { productEarnings += value; }
    double GetProductProcessedEarnings() const { return productEarnings; }
    /// Empty for a character without a coin display.
    const Ref<CharacterMoneyCollect>& MoneyCollect() const { return moneyCollect; }

protected:
    /// Made by `Setup`.
    std::optional<RuntimeActionGraph> actionGraph;
    Ref<Activity> activity;

private:
    std::vector<Ref<WorldExitController>> ActiveExits() const;
    void SortByDistance(std::vector<Ref<WorldExitController>>& exits) const;
    void LeaveByFirstOf(const std::vector<Ref<WorldExitController>>& exits);
    void ShowWalking();
    void LeavePopulation();

    Ref<Engine::Animator> controller;
    std::vector<Ref<Engine::Renderer>> toHide;
    int eneryPoints = 10;
    Ref<Transform> headMount, leftHandMount, leftArmMount, rightHandMount, rightArmMount;
    Ref<Transform> leftFootMount, rightFootMount, hipMount;

    Walker walker;
    Wardrobe wardrobe{this};
    Shared<Engine::AnimatorController> defaultAnimator;
    Ref<CharacterMoneyCollect> moneyCollect;
    Ref<BuildingsController> buildingsController;
    Ref<Building> currentBuilding;
    Ref<WorldExitController> currentExitController;
    std::vector<Ref<BuildingGroup>> buildingGroupsToVisit;
    Ref<BuildingGroup> currentBuildingGroup;
    std::vector<AreaId> areasToVisit;
    std::vector<AreaId> areasVisited;
    OrderedMap<std::string, float> localTimers;
    Counters localCounters;
    double productEarnings = 0;
    int currentEnergyPoints = 0;
    bool needsToSleep = false;
    bool walk = false;
    bool selfDestroying = false;
    bool isCounted = false;
};

DESCRIBE_ENUM(Character::LocalTimerCheck, GreaterThan, LessThan, Exists)

}
