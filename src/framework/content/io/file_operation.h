#pragma once

#include <mutex>

#include "framework/content/io/file_manager.h"
#include "framework/core/execution/execution_queue.h"
#include "framework/core/managed/managed_object.h"

namespace Zelvoran::Io {

/// One read or write, shared by the main thread and the worker. Once it is cancelled or released, the worker's calls
/// change nothing.
class FileManager::Operation : public ManagedObject<FileManager>, public IHandle, public Execution::IExecutable {
public:
    Operation(DefaultAsynchronousOperation asynchronousOperation, Shared<Execution::ExecutionManager> executionManager);
    explicit Operation(Shared<Execution::ExecutionManager> executionManager);

    OperationState State() const { return currentState; }
    /// Ignored once the operation is cancelled or released: false then.
    bool SetState(OperationState state);
    bool IsAbandoned() const;

    /// For the worker. The first is a write's commit point: false when the operation was abandoned before it.
    bool HandleCompletion() { return SetState(OperationState::Complete); }
    void HandleError(Shared<IError> cause);
    void HandleException(std::exception_ptr cause);
    void HandOver();

    /// Tells the caller under the lock, so the worker cannot commit in between. After the commit point it is still
    /// reported as a cancel, although the file is written.
    bool Cancel() override;
    void Execute() override;
    void OnShutdown() override;

protected:
    /// Each gives up the caller's bundle, which hears of one outcome only.
    virtual void ReportCompletion() { std::exchange(asynchronousOperation, {}).OnComplete(); }
    virtual FailureCallbacks TakeFailures() { return std::exchange(asynchronousOperation, {}); }

    std::recursive_mutex mutex;

private:
    DefaultAsynchronousOperation asynchronousOperation;
    /// Owned, since the worker may hand over while the manager is being destroyed.
    Shared<Execution::ExecutionManager> executionManager;
    Shared<IError> error;
    std::exception_ptr exception;
    std::atomic<OperationState> currentState = OperationState::Active;
};

/// A read, which completes with what it has read.
template <class T>
class FileManager::OperationOf : public Operation {
public:
    OperationOf(DefaultAsynchronousOperationOf<T> asynchronousOperation,
                Shared<Execution::ExecutionManager> executionManager)
        : Operation(std::move(executionManager)), asynchronousOperation(std::move(asynchronousOperation)) {}

    /// Keeps the data and completes, unless the operation was abandoned: false then.
    bool HandleCompletion(T value) {
        const std::lock_guard lock(mutex);
        if (IsAbandoned()) return false;
        data = std::move(value);
        return Operation::HandleCompletion();
    }

private:
    void ReportCompletion() override { std::exchange(asynchronousOperation, {}).OnComplete(std::move(data)); }
    FailureCallbacks TakeFailures() override { return std::exchange(asynchronousOperation, {}); }

    DefaultAsynchronousOperationOf<T> asynchronousOperation;
    T data{};
};

}
