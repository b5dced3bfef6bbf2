#pragma once

#include "base/ordered_set.h"
#include "framework/core/asynchronous_operation.h"
#include "framework/core/disposable.h"
#include "framework/core/execution/update_type.h"

namespace Zelvoran {
namespace Execution {

class Executor;
class VantorAsyncExecution;

/// Work that the main loop runs. `Cancel` throws once it has stopped executing.
class IAsyncExecutor : public IAsynchronousOperation, public IAsynchronousOperationFailure, public IHandle {
public:
    virtual bool IsExecuting() const = 0;
};

/// The executors that one object has started. They never outlive the collection, so they may capture that object.
class AsyncExecutorCollection : public Tracked, public IDisposable {
public:
    AsyncExecutorCollection();
    ~AsyncExecutorCollection() override;

    /// Runs `action` in the first tick of that kind to begin after this call, and again in each one while it throws.
    Shared<IAsyncExecutor> DeferExecution(Action<> action, UpdateType updateType = UpdateType::Update);
    void StartExecutor(const Shared<Executor>& executor);
    void CancelExecutor(IAsyncExecutor& executor) { executor.Cancel(); }

    /// Cancels everything; the collection can be used again.
    void Reset();
    void Dispose() override;

private:
    Ref<VantorAsyncExecution> executionHandler;
    OrderedSet<Shared<Executor>> executors;
};

}

using Execution::AsyncExecutorCollection;
using Execution::IAsyncExecutor;

}
