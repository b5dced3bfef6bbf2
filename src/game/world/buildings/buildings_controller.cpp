/*
 * Joins the building groups of a world into one place to find, refresh, reset and price buildings,
 * and passes the economy's changes on to them. Setup prepares the groups, then gathers their
 * unlocked buildings into `builtBuildings` and subscribes to area unlocks. An unlock refreshes the
 * building concerned and rebuilds that list, which the choice of destinations, the loading of
 * records and the prestige step work from. Searches by area go through the groups instead, and so
 * find locked buildings too.
 */
#include "game/world/buildings/buildings_controller.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "game/world/buildings/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_ui_data.h"
#include "game/world/buildings/signs.h"
#include "game/world/characters/appearance.h"
#include "game/world/navigation/markers.h"
#include "game/world/navigation/world_exit_controller.h"
#include "template/data/economy_rows.h"
#include "template/data/level_rows.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/startup/idle_template_initialiser.h"

namespace Game {

REGISTER_TYPE(Game::BuildingsController);

// The strings are the names that the fields are bound under, and they need not match the members:
// `groundKeepersHut` is bound with a capital G.
void BuildingsController::Describe(Reflect<BuildingsController>& type) {
    type.Field("GroundKeepersHut", &BuildingsController::groundKeepersHut);
    type.Field("randomAreas", &BuildingsController::randomAreas);
    type.Field("progressMeterPrefab", &BuildingsController::progressMeterPrefab).Required();
    type.Field("buildingsUiData", &BuildingsController::buildingsUiData);
    type.Field("propData", &BuildingsController::propData).MadeWhenAbsent();
    type.Field("speedMultiplier", &BuildingsController::speedMultiplier);
    type.Field("speedBuffMultiplier", &BuildingsController::speedBuffMultiplier);
}

void BuildingsController::Setup(IdleTemplateGameManager& idleGameManager) {
    IdleController::Setup(idleGameManager);
    worldExitControllers = Engine::FindComponents<WorldExitController>();
    SortExits();

    buildingGroups = GetComponentsInChildren<BuildingGroup>(true);
    for (const Ref<BuildingGroup>& group : buildingGroups) group->SetupBuildings(*this);
    // The groups hide buildings that have no row in the areas table, so the hut is switched on
    // only after they have all run.
    if (groundKeepersHut) groundKeepersHut->GetGameObject().SetActive(true);
    // Needs the groups to be set up, because each one asks the economy through the controller it
    // was given there.
    RefreshBuiltBuildings();

    idleGameManager.AreaHasUnlocked.Add(this, &BuildingsController::OnAreaHasUnlocked);
    RefreshBoatName();
    abandonWorldPoints = Engine::FindComponents<AbandonWorldPoint>();
}

void BuildingsController::Shutdown() {
    IdleController::Shutdown();
    if (GameManager()) GameManager()->AreaHasUnlocked.Remove(this, &BuildingsController::OnAreaHasUnlocked);
}

// Empties no queue and stops no activity; ResetAllBuildings does that.
void BuildingsController::Reset() {
    GetSaveGameManager()->Save();
    // The list is rebuilt first because RefreshData walks it.
    RefreshBuiltBuildings();
    RefreshData();
}

void BuildingsController::RefreshData() {
    for (const Ref<Building>& building : builtBuildings) building->RefreshMetadata();
}

// Builds a new list on each call, group by group, with locked buildings included.
std::vector<Ref<Building>> BuildingsController::Buildings() const {
    std::vector<Ref<Building>> all;
    for (const Ref<BuildingGroup>& group : buildingGroups)
        std::ranges::copy(group->Buildings(), std::back_inserter(all));
    return all;
}

IBuildingsController::BuildingList BuildingsController::AllBuildings() const {
    // Held in a local because each call to Buildings() returns a separate vector, and both
    // iterators must come from the same one.
    const std::vector<Ref<Building>> all = Buildings();
    return {all.begin(), all.end()};
}

IBuildingsController::BuildingList BuildingsController::BuiltBuildings() const {
    return {builtBuildings.begin(), builtBuildings.end()};
}

Ref<IBuilding> BuildingsController::FindBuilding(AreaId areaId) const { return GetBuildingById(areaId); }

Ref<Building> BuildingsController::GetBuildingById(AreaId areaId) const {
    for (const Ref<BuildingGroup>& group : buildingGroups) {
        if (const Ref<Building> building = group->GetBuildingById(areaId)) return building;
    }
    return nullptr;
}

// Text that names no area gives null, just as an area without a building does.
Ref<Building> BuildingsController::GetBuildingById(const std::string& areaId) const {
    const std::optional<AreaId> area = TryParseEnum<AreaId>(areaId);
    return area ? GetBuildingById(*area) : nullptr;
}

Ref<Building> BuildingsController::GetNextAvailableBuilding(
    const std::vector<AreaId>& excludeList, const std::optional<std::vector<AreaId>>& areasToVisit,
    const std::optional<std::vector<Ref<Building>>>& searchBuildings, bool random) const {
    // Works on a copy, so the filtering below leaves `builtBuildings` as it is. A given but empty
    // search list is used as it stands and ends in null; only an absent one falls back to the
    // built buildings.
    std::vector<Ref<Building>> open = searchBuildings.value_or(builtBuildings);
    std::erase_if(open, [](const Ref<Building>& building) {
        return building->BuildState() != BuildingState::Built || !building->GetGameObject().ActiveInScene();
    });
    return BuildingGroup::Choose(open, excludeList, areasToVisit ? &*areasToVisit : nullptr, random);
}

bool BuildingsController::CanUnlockAnything() const {
    for (const Ref<Building>& building : Buildings()) {
        // Passes over open and free buildings. The first locked one with a price settles the
        // answer, in the order of the groups.
        if (building->BuildState() != BuildingState::Locked || !(building->UnlockCost() > 0)) continue;
        return GameManager()->Currency() >= building->UnlockCost();
    }
    return false;
}

int BuildingsController::GetNumberOfAreasThatCanBeUnlocked() const {
    // Each cost is held against the whole balance, not against what would be left after the
    // others. With 100 in hand and two locked areas at 60 and 70, the result is 2. Free locked
    // areas count as well.
    return std::ranges::count_if(Buildings(), [this](const Ref<Building>& building) {
        const std::string area = EnumName(building->GetAreaId());
        return GameManager()->GetAreaUnlockCost(area) <= GameManager()->Currency() &&
               !GameManager()->GetAreaUnlocked(area);
    });
}

NavigationTarget BuildingsController::GetRandomDestination() const {
    // With no areas to draw from, the target is a default position.
    if (randomAreas.empty()) return {Vector3(), {}};
    const auto& area = randomAreas[Engine::GetRandom().Range(0, static_cast<int>(randomAreas.size()))];
    return {RandomPointAround(area->GetTransform().Position(), area->Radius()), {}};
}

void BuildingsController::OnAreaBuilt(const std::string& areaId) { OnAreaHasUnlocked(areaId); }

// The list is rebuilt even when the id matches no building, so it follows the economy in either
// case.
void BuildingsController::OnAreaHasUnlocked(const std::string& areaId) {
    if (const Ref<Building> building = GetBuildingById(areaId)) {
        building->RefreshMetadata();
        building->RefreshVisualLevels();
    }
    RefreshBuiltBuildings();
}

void BuildingsController::ResetAllBuildings() {
    // One without a row in the areas table was never set up, and has nothing to reset.
    for (const Ref<Building>& building : Buildings()) {
        building->ResetQueuesAndActivities();
        building->RefreshMetadata();
        building->RefreshVisualLevels();
    }
}

void BuildingsController::Prestige() {
    ResetAllBuildings();
    // Runs after the reset above, so the queues and activities have been reset before a building's
    // own prestige step. It reaches only the buildings in the list as last rebuilt, while the
    // reset covers locked ones too.
    for (const Ref<Building>& building : builtBuildings) building->Prestige();
}

void BuildingsController::PauseTraining(bool pause) const {
    for (const Ref<Activity>& activity : GetComponentsInChildren<Activity>()) activity->Pause(pause);
}

void BuildingsController::RefreshBoatName() const {
    const std::string name = GameManager()->Localise(GameManager()->GetWorld(GameManager()->World())->id, "worlds");
    for (const Ref<NameSign>& sign : GetComponentsInChildren<NameSign>()) sign->SetName(name);
}

// The value is stored before the groups are told, so whatever reads it back during the refresh
// gets the new one. The groups pass the call on to their unlocked buildings only.
void BuildingsController::SetSpeedupMultiplier(float value) {
    speedMultiplier = value;
    for (const Ref<BuildingGroup>& group : buildingGroups) group->SetSpeedMultiplier();
}

void BuildingsController::SetSpeedupBuffMultiplier(float value) {
    speedBuffMultiplier = value;
    for (const Ref<BuildingGroup>& group : buildingGroups) group->SetSpeedMultiplier();
}

void BuildingsController::AddWorldExitController(WorldExitController& exit) {
    worldExitControllers.emplace_back(exit);
    SortExits();
}

void BuildingsController::RemoveWorldSxitController(const WorldExitController& exit) {
    // Matches by address. Taking one out leaves the rest in order, so no new sort is needed.
    std::erase(worldExitControllers, &exit);
}

void BuildingsController::LoadState() {
    // Records are read only when the version text in the save equals that of the running program.
    // Otherwise the buildings keep the state they have.
    if (GetSaveGameManager()->GetString(SaveGameVersionString) != GameManager()->GetInitialiser()->VersionText())
        return;
    for (const Ref<Building>& building : builtBuildings) building->Load();
}

void BuildingsController::DebugUnlockAllAreas() const {
    for (const Ref<Building>& building : Buildings()) {
        if (building->BuildState() == BuildingState::Locked)
            GameManager()->DebugUnlockArea(EnumName(building->GetAreaId()));
    }
}

void BuildingsController::DebugUpgradeAllAreas() const {
    IdleTemplateGameManager& economy = *GameManager();
    for (const Ref<Building>& building : Buildings()) {
        if (building->BuildState() != BuildingState::Built) continue;
        const AreaId area = building->GetAreaId();
        for (const std::string& upgradeId : building->Upgrades()) {
            // The level is asked for again on each pass, so the loop ends only once DebugUpgrade
            // has brought it up to the maximum.
            while (economy.GetUpgradeLevel(area, upgradeId, economy.World(), economy.Zone()) <
                   economy.GetMaximumUpgradeLevel(area, upgradeId)) {
                economy.DebugUpgrade(upgradeId, area, economy.World(), economy.Zone());
            }
        }
    }
}

void BuildingsController::OnAreaUpgradeLevelChanged(const std::string& upgradeId, AreaId areaId, int level) {
    if (const Ref<Building> building = GetBuildingById(areaId)) {
        // Brings the area's state up to date before its new visual level is shown.
        building->RefreshMetadata();
        building->SetUpgradeVisualLevel(upgradeId, level);
    }
}

void BuildingsController::RefreshBuiltBuildings() {
    builtBuildings.clear();
    for (const Ref<BuildingGroup>& group : buildingGroups) {
        // The group's own snapshot must be renewed before it is copied, or an area that has just
        // opened would be left out.
        group->RefreshUnlockedBuildings();
        std::ranges::copy(group->UnlockedBuildings(), std::back_inserter(builtBuildings));
    }
}

void BuildingsController::SortExits() {
    // Empty references go first, because the comparison calls through them. The sort is stable, so
    // exits that compare as equal keep their order.
    std::erase(worldExitControllers, nullptr);
    std::ranges::stable_sort(worldExitControllers, [](const auto& a, const auto& b) { return a->CompareTo(b) < 0; });
}

}
