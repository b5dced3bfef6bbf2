#pragma once

#include "framework/content/assets/asset_manager.h"
#include "template/idle/world_interfaces.h"

namespace Engine {
class Camera;
}

namespace Template {

class IdleController;

/// Loads the world's scene, and finds and sets up its controllers, whether it arrives before the game's set-up or
/// after.
class WorldScenes : public Tracked {
public:
    using SceneAction = Action<const Shared<IScene>&>;

    static std::string SceneName(int world);

    explicit WorldScenes(IdleTemplateGameManager& game) : game(game) {}

    /// The first world's scene becomes the active one.
    void Load(int world, const Shared<IAssetHandle>& parentHandle, SceneAction setUp, SceneAction onComplete);
    void Unload();
    /// From now until `SetupWaitingControllers`, a scene's idle controllers wait for the game's set-up.
    void AwaitSetup() { idleControllerSet.emplace(); }
    /// Sets the scene's controllers up, or keeps them for `SetupWaitingControllers` while that is still to come.
    void Adopt(const IScene& scene);
    void SetupControllersOf(const IScene& scene);
    void SetupWaitingControllers();

    Ref<IBuildingsController> buildingsController;
    Ref<IDragCameraController> cameraController;
    Ref<Engine::Camera> mainCamera;

private:
    IdleTemplateGameManager& game;
    Shared<IScene> splitScene;
    std::optional<OrderedSet<Ref<IdleController>>> idleControllerSet;
};

}
