#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

namespace Base {
namespace Detail {

/// What handles know of an object. It outlives the object, so its address is an identity that is never reused.
struct Life {
    enum class State : uint8_t { Alive, Destroyed, Freed };

    std::atomic<int> watchers = 0;
    std::atomic<int> owners = 0;
    std::atomic<State> state = State::Alive;
    bool isTracked = false;
    bool isQueued = false;
    /// Both are set only for an object made by `MakeShared`.
    void* object = nullptr;
    void (*deleter)(void*) = nullptr;

    void DropOwner();
    /// Deletes the object now, whoever still owns it. Their handles then throw.
    void Free();
};

/// A counted pointer to a `Life`.
class Watch {
public:
    Watch() = default;
    explicit Watch(Life* life) : life(life) {
        if (life) life->watchers.fetch_add(1, std::memory_order_relaxed);
    }
    Watch(const Watch& other) : Watch(other.life) {}
    Watch(Watch&& other) noexcept : life(std::exchange(other.life, nullptr)) {}
    Watch& operator=(Watch other) noexcept {
        std::swap(life, other.life);
        return *this;
    }
    ~Watch() {
        if (life && life->watchers.fetch_sub(1, std::memory_order_acq_rel) == 1) Delete(life);
    }

    static Watch Create();

    Life* Get() const { return life; }
    bool IsAlive() const { return life && life->state.load(std::memory_order_relaxed) == Life::State::Alive; }
    bool HasMemory() const { return life && life->state.load(std::memory_order_relaxed) != Life::State::Freed; }

private:
    static void Delete(Life* life);

    Life* life = nullptr;
};

}

/// The base of whatever a `Ref` can point at or can own a handler. A copy is a new object with its own identity.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    bool IsDestroyed() const { return !watch.IsAlive(); }
    const Detail::Watch& GetWatch() const { return watch; }

protected:
    /// From now on handles test false and handlers are skipped, though a `Shared` still keeps the memory.
    void MarkDestroyed();

private:
    Detail::Watch watch;
};

/// While one exists, the last release of a shared tracked object only queues it, and `Flush` deletes it.
/// The runtime keeps one and flushes it after each frame, so that memory is never freed under a running call.
class ReleaseQueue {
public:
    ReleaseQueue();
    ~ReleaseQueue();
    ReleaseQueue(const ReleaseQueue&) = delete;
    ReleaseQueue& operator=(const ReleaseQueue&) = delete;

    void Flush();
};

}
