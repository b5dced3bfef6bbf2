/*
 * Extends the template's game manager with what this game adds: the crime scene, advert rewards,
 * taps on the world, achievements and its own scene objects. Most overrides call the template's
 * version first and then add their part. During loading, OnInitialise acquires the crime manager,
 * the scene set-up methods collect references from the scene roots, and OnLoadComplete finds the
 * remaining components and initialises those that need it. At run time OnFrame turns taps into
 * opened panels, and ToggleCrimeScene switches between the normal world and the crime set.
 */
#include "game/world/idle_game_manager.h"

#include "base/reflection.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/content/assets/asset_manager.h"
#include "framework/ui/binding/ui_manager.h"
#include "game/achievements/achievement_manager.h"
#include "game/ui/audio/music_controller.h"
#include "game/ui/camera/drag_camera_controller.h"
#include "game/ui/debug/debug_ua_camera_controller.h"
#include "game/ui/menus/game_menu_controller.h"
#include "game/ui/popups/notification_request_popup.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/buildings/entrance.h"
#include "game/world/buildings/helipad.h"
#include "game/world/buildings/progress_meter.h"
#include "game/world/buildings/signs.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_money_collect.h"
#include "game/world/crime/crime_scene_manager.h"
#include "game/world/powerups/ads_controller.h"
#include "game/world/vehicles/rv_vehicle.h"
#include "game/world/vehicles/vending_machine.h"
#include "template/data/area_rows.h"
#include "template/data/reward_rows.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/startup/idle_template_initialiser.h"

REGISTER_TYPE(Game::IdleGameManager);

namespace Game {

void IdleGameManager::OnFrame() {
    IdleTemplateGameManager::OnFrame();
    // The detector is not even polled while input is off.
    if (!InputEnabled()) return;
    if (const std::optional<Vector2> position = tapDetector.Poll()) Tap(*position);
}

void IdleGameManager::OnLoadSceneAssets(const Shared<IAssetHandle>& parentHandle) {
    IdleTemplateGameManager::OnLoadSceneAssets(parentHandle);
    LoadSplitScene(0, parentHandle, {});
    LoadCrimeScene(parentHandle, {});
}

void IdleGameManager::OnInitialise() {
    IdleTemplateGameManager::OnInitialise();
    // LoadCrimeScene's callback uses this manager, so it has to be acquired before the crime scene
    // arrives.
    crimeSceneManager = GetInitialiser()->AcquireManager<CrimeSceneManager>();
}

void IdleGameManager::LoadCrimeScene(const Shared<IAssetHandle>& parentHandle,
                                     Action<const Shared<IScene>&> onComplete) {
    const auto arrived = [this, onComplete](const Shared<IScene>& scene) {
        // Initialised before the caller is told, so that onComplete finds the crime cycle ready
        // for use.
        crimeSceneManager->Initialise(*this);
        if (onComplete) onComplete(scene);
    };
    GetAssetManager()->LoadAssetScene("Crime_Scene", Bind(this, arrived), false, parentHandle);
}

double IdleGameManager::MoneyMultiplier() const {
    // The advert boost comes on top of the template's multiplier: 3 from the template and a boost
    // of 2 give 6. Without a boost the factor is 1.
    return IdleTemplateGameManager::MoneyMultiplier() * earningsRvBoostMultiplier;
}

void IdleGameManager::SetShowUIButtons(bool value) {
    IdleTemplateGameManager::SetShowUIButtons(value);
    // The buttons may be toggled before OnInitialise has acquired the manager, hence the check.
    if (crimeSceneManager) crimeSceneManager->ToggleCrimeUi(value);
}

void IdleGameManager::ShowEnableNotificationsRequest(const std::string& title, const std::string& body,
                                                     const std::string& button) {
    IdleTemplateGameManager::ShowEnableNotificationsRequest(title, body, button);
    const auto menus = GetGameMenuController().Cast<GameMenuController>();
    // The texts are set only if the menu that opened really is this popup.
    if (const auto popup = menus->OpenMenu("NotificationRequest").As<NotificationRequestPopUp>()) {
        popup->SetText(title, body, button, "notifications");
    }
}

// Applies an advert reward by type. The amount is used by GoldReward alone; the boost and the bus
// take their figures from the offer's own data. EarningsBoost and ReceptionSpeedup last until
// DectivateRVPowerup ends them, while the others act once.
void IdleGameManager::ActivateRVPowerup(IAdsControllerOffer& offer, double amount) {
    const auto& powerUp = dynamic_cast<AdsControllerOffer&>(offer);
    switch (powerUp.GetType()) {
        case PowerUpType::GoldReward:
            ChangeSoftCurrency(amount, ResourceItemType::Advert, "", CurrencyAwardEffect::Burst);
            break;
        case PowerUpType::EarningsBoost: earningsRvBoostMultiplier = powerUp.RvData().multiplier; break;
        case PowerUpType::RecruitBonus:
            // The number of recruits follows the helipad's capacity: a capacity of 20 and a
            // multiplier of 1.5 send a bus with 30.
            rvRecruitBus->Go(static_cast<float>(GetAreaCapacity(AreaId::Area_Helipad_01) *
                                                static_cast<double>(powerUp.RvData().multiplier2)));
            ShowRecruitBus();
            break;
        case PowerUpType::ReceptionSpeedup: GetEntrance()->ToggleQueueTimeOverride(true); break;
        // Types without an effect here still count as a watched advert below.
        default: break;
    }
    if (GetAchievementManager()) GetAchievementManager()->AddToTotalAdsWatched(1);
}

// The stop is by the gate, which a tall screen does not show from the start: the player who sent for the bus should see
// it drive up.
void IdleGameManager::ShowRecruitBus() {
    const auto camera = CameraController().Cast<DragCameraController>();
    const Transform& stop = rvRecruitBus->GetTransform();
    // The camera moves only if the stop is out of view, and keeps its zoom, so a player who can
    // already see it is not disturbed.
    if (camera && !camera->PointOnScreen(stop.Position())) camera->PanToTarget(stop, 1, camera->ZoomLevel(), {});
}

// Undoes the two lasting power-ups. The others leave nothing to take back.
void IdleGameManager::DectivateRVPowerup(IAdsControllerOffer& offer) {
    const auto& powerUp = dynamic_cast<AdsControllerOffer&>(offer);
    if (powerUp.GetType() == PowerUpType::EarningsBoost) earningsRvBoostMultiplier = 1;
    if (powerUp.GetType() == PowerUpType::ReceptionSpeedup) GetEntrance()->ToggleQueueTimeOverride(false);
}

// Swaps the normal world for the crime set, or back. Menu buttons, world camera and advert offers
// get the opposite value, since they belong to the normal world; any open menu is closed both
// ways.
void IdleGameManager::ToggleCrimeScene(bool toggle) {
    // Tap checks this flag, so world panels cannot be opened during a mission.
    inCrimeScene = toggle;
    crimeSceneManager->ToggleScene(toggle);
    if (const Ref<MainMenuPanel> panel = GetHud()) panel->ToggleAllButtons(!toggle);
    if (const auto camera = CameraController().As<Engine::Component>()) {
        // The camera's parent is switched, not just the camera, so whatever else hangs below that
        // parent goes with it.
        camera->GetTransform().Parent()->GetGameObject().SetActive(!toggle);
    }
    if (const auto ads = GetAdsController().Cast<AdsController>()) ads->ToggleVisible(!toggle);
    GetGameMenuController()->CloseMenu();
    if (musicController) musicController->FadeBetweenSources(inCrimeScene);
}

void IdleGameManager::DeploymentComplete() {
    if (GetAchievementManager()) GetAchievementManager()->HandleDeploymentComplete();
}

int IdleGameManager::CurrentSoldiers() const { return Character::NumberOfActiveCharacters(); }

void IdleGameManager::ShutdownCharacters() { Character::Shutdown(); }

void IdleGameManager::RefreshCharacterSpeeds() {
    for (const Ref<Character>& character : Character::AllCharacters()) character->SetAgentSpeedMultiplier(1);
}

void IdleGameManager::RefreshData() {
    IdleTemplateGameManager::RefreshData();
    // Empty until SetupScene has found it, and a refresh may come earlier.
    if (characterDrop) characterDrop->RefreshData();
}

void IdleGameManager::SetShowProgress(bool value) {
    showProgress = value;
    ProgressMeter::ToggleProgressHolder(value);
}

const Ref<Entrance>& IdleGameManager::GetEntrance() {
    // Looked up on first use and kept, so the search is not repeated for each power-up.
    if (!entrance) entrance = Engine::FindComponent<Entrance>();
    return entrance;
}

// Decides what a tap on the world opens. Only colliders on the tappable layer count, and a
// building takes precedence over a vending machine that stands inside it.
void IdleGameManager::Tap(Vector2 position) {
    if (inCrimeScene) return;
    const Engine::LayerMask tappable = Engine::LayerMask::Of(Engine::Layers::tappable);
    const auto hit = Engine::Physics::Raycast(MainCam()->ScreenPointToRay(position), infinity, tappable);
    if (!hit) return;

    // Searches the parents too, because the collider that was hit may sit on a child part of the
    // building.
    const Ref<Building> building = hit->collider->GetComponentInParent<Building>();
    const Ref<VendingMachine> machine = hit->collider->GetComponentInParent<VendingMachine>();
    if (!building && machine) {
        machine->Tapped();
    } else if (!building) {
        // Without a building or a machine the collider's name serves as the panel's name, so
        // renaming such an object in the scene changes what it opens.
        OpenPanel(hit->collider->Name());
    } else if (building->BuildState() == BuildingState::Built) {
        OpenPanel(building->GetAreaId());
    } else {
        // An area that is not built yet has no panel of its own to show, so the tap leads to the
        // management panel.
        OpenPanel("Management");
    }
}

Ref<IAchievementManager> IdleGameManager::AcquireAchievementManager() {
    return GetInitialiser()->AcquireManager<AchievementManager>();
}

void IdleGameManager::UpdateAchievementUi(int achievementsCompleted) {
    if (const Ref<MainMenuPanel> panel = GetHud()) panel->UpdateAchievementBadge(achievementsCompleted);
}

// The value is not read: setting it either way opens the request.
void IdleGameManager::SetDebugForceEnableNotificationsDialog(bool /*value*/) {
    ShowEnableNotificationsRequest("offline_suggestion_title", "offline_suggestion_body", "enable_button");
}

void IdleGameManager::SetUnlockAllAreas(bool /*value*/) {
    GetBuildingsController().Cast<BuildingsController>()->DebugUnlockAllAreas();
}

void IdleGameManager::SetUpgradeAllAreas(bool /*value*/) {
    GetBuildingsController().Cast<BuildingsController>()->DebugUpgradeAllAreas();
}

void IdleGameManager::SetupScene(const Shared<IScene>& scene) {
    IdleTemplateGameManager::SetupScene(scene);
    for (const auto& root : scene->RootGameObjectList()) {
        // The first match among the roots is kept, also when a later scene is set up.
        if (!characterDrop) characterDrop = root->GetComponent<CharachterDrop>();
        if (!progressMeterParent) progressMeterParent = root->GetComponent<ProgressMeterParent>();
    }
    ProductHasProcessed.Add(this, &IdleGameManager::ShowPayment);
    // Until the balance first changes, nothing else tells the display what can be opened.
    GetHud()->UpdateManagementBadges(GetBuildingsController()->GetNumberOfAreasThatCanBeUnlocked());
}

void IdleGameManager::OnLoadComplete() {
    IdleTemplateGameManager::OnLoadComplete();
    // Found by SetupScene, which therefore has to run before loading completes.
    progressMeterParent->OnInitialise(*this);
    // Needed by the RecruitBonus power-up, which sends this bus.
    if (!rvRecruitBus) rvRecruitBus = Engine::FindComponent<RvRecruitBus>();
    musicController = Engine::FindComponent<MusicController>();
    secondBuildingHelper = Engine::FindComponent<SecondBuildingHelper>();
    secondBuildingHelper->Initalise(*this);
}

void IdleGameManager::SetupSplitScene(const std::string& name, const Shared<IScene>& scene) {
    IdleTemplateGameManager::SetupSplitScene(name, scene);
    // One camera controller is enough; once it is found, later split scenes are not searched.
    if (debugCameraController) return;
    for (const Ref<GameObject>& root : scene->RootGameObjectList()) {
        debugCameraController = root->GetComponentInChildren<DebugUACameraController>(true);
        if (debugCameraController) break;
    }
    // Registered once, right after it was found, because the check at the top returns early from
    // then on.
    if (debugCameraController) RegisterManagedBehaviour(Shared<IManaged>(debugCameraController.Get()));
}

// Registers the upgrades of each area with the row type that fits it. The front desk and the
// helipad have tables of their own, and any other area uses the police table, so a new area with
// its own table needs a branch here.
void IdleGameManager::SetupAreas() {
    IdleTemplateGameManager::SetupAreas();
    for (const auto& area : GetMetaDataStorage()->GetDataStorage<MetaDataStorageIdleAreasList>()) {
        if (area->areaId == AreaId::Area_FrontDesk_01) {
            AddUpgrade<MetaDataStorageIdleFrontDeskUpgrades>(area->areaId, area->areaClass);
        } else if (area->areaId == AreaId::Area_Helipad_01) {
            AddUpgrade<MetaDataStorageIdleHelipadUpgrades>(area->areaId, area->areaClass);
        } else {
            AddUpgrade<MetaDataStorageIdlePoliceUpgrades>(area->areaId, area->areaClass);
        }
    }
}

// Whatever else pays, as a queue item may, has no coins to show; the payment must still reach the listeners after this.
void IdleGameManager::ShowPayment(int, double value, const Ref<Engine::Object>& payer, AreaId) {
    // The cast is empty for a payer that is not a character, and then nothing is shown.
    if (const Ref<Character> character = payer.As<Character>())
        character->MoneyCollect()->CollectMoney(Ui::UiManager::ShortValue(value, "0"));
}

}
