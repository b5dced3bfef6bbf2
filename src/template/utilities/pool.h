#pragma once

#include <deque>

#include "template/prelude.h"

namespace Template {

/// A component whose object the pool hands out and takes back.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;

    /// Called with the object active and in place, also the first time.
    virtual void Reuse(const GameObject& prefab) = 0;
    /// Must deactivate the object.
    virtual void Recycle() = 0;
    /// The transform of the object that the pool parks and hands out.
    virtual Engine::Transform& GetTransform() const = 0;

    /// The instance id of the template that it was made from.
    int64_t PrefabKey() const { return prefabKey; }
    void SetPrefabKey(int64_t value) { prefabKey = value; }

private:
    int64_t prefabKey = 0;
};

/// Keeps copies of templates for reuse, until the game ends. `T` is a component of the root that is an `IPooledObject`.
class Pool {
public:
    /// The parked copies of one template, oldest first, under an object of the pool named like the template.
    struct PoolList {
        /// The objects, not their components: a handle to an object tells when it has been destroyed.
        std::deque<Ref<GameObject>> list;
        Ref<GameObject> root;
    };

    /// The copy that has been parked longest, or else a new one. A parked copy without a `T` leaves the pool.
    template <class T>
    static Ref<T> GetObject(const GameObject& prefab, const Ref<GameObject>& parent, Vector3 position = {},
                            Quaternion rotation = {}) {
        const auto isT = [](const GameObject& copy) { return bool(copy.GetComponent<T>()); };
        return Take(prefab, parent, position, rotation, isT)->template GetComponent<T>();
    }
    /// Tops the parked copies up to that number.
    template <std::derived_from<IPooledObject> T>
    static void Precache(const GameObject& prefab, int number) {
        Fill(prefab, number, [](GameObject& copy) -> IPooledObject& { return *copy.GetComponent<T>(); });
    }
    /// Once for each time that it was handed out. Throws `KeyNotFoundError` for one that is not the pool's.
    static void Recycle(IPooledObject& instance);

private:
    /// The pool's state lives in a slot of the runtime, so that every launch starts with an empty pool.
    struct State {
        OrderedMap<int64_t, PoolList> pool;
        /// Made on first use and kept across scenes; it stands for the pool being set up.
        Ref<GameObject> poolRoot;
    };

    static State& Initialise();
    static PoolList& CreatePoolList(const GameObject& prefab);
    static PoolList& ListFor(const GameObject& prefab);
    static Ref<GameObject> Take(const GameObject& prefab, const Ref<GameObject>& parent, Vector3 position,
                                Quaternion rotation, bool (*isT)(const GameObject&));
    static void Fill(const GameObject& prefab, int number, IPooledObject& (*pooled)(GameObject&));
};

/// An effect that goes back to the pool when its longest particle system has played.
class PooledParticleSystem : public Engine::Component, public IPooledObject {
public:
    void OnWake() override;
    void Reuse(const GameObject& prefab) override;
    void Recycle() override { GetGameObject().SetActive(false); }
    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    void Disable();

private:
    /// While in use.
    Ref<const GameObject> prefab;
    float totalDuration = 0;
};

}
