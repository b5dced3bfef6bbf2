#include "framework/core/execution/execution_manager.h"

REGISTER_TYPE(Zelvoran::Execution::ExecutionManager);

namespace Zelvoran::Execution {
namespace {

const Shared<IExecutable>& Required(const Shared<IExecutable>& executable) {
    if (!executable.HasObject()) throw NullReferenceError("Executable cannot be null");
    return executable;
}

}

void ExecutionManager::OnFrame() { executionQueue.Process(); }

void ExecutionManager::EnqueueExecution(const Shared<IExecutable>& executable) {
    executionQueue.Enqueue(Required(executable));
}

void ExecutionManager::EnqueueExecution(Action<> executionAction) {
    if (executionAction) executionQueue.Enqueue(MakeShared<ExecutableAction>(std::move(executionAction)));
}

void ExecutionManager::RemoveExecution(const Shared<IExecutable>& executable) {
    executionQueue.Remove(Required(executable));
}

void ExecutionManager::OnShutdown() {
    executionQueue.Shutdown();
    Manager::OnShutdown();
}

}
