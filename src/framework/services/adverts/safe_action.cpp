#include "framework/services/adverts/safe_action.h"

#include "framework/core/execution/execution_manager.h"

namespace Zelvoran::Utilities::Adverts {

ManagedSafeAction::ManagedSafeAction(Ref<ExecutionManager> executionManager)
    : executionManager(std::move(executionManager)) {}

void ManagedSafeAction::Enqueue(Action<> step) {
    {
        const std::scoped_lock lock(mutex);
        if (isDeactivated) return;
        completionAction = std::move(step);
    }
    if (executionManager) executionManager->EnqueueExecution(Shared<ManagedSafeAction>(Ref(this)));
}

void ManagedSafeAction::Deactivate() {
    const std::scoped_lock lock(mutex);
    isDeactivated = true;
    completionAction = nullptr;
}

void ManagedSafeAction::Execute() {
    Executing(*this);
    std::unique_lock lock(mutex);
    const Action<> step = std::exchange(completionAction, nullptr);
    lock.unlock();
    if (step) step();
}

}
