#pragma once

#include "framework/core/vantor_behaviour.h"

namespace Zelvoran::VirtualChildren {

/// Shows a template as the only child of its object. The child is made again from the template each time the
/// component wakes, so anything placed under the object meanwhile is replaced.
class VirtualPrefabChild : public VantorBehaviour {
public:
    static constexpr const char* virtualPrefix = "Virtual_";

    static void Describe(Reflect<VirtualPrefabChild>& type);

    const Shared<GameObject>& Prefab() const { return prefab; }
    /// Takes effect at the next `InstantiateVirtualChild`.
    void SetPrefab(Shared<GameObject> value) { prefab = std::move(value); }

    const Ref<GameObject>& InstantiatedObject() const { return instantiatedObject; }
    bool HasInstantiatedObject() const { return static_cast<bool>(instantiatedObject); }
    bool HasReferenceToInstantiate() const { return static_cast<bool>(prefab); }

    void OnWake() override;

    /// Destroys every child of the object and puts a fresh copy of the template in their place.
    void InstantiateVirtualChild();
    /// Places `go` at the object's origin, with the scales of the object and its ancestors multiplied into its own.
    void SetObjectAsChild(const Ref<GameObject>& go);
    void DestroyInstantiatedObject();

private:
    Shared<GameObject> prefab;
    Ref<GameObject> instantiatedObject;
};

}
