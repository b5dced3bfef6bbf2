#pragma once

#include "framework/core/execution/execution_queue.h"
#include "framework/core/manager.h"

namespace Zelvoran::Execution {

/// The way back to the main thread: any thread hands it work, which runs in the next frame, in order.
/// After shutdown the hand-over throws `InvalidOperationError` on the calling thread.
class ExecutionManager : public Manager {
public:
    void OnFrame() override;

    void EnqueueExecution(const Shared<IExecutable>& executable);
    /// In these three an empty action is ignored.
    void EnqueueExecution(Action<> executionAction);
    template <class TValue>
    void EnqueueExecution(TValue value, std::type_identity_t<Action<TValue>> executionAction) {
        if (executionAction) EnqueueExecution(std::bind_front(std::move(executionAction), std::move(value)));
    }
    template <class TFirstValue, class TSecondValue>
    void EnqueueExecution(TFirstValue firstValue, TSecondValue secondValue,
                          std::type_identity_t<Action<TFirstValue, TSecondValue>> executionAction) {
        if (!executionAction) return;
        EnqueueExecution(std::bind_front(std::move(executionAction), std::move(firstValue), std::move(secondValue)));
    }
    /// Makes the next batch skip the work. It does not reach a batch that is already running.
    void RemoveExecution(const Shared<IExecutable>& executable);

protected:
    void OnShutdown() override;

private:
    ExecutionQueue executionQueue;
};

}
