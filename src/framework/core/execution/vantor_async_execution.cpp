/*
 * Drives executors from the engine's frame callbacks. A tick goes to the one UpdateCollection of
 * its kind, which calls HandleUpdate on its executors and drops those that answer Finished.
 * Routines are started on the component itself, and their handles are kept by executor until the
 * executor ends.
 */
#include "framework/core/execution/vantor_async_execution.h"

REGISTER_TYPE(Zelvoran::Execution::VantorAsyncExecution);
REGISTER_TYPE(Zelvoran::Execution::UpdateCollection);

namespace Zelvoran::Execution {

void UpdateCollection::AddDelegate(UpdateExecutor& executor) {
    delegates.Add(&executor);
    ++totalDelegates;
}

void UpdateCollection::Update() {
    for (const Shared<UpdateExecutor>& executor : delegates) {
        if (executor->HandleUpdate() == UpdateState::Finished) delegates.Remove(executor);
    }
    // Taken after the walk, so an executor added and removed between two ticks raises
    // totalDelegates but not this figure.
    maxDelegates = std::max(maxDelegates, delegates.Count());
}

void VantorAsyncExecution::AddUpdateDelegate(UpdateExecutor& executor, UpdateType updateType) {
    // Indexing inserts an empty entry for a new kind, which the next line fills. The entry then
    // stays, so RemoveUpdateDelegate can count on finding it.
    Shared<UpdateCollection>& collection = collectionsByType[updateType];
    if (!collection) collection = Engine::CreateAsset<UpdateCollection>();
    collection->AddDelegate(executor);
}

void VantorAsyncExecution::RemoveUpdateDelegate(UpdateExecutor& executor, UpdateType updateType) {
    collectionsByType.at(updateType)->RemoveDelegate(executor);
}

RoutineHandle VantorAsyncExecution::CreateCoroutineForExecutor(Routine routine, CoroutineExecutor& executor) {
    // Named through the base class, because this class's own StartRoutine throws.
    const RoutineHandle handle = Component::StartRoutine(std::move(routine));
    coroutinesByExecutor.Add(executor, handle);
    maxConcurrentCoroutines = std::max(maxConcurrentCoroutines, static_cast<int>(coroutinesByExecutor.size()));
    ++totalSpawnedCoroutines;
    return handle;
}

void VantorAsyncExecution::CancelCoroutineExecutor(CoroutineExecutor& executor) {
    // An executor that ends in its first step comes here before it has an entry, so a missing key
    // has to be tolerated.
    const RoutineHandle handle = coroutinesByExecutor.GetOr(executor);
    coroutinesByExecutor.Remove(executor);
    handle.Stop();
}

std::optional<UpdateCollection::DebugInfo> VantorAsyncExecution::DebugInfo::TryGetDebugInfoForUpdateType(
    UpdateType updateType) const {
    const auto found = execution->collectionsByType.find(updateType);
    if (found == execution->collectionsByType.end()) return std::nullopt;
    return UpdateCollection::DebugInfo(*found->second);
}

void VantorAsyncExecution::Refuse() { throw NotSupportedError("Method is not supported in the Zelvoran engine."); }

void VantorAsyncExecution::Tick(UpdateType updateType) {
    if (const auto found = collectionsByType.find(updateType); found != collectionsByType.end())
        found->second->Update();
}

}
