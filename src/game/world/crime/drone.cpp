/*
 * Flies reward drones over the crime scene and pays for the ones that are tapped. DroneController
 * owns the timing: a spawn countdown leads to a drone, an on-screen timer sends it away, and one
 * more may follow. Each Drone moves itself from target to target and destroys itself once it has
 * reached its exit point. Taps are handled by the controller, which finds the drone by raycast,
 * pays, and then lets the drone show the result.
 */
#include "game/world/crime/drone.h"

#include "base/interpolation.h"
#include "base/reflection.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/text/rich_label.h"
#include "engine/ui/canvas.h"
#include "framework/ui/binding/ui_manager.h"
#include "game/world/idle_game_manager.h"
#include "template/data/economy_rows.h"

REGISTER_TYPE(Game::Drone);
REGISTER_TYPE(Game::DroneController);

namespace Game {

void Drone::Describe(Reflect<Drone>& type) {
    type.Field("droneModel", &Drone::droneModel).Required();
    type.Field("explosion", &Drone::explosion).Required();
    type.Field("cursor", &Drone::cursor).Required();
    type.Field("speed", &Drone::speed);
    type.Field("moneyAnim", &Drone::moneyAnim).Required();
    type.Field("gemTexts", &Drone::gemTexts);
}

// Uses the same distance from the camera for each point, 10 units beyond the near plane, so with a
// still camera the drone moves within one plane.
Vector3 Drone::WorldPointAt(Vector2 screen) {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    return camera->ScreenToWorldPoint({screen, camera->nearClip + 10});
}

void Drone::Spawn() {
    PickTargetOffScreen();
    // Placed exactly on its first target, so the first frame already counts as an arrival and
    // picks a target on the screen.
    GetTransform().SetPosition(currentTarget);
    canvas = Engine::Canvas::Above(moneyAnim->GetGameObject());
    canvas->SetWorldCamera(Engine::Camera::Main());
    // The canvas's own rotation is kept, so that OnFrame can apply the camera's rotation on top of
    // it without adding up from frame to frame.
    canvasorigRot = canvas->GetTransform().Rotation();
}

void Drone::PickTargetOffScreen() {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    Base::Random& random = Engine::GetRandom();
    // Left or right edge with even chances, at a random height. For a screen of 1920 by 1080, a
    // draw of 0.7 gives x = 0 and a draw of 0.3 gives x = 1920.
    const float x = random.Value() > 0.5f ? 0.0f : static_cast<float>(camera->PixelWidth());
    const float y = static_cast<float>(random.Range(0, camera->PixelHeight()));
    currentTarget = WorldPointAt({x, y});
}

void Drone::PickTarget() {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    Base::Random& random = Engine::GetRandom();
    currentTarget = WorldPointAt({random.Range(0.0f, static_cast<float>(camera->PixelWidth())),
                                  random.Range(0.0f, static_cast<float>(camera->PixelHeight()))});
}

void Drone::Leave() {
    PickTargetOffScreen();
    // From now on the next arrival destroys the drone instead of choosing a new target.
    leaving = true;
}

void Drone::OnFrame() {
    Transform& transform = GetTransform();
    // Scaled by the frame time, so the speed is in units per second whatever the frame rate.
    transform.SetPosition(MoveTowards(transform.Position(), currentTarget, speed * Engine::Time::Delta()));
    if (glm::distance(transform.Position(), currentTarget) < 0.1f) {
        if (leaving) {
            Engine::Destroy(GetGameObject());
            // Nothing more may be done for a drone that is being destroyed.
            return;
        }
        PickTarget();
    }
    // Turns the reward text with the camera, so it stays readable while the drone moves.
    canvas->GetTransform().SetRotation(Engine::Camera::Main()->GetTransform().Rotation() * canvasorigRot);
}

// Hides the model but keeps the object alive, since the explosion and the reward text still have
// to play on it. It flies on until the controller sends it away.
void Drone::Tapped(const std::string& rewardText) {
    for (const Ref<Engine::RichLabel>& label : gemTexts) label->SetText(rewardText);
    // Off and on again, so the object is newly activated even if it was active already.
    moneyAnim->GetGameObject().SetActive(false);
    moneyAnim->GetGameObject().SetActive(true);
    moneyAnim->Play();
    tapped = true;
    droneModel->SetActive(false);
    explosion->SetActive(true);
    cursor->SetActive(false);
}

void DroneController::Describe(Reflect<DroneController>& type) {
    type.Field("baseDrone", &DroneController::baseDrone).Required();
    type.Field("sceneCam", &DroneController::sceneCam);
    type.Method("DeployPressed", &DroneController::DeployPressed);
    type.Method("DroneTapped", &DroneController::DroneTapped);
}

void DroneController::OnStart() { gameManager = Engine::FindComponent<IdleGameManager>(); }

// The delay is drawn anew for each call between the two configured limits.
void DroneController::StartSpawnCountdown() {
    const auto& globals = *gameManager->GameGlobals();
    spawnTimerStarted = true;
    timeBeforeSpawn = Engine::GetRandom().Range(globals.droneSpawnTimeMin, globals.droneSpawnTimeMax);
}

void DroneController::DeployPressed() {
    dronesSpawned = 0;
    StartSpawnCountdown();
}

void DroneController::OnFrame() {
    const float step = Engine::Time::Delta();
    if (spawnTimerStarted) {
        spawnTimer += step;
        // The spawn countdown goes first: while it runs, the on-screen timer of an earlier drone
        // stands still, and SpawnDrone deals with that drone.
        if (spawnTimer >= timeBeforeSpawn) SpawnDrone();
    } else if (onScreenTimerStarted) {
        onScreenTimer += step;
        if (onScreenTimer >= timeBeforeLeaving) DroneLeave();
    }
    const Engine::Input& input = Engine::Slot<Engine::Input>();
    // Taps are ignored until a drone has appeared since the count was last set to 0.
    if (dronesSpawned > 0 && input.PrimaryWentUp()) Tap(input.PointerPosition());
}

// A drone of an earlier breach that is still about is sent away first, or it would fly in every later scene.
void DroneController::SpawnDrone() {
    // One that is leaving already is left alone, because a second Leave would pick another exit
    // and could send it back across the screen.
    if (currentDrone && !currentDrone->Leaving()) currentDrone->Leave();
    currentDrone = Engine::Instantiate(*baseDrone, {.parent = GetGameObject()});
    currentDrone->GetGameObject().SetActive(true);
    currentDrone->Spawn();
    spawnTimerStarted = false;
    spawnTimer = 0;
    // Both timers are reset here, so the new drone gets its full time on screen.
    onScreenTimer = 0;
    onScreenTimerStarted = true;
    timeBeforeLeaving = gameManager->GameGlobals()->droneDuration;
    ++dronesSpawned;
}

void DroneController::DroneLeave() {
    onScreenTimerStarted = false;
    onScreenTimer = 0;
    // The reference can be empty if the drone is already gone; the timers still have to stop.
    if (currentDrone) currentDrone->Leave();
    // A follow-up is considered after the first drone alone. After the second the count is 2, so a
    // breach brings two drones at most.
    if (dronesSpawned != 1) return;
    if (Engine::GetRandom().Value() > gameManager->GameGlobals()->secondDroneChance) {
        spawnTimerStarted = true;
        timeBeforeSpawn = gameManager->GameGlobals()->secondDroneSpawnTime;
    }
}

void DroneController::Tap(Vector2 position) {
    // Uses the crime scene's own camera if one is set, and the main camera otherwise.
    const Ref<Engine::Camera> camera = sceneCam ? sceneCam : Engine::Camera::Main();
    const Engine::LayerMask tappable = Engine::LayerMask::Of(Engine::Layers::tappable);
    const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(position), infinity, tappable);
    if (!hit) return;
    const Ref<Drone> drone = hit->collider->GetComponent<Drone>();
    // A tapped drone is still in the scene, so without this check it would pay again for each
    // further tap.
    if (!drone || drone->WasTapped()) return;
    const auto& globals = *gameManager->GameGlobals();
    const float drawn = Engine::GetRandom().Range(static_cast<float>(globals.droneRewardMin),
                                                  static_cast<float>(globals.droneRewardMax));
    // Drops the fraction before paying, so that the sum paid and the text shown agree. With limits
    // of 2 and 6, a draw of 4.7 pays 4.
    const double reward = std::trunc(drawn);
    gameManager->ChangeHardCurrency(reward, ResourceItemType::Gift, "tap");
    drone->Tapped(Ui::UiManager::ShortValue(reward, "0"));
}

}
