/*
 * Keeps copies of prefabs in one queue for each prefab, found by the prefab's instance id. Taking
 * a copy pops the front of the queue or makes a new one, and recycling appends to the back. The id
 * written into each copy when it is made leads it back to its own queue. Particle effects return
 * without help, through a timer that starts when they are handed out.
 */
#include "template/utilities/pool.h"

#include "base/reflection.h"
#include "engine/animation/particle_system.h"

namespace Template {
namespace {

Ref<GameObject> MakeCopy(const GameObject& prefab, const Engine::Placement& placement,
                         IPooledObject& (*pooled)(GameObject&)) {
    const Ref<GameObject> copy = Engine::Instantiate(prefab, placement);
    pooled(*copy).SetPrefabKey(prefab.InstanceId());
    return copy;
}

IPooledObject& AnyPooled(GameObject& copy) { return *copy.GetComponent<IPooledObject>(); }

}

REGISTER_TYPE(Template::PooledParticleSystem);

Pool::State& Pool::Initialise() {
    State& state = Engine::Slot<State>();
    if (!state.poolRoot) {
        state.poolRoot = GameObject::Create("ObjectPool");
        state.poolRoot->KeepAcrossScenes();
    }
    return state;
}

Pool::PoolList& Pool::CreatePoolList(const GameObject& prefab) {
    State& state = Engine::Slot<State>();
    // `Add` throws for a key that is present, so this is called only after a lookup has found
    // nothing.
    PoolList& entry = state.pool.Add(prefab.InstanceId(), {});
    entry.root = GameObject::Create(prefab.Name(), state.poolRoot);
    return entry;
}

Pool::PoolList& Pool::ListFor(const GameObject& prefab) {
    PoolList* entry = Initialise().pool.Find(prefab.InstanceId());
    if (!entry) entry = &CreatePoolList(prefab);
    // A parked copy can still be destroyed by a delay that its user set before parking it.
    std::erase(entry->list, nullptr);
    return *entry;
}

Ref<GameObject> Pool::Take(const GameObject& prefab, const Ref<GameObject>& parent, Vector3 position,
                           Quaternion rotation, bool (*isT)(const GameObject&)) {
    std::deque<Ref<GameObject>>& parked = ListFor(prefab).list;
    Ref<GameObject> copy;
    if (!parked.empty()) {
        copy = parked.front();
        parked.pop_front();
        // The copy is off the queue already, so one that fails is not offered again. The next in
        // the queue is not tried; a new copy is made instead.
        if (!isT(*copy)) copy = nullptr;
    }
    if (!copy) {
        copy = MakeCopy(prefab, {parent, position, rotation}, AnyPooled);
        // A rectangle is anchored to its parent only now, so a new copy is put in place as a parked one is.
        copy->GetTransform().SetPosition(position);
    } else {
        // The parent is set first, so that the position and rotation given here have the last
        // word.
        copy->SetParent(parent);
        copy->GetTransform().SetPosition(position);
        copy->GetTransform().SetRotation(rotation);
    }
    copy->SetActive(true);
    copy->GetComponent<IPooledObject>()->Reuse(prefab);
    return copy;
}

void Pool::Fill(const GameObject& prefab, int number, IPooledObject& (*pooled)(GameObject&)) {
    PoolList& entry = ListFor(prefab);
    // The number is a target: with 3 parked and a number of 5, two are made. Copies in use do not
    // count.
    while (std::ssize(entry.list) < number)
        entry.list.emplace_back(MakeCopy(prefab, {.parent = entry.root}, pooled))->SetActive(false);
}

void Pool::Recycle(IPooledObject& instance) {
    instance.Recycle();
    PoolList& entry = Engine::Slot<State>().pool.At(instance.PrefabKey());
    Engine::Transform& transform = instance.GetTransform();
    entry.list.emplace_back(transform.GetGameObject());
    // The pool's root is kept across scenes, and so is what hangs under it.
    transform.SetParent(&entry.root->GetTransform());
}

// Takes the longest duration, not the sum: 0.5, 2 and 1.2 give 2. Without any system it stays 0.
void PooledParticleSystem::OnWake() {
    for (const auto& system : GetComponentsInChildren<Engine::ParticleSystem>(true))
        totalDuration = std::max(totalDuration, system->Duration());
}

void PooledParticleSystem::Disable() {
    Pool::Recycle(*this);
    prefab = nullptr;
}

void PooledParticleSystem::Reuse(const GameObject& from) {
    prefab = &from;
    CallLater(totalDuration, [this] { Disable(); });
}

}
