#pragma once

#include "game/world/navigation/navigation_target.h"
#include "template/idle/idle_controller.h"

namespace Game {

/// A way out of the station. It takes a character over with its exit graph.
class WorldExitController : public IdleController {
public:
    static void Describe(Reflect<WorldExitController>& type);

    void OnStart() override;
    void Setup(IdleTemplateGameManager& idleGameManager) override;
    void RefreshData() override {}

    const std::string& Id() const { return id; }
    int Priority() const { return priority; }
    /// Below 0 when this exit comes first, that is when its priority is higher or the other is missing.
    virtual int CompareTo(const Ref<WorldExitController>& compareController) const;
    virtual CustomTarget GetCustomNavigationTarget(const std::string& customLocation, const ActionContext&) const {
        return customLocations.Find(customLocation);
    }

    /// Whether the exit took the character.
    virtual bool Add(Character& character);
    /// Leaves the character idle. Always answers false.
    virtual bool Remove(Character& character);
    virtual bool CanRemove(const Character& character) const;
    /// Those leaving through it.
    const std::vector<Ref<Character>>& Characters() const { return characters; }

private:
    std::string id;
    int priority = 0;
    Shared<ActionDataGraph> actionGraph;
    std::vector<Waypoint> waypoints;

    CustomLocations customLocations;
    std::vector<Ref<Character>> characters;
};

/// The plain exit, which no upgrade or reset affects.
class DemoExitController : public WorldExitController {
public:
    void Reset() override {}
    void Restart() override {}

protected:
    void OnUpgradeLevelChanged(IdleUpgrade, int) override {}
    void OnAreaUpgradeLevelChanged(const std::string&, AreaId, int) override {}
    void OnHardCurrencyItemLevelChanged(const MetaDataStorageIdleHardCurrencyItem&, int) override {}
};

}
