/*
 * Loads and unloads the scenes of the worlds and picks out the components that the game manager
 * works with. Load passes the arrived scene to the caller's `setUp` and keeps it for Unload. Adopt
 * finds the camera, the buildings and the idle controllers, which either wait in
 * `idleControllerSet` or are set up on the spot.
 */
#include "template/idle/world_scenes.h"

#include "base/format.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "template/idle/idle_controller.h"
#include "template/idle/idle_template_game_manager.h"

namespace Template {

// Worlds count from 0 but scene names from 1, so world 0 is "IdleGame_01".
std::string WorldScenes::SceneName(int world) { return "IdleGame_" + FormatNumber(world + 1, "00"); }

void WorldScenes::Load(int world, const Shared<IAssetHandle>& parentHandle, SceneAction setUp, SceneAction onComplete) {
    const auto arrive = [this, world, setUp, onComplete](Shared<IScene> scene) {
        Engine::Scenes& loaded = Engine::Slot<Engine::Scenes>();
        if (world == 0) loaded.SetActive(*loaded.Find(SceneName(world)));
        setUp(scene);
        // Stored before `onComplete` runs, so that action can already call Unload.
        splitScene = scene;
        if (onComplete) onComplete(scene);
    };
    // Loaded with the start-up, the station is what the start-up is for.
    if (parentHandle) {
        game.GetAssetManager()->LoadAssetScene(
            SceneName(world), {Action<Shared<IScene>>(Bind(this, arrive)), game.StartUpFailures(SceneName(world))},
            false, parentHandle);
    } else {
        game.GetAssetManager()->LoadAssetScene(SceneName(world), Bind(this, arrive), false, parentHandle);
    }
}

// Call it only after a load has arrived; `splitScene` is empty again afterwards.
void WorldScenes::Unload() { std::exchange(splitScene, {})->Unload(false); }

void WorldScenes::Adopt(const IScene& scene) {
    mainCamera = Engine::Camera::Main();
    for (const Ref<GameObject>& root : scene.RootGameObjectList()) {
        if (!buildingsController) buildingsController = root->GetComponentInChildren<IBuildingsController>();
        if (!cameraController) cameraController = root->GetComponentInChildren<IDragCameraController>();
        for (const Ref<IdleController>& controller : root->GetComponentsInChildren<IdleController>(true)) {
            // While the set exists, controllers are only collected, for SetupWaitingControllers.
            if (idleControllerSet) {
                idleControllerSet->Add(controller);
            } else {
                controller->Setup(game);
            }
        }
    }
}

void WorldScenes::SetupControllersOf(const IScene& scene) {
    for (const Ref<GameObject>& root : scene.RootGameObjectList()) {
        for (const auto& controller : root->GetComponentsInChildren<IdleController>(true)) controller->Setup(game);
    }
}

// Needs the set to exist, as value() throws otherwise. Dropping it afterwards makes later Adopt
// calls set controllers up directly.
void WorldScenes::SetupWaitingControllers() {
    for (const Ref<IdleController>& controller : idleControllerSet.value()) controller->Setup(game);
    idleControllerSet.reset();
}

}
