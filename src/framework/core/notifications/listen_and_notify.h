#pragma once

#include <typeindex>

#include "framework/core/notifications/notification.h"

namespace Zelvoran {
namespace NotificationManagement {

using Listener = Ref<INotificationListener>;

class INotifier {
public:
    virtual ~INotifier() = default;

    /// Reaches the triggers of exactly the notification's class. An error of one stops the delivery and propagates.
    virtual void Trigger(const INotification& notification) = 0;
};

/// A listener has at most one registration for a class, and is skipped once it is gone, so actions may capture it.
///
///     Listen<NotificationAssetSceneLoaded>(this, &Hud::OnSceneLoaded);
///     Listen<NotificationAssetSceneLoaded>(this, [this](const auto& loaded) { Show(loaded.loadedScene); });
class INotificationListenerSimple {
public:
    virtual ~INotificationListenerSimple() = default;

    template <class TNotification>
    void Listen(const Listener& listener, const Shared<INotificationTriggerOf<TNotification>>& trigger) {
        AddTrigger(typeid(TNotification), listener, trigger);
    }
    template <class TNotification>
    void Listen(const Listener& listener, std::type_identity_t<Action<const TNotification&>> action) {
        AddTrigger(typeid(TNotification), listener,
                   MakeShared<NotificationTriggerAction<TNotification>>(std::move(action), 0));
    }
    template <class TNotification, class Owner, class Class>
    void Listen(Owner* listener, void (Class::*method)(const TNotification&)) {
        Listen<TNotification>(Listener(listener), std::bind_front(method, listener));
    }
    void StopListener(const Listener& listener) { RemoveTriggers(listener); }

    virtual void AddTrigger(std::type_index type, const Listener& listener,
                            const Shared<INotificationTrigger>& trigger) = 0;
    virtual void RemoveTriggers(const Listener& listener) = 0;
};

class INotificationListenerPredicate : public INotificationListenerSimple {
public:
    using INotificationListenerSimple::Listen;

    template <class TActionNotification, class TPredicateNotification = TActionNotification>
    void Listen(const Listener& listener, std::type_identity_t<Action<const TActionNotification&>> action,
                std::type_identity_t<std::function<bool(const TPredicateNotification&)>> predicate) {
        AddTrigger(typeid(TActionNotification), listener,
                   MakeShared<NotificationTriggerPredicate<TActionNotification, TPredicateNotification>>(
                       std::move(action), std::move(predicate), 0));
    }
};

class INotificationListenerComplete : public INotificationListenerPredicate {
public:
    using INotificationListenerSimple::StopListener;

    template <class TNotification>
    bool IsListening(const Listener& listener) const {
        return HasTrigger(typeid(TNotification), listener);
    }
    template <class TNotification>
    void StopListener(const Listener& listener) {
        RemoveTrigger(typeid(TNotification), listener);
    }

    virtual bool HasTrigger(std::type_index type, const Listener& listener) const = 0;
    virtual void RemoveTrigger(std::type_index type, const Listener& listener) = 0;
};

class IListenAndNotify : public INotifier,
                         public INotificationListenerComplete,
                         public virtual INotificationListener {};

/// Offers the bus's operations by passing them on. While there is no bus, as when the game quits, nobody is
/// listening and stopping does nothing; listening and triggering throw.
class NotificationForwarder : public IListenAndNotify {
public:
    void Trigger(const INotification& notification) final;
    void AddTrigger(std::type_index type, const Listener& listener, const Shared<INotificationTrigger>& trigger) final;
    void RemoveTriggers(const Listener& listener) final;
    bool HasTrigger(std::type_index type, const Listener& listener) const final;
    void RemoveTrigger(std::type_index type, const Listener& listener) final;

private:
    virtual Ref<IListenAndNotify> Bus() const = 0;
};

}

using NotificationManagement::IListenAndNotify;

}
