/*
 * Replaces whatever hangs under an object with a fresh copy of a template. Waking leads to
 * `InstantiateVirtualChild`, which destroys the present children, copies `prefab` and hands the
 * copy to `SetObjectAsChild`, where it is parented, scaled and remembered in `instantiatedObject`.
 */
#include "framework/content/virtual_prefab_child.h"

#include "base/reflection.h"
#include "framework/core/hierarchy/hierarchy_helper.h"
#include "framework/core/hierarchy/markers.h"

namespace Zelvoran::VirtualChildren {

REGISTER_TYPE(VirtualPrefabChild);

void VirtualPrefabChild::Describe(Reflect<VirtualPrefabChild>& type) {
    type.Field("prefab", &VirtualPrefabChild::prefab);
}

void VirtualPrefabChild::OnWake() {
    VantorBehaviour::OnWake();
    if (!instantiatedObject) InstantiateVirtualChild();
}

void VirtualPrefabChild::InstantiateVirtualChild() {
    // A copy of the list, since destroying a child may take it out of the object's list at once.
    const std::vector<Shared<GameObject>> children = GetGameObject().Children();
    for (const Shared<GameObject>& child : children) {
        if (child) HierarchyHelper::Destroy(Ref<GameObject>(child));
    }
    if (!prefab) {
        GetGameObject().SetName("Virtual_NoChildAssigned");
        return;
    }
    const Ref<GameObject> copy = Engine::Instantiate(*prefab, {.position = Vector3(), .rotation = Quaternion()});
    GetGameObject().SetName(virtualPrefix + copy->Name());
    SetObjectAsChild(copy);
    copy->AddComponent<SceneNestedObject>();
}

void VirtualPrefabChild::SetObjectAsChild(const Ref<GameObject>& go) {
    go->SetParent(GetGameObject(), false);
    Engine::Transform& placed = go->GetTransform();
    placed.SetLocalPosition({});
    placed.SetLocalRotation({});
    Vector3 scale = placed.LocalScale();
    // Begins with the object itself, not its parent: a copy of scale 2 under an object of scale 3,
    // whose own parent has 0.5, gets 2 * 3 * 0.5 = 3.
    for (Ref<GameObject> ancestor = GetGameObject(); ancestor; ancestor = ancestor->Parent()) {
        scale *= ancestor->GetTransform().LocalScale();
    }
    placed.SetLocalScale(scale);
    instantiatedObject = go;
}

void VirtualPrefabChild::DestroyInstantiatedObject() {
    // The field is emptied before the destruction starts, so code that runs during it finds no
    // child, and a second call does nothing.
    if (instantiatedObject) Engine::DestroyNow(std::exchange(instantiatedObject, nullptr));
}

}
