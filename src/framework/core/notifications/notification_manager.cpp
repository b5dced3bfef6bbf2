#include "framework/core/notifications/notification_manager.h"

#include "framework/core/collections/deferred_dictionary.h"
#include "framework/core/collections/deferred_list.h"

REGISTER_TYPE(Zelvoran::NotificationManager);

namespace Zelvoran::NotificationManagement {
namespace {

struct Registration {
    Listener listener;
    Shared<INotificationTrigger> trigger;
};

/// Higher priorities come first. Among equals the newcomer takes the place where the search meets one, so listeners of
/// one priority are not called in the order in which they registered.
int PositionByPriority(const std::vector<Shared<Registration>>& sorted, const Shared<Registration>& added) {
    const int priority = added->trigger->Priority();
    int low = 0;
    int high = static_cast<int>(sorted.size()) - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const int met = sorted[middle]->trigger->Priority();
        if (met == priority) return middle;
        if (met > priority) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

// A destroyed listener still has its identity, and may yet stop its registrations.
void RequireListener(const Listener& listener) {
    if (!listener.GetWatch().Get()) throw ArgumentError("Specified notificationListener cannot be null");
}

}

/// The registrations for one class of notification.
class NotificationManager::TriggerMap {
public:
    void Add(const Listener& listener, const Shared<INotificationTrigger>& trigger) {
        const auto registration = MakeShared<Registration>(Registration{listener, trigger});
        triggersByListener.Add(listener, registration);
        sortedTriggers.Insert(registration, PositionByPriority);
    }
    void Remove(const Listener& listener) {
        const Shared<Registration> registration = triggersByListener.At(listener);
        triggersByListener.Remove(listener);
        sortedTriggers.Remove(registration);
    }
    bool IsEmpty() const { return triggersByListener.Count() == 0; }

    void Deliver(const INotification& notification) {
        for (const Shared<Registration>& registration : sortedTriggers) {
            if (registration->listener) registration->trigger->Invoke(notification);
        }
    }

private:
    Collections::Generic::DeferredDictionary<Listener, Shared<Registration>> triggersByListener;
    Collections::Generic::DeferredList<Shared<Registration>> sortedTriggers;
};

void NotificationManager::Trigger(const INotification& notification) { Trigger(typeid(notification), notification); }

void NotificationManager::Trigger(std::type_index notificationType, const INotification& notification) {
    const auto found = triggerMapsByNotificationType.find(notificationType);
    if (found == triggerMapsByNotificationType.end()) return;
    // A copy, since the last listener may stop during the delivery.
    const Shared<TriggerMap> triggers = found->second;
    triggers->Deliver(notification);
}

void NotificationManager::AddTrigger(std::type_index type, const Listener& listener,
                                     const Shared<INotificationTrigger>& trigger) {
    RequireListener(listener);
    if (!trigger) throw ArgumentNullError("The trigger is missing");
    Shared<TriggerMap>& triggers = triggerMapsByNotificationType[type];
    if (!triggers) triggers = MakeShared<TriggerMap>();
    triggers->Add(listener, trigger);
    listenerMapByListener[listener].notificationTypes.Add(type);
}

void NotificationManager::RemoveTriggers(const Listener& listener) {
    RequireListener(listener);
    const auto found = listenerMapByListener.find(listener);
    if (found == listenerMapByListener.end()) return;
    for (const std::type_index type : found->second.notificationTypes.ToList()) RemoveTrigger(type, listener);
}

bool NotificationManager::HasTrigger(std::type_index type, const Listener& listener) const {
    const auto found = listenerMapByListener.find(listener);
    return found != listenerMapByListener.end() && found->second.notificationTypes.Contains(type);
}

void NotificationManager::RemoveTrigger(std::type_index type, const Listener& listener) {
    RequireListener(listener);
    if (!HasTrigger(type, listener)) return;

    OrderedSet<std::type_index>& types = listenerMapByListener.at(listener).notificationTypes;
    types.Remove(type);
    if (types.empty()) listenerMapByListener.erase(listener);

    const Shared<TriggerMap> triggers = triggerMapsByNotificationType.at(type);
    triggers->Remove(listener);
    if (triggers->IsEmpty()) triggerMapsByNotificationType.erase(type);
}

}
