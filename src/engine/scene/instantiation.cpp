/*
 * Copies a tree in three stages: `MakeTree` builds empty counterparts outside every scene, `Fill`
 * copies the fields, and `CopyTree` sets the pose and attaches the result to its parent or the
 * active scene. The copier's redirections, recorded for each pair while building, turn references
 * into the tree towards the copy and also find the counterpart of the wanted object.
 */
#include "engine/scene/instantiation.h"

#include "base/value_type.h"
#include "engine/scene/logger.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// Makes the whole tree first and fills it afterwards, so that references can point anywhere in it.
class TreeCopier {
public:
    Shared<GameObject> MakeTree(const GameObject& original, const Ref<GameObject>& parent) {
        const Shared<GameObject> copy = GameObject::CreateDetached(original.Name());
        copy->SetParent(parent, false);
        Pair(original, *copy);
        for (const Shared<Component>& component : original.Components()) {
            // The original's transform comes through here too, and adding its type replaces the
            // one the copy was created with.
            if (component) Pair(*component, *copy->AddComponent(component->GetType()));
        }
        for (const Shared<GameObject>& child : original.Children()) MakeTree(*child, copy);
        return copy;
    }

    void Fill() {
        for (const auto& [original, copy] : pairs) {
            // The casts to void give the address of the whole object, whatever its class, because
            // the copier works on untyped memory.
            copier.CopyFields(original->GetType(), dynamic_cast<void*>(&*copy), dynamic_cast<const void*>(&*original));
        }
        // A second loop, so that each hook finds the fields of the entire tree set.
        for (const auto& pair : pairs) Guard("OnAfterLoad", [&] { pair.second->OnAfterLoad(); });
    }

    Ref<Object> CopyOf(const Object& original) const {
        return static_cast<Object*>(copier.CopyOf(original.GetWatch()));
    }

private:
    void Pair(const Object& original, Object& copy) {
        copier.Redirect(original, copy);
        pairs.emplace_back(original, copy);
    }

    Copier copier;
    std::vector<std::pair<Ref<const Object>, Ref<Object>>> pairs;
};

}

Ref<Object> CopyTree(const GameObject& root, const Object& wanted, const Placement& placement) {
    TreeCopier copier;
    const Shared<GameObject> copy = copier.MakeTree(root, nullptr);
    copier.Fill();

    // The pose is set before attaching, so hooks that wake see it. Under an unrotated, unscaled
    // parent at x = 10, a wanted x of 12 becomes a local 2, which `SetParent` then leaves alone.
    Transform& transform = copy->GetTransform();
    const Transform* space = placement.parent ? &placement.parent->GetTransform() : nullptr;
    if (const auto& position = placement.position) {
        transform.SetLocalPosition(space ? space->InverseTransformPoint(*position) : *position);
    }
    if (const auto& rotation = placement.rotation) {
        transform.SetLocalRotation(space ? glm::inverse(space->Rotation()) * *rotation : *rotation);
    }

    if (placement.parent) {
        copy->SetParent(placement.parent, false);
    } else {
        copy->MoveToScene(Slot<Scenes>().Active());
    }
    return copier.CopyOf(wanted);
}

Ref<GameObject> Instantiate(const GameObject& original, const Placement& placement) {
    return CopyTree(original, original, placement).Cast<GameObject>();
}

}
