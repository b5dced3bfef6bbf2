#pragma once

#include <vector>

#include "engine/scene/routine.h"

namespace Engine {

/// A started routine with what it waits for. It counts as destroyed once it has ended or been stopped.
class RunningRoutine : public Tracked {
public:
    explicit RunningRoutine(Routine routine) : routine(std::move(routine)) {}

    /// Runs to the next wait.
    void Step();
    /// The coroutine's memory goes with this object, at the end of the frame, so a routine can stop itself.
    void Stop() { MarkDestroyed(); }
    bool IsDue(bool atEndOfFrame) const;

private:
    void BeginWait(Wait next);

    Routine routine;
    Wait wait;
    int64_t waitingSinceFrame = 0;
    double due = 0;
};

/// Resumes routines and completes operations. The runtime's own.
class RoutineScheduler {
public:
    /// The caller takes the first step.
    Ref<RunningRoutine> Add(Routine routine);
    void AddOperation(Shared<Operation> operation, Action<> work);

    void CompleteOperations();
    void Resume(bool atEndOfFrame);

private:
    struct PendingOperation {
        Shared<Operation> operation;
        Action<> work;
        int64_t frame;
    };

    std::vector<Shared<RunningRoutine>> routines;
    std::vector<PendingOperation> operations;
};

}
