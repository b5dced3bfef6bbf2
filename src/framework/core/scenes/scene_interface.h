#pragma once

#include "framework/core/handle.h"
#include "framework/prelude.h"

namespace Zelvoran {

/// A scene as the framework sees it; also known as `SceneManager::IScene`. Hold it as `Shared<IScene>`.
class IScene {
public:
    virtual ~IScene() = default;

    virtual const std::string& Name() const = 0;
    /// Empty once the scene is gone.
    virtual std::vector<Ref<GameObject>> RootGameObjectList() const = 0;
    virtual void TransferRootGameObjects(const std::vector<Ref<GameObject>>& rootGameObjectList) = 0;
    virtual Ref<GameObject> CreateGameObject(std::string name = "Game Object") = 0;
    /// With `destroyGameObjects` the objects go at once; otherwise with the scene, in the next frame.
    virtual void Unload(bool destroyGameObjects) = 0;
    /// Keeps the scene loaded through scene switches.
    virtual void Persist() = 0;
    /// Switches the root objects off, or switches on again those that it switched off.
    virtual void SetActive(bool active) = 0;
};

/// Stands for the load of a scene; also known as `SceneManager::ISceneLoadHandle`.
class ISceneLoadHandle : public IHandle {};

}
