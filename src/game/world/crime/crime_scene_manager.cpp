/*
 * Runs the crime cycle as a small state machine: wait, report, deploy, breach, reward, wait again.
 * OnUpdate drives the two timed states, while button presses from CrimeSceneUi and signals from
 * the current Crime drive the others. SelectCrime chooses the crime and subscribes to it, so it
 * has to come before Deploy, and Deploy before Breach. MissionOver closes a round, whether the
 * report ran out, was turned down or led to a collected reward. Initialise must have run first,
 * because it finds the scene objects that the other methods use.
 */
#include "game/world/crime/crime_scene_manager.h"

#include "base/reflection.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/world/crime/crime.h"
#include "game/world/crime/crime_scene_ui.h"
#include "game/world/crime/drone.h"
#include "game/world/idle_game_manager.h"
#include "template/data/area_rows.h"
#include "template/data/economy_rows.h"
#include "template/data/reward_rows.h"

REGISTER_TYPE(Game::CrimeSceneManager);

namespace Game {

void CrimeSceneManager::Initialise(IdleGameManager& idleGameManager) {
    // Has to be set before the UI is initialised below, because the UI asks this manager for
    // GameManager() to read the banner's visibility.
    gameManager = idleGameManager;
    rootObject = Engine::FindObjectWithTag("CrimeSceneRoot");
    crimeSceneUi = Engine::FindComponent<CrimeSceneUi>();
    allCrimes = Engine::FindComponents<Crime>();
    droneController = Engine::FindComponent<DroneController>();
    crimeSceneUi->Initialise(*this);
    if (!IsRegisteredForUpdate(UpdateType::Update)) RegisterForUpdate(UpdateType::Update);
    // Initialise runs again each time the crime scene is loaded, so an earlier subscription is
    // dropped first; otherwise one unlock would be handled twice.
    gameManager->AreaHasUnlocked.RemoveAll(this);
    gameManager->AreaHasUnlocked.Add(this, &CrimeSceneManager::OnAreaUnlocked);
    InitialiseAvailableCrimes();
    // Hidden last, once everything in the set has been looked up. ToggleScene shows it for a
    // deployment.
    rootObject->SetActive(false);
}

// Puts the cycle back to its starting values and drops the references to crimes of the scene that
// is going away. Initialise fills the lists again.
void CrimeSceneManager::OnDeactivate() {
    Manager::OnDeactivate();
    if (IsRegisteredForUpdate(UpdateType::Update)) UnregisterForUpdate(UpdateType::Update);
    currentState = CrimeState::WaitingForNotifcation;
    timeSinceLastDeployment = 0;
    timeSinceNotifcationDisplayed = 0;
    completedFirstDeployment = false;
    currentCrime = {};
    nextCrime = {};
    availableCrimes.clear();
    allCrimes.clear();
}

// The rows are fetched on first use and then kept, so gameManager must be set before the first
// call.
const Rows<MetaDataStorageIdleDeployments>& CrimeSceneManager::DeploymentDataList() {
    if (!deploymentDataList) {
        deploymentDataList = gameManager->GetMetaDataStorage()->GetDataStorage<MetaDataStorageIdleDeployments>();
    }
    return *deploymentDataList;
}

// Adds one entry for each match of a row and a crime. If two unlocked rows name the same type and
// one crime has it, that crime is listed twice and is drawn twice as often as a crime listed once.
void CrimeSceneManager::InitialiseAvailableCrimes() {
    availableCrimes.clear();
    for (const auto& row : DeploymentDataList()) {
        for (const Ref<Crime>& crime : allCrimes) {
            if (crime->EnvironmentType() == row->crimeType && gameManager->GetAreaUnlocked(row->unlockDependency)) {
                availableCrimes.push_back(crime);
            }
        }
    }
}

// One crime for each unlock; it is the next one reported.
void CrimeSceneManager::OnAreaUnlocked(const std::string& areaId) {
    for (const auto& row : DeploymentDataList()) {
        for (const Ref<Crime>& crime : allCrimes) {
            // The event carries the area as text, so the row's enum value is compared by its name.
            if (crime->EnvironmentType() != row->crimeType || EnumName(row->unlockDependency) != areaId) continue;
            availableCrimes.push_back(crime);
            nextCrime = crime;
            return;
        }
    }
}

// Advances at most one timer a frame. In the states from PopupOpened on neither branch applies, so
// an open popup or a running mission cannot time out.
UpdateState CrimeSceneManager::OnUpdate() {
    const float step = Engine::Time::Delta();
    if (currentState == CrimeState::WaitingForNotifcation) {
        timeSinceLastDeployment += step;
        const auto& globals = *gameManager->GameGlobals();
        // The first delay applies until MissionOver has run once. With a first delay of 60 and a
        // normal frequency of 300, the first report is due after 60 seconds and later ones 300
        // seconds after the previous round ended.
        const auto wait = static_cast<float>(completedFirstDeployment ? globals.normalDeploymentFrequency
                                                                      : globals.firstDeploymentDelay);
        if (timeSinceLastDeployment >= wait) ShowCrimeNotification();
    } else if (currentState == CrimeState::NotificationDisplayed) {
        timeSinceNotifcationDisplayed += step;
        crimeSceneUi->UpdateSlideInTimer(timeForNoticationToDisappear - timeSinceNotifcationDisplayed);
        if (timeSinceNotifcationDisplayed >= timeForNoticationToDisappear) MissionOver();
    }
    return UpdateState::Updating;
}

// With no crime available the report waits, and the check repeats every frame.
void CrimeSceneManager::ShowCrimeNotification() {
    // A newly unlocked crime goes before the random draw, and is cleared once used so that it is
    // forced a single time.
    if (nextCrime) {
        SelectCrime(false, nextCrime->EnvironmentType());
        nextCrime = {};
    } else if (!availableCrimes.empty()) {
        SelectCrime(true, {});
    } else {
        return;
    }
    const auto& globals = *gameManager->GameGlobals();
    const double reward = gameManager->GetOfflineReward(Saturate(std::trunc(globals.crimeRewardDuration)), false);
    const double bonus = gameManager->GetRewardedVideoData(PowerUpType::GoldReward)->multiplier2;
    // Fixed when the report appears, so the popup shows the same amount that is paid later. With a
    // modifier of 0.5, an offline reward of 1000 and a bonus of 200 this gives 1.5 * 1200 = 1800.
    currentCrimeReward =
        (1 + gameManager->GetEliteModifierOfType(EliteUpgradeType::Elite_DeployEarnings)) * (reward + bonus);
    crimeSceneUi->UpdateSlideInTimer(timeForNoticationToDisappear);
    crimeSceneUi->ShowSlideIn();
    currentState = CrimeState::NotificationDisplayed;
}

// Shows one crime and hides the rest, then moves the subscriptions to it. A random draw needs a
// non-empty availableCrimes, since at() throws otherwise; the environment is ignored in that case.
// A draw by environment searches allCrimes, so it also reaches crimes whose area is still locked.
void CrimeSceneManager::SelectCrime(bool random, CrimeEnvironment environment) {
    for (const Ref<Crime>& crime : allCrimes) crime->GetGameObject().SetActive(false);
    if (random) {
        currentCrime = availableCrimes.at(Engine::GetRandom().Range(0, static_cast<int>(availableCrimes.size())));
    } else {
        const auto found = std::ranges::find_if(
            allCrimes, [&](const Ref<Crime>& crime) { return crime->EnvironmentType() == environment; });
        if (found != allCrimes.end()) currentCrime = *found;
    }
    currentCrime->GetGameObject().SetActive(true);
    // A crime that was turned down and comes up again would be listened to twice, and breached twice at once.
    StopListening();
    currentCrime->deploymentArrived.Add(this, &CrimeSceneManager::DeploymentArrived);
    currentCrime->deploymentBreached.Add(this, &CrimeSceneManager::DeploymentBreached);
    currentCrime->bombBreached.Add(this, &CrimeSceneManager::BombBreached);
}

// Clears every crime, not just the current one, so it works without knowing which was selected
// before. It also removes the progress listeners that DeploymentBreached and BombBreached add
// during a breach.
void CrimeSceneManager::StopListening() {
    for (const Ref<Crime>& crime : allCrimes) {
        crime->deploymentArrived.RemoveAll(this);
        crime->deploymentBreached.RemoveAll(this);
        crime->bombBreached.RemoveAll(this);
        crime->bombBreaching.RemoveAll(this);
        if (crime->CurrentBuilding()) crime->CurrentBuilding()->breaching.RemoveAll(this);
    }
}

// Needs a selected crime: both the initialisation and the title in ShowInCrimeUi read
// currentCrime.
void CrimeSceneManager::Deploy() {
    gameManager->ToggleCrimeScene(true);
    currentCrime->Initialise();
    crimeSceneUi->ShowInCrimeUi();
    currentState = CrimeState::AtCrimeScene;
}

void CrimeSceneManager::Breach() {
    currentCrime->Breach();
    // The count starts at 0 for each breach, because the drone controller uses it to decide
    // whether another drone may follow.
    droneController->SetDronesSpawned(0);
    droneController->StartSpawnCountdown();
}

void CrimeSceneManager::DeploymentArrived() { crimeSceneUi->DeploymentArrived(); }

void CrimeSceneManager::DeploymentBreached() {
    currentState = CrimeState::Breaching;
    const Ref<CrimeSceneBuilding>& building = currentCrime->CurrentBuilding();
    // Subscribed before the breach starts, so that progress reported from within Breach() also
    // reaches the slider.
    building->breaching.Add(this, [this](float fraction) { crimeSceneUi->SetPercentageComplete(fraction); });
    building->Breach(Bind(this, [this] { BreachComplete(); }));
}

void CrimeSceneManager::BombBreached() {
    currentState = CrimeState::Breaching;
    // A bomb has no completion callback here, so the end is read from the progress: a fraction of
    // 1 or more completes the breach.
    currentCrime->bombBreaching.Add(this, [this](float fraction) {
        crimeSceneUi->SetPercentageComplete(fraction);
        if (fraction >= 1) BreachComplete();
    });
}

// Repeated signals of the end pay and count once.
void CrimeSceneManager::BreachComplete() {
    if (currentState != CrimeState::Breaching) return;
    currentState = CrimeState::BreachComplete;
    crimeSceneUi->ShowRackup();
    currentCrime->BreachComplete();
    gameManager->DeploymentComplete();
}

void CrimeSceneManager::RackupPressed() {
    gameManager->ToggleCrimeScene(false);
    // The amount is handed over by value, so the payment does not depend on what happens to
    // currentCrimeReward afterwards.
    StartRoutine(PayLater(currentCrimeReward));
    // Listeners go before Reset, so that nothing signalled during the reset can change the state
    // of the cycle.
    StopListening();
    currentCrime->Reset();
    currentCrime = {};
    MissionOver();
}

Routine CrimeSceneManager::PayLater(double reward) {
    // Waits a frame, so the payment and its burst come after the crime scene has been switched off
    // and the UI closed.
    co_await NextFrame();
    gameManager->ChangeSoftCurrency(reward, ResourceItemType::Gift, "", CurrencyAwardEffect::Burst);
}

// A report that was turned down or ran out also ends the first delay.
void CrimeSceneManager::MissionOver() {
    timeSinceNotifcationDisplayed = 0;
    completedFirstDeployment = true;
    currentState = CrimeState::WaitingForNotifcation;
    timeSinceLastDeployment = 0;
    crimeSceneUi->CloseAllUi();
}

void CrimeSceneManager::ToggleScene(bool visible) { rootObject->SetActive(visible); }

void CrimeSceneManager::ToggleCrimeUi(bool visible) { crimeSceneUi->GetGameObject().SetActive(visible); }

void CrimeSceneManager::SelectCrimeOfTypeAndDeploy(CrimeEnvironment) {
    for (const Ref<Crime>& crime : allCrimes) crime->GetGameObject().SetActive(false);
    availableCrimes.at(Engine::GetRandom().Range(0, static_cast<int>(availableCrimes.size())))
        ->GetGameObject()
        .SetActive(true);
}

// Lets the normal wait end at the next update. It matters only while waiting for a report, as the
// other states do not read this timer and MissionOver sets it back to 0.
void CrimeSceneManager::DebugRemoveShowCrimePopup() {
    timeSinceLastDeployment = static_cast<float>(gameManager->GameGlobals()->normalDeploymentFrequency);
}

// Skips the report, so the reward is not computed anew: it stays at the last reported amount, or 0
// if there was none.
void CrimeSceneManager::DebugGoToDeployment(CrimeEnvironment environment) {
    SelectCrime(false, environment);
    Deploy();
}

}
