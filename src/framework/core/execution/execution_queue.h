#pragma once

#include <mutex>
#include <unordered_set>
#include <vector>

#include "base/handles.h"

namespace Zelvoran::Execution {

/// Work for the main thread.
class IExecutable {
public:
    virtual ~IExecutable() = default;
    virtual void Execute() = 0;
};

/// Work that any thread may add or withdraw and that the main thread runs in batches.
class ExecutionQueue {
public:
    void Enqueue(const Base::Shared<IExecutable>& execution);
    void Remove(const Base::Shared<IExecutable>& execution);
    /// Runs what was waiting when the call began. An error ends only the work that threw it.
    void Process();
    /// Drops what is waiting and refuses anything more.
    void Shutdown();

private:
    std::mutex mutex;
    std::vector<Base::Shared<IExecutable>> executionQueue;
    std::unordered_set<Base::Shared<IExecutable>> removedSet;
    bool isShutDown = false;
};

}
