#pragma once

#include <algorithm>

#include "framework/prelude.h"

namespace Zelvoran {

namespace ComponentExtensions {

bool HasComponent(const Engine::Component& component, const TypeInfo& type);
template <class TComponent>
bool HasComponent(const Engine::Component& component) {
    return static_cast<bool>(component.GetComponent<TComponent>());
}

/// With `includeSelf` this is the engine's search, which passes over inactive ancestors; without it, none is skipped.
Ref<Engine::Component> GetComponentInParent(const Engine::Component& component, const TypeInfo& type, bool includeSelf);
template <class TComponent>
Ref<TComponent> GetComponentInParent(const Engine::Component& component, bool includeSelf) {
    return GetComponentInParent(component, TypeOf<TComponent>(), includeSelf).template Cast<TComponent>();
}

}

namespace Helper::TransformHelper {
/// "Scene:Root/Child".
std::string GetPathOfNames(const Transform& transform);
}

namespace Helper::OnValidateHelper {

/// The game has no editor, so nothing is checked while authoring, and no scene is marked as changed.
inline bool CanValidate() { return false; }
inline void MarkSceneDirty(const GameObject& /*gameObject*/) {}
inline Ref<Engine::Component> GetSingleComponentInScene(const GameObject& /*gameObject*/, const TypeInfo& /*type*/) {
    return nullptr;
}
template <class TComponent>
Ref<TComponent> GetSingleComponentInScene(const GameObject& /*gameObject*/) {
    return nullptr;
}

/// In the scene of `gameObject`, active or not.
std::vector<Ref<Engine::Component>> GetComponentsInScene(const GameObject& gameObject, const TypeInfo& type);
template <class TComponent>
std::vector<Ref<TComponent>> GetComponentsInScene(const GameObject& gameObject) {
    std::vector<Ref<TComponent>> found;
    for (const auto& component : GetComponentsInScene(gameObject, TypeOf<TComponent>())) {
        found.push_back(component.template Cast<TComponent>());
    }
    return found;
}

/// Whether they hold the same items equally often, in any order.
template <class TItem>
bool ListsEqual(const std::vector<TItem>& leftList, const std::vector<TItem>& rightList) {
    return std::ranges::is_permutation(leftList, rightList);
}

}
}
