#include "base/event.h"

#include <algorithm>

namespace Base {

void EventBase::Remove(EventToken& token) {
    const EventToken wanted = std::exchange(token, {});
    if (handlers && wanted) std::erase_if(Edit(), [&](const Handler& handler) { return handler.token == wanted; });
}

void EventBase::RemoveAll(const Tracked* owner) {
    if (!handlers) return;
    std::erase_if(Edit(), [&](const Handler& handler) { return handler.owner.Get() == owner->GetWatch().Get(); });
}

bool EventBase::HasHandlers() const {
    return handlers && std::ranges::any_of(*handlers, [](const Handler& handler) { return handler.owner.IsAlive(); });
}

EventToken EventBase::Append(Detail::Watch owner, MethodKey method, std::shared_ptr<const void> function) {
    static std::atomic<uint64_t> lastId = 0;
    const EventToken token{++lastId};
    std::vector<Handler>& list = Edit();
    // Owners need not unsubscribe, so this is what keeps a long-lived event from growing.
    std::erase_if(list, [](const Handler& handler) { return !handler.owner.IsAlive(); });
    list.push_back({std::move(owner), method, token, std::move(function)});
    return token;
}

void EventBase::RemoveLast(const Detail::Watch& owner, MethodKey method) {
    for (size_t i = handlers ? handlers->size() : 0; i-- > 0;) {
        if ((*handlers)[i].owner.Get() != owner.Get() || (*handlers)[i].method != method) continue;
        std::vector<Handler>& list = Edit();
        list.erase(list.begin() + i);
        return;
    }
}

std::vector<EventBase::Handler>& EventBase::Edit() {
    if (!handlers) handlers = std::make_shared<std::vector<Handler>>();
    if (handlers.use_count() > 1) handlers = std::make_shared<std::vector<Handler>>(*handlers);
    return *handlers;
}

}
