/*
 * Drives the start-up of a scene and its asset scene. OnInitialise acquires the managers and gives
 * the scene manager two actions, one that prepares and one that loads. LoadAssets starts the load
 * and announces it, ReceiveAssetScene stores and announces the scene that arrives, and the
 * finalising action ends the start-up. At the load and the arrival, the managers are told before
 * the notification is raised.
 */
#include "framework/core/scenes/scene_initialiser.h"

#include "base/reflection.h"
#include "engine/content/content.h"
#include "framework/content/assets/asset_manager.h"
#include "framework/core/hierarchy/hierarchy_helper.h"
#include "framework/core/notifications/notification_manager.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/foundation/debug_manager.h"

REGISTER_TYPE(Zelvoran::Hierarchy::SceneInitialiser);

namespace Zelvoran::Hierarchy {

Ref<GameObject> SceneInitialiser::InitialiserScene::CreateGameObject(std::string objectName) {
    const Ref<GameObject> object = HierarchyHelper::CreateGameObject(std::move(objectName));
    TransferRootGameObjects({object});
    return object;
}

void SceneInitialiser::InitialiserScene::Unload(bool) {
    throw InvalidOperationError("Cannot manually unload an initialiser scene");
}

void SceneInitialiser::InitialiserScene::Persist() {
    throw NotImplementedError("Persist not implemented on initialiser scene");
}

void SceneInitialiser::InitialiserScene::SetActive(bool) {
    throw NotImplementedError("Enable not implemented on initialiser scene");
}

void SceneInitialiser::Describe(Reflect<SceneInitialiser>& type) {
    type.Field("assetSceneName", &SceneInitialiser::assetSceneName);
    type.Field("synchronousAssetSceneLoad", &SceneInitialiser::synchronousAssetSceneLoad);
    type.Field("makeAssetSceneActive", &SceneInitialiser::makeAssetSceneActive);
}

void SceneInitialiser::OnWake() {
    Initialiser::OnWake();
    scene = MakeShared<InitialiserScene>(*GetGameObject().GetScene());
}

void SceneInitialiser::OnInitialise() {
    Initialiser::OnInitialise();
    sceneManager = AcquireManager<SceneManager>();
    assetManager = AcquireManager<AssetManager>();
    debugManager = AcquireManager<DebugManager>();
    sceneManager->SetPrepareLoadAssetsAction(Bind(this, [this](Action<bool> completionAction) {
        // The scene's assets would need the managers that were not set up.
        if (!SetUpFailed()) PrepareLoadAssets(std::move(completionAction));
    }));
    sceneManager->SetLoadAssetsAction(Bind(this, &SceneInitialiser::LoadAssets));
}

void SceneInitialiser::OnDeactivate() {
    // Raised before the base class deactivates, and only if an asset scene has arrived.
    if (assetScene) GetNotificationManager()->Trigger(NotificationAssetSceneUnloaded(assetScene));
    Initialiser::OnDeactivate();
}

// The default completes with true inside the call itself, so loading goes on without a wait.
void SceneInitialiser::PrepareLoadAssets(Action<bool> completionAction) { completionAction(true); }

void SceneInitialiser::OnLoadSceneAssets(const Shared<IAssetHandle>& parentHandle) {
    for (const Ref<BaseManager>& manager : AcquiredManagers()) manager->OnLoadSceneAssets(parentHandle);
}

void SceneInitialiser::OnAssetSceneLoaded(const Shared<IScene>& loadedScene, const Shared<IAssetHandle>& parentHandle) {
    // The active scene changes before the managers are told, since new objects are created in the
    // active scene.
    if (makeAssetSceneActive) sceneManager->SetActiveScene(loadedScene);
    for (const Ref<BaseManager>& manager : AcquiredManagers()) manager->OnAssetSceneLoaded(loadedScene, parentHandle);
}

void SceneInitialiser::OnAssetLoadingComplete(const Shared<IScene>& loadedScene) {
    for (const Ref<BaseManager>& manager : AcquiredManagers()) manager->OnAssetLoadingComplete(loadedScene);
}

void SceneInitialiser::LoadAssets(Action<> finished) {
    // Three cases: with no scene name, finished and OnLoadingComplete run; with a name and an
    // arrived scene, OnAssetLoadingComplete runs between them; with a name but no scene, none of
    // them runs.
    const Action<> finalise = Bind(this, [this, finished] {
        // Its load has told what was wrong with it; the start-up stops here, for the game cannot go on without it.
        if (!assetSceneName.empty() && !assetScene) {
            return InitialisationException(
                std::make_exception_ptr(Engine::ContentError("The scene " + assetSceneName + " could not be loaded")),
                false);
        }
        RunInitialisationStep([&] {
            // Comes first because OnLoadingComplete may switch scenes, which needs an idle scene
            // manager.
            finished();
            if (!assetSceneName.empty()) OnAssetLoadingComplete(assetScene);
            OnLoadingComplete();
        });
    });
    if (assetSceneName.empty()) {
        // Even without an asset scene a load group is made, so the managers still get a parent
        // handle and finalise is still passed on.
        sceneAssetsHandle = assetManager->CreateAssetLoadGroup({}, nullptr, finalise);
    } else {
        sceneAssetsHandle = assetManager->LoadAssetScene(assetSceneName, {this, &SceneInitialiser::ReceiveAssetScene},
                                                         synchronousAssetSceneLoad, nullptr, finalise);
    }
    // Must follow the assignment above, because the managers and then the notification are given
    // the stored handle.
    RunInitialisationStep([this] { OnLoadSceneAssets(sceneAssetsHandle); });
    GetNotificationManager()->Trigger(NotificationLoadSceneAssets(sceneAssetsHandle));
}

void SceneInitialiser::ReceiveAssetScene(Shared<IScene> loadedScene) {
    // Stored before the announcements, which read the member; finalise later tests it to tell an
    // arrived scene from a failed load.
    assetScene = std::move(loadedScene);
    RunInitialisationStep([this] {
        OnAssetSceneLoaded(assetScene, sceneAssetsHandle);
        GetNotificationManager()->Trigger(NotificationAssetSceneLoaded(assetScene));
    });
}

}
