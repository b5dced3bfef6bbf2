/*
 * Keeps a register of living objects, looks up their types and described methods, and destroys
 * them at once or through a queue. `Destroy` only queues; `DestroyDue` later passes each due entry
 * to `DestroyNow`, which dismantles an object at most once.
 */
#include "engine/scene/object.h"

#include <map>
#include <mutex>

#include "base/json.h"
#include "engine/scene/destruction.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

// Not in a slot: it is needed after the last slot has gone, and workers read JSON into assets.
std::mutex livingMutex;
std::map<int64_t, Detail::Watch> living;
int64_t lastInstanceId = 0;

}

Object::Object() {
    std::scoped_lock lock(livingMutex);
    instanceId = ++lastInstanceId;
    // Ids only grow, so the end is always the right place and the insertion needs no search.
    living.emplace_hint(living.end(), instanceId, GetWatch());
}

Object::~Object() {
    std::scoped_lock lock(livingMutex);
    living.erase(instanceId);
}

const TypeInfo& Object::GetType() const {
    // Looked up once and kept. The first call must not come from a constructor, where `typeid`
    // names the class under construction instead of the final one.
    if (!type) type = &RegisteredType(typeid(*this));
    return *type;
}

bool Object::CallMethod(std::string_view method) { return CallMethod(method, Json()); }

bool Object::CallMethod(std::string_view method, const Json& argument) {
    const MethodInfo* found = GetType().FindMethod(method);
    if (found) found->Invoke(dynamic_cast<void*>(this), argument);
    return found;
}

void Destroy(const Ref<Object>& object, float delaySeconds) {
    if (object) Slot<DestructionQueue>().Add(object, delaySeconds);
}

void DestroyNow(const Ref<Object>& object) {
    // Holds the object through `Dismantle`, even if a hook lets go of the last other handle. The
    // flag is set first, so a nested call for the same object does nothing.
    const Shared<Object> pinned = object;
    if (pinned && !std::exchange(pinned->isDying, true)) pinned->Dismantle();
}

void DestructionQueue::Add(Shared<Object> object, float delaySeconds) {
    entries.push_back({std::move(object), Time::Now() + delaySeconds});
}

void DestructionQueue::DestroyDue() {
    // By index: closing hooks add to the queue, and what they add goes in this frame too.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].due > Time::Now()) continue;
        // The handle is moved out before any hook runs, because a hook that queues more may
        // reallocate `entries`. The emptied entry is what the clean-up below removes.
        CatchAndReport("Destroy", [object = std::move(entries[i].object)] { DestroyNow(object); });
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.object; });
}

void FreeAllObjects() {
    std::unique_lock lock(livingMutex);
    // Destructors take the same lock and erase from `living`, so the walk uses a copy with the
    // lock released.
    const std::map<int64_t, Detail::Watch> left = living;
    lock.unlock();
    for (const auto& [id, watch] : left) watch.Get()->Free();
}

}
