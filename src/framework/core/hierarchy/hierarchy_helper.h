#pragma once

#include "framework/prelude.h"

namespace Zelvoran {
namespace Hierarchy {

class ZelvoranRoot;

/// Creates and destroys scene objects.
class HierarchyHelper {
public:
    static constexpr const char* gameObjectsName = "Game Objects";

    /// The root that outlives every scene, made on first use.
    static ZelvoranRoot& GetZelvoranRoot();
    /// The one `TComponent` under that root, made on first use.
    template <class TComponent>
    static Ref<TComponent> GetChildOfZelvoranRoot() {
        GameObject& root = RootObject();
        if (Ref<TComponent> found = root.GetComponentInChildren<TComponent>()) return found;
        return CreateGameObjectWithComponent<TComponent>(TypeOf<TComponent>().Name(), root);
    }

    /// Under the active scene's root "Game Objects".
    static Ref<GameObject> CreateGameObject(std::string name);
    /// With a parent, the object stays where it is in the world, which by default is the origin.
    static Ref<GameObject> CreateGameObject(std::string name, const Ref<GameObject>& parent);
    static Ref<GameObject> CreateGameObject(std::string name, Vector3 position, Quaternion rotation,
                                            const Ref<GameObject>& parent = {});

    template <class TComponent>
    static Ref<TComponent> CreateGameObjectWithComponent(std::string name) {
        return CreateGameObject(std::move(name))->AddComponent<TComponent>();
    }
    /// In these two the component wakes before its object is placed.
    template <class TComponent>
    static Ref<TComponent> CreateGameObjectWithComponent(std::string name, const Ref<GameObject>& parent) {
        return CreateGameObjectWithComponent<TComponent>(std::move(name), Vector3(), Quaternion(), parent);
    }
    template <class TComponent>
    static Ref<TComponent> CreateGameObjectWithComponent(std::string name, Vector3 position, Quaternion rotation,
                                                         const Ref<GameObject>& parent = {}) {
        Ref<TComponent> component = GameObject::Create(std::move(name))->AddComponent<TComponent>();
        Place(component->GetGameObject(), position, rotation, parent);
        return component;
    }

    /// An object, component or asset. An empty handle is ignored.
    static void Destroy(const Ref<Engine::Object>& object) { Engine::Destroy(object); }

private:
    static GameObject& RootObject();
    static void Place(GameObject& object, Vector3 position, Quaternion rotation, const Ref<GameObject>& parent);
};

}

using Hierarchy::HierarchyHelper;

}
