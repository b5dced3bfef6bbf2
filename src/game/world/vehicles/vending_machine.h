#pragma once

#include "game/world/forward.h"
#include "template/data/idle_enumerations.h"

namespace Engine {
class Canvas;
class ClipPlayer;
class ParticleSystem;
class RichLabel;
}

namespace Game {

class IdleGameManager;

/// A machine in the station that fills with money once its area is open, and pays what the station earns in a while
/// when tapped. It restarts filling at every start.
class VendingMachine : public Engine::Component {
public:
    static void Describe(Reflect<VendingMachine>& type);

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    AreaId AreaUnlockedBy() const { return areaUnlockedBy; }
    bool MoneyAvailable() const { return moneyAvailable; }
    void Unlock(const std::string& areaId);
    void DisplayMoney();
    void Tapped();
    void StartTimer();

private:
    AreaId areaUnlockedBy = AreaId::Area_Null;
    Ref<GameObject> moneyObject;
    Ref<Engine::ClipPlayer> moneyAnim;
    Ref<Engine::ParticleSystem> moneyParticles;
    std::vector<Ref<Engine::RichLabel>> coinTexts;

    Ref<IdleGameManager> gameManager;
    Ref<Engine::Canvas> canvas;
    float timeSinceLastCollect = 0;
    float timeBetweenCollection = 0;
    bool timerStarted = false;
    bool moneyAvailable = false;
};

}
