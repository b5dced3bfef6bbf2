#pragma once

#include <map>

#include "framework/core/collections/deferred_hash_set.h"
#include "framework/core/execution/executor.h"

namespace Zelvoran::Execution {

/// The executors of one kind of tick. Those added during a walk wait for the next; those removed are skipped.
class UpdateCollection {
public:
    void AddDelegate(UpdateExecutor& executor);
    void RemoveDelegate(UpdateExecutor& executor) { delegates.Remove(&executor); }
    void Update();

    int Count() const { return delegates.Count(); }
    const Collections::Generic::DeferredHashSet<Shared<UpdateExecutor>>& Delegates() const { return delegates; }
    /// The most there have been at the end of a walk.
    int MaxDelegates() const { return maxDelegates; }
    int TotalDelegates() const { return totalDelegates; }

private:
    Collections::Generic::DeferredHashSet<Shared<UpdateExecutor>> delegates;
    int maxDelegates = 0;
    int totalDelegates = 0;
};

/// The framework's main loop: the one component, under the framework's root, through which every executor is run.
class VantorAsyncExecution : public Engine::Component {
public:
    void OnFrame() override { Tick(UpdateType::Update); }
    void OnLateFrame() override { Tick(UpdateType::LateUpdate); }
    void OnFixedStep() override { Tick(UpdateType::FixedUpdate); }

    /// Executors that end from now on leave the collections alone, as these are being taken apart.
    ~VantorAsyncExecution() override { MarkDestroyed(); }

    void AddUpdateDelegate(UpdateExecutor& executor, UpdateType updateType);
    void RemoveUpdateDelegate(UpdateExecutor& executor, UpdateType updateType);
    RoutineHandle CreateCoroutineForExecutor(Routine routine, CoroutineExecutor& executor);
    void CancelCoroutineExecutor(CoroutineExecutor& executor);

    /// Refused: routines run here only through a `CoroutineExecutor`.
    [[noreturn]] RoutineHandle StartRoutine(Routine) { Refuse(); }
    [[noreturn]] void StopAllRoutines() { Refuse(); }

    /// For diagnostics. Null for a kind of tick that nothing has asked for yet.
    const UpdateCollection* TryGetDebugInfoForUpdateType(UpdateType updateType) const;
    std::vector<Ref<CoroutineExecutor>> CoroutineExecutors() const { return coroutinesByExecutor.Keys(); }
    int MaxConcurrentCoroutines() const { return maxConcurrentCoroutines; }
    int TotalSpawnedCoroutines() const { return totalSpawnedCoroutines; }

private:
    [[noreturn]] static void Refuse();
    void Tick(UpdateType updateType);

    std::map<UpdateType, UpdateCollection> collectionsByType;
    OrderedMap<Ref<CoroutineExecutor>, RoutineHandle> coroutinesByExecutor;
    int maxConcurrentCoroutines = 0;
    int totalSpawnedCoroutines = 0;
};

}
