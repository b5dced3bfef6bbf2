/*
 * Drives a component's hooks from its state. `Synchronise` compares what should be running with
 * what is, and runs the wake, enable or disable hook that closes the gap, so whatever changes the
 * state calls it afterwards. Routines and delayed calls are kept in separate lists, because
 * deactivating the object stops the first and leaves the second until destruction.
 */
#include "engine/scene/component.h"

#include "base/reflection.h"
#include "engine/scene/hook_scheduler.h"
#include "engine/scene/instantiation.h"
#include "engine/scene/logger.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

void StopAll(std::vector<RoutineHandle>& handles) {
    for (const RoutineHandle& handle : handles) handle.Stop();
    handles.clear();
}

}

REGISTER_TYPE(Engine::Component);

void Component::Describe(Reflect<Component>& type) { type.Field("enabled", &Component::enabled); }

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) Synchronise();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A refused routine gives an empty handle. `CallLater` makes no such test of the object's
    // activity.
    if (!routine.frame || isDying || !gameObject->ActiveInScene()) return {};
    return Run(std::move(routine), routines);
}

void Component::StopAllRoutines() { StopAll(routines); }

RoutineHandle Component::CallLater(float seconds, Action<> action) {
    return isDying ? RoutineHandle() : Run(CallAfter(Seconds(seconds), std::move(action)), delayedCalls);
}

void Component::CancelDelayedCalls() { StopAll(delayedCalls); }

RoutineHandle Component::Run(Routine routine, std::vector<RoutineHandle>& list) {
    const Ref<RunningRoutine> running = Slot<RoutineScheduler>().Add(std::move(routine));
    // Finished routines are dropped here, so the list does not grow with each start.
    std::erase_if(list, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before its first step, which may deactivate the object.
    list.emplace_back(running);
    running->Step();
    return RoutineHandle(running);
}

// Hooks can change anything, this component's state included, so each is chosen from the state at that moment.
void Component::Synchronise() {
    const auto isLive = [this] { return !isDying && gameObject && gameObject->ActiveInScene(); };
    if (!hasWoken && isLive()) {
        // While `isWaking` is set, a nested call returns before the enable step. A component that
        // disables itself in `OnWake` therefore gets neither `OnEnable` nor `OnDisable`.
        hasWoken = isWaking = true;
        Guard("OnWake", [this] { OnWake(); });
        isWaking = false;
    }
    if (!isLive()) StopAllRoutines();
    if (isWaking || isRunning == (enabled && isLive())) return;

    // Flipped before the hook, so that a nested call sees the new state and does not run the same
    // hook again.
    isRunning = !isRunning;
    if (isRunning) {
        Slot<HookScheduler>().OnEnabled(*this);
        Guard("OnEnable", [this] { OnEnable(); });
    } else {
        Guard("OnDisable", [this] { OnDisable(); });
    }
}

void Component::Dismantle() {
    GameObject& owner = *gameObject;
    if (owner.transform == this && !owner.isDying) {
        // The refusal leaves the transform in use, so it must not go on counting as dying.
        isDying = false;
        throw InvalidOperationError("The transform of '" + Name() + "' cannot be destroyed on its own");
    }
    // A dying component is no longer live, so this stops its routines and runs `OnDisable` if it
    // was running.
    Synchronise();
    CancelDelayedCalls();
    if (hasWoken) Guard("OnDestroy", [this] { OnDestroy(); });
    // A dying object marks its components itself, once the hooks of its whole tree have run.
    if (owner.isDying) return;
    MarkDestroyed();
    std::erase(owner.components, this);
}

Ref<Component> InstantiateComponent(const Component& original, const Placement& placement) {
    return CopyTree(original.GetGameObject(), original, placement).Cast<Component>();
}

}
