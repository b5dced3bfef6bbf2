#pragma once

#include <optional>

#include "framework/core/notifications/notification.h"
#include "framework/core/scenes/scene_interface.h"

// The phases of a scene's asset loading, in the order in which they are raised.
namespace Zelvoran {

struct NotificationBeforeLoadSceneAssets : BaseNotification {};

struct NotificationLoadSceneAssets : BaseNotification {
    explicit NotificationLoadSceneAssets(Shared<IAssetHandle> parentHandle) : parentHandle(std::move(parentHandle)) {}

    Shared<IAssetHandle> parentHandle;
};

struct NotificationAssetSceneLoaded : BaseNotification {
    explicit NotificationAssetSceneLoaded(Shared<IScene> loadedScene) : loadedScene(std::move(loadedScene)) {}

    Shared<IScene> loadedScene;
};

struct NotificationLoadSceneAssetsComplete : BaseNotification {};

struct NotificationSceneTransitionComplete : BaseNotification {
    NotificationSceneTransitionComplete(std::optional<std::string> previousScene, std::string loadedScene)
        : previousScene(std::move(previousScene)), loadedScene(std::move(loadedScene)) {}

    /// None for the first scene.
    std::optional<std::string> previousScene;
    std::string loadedScene;
};

/// Raised during the next scene's set-up, while the asset scene is still there.
struct NotificationAssetSceneUnloaded : BaseNotification {
    explicit NotificationAssetSceneUnloaded(Shared<IScene> unloadedScene) : unloadedScene(std::move(unloadedScene)) {}

    Shared<IScene> unloadedScene;
};

namespace SceneManagement {

/// Any scene that the scene manager loaded has arrived.
struct SceneLoadedNotification : INotification {
    explicit SceneLoadedNotification(Shared<IScene> scene) : scene(std::move(scene)) {}

    Shared<IScene> scene;
};

}
}
