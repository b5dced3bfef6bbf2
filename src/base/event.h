#pragma once

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "base/handles.h"

namespace Base {

/// A callback without a result. It may be empty.
template <class... Arguments>
using Action = std::function<void(Arguments...)>;

/// Names one added handler, for removing it. Dropping the token removes nothing.
struct EventToken {
    uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

/// Wraps a callable or a method so that it is skipped once `owner` is gone; a skipped call gives a default result.
template <class Owner, class Callable>
auto Bind(Owner* owner, Callable callable) {
    if constexpr (std::is_member_function_pointer_v<Callable>) {
        return Bind(owner, std::bind_front(callable, owner));
    } else {
        return [watch = Detail::WatchOf(owner), callable = std::move(callable)]<class... Arguments>(
                   Arguments&&... arguments) mutable -> std::invoke_result_t<Callable&, Arguments...> {
            if (!watch.IsAlive()) return std::invoke_result_t<Callable&, Arguments...>();
            return callable(std::forward<Arguments>(arguments)...);
        };
    }
}

/// The part of an event that does not depend on its arguments. Handlers may be added and removed from any thread.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase& other);
    EventBase& operator=(const EventBase& other);

    /// Takes out the handler and empties the token. An empty or foreign token is ignored.
    void Remove(EventToken& token);
    void RemoveAll(const Tracked* owner);
    void Clear();
    /// Whether any handler's owner is still there.
    bool HasHandlers() const;

protected:
    using MethodKey = std::array<uintptr_t, 2>;
    struct Handler {
        Detail::Watch owner;
        MethodKey method;
        EventToken token;
        std::shared_ptr<const void> function;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key{};
        static_assert(sizeof method == sizeof key);
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    EventToken Append(Detail::Watch owner, MethodKey method, std::shared_ptr<const void> function);
    void RemoveLast(const Detail::Watch& owner, MethodKey method);
    /// The handlers as they stand. The list is never changed while shared, so holding the pointer is holding a copy.
    std::shared_ptr<const std::vector<Handler>> Snapshot() const;

private:
    /// Guards only the pointer and the edits of a list that nobody shares; no handler is ever called under it, so a
    /// raise costs one uncontended exchange and a handler may add and remove.
    class Guard {
    public:
        explicit Guard(const EventBase& event);
        ~Guard() { busy.clear(std::memory_order_release); }
        Guard(const Guard&) = delete;

    private:
        std::atomic_flag& busy;
    };

    std::vector<Handler>& Edit();

    mutable std::atomic_flag busy;
    std::shared_ptr<std::vector<Handler>> handlers;
};

/// A list of handlers, each tied to an owner. They run in the order added, from a snapshot; one whose owner is gone is
/// skipped, and an exception stops the raise. A copy of an event has the handlers of that moment.
template <class... Arguments>
class Event : public EventBase {
public:
    template <class Owner, class Class, class Result, class... Parameters>
    EventToken Add(Owner* owner, Result (Class::*method)(Parameters...)) {
        return Append(Detail::WatchOf(owner), KeyOf(method), Store([owner, method](Arguments... arguments) {
                          (owner->*method)(std::forward<Arguments>(arguments)...);
                      }));
    }
    template <class Owner>
    EventToken Add(Owner* owner, Action<Arguments...> handler) {
        return handler ? Append(Detail::WatchOf(owner), {}, Store(std::move(handler))) : EventToken();
    }

    using EventBase::Remove;
    /// Takes out the last such handler, if there is one.
    template <class Owner, class Class, class Result, class... Parameters>
    void Remove(Owner* owner, Result (Class::*method)(Parameters...)) {
        RemoveLast(Detail::WatchOf(owner), KeyOf(method));
    }

    void operator()(Arguments... arguments) const {
        if (const auto snapshot = Snapshot()) {
            for (const Handler& handler : *snapshot) {
                if (handler.owner.IsAlive()) FunctionOf(handler)(arguments...);
            }
        }
    }

    /// Hands each handler to `visit`, for raises that treat every call on its own (to catch its errors, say).
    template <class Visitor>
    void ForEachHandler(Visitor&& visit) const {
        if (const auto snapshot = Snapshot()) {
            for (const Handler& handler : *snapshot) {
                if (handler.owner.IsAlive()) visit(FunctionOf(handler));
            }
        }
    }

private:
    static std::shared_ptr<const void> Store(Action<Arguments...> handler) {
        return std::make_shared<Action<Arguments...>>(std::move(handler));
    }
    static const Action<Arguments...>& FunctionOf(const Handler& handler) {
        return *static_cast<const Action<Arguments...>*>(handler.function.get());
    }
};

}
