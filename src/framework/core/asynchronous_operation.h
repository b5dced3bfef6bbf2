#pragma once

#include <concepts>

#include "base/event.h"
#include "framework/core/error.h"
#include "framework/core/handle.h"

namespace Zelvoran {

using namespace Base;

/// Hears that an asynchronous call has succeeded, with its result if it has one.
template <class... TData>
class IAsynchronousOperationOf {
public:
    virtual ~IAsynchronousOperationOf() = default;
    virtual void OnComplete(TData... data) = 0;
};
using IAsynchronousOperation = IAsynchronousOperationOf<>;

/// Hears the three other ends of an asynchronous call.
class IAsynchronousOperationFailure {
public:
    virtual ~IAsynchronousOperationFailure() = default;
    virtual void OnFailed(const Shared<IError>& error) = 0;
    virtual void OnException(std::exception_ptr exception) = 0;
    virtual void OnCancel() = 0;
};

/// The part of a callback bundle that does not depend on the result.
class FailureCallbacks : public IAsynchronousOperationFailure {
public:
    Event<const Shared<IError>&> failedAction;
    Event<std::exception_ptr> exceptionAction;
    Event<> cancelAction;

    FailureCallbacks() = default;
    /// Passes all three outcomes on to `other`, and keeps it alive.
    explicit FailureCallbacks(const Shared<IAsynchronousOperationFailure>& other);

    /// Without a handler the error is asked to log itself.
    void OnFailed(const Shared<IError>& error) const;
    void OnException(std::exception_ptr exception) const { exceptionAction(exception); }
    void OnCancel() const { cancelAction(); }

    void OnFailed(const Shared<IError>& error) final { std::as_const(*this).OnFailed(error); }
    void OnException(std::exception_ptr exception) final { exceptionAction(exception); }
    void OnCancel() final { cancelAction(); }

protected:
    /// The owner of handlers that look after their own lifetime.
    static const Tracked* Unowned();
};

/// The callbacks that an asynchronous call takes, by value. It does not track which outcome has been reported.
///
///     assets->LoadAsset<Sprite>(name, {this, &Hud::ShowIcon});
///     assets->LoadAsset<Sprite>(name, Bind(this, [this](Shared<Sprite> loaded) { icon = loaded; }));
template <class... TData>
class DefaultAsynchronousOperationOf : public IAsynchronousOperationOf<TData...>, public FailureCallbacks {
public:
    Event<TData...> completionAction;

    DefaultAsynchronousOperationOf() = default;
    template <std::invocable<TData...> Callable>
    DefaultAsynchronousOperationOf(Callable onCompletion) {
        completionAction.Add(Unowned(), Action<TData...>(std::move(onCompletion)));
    }
    /// A method of `owner` or a callable, skipped once `owner` is gone.
    template <class Owner, class Callable>
    requires std::is_class_v<Owner> DefaultAsynchronousOperationOf(Owner* owner, Callable onCompletion) {
        completionAction.Add(owner, std::move(onCompletion));
    }
    /// Passes all four outcomes on to `other`, and keeps it alive.
    template <std::derived_from<IAsynchronousOperationOf<TData...>> Other>
    DefaultAsynchronousOperationOf(const Shared<Other>& other)
        : DefaultAsynchronousOperationOf(
              [other](TData... data) {
                  if (other) static_cast<IAsynchronousOperationOf<TData...>&>(*other).OnComplete(std::move(data)...);
              },
              Shared<IAsynchronousOperationFailure>(other)) {}
    /// A completion of its own; the other outcomes go where those of `other`, a bundle of any result, go.
    DefaultAsynchronousOperationOf(Action<TData...> onCompletion, const FailureCallbacks& other)
        : FailureCallbacks(other) {
        completionAction.Add(Unowned(), std::move(onCompletion));
    }
    DefaultAsynchronousOperationOf(Action<TData...> onCompletion, const Shared<IAsynchronousOperationFailure>& other)
        : DefaultAsynchronousOperationOf(std::move(onCompletion), FailureCallbacks(other)) {}

    void OnComplete(TData... data) const { completionAction(data...); }
    void OnComplete(TData... data) final { completionAction(data...); }
};
using DefaultAsynchronousOperation = DefaultAsynchronousOperationOf<>;

}
