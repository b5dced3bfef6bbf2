/*
 * Delivers notifications to the listeners registered for their class, and keeps those
 * registrations in two indexes. One leads from a class to its triggers in order of priority and
 * serves delivery; the other leads from a listener to its classes, so that it can be removed
 * everywhere without a search. Adding and removing must update both, and entries that become empty
 * are dropped from either. The validation methods check that the two agree.
 */
#include "framework/core/notifications/notification_manager.h"

#include "framework/core/collections/deferred_list.h"
#include "framework/foundation/reflection/type_helper.h"

REGISTER_TYPE(Zelvoran::NotificationManager);

namespace Zelvoran::NotificationManagement {
namespace {

// Keeps the listener beside its trigger, because delivery walks the triggers and must see whether
// each one's listener still exists.
struct Registration {
    Listener listener;
    Shared<INotificationTrigger> trigger;
};

// A destroyed listener still has its identity, and may yet stop its registrations.
void RequireListener(const Listener& listener) {
    if (!listener.GetWatch().Get()) throw ArgumentError("Specified notificationListener cannot be null");
}

std::string ListenerText(const Listener& listener) {
    const INotificationListener* object = listener.Get();
    return object ? Helper::TypeHelper::GetDebugString(*object) : "";
}

}

/// The registrations for one class of notification.
class NotificationManager::TriggerMap {
public:
    /// Higher priorities first; equal priorities compare equal.
    struct PriorityHighToLowComparer {
        // Negative means that the first runs earlier: priorities 5 and 2 give -1, 2 and 5 give 1.
        // Comparing instead of subtracting avoids overflow at extreme priorities.
        int operator()(const INotificationTrigger& first, const INotificationTrigger& second) const {
            return second.Priority() < first.Priority() ? -1 : second.Priority() > first.Priority() ? 1 : 0;
        }
    };
    static constexpr PriorityHighToLowComparer priorityComparer{};

    explicit TriggerMap(std::type_index notificationType) : notificationType(notificationType) {}

    void Add(const Listener& listener, const Shared<INotificationTrigger>& trigger) {
        // Both collections share this one object, which is how Remove gets from a listener to its
        // entry in the sorted list.
        const auto registration = MakeShared<Registration>(Registration{listener, trigger});
        triggersByListener.Add(listener, registration);
        sortedTriggers.Insert(registration, &PositionByPriority);
    }
    void Remove(const Listener& listener) {
        // Fetched before the dictionary entry goes, as only the dictionary leads from the listener
        // to its registration.
        const Shared<Registration> registration = triggersByListener.At(listener);
        triggersByListener.Remove(listener);
        sortedTriggers.Remove(registration);
    }
    bool IsEmpty() const { return triggersByListener.Count() == 0; }

    void Deliver(const INotification& notification) {
        for (const Shared<Registration>& registration : sortedTriggers) {
            // A listener that is gone without stopping would be called after its end.
            if (registration->listener) registration->trigger->Invoke(notification);
        }
    }

    /// Throws `ArgumentOutOfRangeError` when no listener has registered the trigger here.
    Listener GetListener(const INotificationTrigger& trigger) {
        // Compares by identity, so another trigger with the same action and priority does not
        // match.
        for (const Listener& listener : triggersByListener.Keys()) {
            if (triggersByListener.At(listener)->trigger.Get() == &trigger) return listener;
        }
        throw ArgumentOutOfRangeError("Cannot find the specified trigger.");
    }

    void ValidateListener(const Listener& listener, bool expectedListener) const {
        const bool listenerPresent = triggersByListener.ContainsKey(listener);
        const bool sorted = listenerPresent && sortedTriggers.Contains(triggersByListener.At(listener));
        // Passes when the listener is expected and in both collections, or unexpected and absent.
        // One that is in the dictionary but not in the list fails either way.
        if (listenerPresent == expectedListener && sorted == listenerPresent) return;
        throw InvalidOperationError(Concat(
            "Listener mismatch in ", Helper::TypeHelper::GetDebugString(*this), " (expectedListener=", expectedListener,
            ", listenerPresent=", listenerPresent, ", listener=", ListenerText(listener), ")"));
    }

private:
    // Among equals the newcomer takes the place where the search meets one, so listeners of one priority are not
    // called in the order in which they registered.
    static int PositionByPriority(const std::vector<Shared<Registration>>& sorted, const Shared<Registration>& added) {
        // A binary search by descending priority. For 9, 5, 1 and a newcomer of 7, the middle 5
        // sends the search left, then 9 sends it right, and the result is 1, between 9 and 5. With
        // equal priorities, A, B, C and D added in turn end up as C, D, B, A.
        int low = 0;
        int high = static_cast<int>(sorted.size()) - 1;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            const int order = priorityComparer(*sorted[middle]->trigger, *added->trigger);
            if (order == 0) return middle;
            if (order < 0) {
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        // No equal was found: everything before this index has a higher priority and everything
        // from it on a lower one. An empty list gives 0.
        return low;
    }

    Collections::Generic::DeferredDictionary<Listener, Shared<Registration>> triggersByListener;
    Collections::Generic::DeferredList<Shared<Registration>> sortedTriggers;
    std::type_index notificationType;
};

// typeid of a polymorphic reference gives the run-time class, so a NotificationPlayAudioClip
// passed as INotification is still found under its own class.
void NotificationManager::Trigger(const INotification& notification) { Trigger(typeid(notification), notification); }

// The class is only the key for the lookup. If the notification is not of that class or derived
// from it, the dynamic_cast in an action trigger throws std::bad_cast.
void NotificationManager::Trigger(std::type_index notificationType, const INotification& notification) {
    // A copy, since the last listener may stop during the delivery.
    const std::optional<Shared<TriggerMap>> triggers = triggerMapsByNotificationType.TryGetValue(notificationType);
    if (triggers) (*triggers)->Deliver(notification);
}

void NotificationManager::AddTrigger(std::type_index type, const Listener& listener,
                                     const Shared<INotificationTrigger>& trigger) {
    // Both arguments are checked before either index is touched, so a refused call changes
    // nothing.
    RequireListener(listener);
    if (!trigger) throw ArgumentNullError("The trigger is missing");
    std::optional<Shared<TriggerMap>> triggers = triggerMapsByNotificationType.TryGetValue(type);
    if (!triggers) {
        triggers = MakeShared<TriggerMap>(type);
        triggerMapsByNotificationType.Add(type, *triggers);
    }
    (*triggers)->Add(listener, trigger);

    // The second index has to record the class too, or RemoveTriggers and HasTrigger would not
    // know of the registration.
    std::optional<Shared<ListenerMap>> listenerMap = listenerMapByListener.TryGetValue(listener);
    if (!listenerMap) {
        listenerMap = MakeShared<ListenerMap>();
        listenerMapByListener.Add(listener, *listenerMap);
    }
    (*listenerMap)->notificationTypes.Add(type);
}

void NotificationManager::RemoveTriggers(const Listener& listener) {
    RequireListener(listener);
    const std::optional<Shared<ListenerMap>> listenerMap = listenerMapByListener.TryGetValue(listener);
    // Stopping a listener that has no registrations, or stopping it twice, does nothing.
    if (!listenerMap) return;
    // The loop changes only the index by class, so the set it walks stays intact; the listener's
    // own entry goes afterwards.
    for (const std::type_index type : (*listenerMap)->notificationTypes) RemoveFromTriggerMap(type, listener);
    listenerMapByListener.Remove(listener);
}

bool NotificationManager::HasTrigger(std::type_index type, const Listener& listener) const {
    const std::optional<Shared<ListenerMap>> listenerMap = listenerMapByListener.TryGetValue(listener);
    return listenerMap && (*listenerMap)->notificationTypes.Contains(type);
}

void NotificationManager::RemoveTrigger(std::type_index type, const Listener& listener) {
    RequireListener(listener);
    // Without this check, the At lookups that follow would be made for entries that need not
    // exist.
    if (!HasTrigger(type, listener)) return;
    RemoveFromTriggerMap(type, listener);
    const Shared<ListenerMap> listenerMap = listenerMapByListener.At(listener);
    listenerMap->notificationTypes.Remove(type);
    // A listener with no classes left must not keep an entry: ValidateListener treats an empty set
    // as an error.
    if (listenerMap->notificationTypes.empty()) listenerMapByListener.Remove(listener);
}

// Updates the index by class only, so callers must update the listener's entry themselves. The
// listener must be registered for the class.
void NotificationManager::RemoveFromTriggerMap(std::type_index type, const Listener& listener) {
    const Shared<TriggerMap> triggers = triggerMapsByNotificationType.At(type);
    triggers->Remove(listener);
    if (triggers->IsEmpty()) triggerMapsByNotificationType.Remove(type);
}

Listener NotificationManager::GetListener(std::type_index notificationType, const INotificationTrigger& trigger) {
    const std::optional<Shared<TriggerMap>> triggers = triggerMapsByNotificationType.TryGetValue(notificationType);
    if (!triggers) throw ArgumentOutOfRangeError("Cannot find the specified trigger.");
    return (*triggers)->GetListener(trigger);
}

void NotificationManager::ValidateListener(const Listener& listener) const {
    const std::optional<Shared<ListenerMap>> listenerMap = listenerMapByListener.TryGetValue(listener);
    if (listenerMap) {
        // The test for emptiness is separate because all_of is true for an empty set.
        const bool agrees = !(*listenerMap)->notificationTypes.empty() &&
                            std::ranges::all_of((*listenerMap)->notificationTypes, [&](std::type_index type) {
                                return triggerMapsByNotificationType.ContainsKey(type);
                            });
        if (!agrees) throw InvalidOperationError("Map validation failed");
    }
    // A null map means that the listener is expected in none of the trigger maps.
    ValidateTriggerMaps(listener, listenerMap ? listenerMap->Get() : nullptr);
}

// The counterpart for a listener that has been removed: it must be absent from both indexes.
void NotificationManager::ValidateRemovedListener(const Listener& listener) const {
    if (listenerMapByListener.ContainsKey(listener)) {
        throw InvalidOperationError(Concat("Listener ", ListenerText(listener), " is still present in listener-map"));
    }
    ValidateTriggerMaps(listener, nullptr);
}

void NotificationManager::ValidateTriggerMaps(const Listener& listener, const ListenerMap* listenerMap) const {
    for (const auto& [type, triggers] : triggerMapsByNotificationType.Committed()) {
        // The committed view can still list a class whose map has been removed, so such entries
        // are skipped.
        if (!triggerMapsByNotificationType.ContainsKey(type)) continue;
        // Maps of classes the listener is not registered for are checked as well, which reveals a
        // registration left behind.
        triggers->ValidateListener(listener, listenerMap && listenerMap->notificationTypes.Contains(type));
    }
}

}
