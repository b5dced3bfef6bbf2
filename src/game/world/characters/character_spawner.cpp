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

Ref<Character> CharacterSpawner::Spawn(const Order& order) {
    // Until the first character is made there is no root; that one makes it and moves in by itself.
    const Ref<Transform> root = Character::CharactersRoot();
    const Ref<Character> character =
        Pool::GetObject<Character>(order.characterPrefab->GetGameObject(), root ? &root->GetGameObject() : nullptr,
                                   order.position, order.rotation);
    character->Setup(*order.buildingsController, order.queue, order.startingActivity, order.loadData);
    if (order.outfits) {
        character->SetOutfits(order.outfits);
        character->SetDefaultOutfit();
        character->SetErrorOutfit(order.errorOutfit);
    }
    return character;
}

void CharacterSpawner::OnStart() {
    Setup();
    hasCalledStart = true;
}

void CharacterSpawner::OnEnable() {
    if (hasCalledStart) Spawn();
}

void CharacterSpawner::Setup() {
    buildingsController = Engine::FindComponent<BuildingsController>();
    if (spawnTransforms.empty()) spawnTransforms.emplace_back(GetTransform());
}

void CharacterSpawner::Spawn() {
    spawning = true;
    abort = false;
    Engine::Slot<Engine::Logger>().Log(Engine::LogType::Log, "Spawning Characters");
    StartRoutine(SpawnBatch());
}

Routine CharacterSpawner::SpawnBatch() {
    const int count = numberToSpawn;
    for (int made = 0; made < count && !abort;) {
        co_await Seconds(made == 0 ? initialSpawnDelay : spawnDelay);
        for (size_t point = 0; point < spawnTransforms.size() && made < count && !abort; ++point, ++made) {
            co_await Seconds(spawnDelay);
            if (buildingsController->GameManager()->IsSpaceInBase()) SpawnAt(*spawnTransforms[point], made);
        }
    }
    spawning = false;
    OnSpawnDone();
}

void CharacterSpawner::SpawnAt(const Transform& point, int kind) {
    Order order{characterPrefab, point.Position(), point.Rotation(), buildingsController};
    if (characterSkins) {
        order.outfits =
            random ? characterSkins->GetRandomCharacter() : characterSkins->GetCharacter(kind, true).outfits;
        order.errorOutfit = characterSkins->ErrorOutfit();
    }
    OnCharacterSpawned(*Spawn(order));
}

}
