#pragma once

#include "game/world/buildings/building_group.h"
#include "game/world/navigation/navigation_target.h"
#include "template/idle/idle_controller.h"
#include "template/idle/world_interfaces.h"

namespace Engine {
class SphereCollider;
}

namespace Game {

class AbandonWorldPoint;
class BuildingsUiData;
class GroundKeepersHutBuilding;
class Props;

/// Owns the station's buildings through their groups, keeps them in step with the economy, and holds what the whole
/// world shares: training speed, exits, props and the art of the menus.
class BuildingsController : public IdleController, public IBuildingsController {
public:
    static void Describe(Reflect<BuildingsController>& type);

    /// The save's key for the version of the game that wrote it.
    static constexpr const char* SaveGameVersionString = "SaveGameVersion";

    void Setup(IdleTemplateGameManager& idleGameManager) override;
    void Shutdown() override;
    void Reset() override;
    void Restart() override {}
    void RefreshData() override;

    /// Group by group.
    std::vector<Ref<Building>> Buildings() const;
    BuildingList AllBuildings() const override;
    BuildingList BuiltBuildings() const override;
    Ref<IBuilding> FindBuilding(AreaId areaId) const override;
    int BuildingsCount() const { return static_cast<int>(Buildings().size()); }
    const std::vector<Ref<Building>>& UnlockedBuildings() const { return builtBuildings; }
    int GetNumAreasBuilt() const { return static_cast<int>(builtBuildings.size()); }
    const std::vector<Ref<BuildingGroup>>& BuildingGroups() const { return buildingGroups; }
    Ref<Building> GetBuildingById(AreaId areaId) const;
    Ref<Building> GetBuildingById(const std::string& areaId) const;
    /// Without `searchBuildings`, among the built ones.
    Ref<Building> GetNextAvailableBuilding(const std::vector<AreaId>& excludeList,
                                           const std::optional<std::vector<AreaId>>& areasToVisit,
                                           const std::optional<std::vector<Ref<Building>>>& searchBuildings,
                                           bool random) const;
    /// Only the first locked building that has a price is looked at.
    bool CanUnlockAnything() const;
    int GetNumberOfAreasThatCanBeUnlocked() const override;
    /// In one of the random areas, or else at the origin.
    NavigationTarget GetRandomDestination() const;

    void OnAreaBuilt(const std::string& areaId);
    void ResetAllBuildings() override;
    void Prestige();
    void PauseTraining(bool pause) const;
    /// Writes the world's name on the name signs.
    void RefreshBoatName() const;

    float SpeedupMultiplier() const { return speedMultiplier; }
    void SetSpeedupMultiplier(float value);
    float SpeedupBuffMultiplier() const { return speedBuffMultiplier; }
    void SetSpeedupBuffMultiplier(float value);
    /// The two gains add up; they do not multiply.
    float CombinedSpeedupMultipler() const { return (speedMultiplier - 1) + (speedBuffMultiplier - 1) + 1; }

    /// Highest priority first.
    const std::vector<Ref<WorldExitController>>& WorldExitControllers() const { return worldExitControllers; }
    void AddWorldExitController(WorldExitController& exit);
    void RemoveWorldSxitController(const WorldExitController& exit);
    const std::vector<Ref<AbandonWorldPoint>>& AbandonWorldPoints() const { return abandonWorldPoints; }

    /// Records of another version of the game are ignored.
    void LoadState();
    /// Nobody in the station is kept from one launch to the next.
    void SaveState() override {}

    void DebugUnlockAllAreas() const;
    void DebugUpgradeAllAreas() const;

    const Ref<GroundKeepersHutBuilding>& GroundKeepersHut() const { return groundKeepersHut; }
    const Shared<ProgressMeter>& ProgressMeterPrefab() const { return progressMeterPrefab; }
    const Shared<BuildingsUiData>& GetBuildingsUiData() const { return buildingsUiData; }
    const Shared<Props>& PropData() const { return propData; }

protected:
    void OnUpgradeLevelChanged(IdleUpgrade, int) override {}
    void OnAreaUpgradeLevelChanged(const std::string& upgradeId, AreaId areaId, int level) override;
    void OnHardCurrencyItemLevelChanged(const MetaDataStorageIdleHardCurrencyItem&, int) override {}

private:
    void OnAreaHasUnlocked(const std::string& areaId);
    void RefreshBuiltBuildings();
    void SortExits();

    Ref<GroundKeepersHutBuilding> groundKeepersHut;
    std::vector<Ref<Engine::SphereCollider>> randomAreas;
    Shared<ProgressMeter> progressMeterPrefab;
    Shared<BuildingsUiData> buildingsUiData;
    Shared<Props> propData;
    float speedMultiplier = 1;
    float speedBuffMultiplier = 1;

    std::vector<Ref<BuildingGroup>> buildingGroups;
    std::vector<Ref<Building>> builtBuildings;
    std::vector<Ref<WorldExitController>> worldExitControllers;
    std::vector<Ref<AbandonWorldPoint>> abandonWorldPoints;
};

}
