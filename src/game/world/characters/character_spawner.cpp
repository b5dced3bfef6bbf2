/*
 * Makes characters in timed batches and announces each one. OnStart only prepares the controller
 * and the spawn points; a batch begins with a call to Spawn or with a later enable, and runs as a
 * routine that waits, checks for space, spawns and finally signals its end. The static Spawn does
 * the making from its arguments alone, so it also works without a spawner.
 */
#include "game/world/characters/character_spawner.h"

#include "base/reflection.h"
#include "engine/scene/logger.h"
#include "engine/scene/scene.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "template/idle/idle_template_game_manager.h"

namespace Game {

REGISTER_TYPE(Game::CharacterSpawner);

void CharacterSpawner::Describe(Reflect<CharacterSpawner>& type) {
    type.Field("random", &CharacterSpawner::random);
    type.Field("numberToSpawn", &CharacterSpawner::numberToSpawn);
    type.Field("initialSpawnDelay", &CharacterSpawner::initialSpawnDelay);
    type.Field("spawnDelay", &CharacterSpawner::spawnDelay);
    type.Field("spawnTransforms", &CharacterSpawner::spawnTransforms);
    type.Field("characterPrefab", &CharacterSpawner::characterPrefab).Required();
    type.Field("characterSkins", &CharacterSpawner::characterSkins);
}

Ref<Character> CharacterSpawner::Spawn(const Shared<Character>& characterPrefab, Vector3 position, Quaternion rotation,
                                       BuildingsController& buildingsController,
                                       const Shared<CharacterOutfits>& outfits, const Shared<Outfit>& errorOutfit,
                                       const Ref<Queue>& queue, const Ref<Activity>& startingActivity,
                                       const Json& loadData) {
    // Until the first character is made there is no root; that one makes it and moves in by itself.
    const Ref<Transform> root = Character::CharactersRoot();
    const Ref<Character> character = Pool::GetObject<Character>(
        characterPrefab->GetGameObject(), root ? &root->GetGameObject() : nullptr, position, rotation);
    character->Setup(buildingsController, queue, startingActivity, loadData);
    // Without outfits the character keeps the look it came with, and the error outfit is not
    // passed on.
    if (outfits) {
        character->SetOutfits(outfits);
        character->SetDefaultOutfit();
        character->SetErrorOutfit(errorOutfit);
    }
    return character;
}

void CharacterSpawner::OnStart() {
    Setup();
    hasCalledStart = true;
}

void CharacterSpawner::OnEnable() {
    // An enable before OnStart starts nothing, because the buildings controller has not been
    // looked up yet.
    if (hasCalledStart) Spawn();
}

void CharacterSpawner::Setup() {
    buildingsController = Engine::FindComponent<BuildingsController>();
    // The list must not stay empty: SpawnBatch counts down only inside its loop over the points,
    // so without a point it would never finish.
    if (spawnTransforms.empty()) spawnTransforms.emplace_back(GetTransform());
}

void CharacterSpawner::Spawn() {
    spawning = true;
    abort = false;
    Engine::Slot<Engine::Logger>().Log(Engine::LogType::Log, "Spawning Characters");
    StartRoutine(SpawnBatch());
}

Routine CharacterSpawner::SpawnBatch() {
    // The batch works on a copy, so SetCharactersToSpawn affects the next batch and not the
    // running one.
    int left = numberToSpawn;
    int kind = 0;
    float delay = initialSpawnDelay;
    while (left > 0) {
        // This wait comes on top of the one before each point. With the default values and two
        // points, attempts fall at about 3, 5, 9, 11 and 15 seconds.
        co_await Seconds(delay);
        delay = spawnDelay;
        for (size_t point = 0; point < spawnTransforms.size() && !abort; ++point) {
            co_await Seconds(delay);
            if (buildingsController->GameManager()->IsSpaceInBase()) SpawnAt(*spawnTransforms[point], kind);
            --left;
            // The kind moves on after a failed attempt too, so with random off that look is passed
            // over.
            ++kind;
            if (left < 1) break;
        }
    }
    // Cleared before the event, so that a listener asking Spawning() already sees the batch as
    // over.
    spawning = false;
    OnSpawnDone();
}

void CharacterSpawner::SpawnAt(const Transform& point, int kind) {
    Shared<CharacterOutfits> outfits;
    if (characterSkins) {
        outfits = random ? characterSkins->GetRandomCharacter() : characterSkins->GetCharacter(kind, true).outfits;
    }
    OnCharacterSpawned(*Spawn(characterPrefab, point.Position(), point.Rotation(), *buildingsController, outfits,
                              characterSkins ? characterSkins->ErrorOutfit() : nullptr, nullptr, nullptr, Json()));
}

}
