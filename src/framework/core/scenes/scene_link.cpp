/*
 * Gives access to the engine's scene through the reference that Link sets together with a copy of
 * the name.
 */
#include "framework/core/scenes/scene_link.h"

#include "engine/scene/scene.h"

namespace Zelvoran {

std::vector<Ref<GameObject>> SceneLink::RootGameObjectList() const {
    if (!vantorScene) return {};
    return {vantorScene->Roots().begin(), vantorScene->Roots().end()};
}

// Needs a linked scene unless the list is empty, as the reference is dereferenced for each object.
void SceneLink::TransferRootGameObjects(const std::vector<Ref<GameObject>>& rootGameObjectList) {
    for (const Ref<GameObject>& root : rootGameObjectList) root->MoveToScene(*vantorScene);
}

Ref<GameObject> SceneLink::CreateGameObject(std::string objectName) {
    Engine::Scene& scene = *vantorScene;
    const Ref<GameObject> object = GameObject::Create(std::move(objectName));
    // The new object starts in the active scene, so it has to be moved.
    object->MoveToScene(scene);
    return object;
}

void SceneLink::Link(Engine::Scene& scene) {
    vantorScene = scene;
    name = scene.Name();
}

}
