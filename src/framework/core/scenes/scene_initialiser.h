#pragma once

#include "framework/core/hierarchy/initialiser.h"
#include "framework/core/scenes/scene_link.h"

namespace Zelvoran {

class AssetManager;
class DebugManager;
class SaveGameManager;
class SceneManager;

namespace Hierarchy {

/// The initialiser of a whole scene: it loads the scene's asset scene and tells every manager of each phase.
class SceneInitialiser : public Initialiser {
public:
    class InitialiserScene;

    static void Describe(Reflect<SceneInitialiser>& type);

    void OnWake() override;

    /// The scene that holds the initialiser. It cannot be unloaded, persisted or switched off through this handle.
    const Shared<IScene>& GetScene() const { return scene; }
    /// Empty until the asset scene has arrived.
    const Shared<IScene>& AssetScene() const { return assetScene; }
    const Ref<SceneManager>& GetSceneManager() const { return sceneManager; }
    const Ref<AssetManager>& GetAssetManager() const { return assetManager; }
    const Ref<DebugManager>& GetDebugManager() const { return debugManager; }
    virtual Ref<SaveGameManager> GetSaveGameManager() const = 0;

protected:
    void OnInitialise() override;
    void OnDeactivate() override;

    /// May complete in a later frame. Completing with false skips the asset loading and its notifications.
    virtual void PrepareLoadAssets(Action<bool> completionAction);
    /// These three pass the phase on to every manager.
    virtual void OnLoadSceneAssets(const Shared<IAssetHandle>& parentHandle);
    virtual void OnAssetSceneLoaded(const Shared<IScene>& loadedScene, const Shared<IAssetHandle>& parentHandle);
    virtual void OnAssetLoadingComplete(const Shared<IScene>& loadedScene);
    /// The scene manager is idle again by now, so an override may switch scenes.
    virtual void OnLoadingComplete() {}

    /// Empty for a scene without an asset scene.
    std::string assetSceneName;
    bool synchronousAssetSceneLoad = true;
    bool makeAssetSceneActive = true;

private:
    void LoadAssets(Action<> finished);
    void ReceiveAssetScene(Shared<IScene> loadedScene);

    Shared<IScene> scene;
    Shared<IScene> assetScene;
    Shared<IAssetHandle> sceneAssetsHandle;
    Ref<SceneManager> sceneManager;
    Ref<AssetManager> assetManager;
    Ref<DebugManager> debugManager;
};

/// The scene that holds an initialiser, which only a scene switch may end.
class SceneInitialiser::InitialiserScene final : public SceneLink {
public:
    explicit InitialiserScene(Engine::Scene& scene) { Link(scene); }

    /// Made as the framework makes its objects, under the active scene's "Game Objects", and then moved here.
    Ref<GameObject> CreateGameObject(std::string objectName = "Game Object") override;
    void Unload(bool destroyGameObjects) override;
    void Persist() override;
    void SetActive(bool active) override;
};

}

using Hierarchy::SceneInitialiser;

}
