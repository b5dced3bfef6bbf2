/*
 * Moves the main scene through a chain of states and loads further scenes beside it. A switch runs
 * from LoadScene into the SwitchScene routine, waits there for OnActivate, then unloads the old
 * scene and passes through EnterLoadingAssets, OnLoadPrepared and CompleteTransition back to Idle.
 * Additive loads leave `currentState` alone and queue on `loadingSceneCount` instead, so they can
 * overlap a switch. Both kinds keep a name in `loadingSceneMap` while they load, and every such
 * entry has to be taken out by exactly one ForgetLoad.
 */
#include "framework/core/scenes/scene_manager.h"

#include "base/reflection.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "framework/core/scenes/managed_scene.h"

REGISTER_TYPE(Zelvoran::SceneManager);

namespace Zelvoran {
namespace {

Engine::Scenes& EngineScenes() { return Engine::Slot<Engine::Scenes>(); }

}

void SceneManager::Describe(Reflect<SceneManager>& type) {
    type.Field("maxmimumLoadingSceneCount", &SceneManager::maxmimumLoadingSceneCount);
}

// Adopts the scene that is already active and sends it through the same asset loading as a
// switched scene, so the first transition is reported like the later ones.
void SceneManager::OnStart() {
    currentScene = EngineScenes().Active();
    firstSceneName = currentScene->Name();
    EnterLoadingAssets(firstSceneName);
}

Shared<ISceneLoadHandle> SceneManager::LoadScene(const std::string& sceneName) {
    if (Busy()) {
        throw InvalidOperationError("Cannot load a scene when SceneManager is in state " + EnumName(currentState));
    }
    if (currentScene && sceneName == currentScene->Name()) {
        throw ArgumentError("Cannot load into a scene from within itself (" + sceneName + ")");
    }
    // The name and the state are set before the routine starts: SwitchScene takes the name out
    // again, and the state makes a second LoadScene throw.
    loadingSceneMap.push_back(sceneName);
    currentState = State::LoadingScene;
    const Shared<Scene> handle = CreateManagedObject<Scene>();
    handle->isSwitch = true;
    StartRoutine(SwitchScene(sceneName, handle));
    return handle;
}

Shared<ISceneLoadHandle> SceneManager::LoadSceneAdditive(const std::string& sceneName, bool synchronous,
                                                         Action<Shared<IScene>> completionAction,
                                                         Action<> cancelAction) {
    const Shared<Scene> handle = CreateManagedObject<Scene>();
    handle->cancelAction = std::move(cancelAction);
    // The caller's action runs before the entry is forgotten, so IsManagedSceneLoad still answers
    // true for this scene inside that action.
    const auto complete = [this, sceneName, completionAction = std::move(completionAction)](Shared<IScene> scene) {
        if (completionAction) completionAction(std::move(scene));
        ForgetLoad(sceneName);
    };
    AdditiveSceneLoader loader{sceneName, handle, synchronous, this, Bind(this, complete)};
    loadingSceneMap.push_back(sceneName);
    StartRoutine(LoadAdditive(std::move(loader)));
    return handle;
}

// Nothing is loaded here, so the handle receives its scene at once and `loadingSceneMap` and
// `currentState` stay untouched.
Shared<IScene> SceneManager::CreateScene(const std::string& name, bool persistent,
                                         const std::vector<Ref<GameObject>>& transferObjectList) {
    const Shared<Scene> handle = CreateManagedObject<Scene>();
    handle->Arrive(*EngineScenes().Create(name));
    if (persistent) handle->Persist();
    handle->TransferRootGameObjects(transferObjectList);
    return handle;
}

// Changes the engine's active scene but not `currentScene`, so the next switch still unloads the
// main scene and not the one activated here.
void SceneManager::SetActiveScene(const Shared<IScene>& sceneInterface) {
    EngineScenes().SetActive(*sceneInterface.Cast<Scene>()->VantorScene());
}

void SceneManager::SetPrepareLoadAssetsAction(Action<Action<bool>> action) {
    if (!GetInitialiser()->InInitialise()) {
        throw InvalidOperationError("PrepareLoadAssetsAction can only be assigned from Initialiser.OnInitialise");
    }
    // EnterLoadingAssets empties this after use, which lets the next scene's initialiser assign
    // its own; a second assignment before that throws.
    if (prepareLoadAssets) throw InvalidOperationError("PrepareLoadAssets action has already been assigned");
    prepareLoadAssets = std::move(action);
}

void SceneManager::SetLoadAssetsAction(Action<Action<>> action) {
    if (!GetInitialiser()->InInitialise()) {
        throw InvalidOperationError("LoadAssetsAction can only be assigned from Initialiser.OnInitialise");
    }
    // OnLoadPrepared empties this whether preparation succeeded or failed, so an action cannot
    // leak into a later scene's loading.
    if (loadAssets) throw InvalidOperationError("LoadAssets action has already been assigned");
    loadAssets = std::move(action);
}

bool SceneManager::IsManagedSceneLoad(const std::string& sceneName) const {
    return std::ranges::find(loadingSceneMap, sceneName) != loadingSceneMap.end();
}

void SceneManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    // Queued scenes are unloaded before the state changes, because Activated is what lets the
    // waiting SwitchScene go on to unload the old main scene.
    ProcessUnloadQueue();
    currentState = State::Activated;
}

void SceneManager::OnShutdown() {
    ProcessUnloadQueue();
    Manager::OnShutdown();
    // The base has disposed the persistent handles, which queues their scenes.
    ProcessUnloadQueue();
}

// Replaces the main scene over several frames. The old scene stays loaded until the manager is
// activated again, and the manager remains busy from LoadScene until the asset steps end or the
// load fails.
Routine SceneManager::SwitchScene(std::string sceneName, Shared<Scene> handle) {
    // Taken before `currentScene` is overwritten below, since this is the scene to unload at the
    // end.
    const Ref<Engine::Scene> sceneToUnload = currentScene;
    const Shared<Engine::SceneLoad> load = EngineScenes().Load(sceneName);
    co_await load;
    ForgetLoad(sceneName);
    // The state returns to Idle before the throw; otherwise the manager would stay busy and refuse
    // every later switch.
    if (!load->scene) {
        handle->state = Scene::State::Failed;
        currentState = State::Idle;
        throw ArgumentError("There is no scene named " + sceneName);
    }

    currentScene = load->scene;
    EngineScenes().SetActive(*currentScene);
    // The handle stays in Loading, so that the coming deactivation cancels it and does not unload the new scene.
    handle->Link(*currentScene);
    Trigger(SceneManagement::SceneLoadedNotification(handle));

    while (currentState != State::Activated) co_await NextFrame();
    const Shared<Engine::Operation> unload = EngineScenes().Unload(sceneToUnload);
    co_await unload;
    // Started after the unload has finished, so that content used just by the old scene no longer
    // counts as used.
    const Shared<Engine::Operation> cleanUp = Engine::Slot<Engine::Content>().UnloadUnused();
    co_await cleanUp;
    EnterLoadingAssets(sceneName);
}

// Waits for a free loading slot, loads, and hands the result to CompleteAdditiveLoad. With the
// default limit of 1, a second request polls each frame until the first load has ended.
Routine SceneManager::LoadAdditive(AdditiveSceneLoader loader) {
    SceneManager& manager = *loader.manager;
    while (manager.loadingSceneCount >= manager.maxmimumLoadingSceneCount) co_await NextFrame();
    // These two end without a completion, so the loads are forgotten here.
    if (loader.sceneName.empty() && !loader.synchronous) {
        co_await NextFrame();
        manager.ForgetLoad(loader.sceneName);
        co_return;
    }

    // No suspension lies between the check of the limit and this increment, so two waiting
    // routines cannot take the same slot. The slot is given back right after the load, before the
    // caller's completion runs.
    ++manager.loadingSceneCount;
    const Shared<Engine::SceneLoad> load = EngineScenes().Load(loader.sceneName);
    co_await load;
    --manager.loadingSceneCount;
    // Cancellation is looked at once the load has ended, so a scene may have arrived all the same
    // and has to be unloaded here. The completion is not called.
    if (loader.scene->state == Scene::State::Cancelled) {
        manager.ForgetLoad(loader.sceneName);
        if (load->scene) EngineScenes().Unload(load->scene);
        co_return;
    }
    // The scene of this load, not the first of its name: a panel asked for while it is open is loaded twice.
    manager.CompleteAdditiveLoad(loader, load->scene);
}

// On success the handle gets its scene before the completion sees it, and the notification follows
// the completion. On failure the completion receives an empty handle, the cancel action is
// dropped, and no notification is raised.
void SceneManager::CompleteAdditiveLoad(const AdditiveSceneLoader& loader, const Ref<Engine::Scene>& loaded) {
    if (loaded) {
        loader.scene->Arrive(*loaded);
    } else {
        loader.scene->state = Scene::State::Failed;
        loader.scene->cancelAction = nullptr;
    }
    loader.completionAction(loaded ? loader.scene : nullptr);
    if (loaded) Trigger(SceneManagement::SceneLoadedNotification(loader.scene));
}

// Removes one entry, not all of that name, because the same scene can be loading twice: with two
// entries, the first load to end leaves one for the second. The name must be present, since
// erasing the end iterator is undefined.
void SceneManager::ForgetLoad(const std::string& sceneName) {
    loadingSceneMap.erase(std::ranges::find(loadingSceneMap, sceneName));
}

void SceneManager::EnterLoadingAssets(const std::string& loadedSceneName) {
    // Without a preparing action, preparation counts as successful and the asset step follows at
    // once.
    if (!prepareLoadAssets) return OnLoadPrepared(loadedSceneName, true);
    // Set before the call, because the action may answer immediately. Setting it afterwards would
    // overwrite the state that OnLoadPrepared had reached.
    currentState = State::PreparingLoad;
    prepareLoadAssets(Bind(this, [this, loadedSceneName](bool success) { OnLoadPrepared(loadedSceneName, success); }));
    prepareLoadAssets = nullptr;
}

void SceneManager::OnLoadPrepared(const std::string& loadedSceneName, bool success) {
    // A failed preparation ends the transition without a completion notification and leaves
    // `previousSceneName` as it was. If A completed, B fails here and C completes next, C's
    // notification names A as the previous scene.
    if (!success) {
        loadAssets = nullptr;
        currentState = State::Idle;
        return;
    }
    // With no asset action, neither the notification before asset loading nor the one after it is
    // raised, just the transition's own.
    if (!loadAssets) return CompleteTransition(loadedSceneName, false);

    currentState = State::LoadingAssets;
    Trigger(NotificationBeforeLoadSceneAssets());
    loadAssets(Bind(this, [this, loadedSceneName] { CompleteTransition(loadedSceneName, true); }));
    loadAssets = nullptr;
}

void SceneManager::CompleteTransition(const std::string& loadedSceneName, bool hasLoadedAssets) {
    const std::optional<std::string> previous = std::exchange(previousSceneName, loadedSceneName);
    // Idle comes before the notifications, so a listener may call LoadScene from within them
    // without being refused.
    currentState = State::Idle;
    if (hasLoadedAssets) Trigger(NotificationLoadSceneAssetsComplete());
    Trigger(NotificationSceneTransitionComplete(previous, loadedSceneName));
}

void SceneManager::ProcessUnloadQueue() {
    // The list is swapped for an empty one first, so a scene queued while another unloads cannot
    // disturb the loop; it waits for the next call.
    for (const Shared<Scene>& scene : std::exchange(unloadSceneList, {})) scene->UnloadScene(false);
}

}
