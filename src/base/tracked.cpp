/*
 * Decides when shared objects are deleted. Owners keep the object, while watchers keep only its
 * `Life`, which can therefore still answer after the object is gone. The last owner to let go
 * frees the object at once, or queues it if it is tracked and a `ReleaseQueue` exists.
 * `queueMutex` guards the queue, the count of queues and every `isQueued`.
 */
#include "base/tracked.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Base {
namespace {

// Workers release objects too.
std::mutex queueMutex;
std::vector<Detail::Watch> queued;
int queueCount = 0;

}

namespace Detail {

void Life::DropOwner() {
    if (owners.fetch_sub(1, std::memory_order_acq_rel) != 1 || !deleter) return;
    if (isTracked) {
        std::scoped_lock lock(queueMutex);
        if (queueCount > 0) {
            // An object may gain an owner and lose it again while it waits, so the flag keeps it
            // from being queued twice.
            if (!std::exchange(isQueued, true)) queued.emplace_back(this);
            return;
        }
    }
    Free();
}

void Life::Free() {
    // The exchange lets just one caller run the deleter. An object marked destroyed still has its
    // memory, so it passes.
    if (deleter && state.exchange(State::Freed) != State::Freed) deleter(object);
}

Watch Watch::Create() { return Watch(std::make_unique<Life>().release()); }

void Watch::Delete(Life* life) { std::default_delete<Life>()(life); }

}

Tracked::Tracked() : watch(Detail::Watch::Create()) { watch.Get()->isTracked = true; }

Tracked::~Tracked() { watch.Get()->state = Detail::Life::State::Freed; }

void Tracked::MarkDestroyed() {
    if (watch.IsAlive()) watch.Get()->state = Detail::Life::State::Destroyed;
}

ReleaseQueue::ReleaseQueue() {
    std::scoped_lock lock(queueMutex);
    ++queueCount;
}

ReleaseQueue::~ReleaseQueue() {
    Flush();
    std::scoped_lock lock(queueMutex);
    --queueCount;
}

void ReleaseQueue::Flush() {
    // Deleting one object releases others, hence the rounds.
    for (std::vector<Detail::Watch> batch;; batch.clear()) {
        {
            std::scoped_lock lock(queueMutex);
            if (queued.empty()) return;
            // The batch is taken out so that deleters run without the lock: they may drop other
            // owners, and `DropOwner` takes this mutex itself.
            batch.swap(queued);
            for (const Detail::Watch& watch : batch) watch.Get()->isQueued = false;
        }
        for (const Detail::Watch& watch : batch) {
            // A Shared may have been made from a Ref since the release.
            if (watch.Get()->owners == 0) watch.Get()->Free();
        }
    }
}

}
