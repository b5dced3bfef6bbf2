#include "base/event.h"

#include <algorithm>
#include <iterator>
#include <thread>

namespace Base {

EventBase::Guard::Guard(const EventBase& event) : busy(event.busy) {
    while (busy.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
}

EventBase::EventBase(const EventBase& other) {
    const Guard guard(other);
    handlers = other.handlers;
}

EventBase& EventBase::operator=(const EventBase& other) {
    if (this == &other) return *this;
    std::shared_ptr<std::vector<Handler>> copied;
    {
        const Guard guard(other);
        copied = other.handlers;
    }
    const Guard guard(*this);
    handlers.swap(copied);
    return *this;
}

namespace {

// Moves the handlers out rather than erasing them: a handler's last copy can own whatever its callable captured, and
// what that releases must not run under the guard, where touching this event again would never return.
template <class Handler, class Predicate>
void TakeOut(std::vector<Handler>& list, Predicate taken, std::vector<Handler>& out) {
    const auto gone = std::ranges::stable_partition(list, [&](const Handler& handler) { return !taken(handler); });
    std::ranges::move(gone, std::back_inserter(out));
    list.erase(gone.begin(), gone.end());
}

}

void EventBase::Remove(EventToken& token) {
    const EventToken wanted = std::exchange(token, {});
    std::vector<Handler> removed;
    const Guard guard(*this);
    if (handlers && wanted)
        TakeOut(
            Edit(), [&](const Handler& handler) { return handler.token == wanted; }, removed);
}

void EventBase::RemoveAll(const Tracked* owner) {
    std::vector<Handler> removed;
    const Guard guard(*this);
    if (!handlers) return;
    TakeOut(
        Edit(), [&](const Handler& handler) { return handler.owner.Get() == owner->GetWatch().Get(); }, removed);
}

void EventBase::Clear() {
    std::shared_ptr<std::vector<Handler>> cleared;
    const Guard guard(*this);
    // The last handler's owner may be released here, so the list goes after the guard.
    handlers.swap(cleared);
}

bool EventBase::HasHandlers() const {
    const auto snapshot = Snapshot();
    return snapshot && std::ranges::any_of(*snapshot, [](const Handler& handler) { return handler.owner.IsAlive(); });
}

EventToken EventBase::Append(Detail::Watch owner, MethodKey method, std::shared_ptr<const void> function) {
    static std::atomic<uint64_t> lastId = 0;
    const EventToken token{++lastId};
    std::vector<Handler> removed;
    const Guard guard(*this);
    std::vector<Handler>& list = Edit();
    // Owners need not unsubscribe, so this is what keeps a long-lived event from growing.
    TakeOut(
        list, [](const Handler& handler) { return !handler.owner.IsAlive(); }, removed);
    list.push_back({std::move(owner), method, token, std::move(function)});
    return token;
}

void EventBase::RemoveLast(const Detail::Watch& owner, MethodKey method) {
    Handler removed;
    const Guard guard(*this);
    for (size_t i = handlers ? handlers->size() : 0; i-- > 0;) {
        if ((*handlers)[i].owner.Get() != owner.Get() || (*handlers)[i].method != method) continue;
        std::vector<Handler>& list = Edit();
        removed = std::move(list.at(i));
        list.erase(list.begin() + ptrdiff_t(i));
        return;
    }
}

std::shared_ptr<const std::vector<EventBase::Handler>> EventBase::Snapshot() const {
    const Guard guard(*this);
    return handlers;
}

std::vector<EventBase::Handler>& EventBase::Edit() {
    // Under the guard every raise that holds the list has counted itself, so a list of one owner is nobody else's.
    if (!handlers) handlers = std::make_shared<std::vector<Handler>>();
    if (handlers.use_count() > 1) handlers = std::make_shared<std::vector<Handler>>(*handlers);
    return *handlers;
}

}
