#pragma once

#include <map>
#include <optional>

#include "framework/core/collections/deferred_hash_set.h"
#include "framework/core/execution/executor.h"

namespace Zelvoran::Execution {

/// The executors of one kind of tick. Those added during a walk wait for the next; those removed are skipped.
/// An executor stands for its own delegate: the set holds it, since a callable has no equality to find it by.
class UpdateCollection : public VantorScriptableObject {
public:
    using DelegateSet = Collections::Generic::DeferredHashSet<Shared<UpdateExecutor>>;

    /// A read-only view of the collection's figures, for diagnostics.
    class DebugInfo {
    public:
        explicit DebugInfo(const UpdateCollection& collection) : collection(&collection) {}

        /// The most there have been at the end of a walk.
        int MaxDelegates() const { return collection->maxDelegates; }
        /// The number of additions, ever.
        int TotalDelegates() const { return collection->totalDelegates; }
        const DelegateSet& Delegates() const { return collection->delegates; }

    private:
        const UpdateCollection* collection;
    };

    void AddDelegate(UpdateExecutor& executor);
    void RemoveDelegate(UpdateExecutor& executor) { delegates.Remove(&executor); }
    void Update();

private:
    DelegateSet delegates;
    int maxDelegates = 0;
    int totalDelegates = 0;
};

/// The framework's main loop: the one component, under the framework's root, through which every executor is run.
class VantorAsyncExecution : public Engine::Component {
public:
    /// A read-only view of the main loop's figures, for diagnostics.
    class DebugInfo {
    public:
        explicit DebugInfo(const VantorAsyncExecution& execution) : execution(&execution) {}

        int MaxConcurrentCoroutines() const { return execution->maxConcurrentCoroutines; }
        int TotalSpawnedCoroutines() const { return execution->totalSpawnedCoroutines; }
        std::vector<Ref<CoroutineExecutor>> CoroutineExecutors() const {
            return execution->coroutinesByExecutor.Keys();
        }
        /// None for a kind of tick that nothing has asked for yet.
        std::optional<UpdateCollection::DebugInfo> TryGetDebugInfoForUpdateType(UpdateType updateType) const;

    private:
        const VantorAsyncExecution* execution;
    };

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

private:
    [[noreturn]] static void Refuse();
    void Tick(UpdateType updateType);

    std::map<UpdateType, Shared<UpdateCollection>> collectionsByType;
    OrderedMap<Ref<CoroutineExecutor>, RoutineHandle> coroutinesByExecutor;
    int maxConcurrentCoroutines = 0;
    int totalSpawnedCoroutines = 0;
};

}
