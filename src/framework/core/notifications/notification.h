#pragma once

#include <string>

#include "base/event.h"

namespace Zelvoran {

using namespace Base;

namespace NotificationManagement {

/// Something that can be raised on the event bus. It lives only for the delivery.
class INotification {
public:
    virtual ~INotification() = default;
};

/// The identity under which registrations are made. Inherit it virtually, in a class that is `Tracked`.
class INotificationListener {
public:
    virtual ~INotificationListener() = default;
};

class BaseNotification : public INotification {
public:
    std::string ToString() const;
};

/// What a listener wants done with a notification. Higher priorities run first.
class INotificationTrigger {
public:
    virtual ~INotificationTrigger() = default;

    virtual int Priority() const = 0;
    virtual void Invoke(const INotification& notification) = 0;
};

template <class TNotification>
class INotificationTriggerOf : public INotificationTrigger {};

template <class TNotification>
class BaseNotificationTrigger : public INotificationTriggerOf<TNotification> {
public:
    explicit BaseNotificationTrigger(int priority) : priority(priority) {}

    int Priority() const override { return priority; }

private:
    int priority;
};

template <class TNotification>
class NotificationTriggerAction : public BaseNotificationTrigger<TNotification> {
public:
    NotificationTriggerAction(Action<const TNotification&> action, int priority)
        : BaseNotificationTrigger<TNotification>(priority), action(std::move(action)) {}

    void Invoke(const INotification& notification) override {
        action(dynamic_cast<const TNotification&>(notification));
    }

private:
    Action<const TNotification&> action;
};

/// Runs its action only for the notifications that pass a test, which may see them as one of their bases.
template <class TActionNotification, class TPredicateNotification = TActionNotification>
class NotificationTriggerPredicate : public NotificationTriggerAction<TActionNotification> {
public:
    using Predicate = std::function<bool(const TPredicateNotification&)>;

    NotificationTriggerPredicate(Action<const TActionNotification&> action, Predicate predicate, int priority)
        : NotificationTriggerAction<TActionNotification>(std::move(action), priority),
          predicate(std::move(predicate)) {}

    void Invoke(const INotification& notification) override {
        if (predicate(dynamic_cast<const TActionNotification&>(notification))) {
            NotificationTriggerAction<TActionNotification>::Invoke(notification);
        }
    }

private:
    Predicate predicate;
};

}

using NotificationManagement::BaseNotification;
using NotificationManagement::INotification;
using NotificationManagement::INotificationListener;

}
