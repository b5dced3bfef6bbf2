#pragma once

#include "base/json.h"
#include "game/world/characters/appearance.h"

namespace Game {

/// Makes a number of characters, one after another, each time it is asked or enabled again.
class CharacterSpawner : public Engine::Component {
public:
    /// All that one character is made from. Only the first four are needed.
    struct Order {
        Shared<Character> characterPrefab;
        Vector3 position;
        Quaternion rotation;
        Ref<BuildingsController> buildingsController;
        Shared<CharacterOutfits> outfits;
        Shared<Outfit> errorOutfit;
        Ref<Queue> queue;
        Ref<Activity> startingActivity;
        Json loadData;
    };

    static void Describe(Reflect<CharacterSpawner>& type);
    static Ref<Character> Spawn(const Order& order);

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
    /// Ends a running batch early, as if its count were used up. Nothing sets it yet.
    bool abort = false;
    bool hasCalledStart = false;
};

}
