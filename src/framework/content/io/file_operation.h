#pragma once

#include <mutex>

#include "framework/content/io/file_manager.h"
#include "framework/core/execution/execution_queue.h"
#include "framework/core/managed/managed_object.h"

namespace Zelvoran::Io {

enum class OperationState { Active, Complete, Failed, Exception, Done, Cancelled, Released };
DESCRIBE_ENUM(OperationState, Active, Complete, Failed, Exception, Done, Cancelled, Released)

/// One read or write, shared by the main thread and the worker. Once it is cancelled or released, the worker's calls
/// change nothing.
class FileManager::Operation : public ManagedObject<FileManager>, public IHandle, public Execution::IExecutable {
public:
    Operation(DefaultAsynchronousOperation asynchronousOperation, Shared<Execution::ExecutionManager> executionManager);

    OperationState State() const { return currentState; }
    bool IsAbandoned() const;

    /// For the worker. The first is a write's commit point: false when the operation was abandoned before it.
    bool HandleCompletion() { return SetState(OperationState::Complete); }
    void HandleError(std::exception_ptr cause);
    void HandleException(std::exception_ptr cause);
    void HandOver();

    /// After the commit point it is still reported as a cancel, although the file is written.
    bool Cancel() override;
    void Execute() override;
    void OnShutdown() override;

private:
    bool SetState(OperationState state);

    DefaultAsynchronousOperation asynchronousOperation;
    /// Owned, since the worker may hand over while the manager is being destroyed.
    Shared<Execution::ExecutionManager> executionManager;
    std::exception_ptr exception;
    std::atomic<OperationState> currentState = OperationState::Active;
    std::recursive_mutex mutex;
};

}
