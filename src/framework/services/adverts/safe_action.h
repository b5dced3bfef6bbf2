#pragma once

#include <mutex>

#include "base/event.h"
#include "framework/core/execution/execution_queue.h"

namespace Zelvoran::Execution {
class ExecutionManager;
}

namespace Zelvoran::Utilities::Adverts {

using namespace Base;

class AdvertManager;

class IDeactivableAction {
public:
    virtual ~IDeactivableAction() = default;

    virtual void Deactivate() = 0;
};

/// Callable from any thread; what it calls runs on the main one.
template <class... Values>
class ISafeActionOf {
public:
    virtual ~ISafeActionOf() = default;

    virtual void Invoke(Values... values) = 0;
};
using ISafeAction = ISafeActionOf<>;

/// A step that any thread may set off, that runs on the main thread, and that the manager can call off until it has.
/// The manager keeps a weak reference to it from its construction until it has run.
class ManagedSafeAction : public Tracked, public IDeactivableAction, public Execution::IExecutable {
public:
    /// Forgets the action and the waiting step; an outcome that comes later runs nothing.
    void Deactivate() override;
    void Execute() override;

protected:
    explicit ManagedSafeAction(AdvertManager& manager);

    virtual void Clear() = 0;
    /// A step that is still waiting is replaced, so an outcome reported twice in one frame runs once.
    void Enqueue(Action<> step);

    Ref<AdvertManager> Manager;
    Ref<ManagedSafeAction> WeakReference;

private:
    Ref<Execution::ExecutionManager> executionManager;
    std::mutex mutex;
    Action<> completionAction;
};

/// What is handed to an advert platform in place of a callback.
template <class... Values>
class SafeActionOf final : public ManagedSafeAction, public ISafeActionOf<Values...> {
public:
    SafeActionOf(AdvertManager& manager, Action<Values...> action)
        : ManagedSafeAction(manager), action(std::move(action)) {}

    /// The action is the one held when the step runs, so a deactivated one runs nothing.
    void Invoke(Values... values) override {
        Enqueue([this, values...] {
            if (action) action(values...);
        });
    }

protected:
    void Clear() override { action = nullptr; }

private:
    Action<Values...> action;
};
using SafeAction = SafeActionOf<>;

}
