#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "framework/prelude.h"

namespace Zelvoran {

/// A local notification, in terms that suit any device.
class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> value) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(std::string value) = 0;
    virtual std::string Body() const = 0;
    virtual void SetBody(std::string value) = 0;
    virtual std::optional<std::string> Subtitle() const = 0;
    virtual void SetSubtitle(std::string value) = 0;
    /// The id of its channel.
    virtual std::string Group() const = 0;
    virtual void SetGroup(std::string value) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> value) = 0;
    /// A time without an offset is taken as local.
    virtual std::optional<DateTime> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<DateTime> value) = 0;
    /// Whether it has been handed to the platform.
    virtual bool Scheduled() const = 0;
    virtual std::string SmallIcon() const = 0;
    virtual void SetSmallIcon(std::string value) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void SetLargeIcon(std::string value) = 0;
};

/// A notification that the manager has taken and that is not yet due.
struct PendingNotification {
    explicit PendingNotification(Shared<IGameNotification> notification) : Notification(std::move(notification)) {
        if (!Notification) throw ArgumentNullError("notification");
    }

    /// Whether it comes back after the game has cleared the device's notifications.
    bool Reschedule = false;
    const Shared<IGameNotification> Notification;
};

/// A kind of notification that the player can tune in the system's settings.
struct GameNotificationChannel {
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    GameNotificationChannel() = default;
    GameNotificationChannel(std::string id, std::string name, std::string description)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}
    /// The pattern is in milliseconds, of which each is kept in 32 bits.
    GameNotificationChannel(std::string id, std::string name, std::string description, NotificationStyle style,
                            bool showsBadge = true, bool showLights = false, bool vibrates = true,
                            bool highPriority = false, PrivacyMode privacy = PrivacyMode::Public,
                            const std::optional<std::vector<int64_t>>& vibrationPattern = std::nullopt)
        : Id(std::move(id)),
          Name(std::move(name)),
          Description(std::move(description)),
          ShowsBadge(showsBadge),
          ShowLights(showLights),
          Vibrates(vibrates),
          HighPriority(highPriority),
          Style(style),
          Privacy(privacy) {
        if (vibrationPattern) {
            VibrationPattern.emplace();
            for (const int64_t milliseconds : *vibrationPattern) {
                VibrationPattern->push_back(static_cast<int32_t>(static_cast<uint64_t>(milliseconds)));
            }
        }
    }

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    /// In milliseconds.
    std::optional<std::vector<int>> VibrationPattern;
};

DESCRIBE_ENUM(GameNotificationChannel::NotificationStyle, None, NoSound, Default, Popup)
DESCRIBE_ENUM(GameNotificationChannel::PrivacyMode, Secret, Private, Public)

/// What the notifications manager needs of a device.
class IGameNotificationsPlatform : public Tracked {
public:
    Event<const IGameNotification&> NotificationReceived;

    virtual Shared<IGameNotification> CreateNotification() = 0;
    virtual void ScheduleNotification(const Shared<IGameNotification>& gameNotification) = 0;
    virtual void CancelNotification(int notificationId) = 0;
    virtual void DismissNotification(int notificationId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual void OnForeground() {}
    virtual void OnBackground() {}
    virtual bool LocalNotificationsEnabled() const = 0;
    virtual void EnableLocalNotifications(bool enable = true) = 0;
    virtual void Dispose() {}
};

/// Keeps the notifications that are still due from one launch to the next.
class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;

    virtual void Serialize(const std::vector<Shared<PendingNotification>>& notifications) = 0;
    /// Empty when nothing usable was saved.
    virtual std::vector<Shared<IGameNotification>> Deserialize(IGameNotificationsPlatform& platform) = 0;
};

}
