/*
 * Completes operations and passes control between nested routines: the awaiting promise owns the
 * inner frame until it resumes, then frees it and rethrows its error.
 */
#include "engine/scene/routine.h"

#include "engine/scene/logger.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/runtime.h"

namespace Engine {

void Operation::Complete() {
    if (std::exchange(isDone, true)) return;
    // Handlers are taken out before they run, and a second call returns above, so none is called
    // twice.
    std::exchange(HasCompleted, {}).ForEachHandler([](const Action<>& handler) { Guard("Operation", handler); });
}

void CompleteNextFrame(Shared<Operation> operation, Action<> work) {
    Slot<RoutineScheduler>().AddOperation(std::move(operation), std::move(work));
}

void RoutineHandle::Stop() const {
    if (routine) routine->Stop();
}

void Routine::Suspension::await_resume() const {
    if (!promise->nested) return;
    const Routine finished(std::exchange(promise->nested, {}));
    if (const std::exception_ptr error = finished.frame.promise().error) std::rethrow_exception(error);
}

Routine::Suspension Routine::promise_type::await_transform(const Wait& awaited) {
    wait = awaited;
    return {this, false};
}

Routine::Suspension Routine::promise_type::await_transform(Routine awaited) {
    // Ownership moves to this promise; an empty routine leaves `nested` null, and `await_resume`
    // then has nothing to collect.
    nested = std::exchange(awaited.frame, {});
    return {this, !nested};
}

Routine::promise_type::~promise_type() {
    // Destroying an outer frame thus destroys the whole chain of routines it waits for.
    if (nested) nested.destroy();
}

// Parameters are taken by value because the frame must keep them across the wait.
Routine CallAfter(Wait wait, Action<> action) {
    co_await wait;
    if (action) action();
}

}
