#pragma once

#include "framework/core/execution/execution_queue.h"
#include "framework/core/manager.h"

namespace Zelvoran::Execution {

/// The way back to the main thread: any thread hands it work, which runs in the next frame, in order.
/// After shutdown the hand-over throws `InvalidOperationError` on the calling thread.
class ExecutionManager : public Manager {
public:
    /// Work made of a callback and the values it is handed, which are taken when the work is queued.
    class ExecutableAction final : public IExecutable {
    public:
        explicit ExecutableAction(Zelvoran::Action<> action) : action(std::move(action)) {}
        void Execute() override { action(); }

        const Zelvoran::Action<> action;
    };
    template <class... TValues>
    class ExecutableActionOf;
    template <class TValue>
    class ExecutableActionOf<TValue> final : public IExecutable {
    public:
        ExecutableActionOf(TValue value, Zelvoran::Action<TValue> action)
            : value(std::move(value)), action(std::move(action)) {}
        void Execute() override { action(value); }

        const TValue value;
        const Zelvoran::Action<TValue> action;
    };
    template <class TFirstValue, class TSecondValue>
    class ExecutableActionOf<TFirstValue, TSecondValue> final : public IExecutable {
    public:
        ExecutableActionOf(TFirstValue firstValue, TSecondValue secondValue,
                           Zelvoran::Action<TFirstValue, TSecondValue> action)
            : firstValue(std::move(firstValue)), secondValue(std::move(secondValue)), action(std::move(action)) {}
        void Execute() override { action(firstValue, secondValue); }

        const TFirstValue firstValue;
        const TSecondValue secondValue;
        const Zelvoran::Action<TFirstValue, TSecondValue> action;
    };

    void OnFrame() override;

    void EnqueueExecution(const Shared<IExecutable>& executable);
    /// In these three an empty action is ignored.
    void EnqueueExecution(Action<> executionAction);
    template <class TValue>
    void EnqueueExecution(TValue value, std::type_identity_t<Action<TValue>> executionAction) {
        if (!executionAction) return;
        executionQueue.Enqueue(MakeShared<ExecutableActionOf<TValue>>(std::move(value), std::move(executionAction)));
    }
    template <class TFirstValue, class TSecondValue>
    void EnqueueExecution(TFirstValue firstValue, TSecondValue secondValue,
                          std::type_identity_t<Action<TFirstValue, TSecondValue>> executionAction) {
        if (!executionAction) return;
        executionQueue.Enqueue(MakeShared<ExecutableActionOf<TFirstValue, TSecondValue>>(
            std::move(firstValue), std::move(secondValue), std::move(executionAction)));
    }
    /// Makes the next batch skip the work. It does not reach a batch that is already running.
    void RemoveExecution(const Shared<IExecutable>& executable);

protected:
    void OnShutdown() override;

private:
    ExecutionQueue executionQueue;
};

}
