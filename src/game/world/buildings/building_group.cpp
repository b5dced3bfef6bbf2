/*
 * Keeps a list of the buildings below one scene object and a second list of those whose areas are
 * open, and picks destinations for characters from the second. SetupBuildings has to run first,
 * since it fills the first list and stores the controller through which the economy is reached
 * later. The second list is a snapshot that changes only when RefreshUnlockedBuildings runs.
 */
#include "game/world/buildings/building_group.h"

#include <algorithm>

#include "base/reflection.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "template/data/area_rows.h"
#include "template/idle/idle_template_game_manager.h"

namespace Game {

REGISTER_TYPE(Game::BuildingGroup);

void BuildingGroup::Describe(Reflect<BuildingGroup>& type) {
    type.Field("charactersVisitBuildingsRandomly", &BuildingGroup::charactersVisitBuildingsRandomly);
    type.Field("charactersDontVisitThisGroup", &BuildingGroup::charactersDontVisitThisGroup);
}

// Exclusion wins when an area is in both lists. A null `areasToVisit` lets any area through, while
// an empty list lets none through and gives null.
Ref<Building> BuildingGroup::Choose(const std::vector<Ref<Building>>& candidates,
                                    const std::vector<AreaId>& excludeList, const std::vector<AreaId>* areasToVisit,
                                    bool random) {
    const auto wanted = [&](const Ref<Building>& building) {
        const AreaId area = building->GetAreaId();
        return !std::ranges::count(excludeList, area) && (!areasToVisit || std::ranges::count(*areasToVisit, area));
    };
    // Every recruit asks, so the candidates are counted and then walked to the chosen one rather than copied.
    const auto count = std::ranges::count_if(candidates, wanted);
    // Leaves before the draw, so Range is never asked to pick from nothing.
    if (count == 0) return nullptr;
    auto chosen = random ? Engine::GetRandom().Range(0, static_cast<int>(count)) : 0;
    for (const Ref<Building>& building : candidates) {
        // The counter falls only on a match, because `wanted` is tested first. With candidates A,
        // B and C and B excluded, a draw of 1 passes A, skips B and returns C.
        if (wanted(building) && chosen-- == 0) return building;
    }
    return nullptr;
}

void BuildingGroup::SetupBuildings(BuildingsController& controller) {
    buildingsController = controller;
    IdleTemplateGameManager& economy = *controller.GameManager();
    const auto rows = economy.GetMetaDataStorage()->GetDataStorage<MetaDataStorageIdleAreasList>();

    buildings = GetComponentsInChildren<Building>(true);
    // Walks from the end, so an erase shifts only entries that were already handled and `i` stays
    // right for the rest.
    for (size_t i = buildings.size(); i-- > 0;) {
        Building& building = *buildings[i];
        if (std::ranges::any_of(rows, [&](const auto& row) { return row->areaId == building.GetAreaId(); })) {
            building.Setup(controller);
        } else {
            building.GetGameObject().SetActive(false);
            buildings.erase(buildings.begin() + i);
        }
    }
    // Comes after the loop, so only the buildings that were kept are priced.
    SetCosts();
}

void BuildingGroup::SetCosts() const {
    IdleTemplateGameManager& economy = *buildingsController->GameManager();
    for (const Ref<Building>& building : buildings) {
        building->SetUnlockCost(economy.GetAreaUnlockCost(EnumName(building->GetAreaId())));
    }
}

void BuildingGroup::RefreshUnlockedBuildings() {
    unlockedBuildings = buildings;
    // A building must be both active in the scene and unlocked in the economy to stay. The order
    // of `buildings` is kept, which decides who is first when the choice is not random.
    std::erase_if(unlockedBuildings, [this](const Ref<Building>& building) {
        return !building->GetGameObject().ActiveInScene() ||
               !buildingsController->GameManager()->GetAreaUnlocked(EnumName(building->GetAreaId()));
    });
}

void BuildingGroup::RefreshData() const {
    for (const Ref<Building>& building : unlockedBuildings) RefreshBuildingData(building->GetAreaId());
}

void BuildingGroup::RefreshBuildingData(AreaId areaId) const {
    if (const Ref<Building> building = GetBuildingById(areaId)) building->RefreshMetadata();
}

void BuildingGroup::RefreshBuildingData(const std::string& areaId) const {
    if (const auto area = TryParseEnum<AreaId>(areaId)) RefreshBuildingData(*area);
}

void BuildingGroup::SetSpeedMultiplier() const {
    for (const Ref<Building>& building : unlockedBuildings) building->RefreshActivitiesSpeedMultiplier();
}

Ref<Building> BuildingGroup::GetNextAvailableBuilding(const std::vector<AreaId>& excludeList,
                                                      const std::vector<AreaId>* areasToVisit) const {
    return Choose(unlockedBuildings, excludeList, areasToVisit, charactersVisitBuildingsRandomly);
}

// If two buildings shared an area, the earlier one would be returned.
Ref<Building> BuildingGroup::GetBuildingById(AreaId areaId) const {
    const auto found =
        std::ranges::find_if(buildings, [&](const auto& building) { return building->GetAreaId() == areaId; });
    return found == buildings.end() ? nullptr : *found;
}

bool BuildingGroup::CanUnlockSomething() const {
    const auto priced =
        std::ranges::find_if(buildings, [](const auto& building) { return building->UnlockCost() > 0; });
    // A balance equal to the cost is enough.
    return priced != buildings.end() && buildingsController->GameManager()->Currency() >= (*priced)->UnlockCost();
}

}
