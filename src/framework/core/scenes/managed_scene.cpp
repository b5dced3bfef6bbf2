/*
 * Carries a scene handle through its states: Arrive makes it Loaded, Abandon Cancelled and
 * UnloadScene Unloaded. Cancel and Unload test the state first, so a call in the wrong state
 * changes nothing.
 */
#include "framework/core/scenes/managed_scene.h"

#include "engine/scene/scene.h"

namespace Zelvoran {

bool SceneManager::Scene::Cancel() {
    if (state != State::Loading || isSwitch) return false;
    Abandon();
    return true;
}

void SceneManager::Scene::Unload(bool destroyGameObjects) {
    if (state != State::Loaded) return;
    // The state is Unloaded before the manager releases the handle, so an OnShutdown that follows
    // does not queue the scene again.
    UnloadScene(destroyGameObjects);
    // A handle that waits in the unload queue has left its manager already.
    if (const Ref<SceneManager> manager = GetManager()) manager->ReleaseManagedObject(this);
}

void SceneManager::Scene::Persist() { GetManager()->PersistManagedObject(this); }

void SceneManager::Scene::SetActive(bool active) {
    if (std::exchange(isActive, active) == active) return;
    if (active) {
        for (const Ref<GameObject>& root : std::exchange(disabledRootGameObject, {})) {
            if (root) root->SetActive(true);
        }
        return;
    }
    for (const Ref<GameObject>& root : RootGameObjectList()) {
        // Roots that are already off stay out of the list, so switching on again leaves them off:
        // with A on and B off, only A is recorded.
        if (!root || !root->ActiveSelf()) continue;
        disabledRootGameObject.push_back(root);
        root->SetActive(false);
    }
}

std::string SceneManager::Scene::ToString() const {
    return "[Scene: name=" + Name() + ", state=" + EnumName(state) + "]";
}

void SceneManager::Scene::OnShutdown() {
    if (state == State::Loading) {
        Abandon();
    } else if (state == State::Loaded) {
        GetManager()->unloadSceneList.push_back(this);
    }
    ManagedObject::OnShutdown();
}

void SceneManager::Scene::Arrive(Engine::Scene& scene) {
    Link(scene);
    state = State::Loaded;
    cancelAction = nullptr;
}

void SceneManager::Scene::Abandon() {
    state = State::Cancelled;
    // The action is taken out of the member before it runs, so a second call finds nothing to run.
    if (const Action<> cancelled = std::exchange(cancelAction, nullptr)) cancelled();
}

void SceneManager::Scene::UnloadScene(bool destroyGameObjects) {
    if (state != State::Loaded) return;
    if (destroyGameObjects) {
        // This is a copy, so destroying roots cannot disturb the loops; every root is switched off
        // before the first is destroyed.
        const std::vector<Ref<GameObject>> roots = RootGameObjectList();
        for (const Ref<GameObject>& root : roots) {
            if (root) root->SetActive(false);
        }
        for (const Ref<GameObject>& root : roots) Engine::DestroyNow(root);
    }
    Engine::Slot<Engine::Scenes>().Unload(VantorScene());
    state = State::Unloaded;
}

}
