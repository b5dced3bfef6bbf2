/*
 * Runs two independent timers around the helicopter. The drop's routine waits, spawns a batch and
 * waits again, while the building's frame update moves the meter and triggers the animation. They
 * meet only in `RefreshMetadata`, which passes the building's capacity to the drop as its batch
 * size and takes the length of the building's own cycle from its processing rate.
 */
#include "game/world/buildings/helipad.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/world/characters/character_spawner.h"

namespace Game {

REGISTER_TYPE(Game::CharachterDrop);
REGISTER_TYPE(Game::Helipad);

void CharachterDrop::Describe(Reflect<CharachterDrop>& type) {
    type.Field("SpawnWaitTime", &CharachterDrop::spawnWaitTime);
}

void CharachterDrop::OnWake() {
    IdleController::OnWake();
    characterSpawner = GetComponent<CharacterSpawner>();
}

void CharachterDrop::Setup(IdleTemplateGameManager& idleGameManager) {
    IdleController::Setup(idleGameManager);
    RefreshData();
    StartRoutine(DropForEver());
}

void CharachterDrop::SetSpawnNumber(int newCapacity) { characterSpawner->SetCharactersToSpawn(newCapacity); }

Routine CharachterDrop::DropForEver() {
    while (true) {
        co_await EndOfFrame();
        time += Engine::Time::Delta();
        if (time < spawnWaitTime) continue;
        // The clock stands still while a batch is spawning, so two batches start `spawnWaitTime`
        // plus the spawning time apart.
        time = 0;
        characterSpawner->Spawn();
        while (characterSpawner->Spawning()) co_await EndOfFrame();
    }
}

void Helipad::Describe(Reflect<Helipad>& type) {
    type.Field("characterDrop", &Helipad::characterDrop).Required();
    type.Field("helicopterAnimator", &Helipad::helicopterAnimator).Required();
    type.Field("progressMeter", &Helipad::progressMeter).Required();
}

void Helipad::Setup(BuildingsController& controller) {
    Building::Setup(controller);
    progressMeter->GetTransform().SetRotation(LookRotation(Engine::Camera::Main()->GetTransform().Forward()));
    // Starts the cycle where the arrival begins. With an interval of 60 already set, the clock
    // starts at 54 and the first update sends the helicopter.
    timeSinceLastDrop = timeBetweenDrops - timeForHelicopterToArrive;
}

void Helipad::RefreshMetadata() {
    Building::RefreshMetadata();
    characterDrop->SetSpawnNumber(Saturate(ProcessingCapacity()));
    timeBetweenDrops = static_cast<float>(ProcessingRate());
    // Before the first refresh the interval is zero, and `OnFrame` divides by it.
    canUpdate = true;
}

void Helipad::OnFrame() {
    if (!canUpdate) return;
    if (timeSinceLastDrop < timeBetweenDrops) {
        timeSinceLastDrop += Engine::Time::Delta();
        const bool isArriving = timeSinceLastDrop >= timeBetweenDrops - timeForHelicopterToArrive;
        // The exchange lets the trigger fire once a cycle, though `isArriving` stays true for its
        // last six seconds.
        if (isArriving && !std::exchange(animHasTriggered, true)) helicopterAnimator->SetTrigger("go");
    } else {
        timeSinceLastDrop = 0;
        animHasTriggered = false;
    }
    progressMeter->SetProgress(timeSinceLastDrop / timeBetweenDrops);
}

}
