/*
 * Runs a visitor from the pool through its building groups to an exit. Reuse and Setup bring it
 * into play; from then on OnFrame either updates the loaded action graph or, once that is empty,
 * searches the current group for a building to join. The activity callbacks load the next graph,
 * and a search that runs out of groups ends in ExitWorld. Movement is left to the walker and
 * clothing to the wardrobe. The characters share one Population, which holds their list, their
 * count and the root objects.
 */
#include "game/world/characters/character.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "game/world/buildings/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/building_group.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character_money_collect.h"
#include "game/world/navigation/world_exit_controller.h"
#include "template/analytics/template_analytics_manager.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/startup/idle_template_initialiser.h"

namespace Game {
namespace {

constexpr Engine::ParameterId walkParameter = "Walk";
constexpr Engine::ParameterId speedParameter = "Speed";

// The list and the count are kept apart: Setup adds to the list, Reuse raises the count, and
// LeavePopulation undoes both. Between Reuse and Setup a character is therefore counted but not
// yet listed.
struct Population {
    std::vector<Ref<Character>> allCharacters;
    int numberOfActiveCharacters = 0;
    Ref<GameObject> charactersRoot;
    Ref<GameObject> proCharactersToWatchRoot;
};

Population& ThePopulation() { return Engine::Slot<Population>(); }

}

REGISTER_TYPE(Game::Character);

void Character::Describe(Reflect<Character>& type) {
    type.Field("controller", &Character::controller).Required();
    type.Field("toHide", &Character::toHide);
    type.Field("eneryPoints", &Character::eneryPoints);
    type.Field("headMount", &Character::headMount);
    type.Field("leftHandMount", &Character::leftHandMount);
    type.Field("leftArmMount", &Character::leftArmMount);
    type.Field("rightHandMount", &Character::rightHandMount);
    type.Field("rightArmMount", &Character::rightArmMount);
    type.Field("leftFootMount", &Character::leftFootMount);
    type.Field("rightFootMount", &Character::rightFootMount);
    type.Field("hipMount", &Character::hipMount);
}

const std::vector<Ref<Character>>& Character::AllCharacters() { return ThePopulation().allCharacters; }

int Character::NumberOfActiveCharacters() { return ThePopulation().numberOfActiveCharacters; }

Ref<Transform> Character::CharactersRoot() {
    const Ref<GameObject>& root = ThePopulation().charactersRoot;
    return root ? &root->GetTransform() : nullptr;
}

void Character::Shutdown() {
    // The shared reference is emptied as the root is handed over for destruction, so a character
    // that wakes later finds none and makes a new root.
    Engine::Destroy(std::exchange(ThePopulation().charactersRoot, nullptr));
    Engine::Destroy(std::exchange(ThePopulation().proCharactersToWatchRoot, nullptr));
}

void Character::OnWake() {
    Population& population = ThePopulation();
    if (!population.charactersRoot) population.charactersRoot = GameObject::Create("Characters");
    if (!population.proCharactersToWatchRoot)
        population.proCharactersToWatchRoot = GameObject::Create("WatchedCharacters");

    // Remembered before an activity can override it; SetActivityOverrideAnimator goes back to this
    // one.
    defaultAnimator = controller->Controller();
    GetGameObject().SetParent(population.charactersRoot);
    walker = Walker(GetComponent<Engine::NavigationAgent>());
    // The range is drawn in whole numbers, so the blend is a value such as 2.0, not a fraction
    // between two idles.
    SetFloat("IdleBlend", static_cast<float>(Engine::GetRandom().Range(0, 6)));
    moneyCollect = GetComponentInChildren<CharacterMoneyCollect>(true);
}

void Character::OnFrame() {
    // Comes before the selfDestroying test, so the animation still follows the agent's speed while
    // the character waits to be destroyed.
    ShowWalking();
    if (selfDestroying) return;
    walker.Update();

    // There is no graph until Setup has run, and without one the code below would reach for a
    // building group that is not set either.
    if (!actionGraph) return;
    if (!actionGraph->Empty()) {
        for (auto& [id, seconds] : localTimers) seconds += Engine::Time::Delta();
        // Returning here keeps the search for a building to frames that begin with an empty graph.
        return actionGraph->Update();
    }
    if (currentExitController) return;
    if (areasToVisit.empty() || areasToVisit.size() == areasVisited.size()) RefreshAreasToVisit();
    if (const Ref<Building> next = SearchNextBuilding()) JoinBuilding(*next);
}

void Character::OnDestroy() {
    LeavePopulation();
    // It has moved out from under the character, and would otherwise stay for ever.
    if (moneyCollect) Engine::Destroy(moneyCollect->GetGameObject());
}

void Character::Reuse(const GameObject&) {
    GetGameObject().SetActive(true);
    SetEnabled(true);
    Agent().SetEnabled(true);
    SetAgentActive(true);
    walk = false;
    controller->SetEnabled(true);
    controller->SetKeepsStateWhileDisabled(true);
    SetTrigger("Idle");
    walker.TargetOwnPlace();
    // On first use from the pool Setup has not run yet, so there is no current group to read areas
    // from. Setup does the refresh itself.
    if (buildingsController) RefreshAreasToVisit();
    isCounted = true;
    ++ThePopulation().numberOfActiveCharacters;
}

void Character::Recycle() {
    // Turned off before the object goes inactive, so that the animator does not carry its state
    // into the next use. Reuse turns it on again.
    controller->SetKeepsStateWhileDisabled(false);
    GetGameObject().SetActive(false);
    walker.LeavePosition();
    productEarnings = 0;
    selfDestroying = false;
    LeavePopulation();
}

// Only a character that the pool has counted is taken off: one recycled and then destroyed, as the pool's idle
// characters are when their scene goes, leaves once.
void Character::LeavePopulation() {
    std::erase(ThePopulation().allCharacters, this);
    if (std::exchange(isCounted, false)) --ThePopulation().numberOfActiveCharacters;
}

void Character::Setup(BuildingsController& owner, const Ref<Queue>& initialQueue, const Ref<Activity>& startingActivity,
                      const Json& loadData) {
    // Has to exist before any activity callback, since those call value(), which throws on an
    // empty optional.
    actionGraph.emplace(this);
    buildingsController = owner;
    localCounters.Clear();
    for (const Ref<BuildingGroup>& group : owner.BuildingGroups()) {
        if (!group->CharactersDontVisitThisGroup()) buildingGroupsToVisit.push_back(group);
    }
    // Throws when the station has no group that characters visit, so at least one is a
    // precondition of Setup.
    currentBuildingGroup = buildingGroupsToVisit.at(0);
    RefreshAreasToVisit();
    SetAgentSpeedMultiplier(1);
    if (moneyCollect) moneyCollect->Setup(*owner.GameManager()->MainCam());

    if (!loadData.IsNull()) {
        Load(loadData, startingActivity);
    } else if (!initialQueue) {
        // The result is dropped, as OnFrame does the joining. What counts is that the search may
        // move on to a later group or send the character out.
        SearchNextBuilding();
    }
    // Follows Load, which may have moved the character, so that the target is the restored place.
    walker.TargetPresentPlace();
    ThePopulation().allCharacters.emplace_back(this);
    currentEnergyPoints = eneryPoints;
}

void Character::AddSaveData(Json& outputData) const {
    // The current group and the remaining energy are not part of the record: after loading,
    // Setup's values for them stand, namely the first group and full energy.
    const Vector3 position = GetTransform().Position();
    outputData.Set("XPos", position.x);
    outputData.Set("YPos", position.y);
    outputData.Set("ZPos", position.z);
    outputData.Set("YRot", GetTransform().EulerAngles().y);
    outputData.Set("AreasToVisit", Writer().Write(areasToVisit));
    outputData.Set("AreasVisited", Writer().Write(areasVisited));
}

void Character::Load(const Json& inputData, const Ref<Activity>&) {
    // XPos decides for the whole position: a record that has it must hold YPos and ZPos as well.
    if (const Json* x = inputData.Find("XPos")) {
        ResetAgentPosition({x->AsFloat(), inputData.At("YPos").AsFloat(), inputData.At("ZPos").AsFloat()}, {});
    }
    // Set after the position, because the reset above passes a rotation of its own. Only the yaw
    // is kept; pitch and roll become 0.
    if (const Json* yaw = inputData.Find("YRot")) GetTransform().SetEulerAngles({0, yaw->AsFloat(), 0});
    if (const Json* areas = inputData.Find("AreasToVisit")) Reader().Read(areasToVisit, *areas);
    if (const Json* areas = inputData.Find("AreasVisited")) Reader().Read(areasVisited, *areas);
}

void Character::InterruptActions(const Ref<ActionDataGraph>& newGraph, const Ref<Building>& building,
                                 const Ref<Activity>& at) {
    activity = at;
    // ShowWalking writes the parameter only when this flag changes, so the flag is brought in line
    // with what the animator really holds.
    walk = controller->GetBool(walkParameter);
    actionGraph.value().LoadGraph(newGraph, building, at);
}

void Character::JoinBuilding(Building& nextBuilding) {
    nextBuilding.JoinBuilding(*this);
    // Set once the building's own JoinBuilding has returned; during that call the character still
    // refers to its previous building.
    currentBuilding = nextBuilding;
}

void Character::StartActivity(Activity& started) {
    activity = started;
    const Ref<Building>& building = started.GetBuilding();
    // AddToAreasVisited does not look for duplicates. Without this test a second activity in the
    // same area would raise AreasCompleted again.
    if (!std::ranges::count(areasVisited, building->GetAreaId())) AddToAreasVisited(building->GetAreaId());
    actionGraph.value().LoadGraph(started.GetActions(*this), building, started);
}

void Character::RepeatActivity(Building&, Activity& repeated) {
    actionGraph.value().LoadGraph(repeated.GetActions(*this), repeated.GetBuilding(), repeated);
}

void Character::FinishedActivity(Building& building, Activity& finished) {
    // Activity, timers and speed are reset before the finishing graph is loaded, so nothing of the
    // old activity carries over. The graph still receives the finished activity as an argument.
    activity = nullptr;
    ClearLocalTimers();
    SetAgentSpeedMultiplier(1);
    actionGraph.value().LoadGraph(building.FinishActivityGraph(), building, finished);
}

void Character::FailedToJoinActivity(Building& building) {
    actionGraph.value().LoadGraph(building.FailToJoinActivityGraph(), building, nullptr);
}

void Character::SetIdle() {
    Agent().SetStopped(true);
    // An empty graph does not hold the character for long: unless it has an exit, the next OnFrame
    // searches for a building.
    actionGraph.value().Clear();
}

Ref<Building> Character::SearchNextBuilding() {
    if (currentExitController) return nullptr;
    if (const Ref<Building> next = currentBuildingGroup->GetNextAvailableBuilding(areasVisited, &areasToVisit))
        return next;

    const auto current = std::ranges::find(buildingGroupsToVisit, currentBuildingGroup);
    // With groups A, B and C, B leads to C, and C leads to the end and so out of the world. A
    // current group that is not in the list leads to A.
    const auto following = current == buildingGroupsToVisit.end() ? buildingGroupsToVisit.begin() : current + 1;
    if (following == buildingGroupsToVisit.end()) {
        ExitWorld();
    } else {
        currentBuildingGroup = *following;
        RefreshAreasToVisit();
        // Called for its effect on the current group: groups with nothing available are passed
        // over in the same call. The areas must be refreshed first, as the search reads them.
        SearchNextBuilding();
    }
    return nullptr;
}

void Character::RefreshAreasToVisit() {
    areasToVisit.clear();
    for (const Ref<Building>& building : currentBuildingGroup->UnlockedBuildings()) {
        areasToVisit.push_back(building->GetAreaId());
    }
}

void Character::ExitWorld() {
    std::vector<Ref<WorldExitController>> exits = ActiveExits();
    // Left out of the default choice only; the overloads by id and by priority can still pick it.
    std::erase_if(exits, [](const auto& exit) { return exit->Id() == "subwayExit"; });
    SortByDistance(exits);
    // Needs the distance order from the line above and a stable sort to keep it. Exits of priority
    // 1 at 5, 2 at 30 and 2 at 10 end up as 2 at 10, 2 at 30, 1 at 5.
    std::ranges::stable_sort(exits, std::greater(), [](const auto& exit) { return exit->Priority(); });
    LeaveByFirstOf(exits);
}

void Character::ExitWorld(const std::string& id) {
    const std::vector<Ref<WorldExitController>> exits = ActiveExits();
    const auto found = std::ranges::find_if(exits, [&](const auto& exit) { return exit->Id() == id; });
    // Just the first exit with this id is asked. If it refuses, no other takes its place.
    if (found != exits.end()) LeaveByFirstOf({*found});
}

void Character::ExitWorld(int priority, bool closest) {
    std::vector<Ref<WorldExitController>> exits = ActiveExits();
    std::erase_if(exits, [&](const auto& exit) { return exit->Priority() != priority; });
    if (closest) {
        SortByDistance(exits);
    } else {
        // Shuffles from the back. With three exits, place 2 swaps with one of places 0 to 2, then
        // place 1 with one of 0 and 1; a place may swap with itself.
        for (int left = std::ssize(exits); left > 1; --left)
            std::swap(exits[left - 1], exits[Engine::GetRandom().Range(0, left)]);
    }
    LeaveByFirstOf(exits);
}

std::vector<Ref<WorldExitController>> Character::ActiveExits() const {
    // A copy, so callers can filter and sort it without disturbing the controller's own list.
    std::vector<Ref<WorldExitController>> exits = buildingsController->WorldExitControllers();
    std::erase_if(exits, [](const auto& exit) { return !exit || !exit->GetGameObject().ActiveInScene(); });
    return exits;
}

void Character::SortByDistance(std::vector<Ref<WorldExitController>>& exits) const {
    std::ranges::stable_sort(exits, {},
                             [this](const auto& exit) { return DistanceTo(exit->GetTransform().Position()); });
}

void Character::LeaveByFirstOf(const std::vector<Ref<WorldExitController>>& exits) {
    // Add is both question and entry: it hands the character over and tells whether the exit took
    // it. The search stops at the first that does, so later exits are not asked.
    const auto taker = std::ranges::find_if(exits, [this](const auto& exit) { return exit->Add(*this); });
    if (taker != exits.end()) currentExitController = *taker;
}

void Character::SelfDestroy(float seconds) {
    // Stops OnFrame from moving the character or running its graph during the delay before the
    // object is destroyed.
    selfDestroying = true;
    RemoveCollisionSphere();
    Engine::Destroy(GetGameObject(), seconds);
}

void Character::StepToDestination(const NavigationTarget& target) {
    SetTrigger("Step");
    SetDestination(target);
}

void Character::SetPath(const Ref<Engine::BezierPath>& path, bool /*home*/) {
    SetEnabled(true);
    walker.SetPath(path);
}

bool Character::GetAgentHasStopped() const {
    try {
        return walker.HasStopped();
    } catch (const NullReferenceError& error) {
        buildingsController->GameManager()->GetInitialiser()->GetAnalyticsManager()->LogDebugEvent(error.what());
        // Rethrows the same exception: the event is only logged, and the caller still has to deal
        // with the failure.
        throw;
    }
}

float Character::AgentSpeed() const { return Agent().Speed(); }
void Character::SetAgentSpeed(float speed) { Agent().SetSpeed(speed); }
bool Character::AgentActive() const { return !Agent().IsStopped(); }
int Character::AgentAreaMask() const { return Agent().AreaMask(); }
void Character::SetAgentAreaMask(int mask) { Agent().SetAreaMask(mask); }

void Character::SetAgentSpeedMultiplier(float multiplier) {
    const float bought = buildingsController->GameManager()->GetHardCurrencyMultiplier("walkspeed");
    // Worked out from the base speed each time, so calls replace one another instead of adding up.
    // A base of 2 with multiplier 1.5 and a bought 1.2 gives 3.6.
    SetAgentSpeed(walker.BaseWalkSpeed() * multiplier * bought);
}

void Character::DepleteEnergy() {
    // Starting from 10 points, the tenth call reaches 0 and sets the flag. Later calls go below 0,
    // which does no lasting harm because ReplenishEnergy assigns the full amount.
    if (--currentEnergyPoints <= 0) needsToSleep = true;
}

void Character::ReplenishEnergy() {
    needsToSleep = false;
    currentEnergyPoints = eneryPoints;
    RefreshAreasToVisit();
}

void Character::GoToSleep() {
    if (currentBuilding) {
        activity = nullptr;
        SetTrigger("idle");
        ClearEquipment();
        SetAgentActive(true);
    }
    // Neither the points nor needsToSleep change here; that is left to ReplenishEnergy.
    RefreshAreasToVisit();
}

bool Character::CheckLocalTimer(const std::string& id, LocalTimerCheck checkType, float testValue) const {
    const float* seconds = localTimers.Find(id);
    // A timer that was never started fails every check, LessThan included.
    if (!seconds) return false;
    // Both comparisons are strict: at exactly 5 seconds a timer is neither greater nor less than
    // 5. Exists ignores testValue.
    if (checkType == LocalTimerCheck::GreaterThan) return *seconds > testValue;
    if (checkType == LocalTimerCheck::LessThan) return *seconds < testValue;
    return checkType == LocalTimerCheck::Exists;
}

void Character::SetActivityOverrideAnimator(const Shared<Engine::AnimatorController>& overrideController) {
    controller->SetController(overrideController ? overrideController : defaultAnimator);
}

void Character::SetVisible(bool visible) {
    for (const Ref<Engine::Renderer>& renderer : toHide) renderer->SetEnabled(visible);
}

// The first renderer speaks for the rest, since SetVisible switches them together. With none to
// hide, the character counts as visible.
bool Character::IsVisible() const { return toHide.empty() || toHide.front()->Enabled(); }

void Character::ShowWalking() {
    const float speed = glm::length(Agent().Velocity());
    if (walk != (speed > 0)) SetBool(walkParameter, walk = speed > 0);
    // Speed is sent as a share of the agent's set speed: moving at 1.5 with a set speed of 3 gives
    // 0.5.
    SetFloat(speedParameter, InverseLerp(0, AgentSpeed(), speed));
}

Ref<Transform> Character::GetMountPoint(AccessoryLocation location) const {
    switch (location) {
        case AccessoryLocation::Head: return headMount;
        case AccessoryLocation::Left_Hand: return leftHandMount;
        case AccessoryLocation::Left_Arm: return leftArmMount;
        case AccessoryLocation::Right_Hand: return rightHandMount;
        case AccessoryLocation::Right_Arm: return rightArmMount;
        case AccessoryLocation::Left_Foot: return leftFootMount;
        case AccessoryLocation::Right_Foot: return rightFootMount;
        case AccessoryLocation::Hip: return hipMount;
    }
    return nullptr;
}

void Character::EquipProp(const std::string& type) {
    // An unknown name equips nothing. Nothing is taken off here first, so a caller who wants a
    // clean change clears the accessories beforehand.
    if (const Prop* prop = buildingsController->PropData()->GetProp(type)) {
        for (const Accessory& accessory : prop->GetAccessories()) wardrobe.EquipAccessory(accessory);
    }
}

void Character::AddCollisionSphere() {
    // The test keeps repeated calls from adding a second sphere.
    if (!GetComponent<Engine::SphereCollider>()) GetGameObject().AddComponent<Engine::SphereCollider>()->SetRadius(1);
}

void Character::RemoveCollisionSphere() { Engine::Destroy(GetComponent<Engine::SphereCollider>()); }

}
