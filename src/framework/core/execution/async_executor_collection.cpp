#include "framework/core/execution/async_executor_collection.h"

#include "framework/core/execution/vantor_async_execution.h"
#include "framework/core/hierarchy/hierarchy_helper.h"

namespace Zelvoran::Execution {

AsyncExecutorCollection::AsyncExecutorCollection()
    : executionHandler(HierarchyHelper::GetChildOfZelvoranRoot<VantorAsyncExecution>()) {}

// An owner that is released without being disposed takes its work with it, and nobody is told.
AsyncExecutorCollection::~AsyncExecutorCollection() {
    for (const Shared<Executor>& executor : executors) {
        if (executor) executor->EndExecution();
    }
}

Shared<IAsyncExecutor> AsyncExecutorCollection::DeferExecution(Action<> action, UpdateType updateType) {
    const Shared<UpdateExecutor> executor = UpdateExecutor::Create(
        [action = std::move(action)] {
            action();
            return UpdateState::Finished;
        },
        updateType);
    StartExecutor(executor);
    return executor;
}

void AsyncExecutorCollection::StartExecutor(const Shared<Executor>& executor) {
    VantorAsyncExecution& handler = *executionHandler;
    executor->WhenEnded(this, [this, ended = Ref<Executor>(executor)] { executors.Remove(ended); });
    executors.Add(executor);
    Executor::Manipulator(*executor).BeginExecution(handler);
}

void AsyncExecutorCollection::Reset() {
    for (const Shared<Executor>& executor : executors.ToList()) {
        if (executors.Contains(executor) && executor->IsExecuting()) executor->Cancel();
    }
}

void AsyncExecutorCollection::Dispose() {
    Reset();
    executionHandler = nullptr;
}

}
