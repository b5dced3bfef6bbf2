#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace Platform {

/// A kind of notification that the player can tune in the system's settings.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = true;
    std::optional<std::vector<int64_t>> vibrationPattern;
    int lockScreenVisibility = 1;
};

/// What the system shows, and when.
struct NotificationRecord {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// On the wall clock, in seconds since 1970-01-01 UTC.
    double fireTime = 0;
    /// The badge number, or -1 for none.
    int number = -1;

    bool operator==(const NotificationRecord&) const = default;
};

/// A record that the system has taken.
struct SentNotification {
    int id = 0;
    std::string channel;
    NotificationRecord record;

    bool operator==(const SentNotification&) const = default;
};

/// The system's notification service. What it has been sent outlives the launch.
class LocalNotifications : public Service {
public:
    /// Raised on the main thread when one falls due while the game runs.
    Event<const SentNotification&> Delivered;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces a scheduled notification with the same id. Without an id it picks an unused one. Returns the id.
    virtual int Send(const NotificationRecord& record, const std::string& channel, std::optional<int> id) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void DismissDisplayed(int id) = 0;
    virtual void DismissAllDisplayed() = 0;
};

}
