#pragma once

#include "framework/core/vantor_scriptable_object.h"

namespace Zelvoran::Execution {

/// What a collection needs of an executor of any kind.
class Executor : public VantorScriptableObject, public IAsyncExecutor {
public:
    /// Cancels the executor if it is still executing.
    void Dispose() override;
    /// Names the work, for diagnostics.
    virtual std::string DebugInfo() const = 0;

    /// How a collection begins an executor, whose own `BeginExecution` is not public.
    class Manipulator {
    public:
        explicit Manipulator(Executor& executor) : executor(executor) {}
        void BeginExecution(VantorAsyncExecution& coroutineSpawner) { executor->BeginExecution(coroutineSpawner); }

    private:
        Ref<Executor> executor;
    };

protected:
    friend class AsyncExecutorCollection;

    /// An override calls the base first.
    virtual void BeginExecution(VantorAsyncExecution& handler);
    /// An override detaches its work and then calls the base.
    virtual void EndExecution();
    /// Has `ended` called at whichever of the four ends comes, for as long as `owner` lasts.
    virtual void WhenEnded(const Tracked* owner, const Action<>& ended) = 0;

    /// Set only while executing.
    Ref<VantorAsyncExecution> executionHandler;
};

/// The four events of an executor of class T, to which anyone may add handlers and from which they may be removed.
template <class T>
struct IAsyncExecutorCallbacks {
    Event<T&> onCancel;
    Event<T&> onComplete;
    Event<T&, const Shared<IError>&> onFailed;
    Event<T&, std::exception_ptr> onException;
};

/// An executor that raises an event for its outcome and then ends. Only its class's `Create` makes one.
template <class T>
class BaseExecutor : public Executor {
public:
    struct Callbacks : IAsyncExecutorCallbacks<T> {
        virtual ~Callbacks() = default;
    };

    Callbacks& GetCallbacks() { return *callbacks; }
    void WhenEnded(const Tracked* owner, const Action<>& ended) final {
        const auto handler = [ended](auto&&...) { ended(); };
        callbacks->onCancel.Add(owner, handler);
        callbacks->onComplete.Add(owner, handler);
        callbacks->onFailed.Add(owner, handler);
        callbacks->onException.Add(owner, handler);
    }

    void OnComplete() final { End(callbacks->onComplete); }
    void OnFailed(const Shared<IError>& error) final { End(callbacks->onFailed, error); }
    void OnException(std::exception_ptr exception) final { End(callbacks->onException, exception); }
    void OnCancel() final { End(callbacks->onCancel); }

protected:
    BaseExecutor() { throw InvalidOperationError("Cannot instantiate using this method."); }
    /// A kind of executor whose callbacks carry more hands in its own.
    template <std::derived_from<Callbacks> TCallbacks>
    explicit BaseExecutor(TCallbacks callbacks) : callbacks(std::make_unique<TCallbacks>(std::move(callbacks))) {}

private:
    void End(const auto& outcome, const auto&... details) {
        outcome(static_cast<T&>(*this), details...);
        EndExecution();
    }

    std::unique_ptr<Callbacks> callbacks;
};

using UpdateDelegate = std::function<UpdateState()>;

/// Calls a delegate on every tick of one kind until it answers `Finished`.
class UpdateExecutor final : public BaseExecutor<UpdateExecutor> {
public:
    struct Callbacks : BaseExecutor::Callbacks {
        /// The delegate's answer; an error of the delegate is reported and counts as `Updating`.
        UpdateState HandleUpdate() const;

        UpdateDelegate onUpdate;
    };

    static Shared<UpdateExecutor> Create(Callbacks callbacks, UpdateType updateType);
    static Shared<UpdateExecutor> Create(UpdateDelegate updateDelegate, UpdateType updateType);

    UpdateExecutor() = default;
    UpdateExecutor(Callbacks callbacks, UpdateType updateType);

    Callbacks& GetCallbacks() { return static_cast<Callbacks&>(BaseExecutor::GetCallbacks()); }
    const Callbacks& GetCallbacks() const { return const_cast<UpdateExecutor&>(*this).GetCallbacks(); }

    /// One tick.
    UpdateState HandleUpdate();

    bool IsExecuting() const override { return currentUpdateState == UpdateState::Updating; }
    bool Cancel() override;
    std::string DebugInfo() const override;

protected:
    void BeginExecution(VantorAsyncExecution& handler) override;
    void EndExecution() override;

private:
    UpdateType updateType = UpdateType::Update;
    UpdateState currentUpdateState = UpdateState::Updating;
};

/// Runs a routine for an object that is not a component.
class CoroutineExecutor final : public BaseExecutor<CoroutineExecutor> {
public:
    static Shared<CoroutineExecutor> Create(Routine routine, Callbacks callbacks = {});

    CoroutineExecutor() = default;
    CoroutineExecutor(Routine routine, Callbacks callbacks);

    /// From `BeginExecution` on: the routine's first step, which may already end it, runs before its handle exists.
    bool IsExecuting() const override { return static_cast<bool>(executionHandler); }
    bool Cancel() override;
    std::string DebugInfo() const override { return ToString(); }

protected:
    void BeginExecution(VantorAsyncExecution& handler) override;
    void EndExecution() override;

private:
    static Routine Run(Ref<CoroutineExecutor> executor, Routine routine);

    /// The engine routine that runs the executor, held while it executes.
    RoutineHandle vantorCoroutine;
    Routine initialEnumerator;
};

}
