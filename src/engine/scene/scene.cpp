/*
 * Keeps the list of scenes, brings their objects to life and tears them down, and searches their
 * active objects. Load and Unload queue their work for the next frame, while LoadNow does it on
 * the spot: it builds the roots, lists the scene and then wakes it. Closing runs through
 * Dismantle, which marks the scene as unloading before it destroys the roots one by one. The
 * searches share one depth-first walk over AllRoots, which lists the loaded scenes by arrival and
 * the persistent one last.
 */
#include "engine/scene/scene.h"

#include "base/text.h"
#include "engine/content/content.h"
#include "engine/scene/logger.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

struct SceneEvents {
    Event<Scene&> WillWake;
};

/// Parents before children, in order; stops at the first visit that answers true, and tells whether one did.
template <class Visit>
bool VisitActive(const std::vector<Shared<GameObject>>& objects, const Visit& visit) {
    for (const Shared<GameObject>& object : objects) {
        // An inactive object hides its whole subtree from the walk.
        if (!object->ActiveInScene()) continue;
        if (visit(*object) || VisitActive(object->Children(), visit)) return true;
    }
    return false;
}

std::vector<Ref<GameObject>> FindObjects(const std::function<bool(const GameObject&)>& isWanted) {
    std::vector<Ref<GameObject>> found;
    // Answering false keeps the walk going to the end. The visitor must not change the tree,
    // because child lists are walked in place.
    VisitActive(Slot<Scenes>().AllRoots(), [&](GameObject& object) {
        if (isWanted(object)) found.emplace_back(object);
        return false;
    });
    return found;
}

/// A whole station's crowd may come before it, so the search ends at the first.
Ref<GameObject> FindFirst(const std::function<bool(const GameObject&)>& isWanted) {
    Ref<GameObject> found;
    VisitActive(Slot<Scenes>().AllRoots(), [&](GameObject& object) {
        if (isWanted(object)) found = object;
        return static_cast<bool>(found);
    });
    return found;
}

}

Event<Scene&>& Scene::WillWake() { return Slot<SceneEvents>().WillWake; }

// Works in passes over all the roots: every tree gets its scene and active flags before the
// handlers run, and those finish before the first component is synchronised. A hook can thus reach
// any object of the scene, whatever the order in the file.
void Scene::Wake(const std::vector<Shared<GameObject>>& loaded) {
    roots = loaded;
    std::vector<Shared<Component>> affected;
    for (const Shared<GameObject>& root : loaded) {
        root->SetSceneOfTree(this);
        root->RefreshActiveFlags(affected);
    }
    WillWake().ForEachHandler([this](const Action<Scene&>& handler) { Guard("WillWake", [&] { handler(*this); }); });
    for (const Shared<Component>& component : affected) {
        // An earlier component's hook may have destroyed this one.
        if (component) component->Synchronise();
    }
}

void Scene::Dismantle() {
    // Set first, so that Find and Active pass over the scene while its closing hooks run.
    isUnloading = true;
    // Closing hooks may add roots or move them away.
    while (!roots.empty()) {
        // A copy keeps the root alive through its destruction, and names it even if a hook has
        // changed the front of the list.
        const Shared<GameObject> root = roots.front();
        DestroyNow(root);
        // Does nothing if the root has already left the list; otherwise it makes sure that the
        // loop moves on.
        std::erase(roots, root);
    }
    MarkDestroyed();
}

Shared<SceneLoad> Scenes::Load(std::string name) {
    const auto load = MakeShared<SceneLoad>();
    // The scene is stored before the operation completes, so whoever waits for the load finds the
    // result in place.
    CompleteNextFrame(load, Bind(this, [this, load, name = std::move(name)] { load->scene = LoadNow(name); }));
    return load;
}

Ref<Scene> Scenes::LoadNow(const std::string& name) {
    Content& content = Slot<Content>();
    const auto roots = content.BuildScene(name);
    // Leaves before Create, so a failed load adds no empty scene.
    if (!roots) return nullptr;
    // The name comes from the file that was found, not from the caller's spelling. The scene is
    // listed before it wakes, so searches made by its hooks include its own objects.
    const Ref<Scene> scene = Create(content.Files().FindScene(name)->Stem());
    scene->Wake(*roots);
    return scene;
}

Ref<Scene> Scenes::Create(std::string name) { return scenes.emplace_back(MakeShared<Scene>(std::move(name))); }

Shared<Operation> Scenes::Unload(const Ref<Scene>& scene) {
    if (scene == &persistent) throw ArgumentError("The persistent scene cannot be unloaded");
    // Takes effect at the call: Find and Active skip the scene from now on, though its objects
    // live until the next frame.
    if (scene) scene->isUnloading = true;
    const auto operation = MakeShared<Operation>();
    CompleteNextFrame(operation, Bind(this, [this, scene] {
                          // Empty after an earlier unload or for an empty argument; the operation
                          // completes all the same.
                          if (scene) scene->Dismantle();
                          std::erase(scenes, scene);
                      }));
    return operation;
}

Ref<Scene> Scenes::Find(std::string_view name) const {
    for (const Shared<Scene>& scene : scenes) {
        if (!scene->isUnloading && EqualsIgnoringCase(scene->name, name)) return scene;
    }
    return nullptr;
}

std::vector<Ref<Scene>> Scenes::Loaded() const { return {scenes.begin(), scenes.end()}; }

Scene& Scenes::Active() {
    // A chosen scene counts until it starts to unload. With A, B and C loaded and C chosen,
    // unloading C makes A active again.
    if (active && !active->isUnloading) return *active;
    const auto first = std::ranges::find_if(scenes, [](const Shared<Scene>& scene) { return !scene->isUnloading; });
    return first == scenes.end() ? persistent : **first;
}

std::vector<Shared<GameObject>> Scenes::AllRoots() const {
    std::vector<Shared<GameObject>> all;
    for (const Shared<Scene>& scene : scenes) all.insert(all.end(), scene->roots.begin(), scene->roots.end());
    all.insert(all.end(), persistent.roots.begin(), persistent.roots.end());
    return all;
}

// Newest first, so that a scene's objects can still reach the managers that loaded it.
void Scenes::DestroyAll() {
    while (!scenes.empty()) {
        // Read afresh in each round, so a scene that a closing hook adds is destroyed too.
        const Shared<Scene> scene = scenes.back();
        scene->Dismantle();
        std::erase(scenes, scene);
    }
    persistent.Dismantle();
}

Ref<GameObject> FindObject(std::string_view name) {
    // Matches the exact case, unlike Scenes::Find.
    return FindFirst([&](const GameObject& object) { return object.Name() == name; });
}

Ref<GameObject> FindObjectWithTag(std::string_view tag) {
    return FindFirst([&](const GameObject& object) { return object.Tag() == tag; });
}

std::vector<Ref<GameObject>> FindObjectsWithTag(std::string_view tag) {
    return FindObjects([&](const GameObject& object) { return object.Tag() == tag; });
}

std::vector<Ref<Component>> AllActiveComponents() {
    std::vector<Ref<Component>> found;
    VisitActive(Slot<Scenes>().AllRoots(), [&](GameObject& object) {
        found.insert(found.end(), object.Components().begin(), object.Components().end());
        return false;
    });
    return found;
}

bool SendMessageTo(std::string_view objectName, std::string_view method, const std::string& text) {
    const Ref<GameObject> object = FindObject(objectName);
    // Just the first object of that name is asked. If it does not take the message, no namesake is
    // tried.
    return object && object->SendMessage(method, text);
}

}
