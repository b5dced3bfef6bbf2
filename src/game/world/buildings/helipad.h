#pragma once

#include "game/world/buildings/building.h"
#include "template/idle/idle_controller.h"

namespace Game {

class CharacterSpawner;

/// Brings a batch of recruits at a fixed interval, through the spawner on its object.
class CharachterDrop : public IdleController {
public:
    static void Describe(Reflect<CharachterDrop>& type);

    void OnWake() override;
    void Setup(IdleTemplateGameManager& idleGameManager) override;
    void Reset() override { time = 0; }
    void Restart() override {}
    void RefreshData() override {}
    void SetSpawnNumber(int newCapacity);

protected:
    void OnUpgradeLevelChanged(IdleUpgrade, int) override {}
    void OnAreaUpgradeLevelChanged(const std::string&, AreaId, int) override {}
    void OnHardCurrencyItemLevelChanged(const MetaDataStorageIdleHardCurrencyItem&, int) override { RefreshData(); }

private:
    Routine DropForEver();

    float spawnWaitTime = 30;

    Ref<CharacterSpawner> characterSpawner;
    float time = 0;
};

/// Sets the size of the recruit drop, and runs the helicopter's cycle. The drop keeps a clock of its own.
class Helipad : public Building {
public:
    static void Describe(Reflect<Helipad>& type);

    void Setup(BuildingsController& controller) override;
    void RefreshMetadata() override;
    void OnFrame() override;

private:
    static constexpr float timeForHelicopterToArrive = 6;

    Ref<CharachterDrop> characterDrop;
    Ref<Engine::Animator> helicopterAnimator;
    Ref<ProgressMeter> progressMeter;

    float timeSinceLastDrop = 0;
    float timeBetweenDrops = 0;
    bool animHasTriggered = false;
    bool canUpdate = false;
};

}
