#pragma once

#include <mutex>

#include "base/event.h"
#include "framework/core/execution/execution_queue.h"

namespace Zelvoran::Execution {
class ExecutionManager;
}

namespace Zelvoran::Utilities::Adverts {

using namespace Base;

/// A step that any thread may set off, that runs on the main thread, and that can be called off until it has.
class ManagedSafeAction : public Tracked, public Execution::IExecutable {
public:
    explicit ManagedSafeAction(Ref<Execution::ExecutionManager> executionManager);

    /// Raised on the main thread, before the step.
    Event<ManagedSafeAction&> Executing;

    /// A step that is still waiting is replaced, so an outcome reported twice in one frame runs once.
    void Enqueue(Action<> step);
    /// Drops the waiting step and all later ones.
    void Deactivate();
    void Execute() override;

private:
    Ref<Execution::ExecutionManager> executionManager;
    std::mutex mutex;
    Action<> completionAction;
    bool isDeactivated = false;
};

/// What is handed to an advert platform in place of a callback. Its copies own the managed action.
template <class... Values>
class SafeAction {
public:
    SafeAction(Shared<ManagedSafeAction> managed, Action<Values...> action)
        : managed(std::move(managed)), action(std::move(action)) {}

    void operator()(Values... values) const {
        if (action) managed->Enqueue(std::bind_front(action, values...));
    }

private:
    Shared<ManagedSafeAction> managed;
    Action<Values...> action;
};

}
