#pragma once

#include "framework/core/manager.h"
#include "framework/core/scenes/scene_notifications.h"

namespace Zelvoran {

/// Switches the main scene, loads others beside it, and runs the asset loading of each scene that becomes current.
class SceneManager : public Manager {
public:
    using IScene = Zelvoran::IScene;
    using ISceneLoadHandle = Zelvoran::ISceneLoadHandle;
    /// The handle of a scene, in scenes/managed_scene.h.
    class Scene;

    enum class State { Idle, LoadingScene, WaitingForActivation, Activated, PreparingLoad, LoadingAssets };

    static constexpr const char* LogCategory = "Zelvoran.SceneManager";

    static void Describe(Reflect<SceneManager>& type);

    void OnStart() override;

    /// Switches to a scene whose initialiser takes the managers over. Refused while busy; it cannot be cancelled.
    Shared<ISceneLoadHandle> LoadScene(const std::string& sceneName);
    /// The completion gets an empty handle when there is no such scene. The scene is unloaded at the next switch unless
    /// it is persisted.
    Shared<ISceneLoadHandle> LoadSceneAdditive(const std::string& sceneName, bool synchronous,
                                               Action<Shared<IScene>> completionAction, Action<> cancelAction = {});
    Shared<IScene> CreateScene(const std::string& name, bool persistent,
                               const std::vector<Ref<GameObject>>& transferObjectList = {});
    /// Throws `InvalidCastError` for an initialiser's own scene.
    void SetActiveScene(const Shared<IScene>& sceneInterface);

    /// The two steps of the next asset loading, each used once. Only an initialiser's `OnInitialise` may set them.
    void SetPrepareLoadAssetsAction(Action<Action<bool>> action);
    void SetLoadAssetsAction(Action<Action<>> action);

    /// Whether this manager is loading that scene now.
    bool IsManagedSceneLoad(const std::string& sceneName) const;
    bool Busy() const { return currentState != State::Idle; }
    /// Empty until the manager has started.
    const std::string& FirstSceneName() const { return firstSceneName; }

protected:
    void OnActivate(bool firstActivation) override;
    void OnShutdown() override;

private:
    struct AdditiveSceneLoader {
        std::string sceneName;
        Shared<Scene> scene;
        bool synchronous;
        Ref<SceneManager> manager;
        /// Hands the caller the scene, or none, and then ends the load's entry in `loadingSceneMap`.
        Action<Shared<IScene>> completionAction;
    };

    Routine SwitchScene(std::string sceneName, Shared<Scene> handle);
    /// Runs on the manager that `loader` names.
    static Routine LoadAdditive(AdditiveSceneLoader loader);
    void CompleteAdditiveLoad(const AdditiveSceneLoader& loader, const Ref<Engine::Scene>& loaded);
    void ForgetLoad(const std::string& sceneName);
    void EnterLoadingAssets(const std::string& loadedSceneName);
    void OnLoadPrepared(const std::string& loadedSceneName, bool success);
    void CompleteTransition(const std::string& loadedSceneName, bool hasLoadedAssets);
    void ProcessUnloadQueue();

    int maxmimumLoadingSceneCount = 1;
    State currentState = State::Idle;
    Ref<Engine::Scene> currentScene;
    Action<Action<bool>> prepareLoadAssets;
    Action<Action<>> loadAssets;
    int loadingSceneCount = 0;
    std::vector<Shared<Scene>> unloadSceneList;
    std::optional<std::string> previousSceneName;
    std::vector<std::string> loadingSceneMap;
    std::string firstSceneName;
};

DESCRIBE_ENUM(SceneManager::State, Idle, LoadingScene, WaitingForActivation, Activated, PreparingLoad, LoadingAssets)

}
