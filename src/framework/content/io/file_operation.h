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

private:
    DefaultAsynchronousOperation asynchronousOperation;
    /// Owned, since the worker may hand over while the manager is being destroyed.
    Shared<Execution::ExecutionManager> executionManager;
    Shared<IError> error;
    std::exception_ptr exception;
    std::atomic<OperationState> currentState = OperationState::Active;
    std::recursive_mutex mutex;
};

}
