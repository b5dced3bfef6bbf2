/*
 * Declares the state and the operations of the crime cycle, which the overlay, the game manager
 * and the crimes' signals all act on. The scene references stay empty until Initialise, and the
 * timers and the state go back to their defaults on deactivation.
 */
#pragma once

#include "framework/core/manager.h"
#include "game/prelude.h"
#include "template/data/area_rows.h"
#include "template/data/idle_enumerations.h"
#include "template/idle/economy/economy_types.h"

namespace Game {

class Crime;
class CrimeSceneUi;
class DroneController;
class IdleGameManager;

// A full round goes through the values in this order and back to the first. MissionOver can cut it
// short from the report or the popup.
enum class CrimeState {
    WaitingForNotifcation,
    NotificationDisplayed,
    PopupOpened,
    AtCrimeScene,
    Breaching,
    BreachComplete
};
// Repeats the enumerators by hand, so a new state has to be added here as well.
DESCRIBE_ENUM(CrimeState, WaitingForNotifcation, NotificationDisplayed, PopupOpened, AtCrimeScene, Breaching,
              BreachComplete)

/// Reports a crime every few minutes of play, and runs the deployment to the crime-scene set and its reward. Nothing
/// of it is saved: after every start the first report waits the first delay again.
class CrimeSceneManager : public Manager {
public:
    using CrimeState = Game::CrimeState;

    // In seconds, counted from the moment the report slides in.
    static constexpr float timeForNoticationToDisappear = 30;

    /// When "Crime_Scene" has loaded.
    void Initialise(IdleGameManager& idleGameManager);
    UpdateState OnUpdate() override;

    IdleGameManager& GameManager() const { return *gameManager; }
    const Ref<CrimeSceneUi>& GetCrimeSceneUi() const { return crimeSceneUi; }
    const Ref<DroneController>& GetDroneController() const { return droneController; }
    CrimeState CurrentState() const { return currentState; }
    // Sets the state alone and touches neither timers nor UI. The overlay uses it to stop the
    // report's timeout when the popup opens.
    void ChangeState(CrimeState state) { currentState = state; }
    // Empty until a crime is selected, and again after the reward is collected.
    const Ref<Crime>& CurrentCrime() const { return currentCrime; }
    double CurrentCrimeReward() const { return currentCrimeReward; }
    const std::vector<Ref<Crime>>& AvailableCrimes() const { return availableCrimes; }

    void ShowCrimeNotification();
    void SelectCrime(bool random, CrimeEnvironment environment);
    void Deploy();
    void Breach();
    void DeploymentArrived();
    void DeploymentBreached();
    void BombBreached();
    void BreachComplete();
    void RackupPressed();
    void MissionOver();
    void ToggleScene(bool visible);
    void ToggleCrimeUi(bool visible);
    void SelectCrimeOfTypeAndDeploy(CrimeEnvironment environment);

    void DebugRemoveShowCrimePopup();
    void DebugGoToDeployment(CrimeEnvironment environment);

protected:
    /// The cycle waits for the next "Crime_Scene" of the next scene.
    void OnDeactivate() override;

private:
    void InitialiseAvailableCrimes();
    void OnAreaUnlocked(const std::string& areaId);
    void StopListening();
    Routine PayLater(double reward);
    const Rows<MetaDataStorageIdleDeployments>& DeploymentDataList();

    Ref<IdleGameManager> gameManager;
    Ref<CrimeSceneUi> crimeSceneUi;
    Ref<DroneController> droneController;
    CrimeState currentState = CrimeState::WaitingForNotifcation;
    float timeSinceLastDeployment = 0;
    // Set by the first MissionOver, even if nothing was deployed; it selects which delay OnUpdate
    // waits for.
    bool completedFirstDeployment = false;
    float timeSinceNotifcationDisplayed = 0;
    std::vector<Ref<Crime>> allCrimes;
    // The part of allCrimes whose areas are unlocked; random reports are drawn from it.
    std::vector<Ref<Crime>> availableCrimes;
    Ref<GameObject> rootObject;
    Ref<Crime> currentCrime;
    std::optional<Rows<MetaDataStorageIdleDeployments>> deploymentDataList;
    // The crime of the latest unlock, waiting to be reported. A further unlock before that
    // replaces it.
    Ref<Crime> nextCrime;
    double currentCrimeReward = 0;
};

}
