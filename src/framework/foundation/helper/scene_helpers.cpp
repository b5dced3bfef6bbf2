/*
 * Looks up components by runtime type and names an object by its scene and path. The searches
 * gather every component from the engine and then test its type themselves, since the type is
 * known only at run time. A search that finds nothing gives null or an empty list.
 */
#include "framework/foundation/helper/scene_helpers.h"

#include "engine/scene/scene.h"

namespace Zelvoran {

using Engine::Component;

bool ComponentExtensions::HasComponent(const Component& component, const TypeInfo& type) {
    return static_cast<bool>(component.GetGameObject().GetComponent(type));
}

Ref<Component> ComponentExtensions::GetComponentInParent(const Component& component, const TypeInfo& type,
                                                         bool includeSelf) {
    // Without the object itself the search starts at its parent, which a root object lacks; the
    // answer is then null.
    const Ref<GameObject> start = includeSelf ? Ref(&component.GetGameObject()) : component.GetGameObject().Parent();
    if (!start) return nullptr;
    for (const Ref<Component>& candidate : start->GetComponentsInParent<Component>(!includeSelf)) {
        if (candidate->GetType().Is(type)) return candidate;
    }
    return nullptr;
}

std::string Helper::TransformHelper::GetPathOfNames(const Transform& transform) {
    const GameObject& object = transform.GetGameObject();
    // An object outside any scene keeps the colon, as in ":Root/Child".
    return (object.GetScene() ? object.GetScene()->Name() : "") + ":" + object.Path();
}

std::vector<Ref<Component>> Helper::OnValidateHelper::GetComponentsInScene(const GameObject& gameObject,
                                                                           const TypeInfo& type) {
    std::vector<Ref<Component>> found;
    if (!gameObject.GetScene()) return found;
    for (const Shared<GameObject>& root : gameObject.GetScene()->Roots()) {
        // The true asks for inactive objects as well.
        for (const Ref<Component>& candidate : root->GetComponentsInChildren<Component>(true)) {
            if (candidate->GetType().Is(type)) found.push_back(candidate);
        }
    }
    return found;
}

}
