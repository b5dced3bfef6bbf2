/*
 * Keeps the tree of objects, their components and whether they are active. A parent owns its
 * children and a scene its roots, and `Attach` is the one place that moves an object between those
 * lists. Active flags are worked out for a whole subtree first, and the hooks of the affected
 * components run after that. Hooks may change the tree, so the loops that call out use copies or
 * check the state again on each turn.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "base/reflection.h"
#include "base/text.h"
#include "engine/scene/logger.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace Engine {

REGISTER_TYPE(Engine::GameObject);

void GameObject::Describe(Reflect<GameObject>& type) {
    type.Field("tag", &GameObject::tag);
    type.Field("layer", &GameObject::layer);
    type.Field("active", &GameObject::activeSelf);
    type.Method("SetActive", &GameObject::SetActive);
}

Ref<GameObject> GameObject::Create(std::string name, const Ref<GameObject>& parent) {
    // This handle owns the object until `Attach` has put it into its parent's or scene's list.
    const Shared<GameObject> object = CreateDetached(std::move(name));
    object->Attach(parent, parent ? parent->scene : Ref<Scene>(Slot<Scenes>().Active()), false);
    return object;
}

Shared<GameObject> GameObject::CreateDetached(std::string name) {
    const auto object = MakeShared<GameObject>();
    const auto transform = MakeShared<Transform>();
    object->SetName(std::move(name));
    transform->gameObject = object;
    object->transform = transform;
    // The transform is the first component, and `ReplaceTransform` relies on that place.
    object->components.push_back(transform);
    return object;
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) throw ArgumentOutOfRangeError("A layer is a number from 0 to 31");
    layer = value;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) RefreshActive();
}

// Moving to a scene also takes the object from its parent and makes it a root.
void GameObject::MoveToScene(Scene& target) { Attach(nullptr, target, true); }

void GameObject::KeepAcrossScenes() { MoveToScene(Slot<Scenes>().Persistent()); }

void GameObject::SetParent(const Ref<GameObject>& newParent, bool keepWorldPose) {
    // An object counts as its own child here, so this refuses the object itself as well as its
    // descendants. A ring of parents would make `IsChildOf` and `Path` recurse without end.
    if (newParent && newParent->IsChildOf(*this)) throw ArgumentError("'" + Name() + "' cannot be put below itself");
    Attach(newParent, newParent ? newParent->scene : scene, keepWorldPose);
}

int GameObject::SiblingIndex() const {
    const auto* siblings = Siblings();
    // An object in no list, being detached or destroyed, has index 0.
    return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin()) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    const auto from = siblings->begin() + SiblingIndex();
    const auto to = siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) return;
    // Just the objects between the two places shift by one. In A B C D, moving A to 2 gives B C A
    // D, and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Ref<GameObject> GameObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const Shared<GameObject>& child : children) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // A failed search goes on to the next child: for "arm/hand" with two children called
        // "arm", the second is tried when the first has no "hand".
        if (const Ref<GameObject> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<GameObject> GameObject::FindDescendant(std::string_view name) const {
    for (const Shared<GameObject>& child : children) {
        if (child->Name() == name) return child;
        // Depth first: a match deep below the first child is found before the second child itself.
        if (const Ref<GameObject> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const { return parent ? parent->Path() + "/" + Name() : Name(); }

Ref<Component> GameObject::AddComponent(const TypeInfo& type) {
    if (IsDestroyed()) throw InvalidOperationError("'" + Name() + "' has been destroyed");
    // An object has one transform, so asking for a kind that it already has gives the present one.
    // The second test keeps a wider type, such as `Component` itself, from matching here.
    if (transform->GetType().Is(type) && type.Is<Transform>()) return transform;

    const auto component = Shared<Component>::Adopt(type.Create<Component>());
    component->gameObject = this;
    if (const auto replacement = component.As<Transform>()) {
        ReplaceTransform(replacement);
    } else {
        // The required transform is in place before this component is listed or any of its hooks
        // run.
        if (const TypeInfo* required = component->RequiredTransform()) AddComponent(*required);
        components.push_back(component);
    }
    // Last, because `OnWake` and `OnEnable` may run inside this call and should find the component
    // on its object.
    component->Synchronise();
    return component;
}

Ref<Component> GameObject::GetComponent(const TypeInfo& type) const {
    for (const Shared<Component>& component : components) {
        if (component->GetType().Is(type)) return component;
    }
    return nullptr;
}

bool GameObject::SendMessage(std::string_view method) { return SendMessage(method, Json()); }

bool GameObject::SendMessage(std::string_view method, const Json& argument) {
    return SendMessage(method, argument, typeid(void), argument);
}

bool GameObject::SendMessage(std::string_view method, const Json& argument, const std::type_info& type,
                             const Json& typedArgument) {
    bool wasTaken = false;
    // A copy, as a receiver may add or remove components.
    for (const Shared<Component>& component : std::vector(components)) {
        const MethodInfo* receiver = component ? component->GetType().FindMethod(method) : nullptr;
        if (!receiver) continue;
        // Set before the call, so a method that fails still counts as having taken the message.
        wasTaken = true;
        // The typed form goes just to a method whose parameter is exactly that type; the others
        // get the plain argument.
        const bool takesType = receiver->parameterType && *receiver->parameterType == type;
        Guard(method, [&] { component->CallMethod(method, takesType ? typedArgument : argument); });
    }
    return wasTaken;
}

void GameObject::Notify(void (Component::*notice)(), bool withDescendants) {
    // By index, as a notice may add or remove things and is too frequent to copy the lists for.
    for (size_t i = 0; activeInScene && i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.hasWoken) Guard("Notice", [&] { (component.*notice)(); });
    }
    for (size_t i = 0; withDescendants && activeInScene && i < children.size(); ++i) children[i]->Notify(notice, true);
}

void GameObject::Dismantle() {
    // A dying object is not active, so this runs the disable hooks of the whole tree before
    // anything in it is destroyed.
    RefreshActive();
    for (const Shared<Component>& component : std::vector(components)) DestroyNow(component);
    for (const Shared<GameObject>& child : std::vector(children)) {
        // A hook may have moved the child elsewhere since the copy was made, and then it lives on.
        if (child->parent == this) DestroyNow(child);
    }

    // The components left themselves unmarked because their owner is dying.
    for (const Shared<Component>& component : components) component->MarkDestroyed();
    // Before the object is marked, since `Siblings` gives null for a destroyed one and it would
    // stay in the list.
    if (auto* siblings = Siblings()) std::erase(*siblings, this);
    MarkDestroyed();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

// A visit that returns true ends the search. The object's own components are visited even when it
// is inactive; `includeInactive` matters for the others.
bool GameObject::Search(Reach reach, bool includeInactive, void* result, Visit visit) const {
    for (const Shared<Component>& component : components) {
        if (component && visit(*component, result)) return true;
    }
    if (reach == Reach::Descendants) {
        for (const Shared<GameObject>& child : children) {
            if ((includeInactive || child->activeSelf) && child->Search(reach, includeInactive, result, visit))
                return true;
        }
    } else if (reach == Reach::Ancestors) {
        for (const GameObject* above = parent.Get(); above; above = above->parent.Get()) {
            // In a tree without a scene `activeInScene` is false throughout, so the object's own
            // switch decides there.
            const bool counts = includeInactive || (above->scene ? above->activeInScene : above->activeSelf);
            if (counts && above->Search(Reach::Self, true, result, visit)) return true;
        }
    }
    return false;
}

void GameObject::Attach(const Ref<GameObject>& newParent, const Ref<Scene>& newScene, bool keepWorldPose) {
    if (IsDestroyed() || (newParent.Get() == parent.Get() && newScene == scene)) return;
    // Leaving the old list may drop the last owner, and this one keeps the object alive until the
    // end.
    const Shared<GameObject> pinned = this;
    const Ref<GameObject> oldParent = parent;
    const bool wasActive = activeInScene;
    // Between two roots nothing moves, and the arithmetic below would only round.
    const bool convertsPose = keepWorldPose && (newParent || oldParent);
    // The world pose is read before the parent changes, as it could not be had from the new one.
    const Vector3 position = convertsPose ? transform->Position() : Vector3();
    const Quaternion rotation = convertsPose ? transform->Rotation() : Quaternion();
    const Vector3 scale = convertsPose ? transform->LossyScale() : Vector3();

    // `Siblings` follows `parent` and `scene`, so the object leaves its old list before they
    // change and joins the new one after.
    if (auto* siblings = Siblings()) std::erase(*siblings, this);
    parent = newParent.Get();
    SetSceneOfTree(newScene);
    if (auto* siblings = Siblings()) siblings->push_back(pinned);

    transform->Invalidate();
    if (convertsPose) {
        const Vector3 above = parent ? parent->transform->LossyScale() : Vector3(1);
        transform->MoveTo(parent ? parent->transform->InverseTransformPoint(position) : position);
        transform->SetRotation(rotation);
        // A world scale of 2 below a parent of scale 4 becomes 0.5. On an axis where the parent's
        // scale is 0 the division has no use, and the mix, choosing by flags, keeps the local
        // scale.
        transform->SetLocalScale(glm::mix(scale / above, transform->LocalScale(), glm::equal(above, Vector3(0))));
    }
    transform->OnAttached(convertsPose);

    RefreshActive();
    // Notices reach active objects, so the tree must have been active before the move and still be
    // so after it. One that has just become active got its enable hooks instead.
    if (wasActive) Notify(&Component::OnParentChanged, true);
    if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

std::vector<Shared<GameObject>>* GameObject::Siblings() const {
    if (IsDestroyed()) return nullptr;
    return parent.HasObject() ? &parent->children : scene ? &scene->roots : nullptr;
}

void GameObject::SetSceneOfTree(const Ref<Scene>& newScene) {
    // The tree shares one scene, so an equal scene here means that nothing below needs changing.
    if (scene == newScene) return;
    scene = newScene;
    for (const Shared<GameObject>& child : children) child->SetSceneOfTree(newScene);
}

void GameObject::ReplaceTransform(Shared<Transform> replacement) {
    const Shared<Transform> old = transform;
    replacement->localPosition = old->localPosition;
    replacement->localRotation = old->localRotation;
    replacement->localScale = old->localScale;
    replacement->poseVersion = old->poseVersion;
    old->Invalidate();
    // Marked directly, because `Dismantle` refuses the transform of a living object.
    old->MarkDestroyed();
    transform = replacement;
    components.front() = replacement;
    replacement->OnAttached(true);
}

// Every flag is right before any hook runs.
void GameObject::RefreshActive() {
    std::vector<Shared<Component>> affected;
    RefreshActiveFlags(affected);
    for (const Shared<Component>& component : affected) {
        if (component) component->Synchronise();
    }
}

void GameObject::RefreshActiveFlags(std::vector<Shared<Component>>& affected) {
    const bool active = activeSelf && !isDying && scene && (!parent.HasObject() || parent->activeInScene);
    // An unchanged flag ends the descent, as the children's flags depend on this one. Switching an
    // object below an inactive parent therefore affects no component.
    if (std::exchange(activeInScene, active) == active) return;
    affected.insert(affected.end(), components.begin(), components.end());
    for (const Shared<GameObject>& child : children) child->RefreshActiveFlags(affected);
}

}
