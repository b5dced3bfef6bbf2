/*
 * Runs a delegate once per tick, or a routine, on behalf of the main loop. BeginExecution stores
 * the main loop in executionHandler and hands it the work; an outcome such as OnComplete or
 * OnCancel raises its event and then calls EndExecution, which detaches the work again. The two
 * kinds differ in how they know that they execute: an UpdateExecutor by its own state, a
 * CoroutineExecutor by whether executionHandler is set.
 */
#include "framework/core/execution/executor.h"

#include "base/type_name.h"
#include "framework/core/execution/vantor_async_execution.h"

namespace Zelvoran::Execution {

REGISTER_TYPE(Executor);
REGISTER_TYPE(UpdateExecutor);
REGISTER_TYPE(CoroutineExecutor);

void Executor::Dispose() {
    // An UpdateExecutor counts as executing from its construction, so disposing one that never
    // began still raises its cancel event.
    if (IsExecuting()) Cancel();
    VantorScriptableObject::Dispose();
}

void Executor::BeginExecution(VantorAsyncExecution& handler) { executionHandler = handler; }

void Executor::EndExecution() { executionHandler = nullptr; }

Shared<UpdateExecutor> UpdateExecutor::Create(Callbacks callbacks, UpdateType updateType) {
    return Engine::CreateAsset<UpdateExecutor>(std::move(callbacks), updateType);
}

Shared<UpdateExecutor> UpdateExecutor::Create(UpdateDelegate updateDelegate, UpdateType updateType) {
    Callbacks callbacks;
    callbacks.onUpdate = std::move(updateDelegate);
    return Create(std::move(callbacks), updateType);
}

UpdateExecutor::UpdateExecutor(Callbacks callbacks, UpdateType updateType)
    : BaseExecutor(std::move(callbacks)), updateType(updateType) {}

UpdateState UpdateExecutor::Callbacks::HandleUpdate() const {
    UpdateState result = UpdateState::Updating;
    // A throwing delegate does not reach the assignment, so the result keeps its initial Updating
    // and the delegate is called again on the next tick.
    CatchAndReport("update callback", [&] { result = onUpdate(); });
    return result;
}

UpdateState UpdateExecutor::HandleUpdate() {
    const UpdateState result = GetCallbacks().HandleUpdate();
    // The delegate may have cancelled its own executor, whose answer then no longer matters.
    if (IsExecuting() && result == UpdateState::Finished) {
        // Set before OnComplete, so that completion handlers already find IsExecuting false.
        currentUpdateState = UpdateState::Finished;
        OnComplete();
    }
    // This is also Finished when the delegate cancelled its own executor, because EndExecution has
    // set it by then; UpdateCollection drops the executor on that answer.
    return currentUpdateState;
}

bool UpdateExecutor::Cancel() {
    if (!IsExecuting()) throw InvalidOperationError("Cannot cancel an update-executor that isn't currently executing.");
    OnCancel();
    return true;
}

std::string UpdateExecutor::DebugInfo() const { return SourceNameOf(GetCallbacks().onUpdate.target_type()); }

void UpdateExecutor::BeginExecution(VantorAsyncExecution& handler) {
    Executor::BeginExecution(handler);
    handler.AddUpdateDelegate(*this, updateType);
}

void UpdateExecutor::EndExecution() {
    currentUpdateState = UpdateState::Finished;
    // On quitting, the main loop may be destroyed before those who use it.
    if (executionHandler) executionHandler->RemoveUpdateDelegate(*this, updateType);
    Executor::EndExecution();
}

Shared<CoroutineExecutor> CoroutineExecutor::Create(Routine routine, Callbacks callbacks) {
    return Engine::CreateAsset<CoroutineExecutor>(std::move(routine), std::move(callbacks));
}

CoroutineExecutor::CoroutineExecutor(Routine routine, Callbacks callbacks)
    : BaseExecutor(std::move(callbacks)), initialEnumerator(std::move(routine)) {}

bool CoroutineExecutor::Cancel() {
    if (!IsExecuting()) throw InvalidOperationError("Cannot cancel a coroutine that isn't currently executing.");
    OnCancel();
    return true;
}

void CoroutineExecutor::BeginExecution(VantorAsyncExecution& handler) {
    Executor::BeginExecution(handler);
    const RoutineHandle started = handler.CreateCoroutineForExecutor(Run(this, std::move(initialEnumerator)), *this);
    // The first step runs before there is a handle to stop, and may have ended the executor.
    if (!IsExecuting()) {
        // When the first step ended the executor, EndExecution looked for an entry that
        // CreateCoroutineForExecutor added only afterwards, so the entry is removed here.
        handler.CancelCoroutineExecutor(*this);
    } else if (!started.IsRunning()) {
        OnException(std::make_exception_ptr(InvalidOperationError("The routine could not be started")));
    } else {
        vantorCoroutine = started;
    }
}

void CoroutineExecutor::EndExecution() {
    if (executionHandler) executionHandler->CancelCoroutineExecutor(*this);
    Executor::EndExecution();
    vantorCoroutine = nullptr;
}

Routine CoroutineExecutor::Run(Ref<CoroutineExecutor> executor, Routine routine) {
    std::exception_ptr error;
    try {
        co_await std::move(routine);
    } catch (...) {
        // Kept until after the handler, so that a failure and a normal end both pass the check
        // below.
        error = std::current_exception();
        ReportCaught("routine executor");
    }
    // The routine may have outlived its executor or cancelled it, and an ended executor must not
    // raise a second outcome.
    if (!executor || !executor->IsExecuting()) co_return;
    if (error) {
        executor->OnException(error);
    } else {
        executor->OnComplete();
    }
}

}
