#pragma once

#include "framework/core/base_manager.h"
#include "framework/core/collections/deferred_dictionary.h"
#include "framework/core/notifications/listen_and_notify.h"

namespace Zelvoran {
namespace NotificationManagement {

/// The event bus. Triggers may listen, stop listeners and raise notifications while they run.
class NotificationManager : public BaseManager, public IListenAndNotify {
public:
    static constexpr const char* logCategory = "Zelvoran.NotificationManagement.NotificationManager";

    void Trigger(const INotification& notification) override;
    /// Delivers to the triggers registered for `notificationType`, which may be a base of the notification's class.
    void Trigger(std::type_index notificationType, const INotification& notification);

    void AddTrigger(std::type_index type, const Listener& listener,
                    const Shared<INotificationTrigger>& trigger) override;
    void RemoveTriggers(const Listener& listener) override;
    bool HasTrigger(std::type_index type, const Listener& listener) const override;
    void RemoveTrigger(std::type_index type, const Listener& listener) override;

    /// Throws `ArgumentOutOfRangeError` when no listener has registered the trigger for the class.
    Listener GetListener(std::type_index notificationType, const INotificationTrigger& trigger);

    /// Checks of the maps' agreement about one listener, registered or just stopped. Each throws
    /// `InvalidOperationError` on the first disagreement.
    void ValidateListener(const Listener& listener) const;
    void ValidateRemovedListener(const Listener& listener) const;

private:
    class TriggerMap;
    struct ListenerMap {
        OrderedSet<std::type_index> notificationTypes;
    };

    void RemoveFromTriggerMap(std::type_index type, const Listener& listener);
    void ValidateTriggerMaps(const Listener& listener, const ListenerMap* listenerMap) const;

    Collections::Generic::DeferredDictionary<std::type_index, Shared<TriggerMap>> triggerMapsByNotificationType;
    Collections::Generic::DeferredDictionary<Listener, Shared<ListenerMap>> listenerMapByListener;
};

}

using NotificationManagement::NotificationManager;

}
