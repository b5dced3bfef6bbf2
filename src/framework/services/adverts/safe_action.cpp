/*
 * Carries an outcome from the thread that reports it over to the execution manager, which runs it.
 * Enqueue stores the step under the mutex and queues this object; Execute takes the step out and
 * runs it, unless Deactivate has cleared it first.
 */
#include "framework/services/adverts/safe_action.h"

#include "framework/core/execution/execution_manager.h"
#include "framework/services/adverts/advert_manager.h"

namespace Zelvoran::Utilities::Adverts {

ManagedSafeAction::ManagedSafeAction(AdvertManager& manager)
    : Manager(manager), WeakReference(this), executionManager(manager.GetExecutionManager()) {
    manager.deactivatableActionSet.push_back(WeakReference);
}

void ManagedSafeAction::Enqueue(Action<> step) {
    {
        const std::scoped_lock lock(mutex);
        completionAction = std::move(step);
    }
    if (executionManager) executionManager->EnqueueExecution(Shared<ManagedSafeAction>(WeakReference));
}

void ManagedSafeAction::Deactivate() {
    Clear();
    const std::scoped_lock lock(mutex);
    completionAction = nullptr;
}

// The step is taken before it runs: one that another thread queues meanwhile runs with the next drain.
void ManagedSafeAction::Execute() {
    if (Manager) std::erase(Manager->deactivatableActionSet, WeakReference);
    std::unique_lock lock(mutex);
    const Action<> step = std::exchange(completionAction, nullptr);
    // Released before the step runs, since a step that invokes this action again locks the same
    // non-recursive mutex in Enqueue.
    lock.unlock();
    if (step) step();
}

}
