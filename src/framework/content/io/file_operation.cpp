#include "framework/content/io/file_operation.h"

#include "framework/core/execution/execution_manager.h"

namespace Zelvoran::Io {

FileManager::Operation::Operation(DefaultAsynchronousOperation asynchronousOperation,
                                  Shared<Execution::ExecutionManager> executionManager)
    : asynchronousOperation(std::move(asynchronousOperation)), executionManager(std::move(executionManager)) {}

FileManager::Operation::Operation(Shared<Execution::ExecutionManager> executionManager)
    : executionManager(std::move(executionManager)) {}

bool FileManager::Operation::IsAbandoned() const {
    const OperationState state = currentState;
    return state == OperationState::Cancelled || state == OperationState::Released;
}

bool FileManager::Operation::SetState(OperationState state) {
    const std::lock_guard lock(mutex);
    if (IsAbandoned()) return false;
    currentState = state;
    return true;
}

void FileManager::Operation::HandleError(Shared<IError> cause) {
    error = std::move(cause);
    SetState(OperationState::Failed);
}

void FileManager::Operation::HandleException(std::exception_ptr cause) {
    exception = std::move(cause);
    SetState(OperationState::Exception);
}

void FileManager::Operation::HandOver() {
    const std::lock_guard lock(mutex);
    if (!IsAbandoned()) executionManager->EnqueueExecution(Shared<IExecutable>(this));
}

bool FileManager::Operation::Cancel() {
    const std::lock_guard lock(mutex);
    if (currentState == OperationState::Done || !SetState(OperationState::Cancelled)) return false;
    TakeFailures().OnCancel();
    executionManager->RemoveExecution(this);
    return true;
}

void FileManager::Operation::Execute() {
    const OperationState state = currentState;
    if (!SetState(OperationState::Done)) return;

    switch (state) {
        case OperationState::Complete: ReportCompletion(); break;
        case OperationState::Failed: TakeFailures().OnFailed(error); break;
        case OperationState::Exception: TakeFailures().OnException(exception); break;
        default: throw InvalidOperationError("Operation is in an unexpected state: " + EnumName(state));
    }
    if (const Ref<FileManager> manager = GetManager()) manager->ReleaseManagedObject(this);
}

void FileManager::Operation::OnShutdown() {
    {
        const std::lock_guard lock(mutex);
        Cancel();
        currentState = OperationState::Released;
    }
    ManagedObject::OnShutdown();
}

}
