#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// A named, ordered set of root objects. Its handles test false once it has been unloaded.
class Scene : public Tracked {
public:
    /// Raised by a loaded scene when its fields are set and its roots listed, before any wake hook.
    static Event<Scene&>& WillWake();

    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    /// Live: copy it for a walk during which hooks may run.
    const std::vector<Shared<GameObject>>& Roots() const { return roots; }
    bool IsUnloading() const { return isUnloading; }

private:
    friend class GameObject;
    friend class Scenes;

    void Wake(const std::vector<Shared<GameObject>>& loaded);
    void Dismantle();

    std::string name;
    std::vector<Shared<GameObject>> roots;
    bool isUnloading = false;
};

class SceneLoad : public Operation {
public:
    /// Empty until done, and when there is no such scene.
    Ref<Scene> scene;
};

/// The loaded scenes: `Slot<Scenes>()`.
class Scenes : public Tracked {
public:
    /// Adds the scene of the file `<name>.scene.json`, wherever in the content that lies. It arrives in the next frame:
    /// a routine that waits for the load, or for one frame, resumes after its wake hooks and before its start hooks.
    Shared<SceneLoad> Load(std::string name);
    /// Loads at once; for the first scene and for tests. Empty when there is no such scene.
    Ref<Scene> LoadNow(const std::string& name);
    Ref<Scene> Create(std::string name);
    /// Destroys the scene in the next frame. Unloading twice is harmless.
    Shared<Operation> Unload(const Ref<Scene>& scene);

    /// The first of that name, ignoring case, that is not being unloaded.
    Ref<Scene> Find(std::string_view name) const;
    /// In the order of their arrival, without the scene that is never unloaded.
    std::vector<Ref<Scene>> Loaded() const;
    /// The scene that takes new objects: the first one, until another is chosen.
    Scene& Active();
    void SetActive(Scene& scene) { active = scene; }
    /// The scene that is never unloaded.
    Scene& Persistent() { return persistent; }
    /// The roots of every scene, that one included.
    std::vector<Shared<GameObject>> AllRoots() const;

    /// Destroys everything, for quitting.
    void DestroyAll();

private:
    std::vector<Shared<Scene>> scenes;
    Scene persistent{"Persistent"};
    Ref<Scene> active;
};

/// These search the active objects of all scenes. Disabled components are found.
Ref<GameObject> FindObject(std::string_view name);
Ref<GameObject> FindObjectWithTag(std::string_view tag);
std::vector<Ref<GameObject>> FindObjectsWithTag(std::string_view tag);
std::vector<Ref<Component>> AllActiveComponents();

template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (const Ref<Component>& component : AllActiveComponents()) {
        if (Ref<T> match = component.As<T>()) found.push_back(match);
    }
    return found;
}

template <class T>
Ref<T> FindComponent() {
    const std::vector<Ref<T>> found = FindComponents<T>();
    return found.empty() ? nullptr : found.front();
}

/// Sends a message with one text to the active object of that name. False when nothing took it.
bool SendMessageTo(std::string_view objectName, std::string_view method, const std::string& text);

}
