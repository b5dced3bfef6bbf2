#include "template/utilities/pool.h"

#include <deque>

#include "base/reflection.h"
#include "engine/animation/particle_system.h"

namespace Template {
namespace {

struct PoolList {
    std::deque<Ref<GameObject>> list;
    Ref<GameObject> root;
};

struct Pools {
    OrderedMap<int64_t, PoolList> pool;
    Ref<GameObject> poolRoot;
};

Pools& Initialise() {
    Pools& pools = Engine::Slot<Pools>();
    if (!pools.poolRoot) {
        pools.poolRoot = GameObject::Create("ObjectPool");
        pools.poolRoot->KeepAcrossScenes();
    }
    return pools;
}

PoolList& CreatePoolList(Pools& pools, const GameObject& prefab) {
    PoolList& entry = pools.pool.GetOrAdd(prefab.InstanceId());
    entry.root = GameObject::Create(prefab.Name(), pools.poolRoot);
    return entry;
}

PoolList& ListFor(const GameObject& prefab) {
    Pools& pools = Initialise();
    PoolList* entry = pools.pool.Find(prefab.InstanceId());
    // A root that went with its scene is made again.
    if (!entry || !entry->root) entry = &CreatePoolList(pools, prefab);
    std::erase(entry->list, nullptr);
    return *entry;
}

Ref<GameObject> MakeCopy(const GameObject& prefab, const Engine::Placement& placement) {
    const Ref<GameObject> copy = Engine::Instantiate(prefab, placement);
    copy->GetComponent<IPooledObject>()->SetPrefabKey(prefab.InstanceId());
    return copy;
}

}

REGISTER_TYPE(Template::PooledParticleSystem);

Ref<GameObject> Pool::Take(const GameObject& prefab, const Ref<GameObject>& parent, Vector3 position,
                           Quaternion rotation, bool (*isT)(const GameObject&)) {
    std::deque<Ref<GameObject>>& parked = ListFor(prefab).list;
    Ref<GameObject> copy;
    if (!parked.empty()) {
        copy = parked.front();
        parked.pop_front();
        if (!isT(*copy)) copy = nullptr;
    }
    if (!copy) {
        copy = MakeCopy(prefab, {parent, position, rotation});
        // A rectangle is anchored to its parent only now, so a new copy is put in place as a parked one is.
        copy->GetTransform().SetPosition(position);
    } else {
        copy->SetParent(parent);
        copy->GetTransform().SetPosition(position);
        copy->GetTransform().SetRotation(rotation);
    }
    copy->SetActive(true);
    copy->GetComponent<IPooledObject>()->Reuse(prefab);
    return copy;
}

void Pool::Precache(const GameObject& prefab, int number) {
    PoolList& entry = ListFor(prefab);
    while (std::ssize(entry.list) < number)
        entry.list.emplace_back(MakeCopy(prefab, {.parent = entry.root}))->SetActive(false);
}

void Pool::Recycle(IPooledObject& instance) {
    PoolList& entry = Engine::Slot<Pools>().pool.At(instance.PrefabKey());
    GameObject& object = dynamic_cast<Engine::Component&>(instance).GetGameObject();
    instance.Recycle();
    entry.list.emplace_back(object);
    object.SetParent(entry.root);
}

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
