/*
 * Implements the bus operations by handing each to the bus that Bus() returns. The bus is asked
 * for afresh at each call and not stored here, so a forwarder follows a change of owner.
 */
#include "framework/core/notifications/listen_and_notify.h"

#include "framework/foundation/reflection/type_helper.h"

namespace Zelvoran::NotificationManagement {

std::string BaseNotification::ToString() const { return Helper::TypeHelper::GetDebugString(*this); }

void NotificationForwarder::Trigger(const INotification& notification) { Bus()->Trigger(notification); }

void NotificationForwarder::AddTrigger(std::type_index type, const Listener& listener,
                                       const Shared<INotificationTrigger>& trigger) {
    Bus()->AddTrigger(type, listener, trigger);
}

void NotificationForwarder::RemoveTriggers(const Listener& listener) {
    // Objects stop listening as part of their own disposal, which may come after the bus has gone,
    // so an empty bus is accepted.
    if (const Ref<IListenAndNotify> bus = Bus()) bus->RemoveTriggers(listener);
}

bool NotificationForwarder::HasTrigger(std::type_index type, const Listener& listener) const {
    const Ref<IListenAndNotify> bus = Bus();
    return bus && bus->HasTrigger(type, listener);
}

void NotificationForwarder::RemoveTrigger(std::type_index type, const Listener& listener) {
    if (const Ref<IListenAndNotify> bus = Bus()) bus->RemoveTrigger(type, listener);
}

}
