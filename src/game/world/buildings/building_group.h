#pragma once

#include <vector>

#include "game/world/forward.h"
#include "template/data/idle_enumerations.h"

namespace Game {

/// Buildings that a character visits before it goes on to the next group.
class BuildingGroup : public Engine::Component {
public:
    static void Describe(Reflect<BuildingGroup>& type);
    /// The first, or a random one, of the candidates that are in `areasToVisit` (when given) and not in `excludeList`.
    /// Without `areasToVisit`, any area that is not excluded.
    static Ref<Building> Choose(const std::vector<Ref<Building>>& candidates, const std::vector<AreaId>& excludeList,
                                const std::vector<AreaId>* areasToVisit, bool random);

    /// Hides and drops the buildings whose area has no row in the areas table.
    void SetupBuildings(BuildingsController& controller);
    void RefreshUnlockedBuildings();
    void RefreshData() const;
    void RefreshBuildingData(AreaId areaId) const;
    void RefreshBuildingData(const std::string& areaId) const;
    void SetSpeedMultiplier() const;

    Ref<Building> GetNextAvailableBuilding(const std::vector<AreaId>& excludeList,
                                           const std::vector<AreaId>* areasToVisit) const;
    Ref<Building> GetBuildingById(AreaId areaId) const;
    bool DoesGroupContainAreaId(AreaId areaId) const { return static_cast<bool>(GetBuildingById(areaId)); }
    /// Only the first building that has a price is looked at, built or not.
    bool CanUnlockSomething() const;

    const std::vector<Ref<Building>>& Buildings() const { return buildings; }
    const std::vector<Ref<Building>>& UnlockedBuildings() const { return unlockedBuildings; }
    int BuildingsCount() const { return static_cast<int>(buildings.size()); }
    int GetNumAreasUnlocked() const { return static_cast<int>(unlockedBuildings.size()); }
    bool CharactersDontVisitThisGroup() const { return charactersDontVisitThisGroup; }

private:
    void SetCosts() const;

    bool charactersVisitBuildingsRandomly = false;
    bool charactersDontVisitThisGroup = false;

    Ref<BuildingsController> buildingsController;
    std::vector<Ref<Building>> buildings;
    std::vector<Ref<Building>> unlockedBuildings;
};

}
