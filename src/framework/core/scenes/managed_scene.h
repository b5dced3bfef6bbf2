#pragma once

#include "framework/core/managed/managed_object.h"
#include "framework/core/scenes/scene_link.h"
#include "framework/core/scenes/scene_manager.h"

namespace Zelvoran {

/// The handle of a scene that the scene manager loads or creates. Disposing it cancels the load or queues the scene for
/// unloading.
class SceneManager::Scene final : public ManagedObject<SceneManager>, public SceneLink, public ISceneLoadHandle {
public:
    enum class State { Loading, Loaded, Unloaded, Cancelled, Failed };

    /// False once the load has ended, and always for a scene switch.
    bool Cancel() override;
    void Unload(bool destroyGameObjects) override;
    void Persist() override;
    void SetActive(bool active) override;
    std::string ToString() const;

    void OnShutdown() override;

private:
    friend class SceneManager;

    void Arrive(Engine::Scene& scene);
    void Abandon();
    void UnloadScene(bool destroyGameObjects);

    std::vector<Ref<GameObject>> disabledRootGameObject;
    bool isActive = true;
    bool isSwitch = false;
    State state = State::Loading;
    Action<> cancelAction;
};

DESCRIBE_ENUM(SceneManager::Scene::State, Loading, Loaded, Unloaded, Cancelled, Failed)

}
