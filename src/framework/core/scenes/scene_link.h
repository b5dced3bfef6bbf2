#pragma once

#include "framework/core/scenes/scene_interface.h"

namespace Zelvoran {

/// What the framework's scene handles share: the engine's scene, and its name, which outlasts it.
class SceneLink : public IScene {
public:
    const std::string& Name() const final { return name; }
    std::vector<Ref<GameObject>> RootGameObjectList() const final;
    void TransferRootGameObjects(const std::vector<Ref<GameObject>>& rootGameObjectList) final;
    /// A root object of the active scene, moved into this one.
    Ref<GameObject> CreateGameObject(std::string objectName = "Game Object") override;

    /// Empty before the scene has arrived and after it has gone.
    const Ref<Engine::Scene>& VantorScene() const { return vantorScene; }

protected:
    void Link(Engine::Scene& scene);

private:
    Ref<Engine::Scene> vantorScene;
    std::string name;
};

}
