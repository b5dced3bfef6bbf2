/*
 * Makes scene objects, gives them a place in the world and puts them under a parent. Given only a
 * name, an object goes under a shared root of the active scene, which is looked up by name on each
 * call and made when absent. GetZelvoranRoot instead finds or makes the one root that survives a
 * change of scene.
 */
#include "framework/core/hierarchy/hierarchy_helper.h"

#include "engine/scene/scene.h"
#include "framework/core/hierarchy/zelvoran_root.h"

namespace Zelvoran::Hierarchy {
namespace {

Ref<GameObject> FindOrCreateRoot(const std::string& name) {
    for (const Shared<GameObject>& root : Engine::Slot<Engine::Scenes>().Active().Roots()) {
        if (root->Name() == name) return root;
    }
    return GameObject::Create(name);
}

}

ZelvoranRoot& HierarchyHelper::GetZelvoranRoot() {
    if (const Ref<ZelvoranRoot> root = ZelvoranRoot::Instance()) return *root;
    const Ref<GameObject> object = GameObject::Create("Zelvoran");
    // Done before AddComponent, so that ZelvoranRoot wakes on an object that is already kept.
    object->KeepAcrossScenes();
    return *object->AddComponent<ZelvoranRoot>();
}

Ref<GameObject> HierarchyHelper::CreateGameObject(std::string name) {
    return CreateGameObject(std::move(name), FindOrCreateRoot(gameObjectsName));
}

Ref<GameObject> HierarchyHelper::CreateGameObject(std::string name, const Ref<GameObject>& parent) {
    return CreateGameObject(std::move(name), Vector3(), Quaternion(), parent);
}

Ref<GameObject> HierarchyHelper::CreateGameObject(std::string name, Vector3 position, Quaternion rotation,
                                                  const Ref<GameObject>& parent) {
    const Ref<GameObject> object = GameObject::Create(std::move(name));
    Place(*object, position, rotation, parent);
    return object;
}

GameObject& HierarchyHelper::RootObject() { return GetZelvoranRoot().GetGameObject(); }

void HierarchyHelper::Place(GameObject& object, Vector3 position, Quaternion rotation, const Ref<GameObject>& parent) {
    // The pose is set before the parent, so it is a world pose: an object placed at (1, 0, 0)
    // stays there under a parent at (5, 0, 0).
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    if (parent) object.SetParent(parent);
}

}
