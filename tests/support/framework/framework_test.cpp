/*
 * Boots an initialiser with a chosen list of managers and runs frames until it has started. Both
 * boot methods spawn an object with an initialiser component, give it the list, and keep it in
 * `initialiser`, where the fixture looks managers up.
 */
#include "support/framework/framework_test.h"

#include "framework/core/scenes/scene_initialiser.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/foundation/saving/save_game_manager.h"

namespace Testing {
namespace {

template <class TInitialiser>
class ListInitialiser : public TInitialiser {
public:
    std::vector<const TypeInfo*> managers;

protected:
    void OnInitialise() override {
        TInitialiser::OnInitialise();
        for (const TypeInfo* type : managers) this->AcquireManager(*type);
    }
};

class ListSceneInitialiser : public ListInitialiser<Zelvoran::SceneInitialiser> {
public:
    using SceneInitialiser::assetSceneName;

    Ref<Zelvoran::SaveGameManager> GetSaveGameManager() const override {
        // The first acquired manager of that type wins, and null means that the list held none.
        for (const Ref<Zelvoran::BaseManager>& manager : AcquiredManagers()) {
            if (const auto saves = manager.As<Zelvoran::SaveGameManager>()) return saves;
        }
        return nullptr;
    }
};

template <class T>
Ref<T> SpawnInitialiser(std::vector<const TypeInfo*> managers) {
    // A later initialiser looks for this one only in scenes that can be unloaded.
    Engine::Scenes& scenes = Engine::Slot<Engine::Scenes>();
    if (scenes.Loaded().empty()) scenes.Create("Test");
    const Ref<T> spawned = Engine::GameObject::Create("Initialiser")->AddComponent<T>();
    // The list arrives after `AddComponent`, so it takes effect only because `OnInitialise` runs
    // in a later frame.
    spawned->managers = std::move(managers);
    return spawned;
}

}

void FrameworkTest::BootWith(std::vector<const TypeInfo*> managers) {
    // The previous initialiser stays alive while the new one starts, so that managers can be
    // handed over, and is destroyed only afterwards.
    const Ref<Zelvoran::Initialiser> previous =
        std::exchange(initialiser, SpawnInitialiser<ListInitialiser<Zelvoran::Initialiser>>(std::move(managers)));
    RunFrames(2);
    if (previous) Engine::DestroyNow(previous->GetGameObject());
}

void FrameworkTest::BootSceneWith(std::vector<const TypeInfo*> managers, const std::string& assetSceneName) {
    const Ref<ListSceneInitialiser> spawned = SpawnInitialiser<ListSceneInitialiser>(std::move(managers));
    spawned->assetSceneName = assetSceneName;
    initialiser = spawned;
    RunFrames(2);
    // After one second this returns even if the scene manager is still busy.
    RunUntil(1s, [&] { return !spawned->GetSceneManager()->Busy(); });
}

}
