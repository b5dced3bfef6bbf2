#include "framework/core/execution/execution_queue.h"

namespace Zelvoran::Execution {

using Base::Shared;

void ExecutionQueue::Enqueue(const Shared<IExecutable>& execution) {
    const std::scoped_lock lock(mutex);
    if (isShutDown) {
        throw Base::InvalidOperationError("Execution Queue has been shutdown and will no longer process the queue");
    }
    executionQueue.push_back(execution);
}

void ExecutionQueue::Remove(const Shared<IExecutable>& execution) {
    const std::scoped_lock lock(mutex);
    if (!isShutDown) removedSet.insert(execution);
}

void ExecutionQueue::Process() {
    std::unique_lock lock(mutex);
    if (executionQueue.empty()) return;
    const auto batch = std::exchange(executionQueue, {});
    const auto skipped = std::exchange(removedSet, {});
    lock.unlock();

    for (const Shared<IExecutable>& execution : batch) {
        if (!execution || skipped.contains(execution)) continue;
        Base::CatchAndReport("queued work", [&] { execution->Execute(); });
    }
}

void ExecutionQueue::Shutdown() {
    std::unique_lock lock(mutex);
    isShutDown = true;
    const auto dropped = std::exchange(executionQueue, {});
    // What the dropped work has captured may use the queue as it is released.
    lock.unlock();
}

}
