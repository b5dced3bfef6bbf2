#pragma once

#include "base/json.h"
#include "game/world/characters/appearance.h"

namespace Game {

/// Makes a number of characters, one after another, each time it is asked or enabled again.
class CharacterSpawner : public Engine::Component {
public:
    static void Describe(Reflect<CharacterSpawner>& type);
    /// A character from the template's pool, set up, and dressed when `outfits` is given.
    static Ref<Character> Spawn(const Shared<Character>& characterPrefab, Vector3 position, Quaternion rotation,
                                BuildingsController& buildingsController, const Shared<CharacterOutfits>& outfits,
                                const Shared<Outfit>& errorOutfit, const Ref<Queue>& queue,
                                const Ref<Activity>& startingActivity, const Json& loadData);

    Event<> OnSpawnDone;
    Event<Character&> OnCharacterSpawned;

    void OnStart() override;
    void OnEnable() override;

    void Setup();
    /// An attempt that finds the station full still counts.
    void Spawn();
    bool Spawning() const { return spawning; }
    int CharactersToSpawn() const { return numberToSpawn; }
    void SetCharactersToSpawn(int value) { numberToSpawn = value; }

private:
    Routine SpawnBatch();
    void SpawnAt(const Transform& point, int kind);

    bool random = true;
    int numberToSpawn = 5;
    float initialSpawnDelay = 1;
    float spawnDelay = 2;
    std::vector<Ref<Transform>> spawnTransforms;
    Shared<Character> characterPrefab;
    Shared<CharacterAppearanceData> characterSkins;

    Ref<BuildingsController> buildingsController;
    bool spawning = false;
    /// Stops a batch's passes over the points. Nothing sets it.
    bool abort = false;
    bool hasCalledStart = false;
};

}
