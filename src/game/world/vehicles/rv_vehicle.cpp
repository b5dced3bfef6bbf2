/*
 * Sends vehicles on trips that the animator paces: Go raises the "go" flag and marks the vehicle
 * busy, the arrive clip's event leads to Arrived, and Leave lowers the flag until the leave clip's
 * event frees the vehicle. The subclasses differ in how they park and in what they do on arrival.
 * OnWake has to run before any trip, as it finds the animator.
 */
#include "game/world/vehicles/rv_vehicle.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/world/characters/character_spawner.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::RvVehicle);
REGISTER_TYPE(Game::RVVehicle);
REGISTER_TYPE(Game::RvRecruitBus);
REGISTER_TYPE(Game::RVCrate);

namespace Game {

void RvVehicle::Describe(Reflect<RvVehicle>& type) {
    type.Method("OnArrive", &RvVehicle::OnArrive);
    type.Method("OnLeave", &RvVehicle::OnLeave);
}

void RvVehicle::OnWake() { animator = GetGameObject().GetComponentInChildren<Engine::Animator>(true); }

void RvVehicle::Setup(IdleTemplateGameManager& idleGameManager) { gameManager = idleGameManager; }

void RvVehicle::Go(std::optional<float>) {
    if (busy) return;
    GetGameObject().SetActive(true);
    busy = true;
    animator->SetBool("go", true);
}

void RvVehicle::Leave() {
    animator->SetBool("go", false);
    // Raised as the drive-off starts, with busy still set from the trip, so a listener that calls
    // Go here starts no new one.
    RVFinished();
}

void RvVehicle::OnLeave() {
    busy = false;
    Left();
}

void RvVehicle::Reset() {
    busy = false;
    animator->SetBool("go", false);
    animator->SetTrigger("reset");
}

void RVVehicle::Describe(Reflect<RVVehicle>&) {}

void RVVehicle::OnWake() {
    RvVehicle::OnWake();
    SetEnabled(false);
    GetGameObject().SetActive(false);
}

void RVVehicle::OnLeave() {
    SetBusy(false);
    GetGameObject().SetActive(false);
    Left();
}

void RVVehicle::Reset() {
    SetEnabled(false);
    SetBusy(false);
    GetGameObject().SetActive(false);
    animator->SetBool("go", false);
    animator->SetTrigger("reset");
}

void RvRecruitBus::Describe(Reflect<RvRecruitBus>&) {}

// The bus stays parked and active, out of view: its spawner spawns whenever it is enabled again, so hiding the bus
// between trips would unload the last trip's recruits once more.
void RvRecruitBus::OnWake() {
    RvVehicle::OnWake();
    characterSpawner = GetComponent<CharacterSpawner>();
}

void RvRecruitBus::Go(std::optional<float> overrideValue) {
    // Arrived reads this at the end of the approach, so a second Go on the way replaces the count
    // for the current trip. Without a value the spawner's own count is left alone.
    overrideAmount = overrideValue;
    if (Busy()) return;
    // The count that runs from the bus's creation would otherwise send it off again before it has arrived.
    SetEnabled(false);
    RvVehicle::Go(overrideValue);
}

void RvRecruitBus::Arrived() {
    time = 0;
    SetEnabled(true);
    // The fraction is dropped, so 12.9 asks for 12 recruits.
    if (overrideAmount) characterSpawner->SetCharactersToSpawn(Saturate(std::trunc(*overrideAmount)));
    characterSpawner->Spawn();
}

void RvRecruitBus::OnFrame() {
    // The stay is counted only in frames where the spawner has finished, however long the
    // unloading takes.
    if (characterSpawner->Spawning()) return;
    if (time >= stayAfterUnloading) {
        Leave();
        // Without this, later frames would call Leave again and raise RVFinished each time.
        SetEnabled(false);
    }
    time += Engine::Time::Delta();
}

void RvRecruitBus::Restart() { characterSpawner->Setup(); }

void RVCrate::Describe(Reflect<RVCrate>& type) {
    type.Field("spawnBounds", &RVCrate::spawnBounds).Required();
    type.Field("tapCollider", &RVCrate::tapCollider).Required();
    type.Method("TriggerCollectVFX", &RVCrate::TriggerCollectVFX);
}

void RVCrate::Setup(IdleTemplateGameManager& idleGameManager) {
    RvVehicle::Setup(idleGameManager);
    tapCollider->SetActive(false);
}

void RVCrate::Go(std::optional<float> overrideValue) {
    // The base makes the same check, but its return would not stop a busy crate from jumping to a
    // new point below.
    if (Busy()) return;
    RvVehicle::Go(overrideValue);
    const Bounds bounds = spawnBounds->WorldBounds();
    Base::Random& random = Engine::GetRandom();
    const Vector3 low = bounds.Min(), high = bounds.Max();
    // Only x and z are drawn from the bounds, and the height is fixed at 0: corners (-2, 1, 3) and
    // (4, 5, 9) give x between -2 and 4 and z between 3 and 9.
    GetTransform().SetPosition({random.Range(low.x, high.x), 0, random.Range(low.z, high.z)});
}

void RVCrate::Leave() {
    RvVehicle::Leave();
    tapCollider->SetActive(false);
}

void RVCrate::TriggerCollectVFX() { animator->SetTrigger("opened"); }

}
