/*
 * Steps coroutines from one wait to the next and completes queued operations. In each frame the
 * runtime calls CompleteOperations before Resume(false), so a routine that waits for an operation
 * goes on in the frame that completes it. Resume(true) closes the frame and drops the routines
 * that have ended. Resume asks IsDue, which reads what BeginWait noted when Step last reached a
 * wait.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/logger.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

/// Sixty steps of a sixtieth must make a second, whatever their rounding.
constexpr double clockTolerance = 1e-5;

}

void RunningRoutine::Step() {
    while (!IsDestroyed()) {
        // An awaiting routine stays suspended, so the deepest unfinished one is resumed in its
        // place.
        Routine::Frame innermost = routine.frame;
        while (innermost.promise().nested && !innermost.promise().nested.done()) innermost = innermost.promise().nested;
        innermost.resume();

        if (routine.frame.done()) {
            Stop();
            if (const auto error = routine.frame.promise().error)
                Guard("Routine", [&] { std::rethrow_exception(error); });
        } else if (!innermost.done() && !innermost.promise().nested) {
            // Without a wait to begin, the loop goes round at once: a finished inner routine hands
            // back to its awaiter, and a newly awaited one takes its first step.
            return BeginWait(std::move(innermost.promise().wait));
        }
    }
}

void RunningRoutine::BeginWait(Wait next) {
    wait = std::move(next);
    waitingSinceFrame = Time::FrameCount();
    // Seconds(1) begun at 2.0 is due at 2.99999.
    due = wait.seconds - clockTolerance + (wait.kind == Wait::Kind::RealSeconds ? Time::RealSinceStart() : Time::Now());
}

bool RunningRoutine::IsDue(bool atEndOfFrame) const {
    if (IsDestroyed()) return false;
    // Settled before the frame check, because this wait may end in the frame in which it began.
    if (atEndOfFrame) return wait.kind == Wait::Kind::EndOfFrame;
    if (waitingSinceFrame == Time::FrameCount()) return false;
    switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::Seconds: return Time::Now() >= due;
        case Wait::Kind::RealSeconds: return Time::RealSinceStart() >= due;
        case Wait::Kind::Operation: return !wait.operation || wait.operation->IsDone();
        case Wait::Kind::Routine: return !wait.routine;
    }
    return false;
}

Ref<RunningRoutine> RoutineScheduler::Add(Routine routine) {
    return routines.emplace_back(MakeShared<RunningRoutine>(std::move(routine)));
}

void RoutineScheduler::AddOperation(Shared<Operation> operation, Action<> work) {
    operations.push_back({std::move(operation), std::move(work), Time::FrameCount()});
}

void RoutineScheduler::CompleteOperations() {
    // Entries are appended in frame order, so the first one from this frame ends the loop.
    while (!operations.empty() && operations.front().frame < Time::FrameCount()) {
        // Taken out before its work runs, since that may queue more and reallocate the vector.
        const PendingOperation pending = std::move(operations.front());
        operations.erase(operations.begin());
        if (pending.work) Guard("Operation", pending.work);
        pending.operation->Complete();
    }
}

void RoutineScheduler::Resume(bool atEndOfFrame) {
    // The count is fixed first: a routine added during this pass is not visited in it.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        // Refers to the routine itself, not to the vector's element, which moves if a step starts
        // another routine.
        RunningRoutine& routine = *routines[i];
        if (routine.IsDue(atEndOfFrame)) routine.Step();
    }
    if (atEndOfFrame) std::erase(routines, nullptr);
}

}
