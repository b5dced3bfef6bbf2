#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/vector.h"
#include "engine/scene/object.h"

namespace Engine {

/// A node of a scene or template: a name, a transform, components and ordered children.
class GameObject final : public Object {
public:
    static void Describe(Reflect<GameObject>& type);

    /// A new active object, under `parent` or else as a root of the active scene.
    static Ref<GameObject> Create(std::string name = "Game Object", const Ref<GameObject>& parent = {});
    /// An object outside every scene, where nothing wakes: the root of a template, or of a tree still being built.
    static Shared<GameObject> CreateDetached(std::string name);

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    /// Whether the object is in a scene, and it and all its ancestors are active.
    bool ActiveInScene() const { return activeInScene; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform; }
    /// Empty in a template.
    const Ref<Scene>& GetScene() const { return scene; }
    /// Makes the object a root of `target`, keeping its world pose.
    void MoveToScene(Scene& target);
    /// Makes the object a root of the scene that is never unloaded.
    void KeepAcrossScenes();

    const Ref<GameObject>& Parent() const { return parent; }
    /// The subtree moves into the parent's scene. Hooks run only if that changes what is active.
    void SetParent(const Ref<GameObject>& newParent, bool keepWorldPose = true);
    /// Live: copy it for a walk during which hooks may run.
    const std::vector<Shared<GameObject>>& Children() const { return children; }
    int SiblingIndex() const;
    /// Shifts the others. An index beyond either end means that end.
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsChildOf(const GameObject& ancestor) const;
    /// By a path of names such as "Body/Arm", active or not.
    Ref<GameObject> FindChild(std::string_view path) const;
    /// The first descendant of that name, depth first, active or not.
    Ref<GameObject> FindDescendant(std::string_view name) const;
    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// On an active object the wake and enable hooks run inside the call. A kind of transform replaces the present one.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent(TypeOf<T>()).template Cast<T>();
    }
    Ref<Component> AddComponent(const TypeInfo& type);
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    /// Live, with the transform first.
    const std::vector<Shared<Component>>& Components() const { return components; }

    /// `T` may be a class, a base or an interface. Disabled components are found. Searches up and down begin with the
    /// object itself, whether or not it is active; downwards they go depth first.
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self, true);
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return First<T>(Reach::Ancestors, includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return First<T>(Reach::Descendants, includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Self, true);
    }
    /// Into a list that the caller keeps, so that a search made often allocates nothing once the list has grown.
    template <class T>
    void GetComponents(std::vector<Ref<T>>& into) const {
        into.clear();
        Search(Reach::Self, true, &into, [](auto& component, void* result) {
            if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
            return false;
        });
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        return All<T>(Reach::Ancestors, includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(Reach::Descendants, includeInactive);
    }
    Ref<Component> GetComponent(const TypeInfo& type) const;

    /// Calls the described method of that name on every component that has one, and reports what they throw.
    /// False when none has.
    bool SendMessage(std::string_view method);
    bool SendMessage(std::string_view method, const Json& argument);
    /// As above, except that a receiver whose method takes one value of `type` is handed `typedArgument` instead.
    bool SendMessage(std::string_view method, const Json& argument, const std::type_info& type,
                     const Json& typedArgument);
    /// Sends a notice such as `&Component::OnRectSizeChanged` to the woken components, if the object is active.
    void Notify(void (Component::*notice)(), bool withDescendants = false);

protected:
    void Dismantle() override;

private:
    friend class Component;
    friend class Scene;

    enum class Reach { Self, Ancestors, Descendants };
    /// Returns true to end the search.
    using Visit = bool (*)(Component& component, void* result);

    template <class T>
    Ref<T> First(Reach reach, bool includeInactive) const {
        Ref<T> found;
        Search(reach, includeInactive, &found, [](auto& component, void* result) {
            T* match = dynamic_cast<T*>(&component);
            if (match) *static_cast<Ref<T>*>(result) = match;
            return match != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> All(Reach reach, bool includeInactive) const {
        std::vector<Ref<T>> found;
        Search(reach, includeInactive, &found, [](auto& component, void* result) {
            if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
            return false;
        });
        return found;
    }
    bool Search(Reach reach, bool includeInactive, void* result, Visit visit) const;

    void Attach(const Ref<GameObject>& newParent, const Ref<Scene>& newScene, bool keepWorldPose);
    std::vector<Shared<GameObject>>* Siblings() const;
    void SetSceneOfTree(const Ref<Scene>& newScene);
    void ReplaceTransform(Shared<Transform> replacement);
    void RefreshActive();
    void RefreshActiveFlags(std::vector<Shared<Component>>& affected);

    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool activeInScene = false;
    Ref<Scene> scene;
    Ref<GameObject> parent;
    Ref<Transform> transform;
    std::vector<Shared<GameObject>> children;
    std::vector<Shared<Component>> components;
};

/// Where a copy goes, before it wakes: `Instantiate(*cell, {.parent = list})`.
struct Placement {
    /// Without one, the copy is a root of the active scene.
    Ref<GameObject> parent;
    /// In the world. Without them the copy takes the original's local pose.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
};

/// Copies a template or a scene object with its descendants: described fields only, with references into the tree
/// redirected to the copy and all others shared. The copy keeps the original's name.
Ref<GameObject> Instantiate(const GameObject& original, const Placement& placement = {});

}
