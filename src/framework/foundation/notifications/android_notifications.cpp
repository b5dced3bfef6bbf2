/*
 * Connects the game's notification interface to the device's notification service. Channels and
 * times are converted on the way in, and deliveries come back through OnDelivered as
 * NotificationReceived events. Channels are registered the first time notifications are switched
 * on, which also sets the default channel for notifications created later. Scheduling sends the
 * record and stores the id that the service returns.
 */
#include "framework/foundation/notifications/android_notifications.h"

#include "platform/clock.h"

REGISTER_TYPE(Zelvoran::AndroidNotificationsPlatform);

namespace Zelvoran {
namespace {

int UtcOffsetAt(double wallSeconds) { return Engine::Service<Platform::Clock>().UtcOffsetSeconds(wallSeconds); }

// The enum values are passed on as plain numbers, so Popup arrives as 4 and Secret as -1;
// renumbering either enum changes what the service is told. A channel without a vibration pattern
// leaves the converted one unset.
Platform::NotificationChannel ServiceChannelOf(const GameNotificationChannel& channel) {
    Platform::NotificationChannel converted{.id = channel.Id,
                                            .name = channel.Name,
                                            .description = channel.Description,
                                            .importance = static_cast<int>(channel.Style),
                                            .canBypassDoNotDisturb = channel.HighPriority,
                                            .canShowBadge = channel.ShowsBadge,
                                            .enableLights = channel.ShowLights,
                                            .enableVibration = channel.Vibrates,
                                            .lockScreenVisibility = static_cast<int>(channel.Privacy)};
    if (const auto& pattern = channel.VibrationPattern) {
        converted.vibrationPattern.emplace(pattern->begin(), pattern->end());
    }
    return converted;
}

}

// In the record, -1 stands for no badge, matching what SetBadgeNumber writes.
std::optional<int> AndroidGameNotification::BadgeNumber() const {
    return record.number == -1 ? std::nullopt : std::optional(record.number);
}

std::optional<DateTime> AndroidGameNotification::DeliveryTime() const {
    return DateTime::FromEpochSeconds(record.fireTime, UtcOffsetAt(record.fireTime));
}

void AndroidGameNotification::SetDeliveryTime(std::optional<DateTime> value) {
    if (!value) throw ArgumentNullError("value");
    // A time with its own offset is stored as it is. Otherwise the local offset is taken off: a
    // reading of 10000 seconds where the offset is 3600 is stored as 6400.
    const double seconds = value->EpochSeconds();
    // The offset depends on the moment that is being sought, so a first guess finds the right side of a clock change.
    record.fireTime = value->UtcOffsetSeconds() ? seconds : seconds - UtcOffsetAt(seconds - UtcOffsetAt(seconds));
}

AndroidNotificationsPlatform::AndroidNotificationsPlatform()
    : service(Engine::Service<Platform::LocalNotifications>()) {
    service->Delivered.Add(this, &AndroidNotificationsPlatform::OnDelivered);
}

Shared<IGameNotification> AndroidNotificationsPlatform::CreateNotification() {
    // Takes the default channel as it is now; a default that is set later doesn't reach
    // notifications already created.
    return MakeShared<AndroidGameNotification>(defaultChannelId);
}

void AndroidNotificationsPlatform::ScheduleNotification(const Shared<IGameNotification>& gameNotification) {
    if (!gameNotification) throw ArgumentNullError("gameNotification");
    const auto notification = gameNotification.As<AndroidGameNotification>();
    if (!notification) {
        throw InvalidOperationError("Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    }
    // The pointer now has the concrete type, so this picks the other overload rather than calling
    // itself.
    ScheduleNotification(notification);
}

void AndroidNotificationsPlatform::ScheduleNotification(const Shared<AndroidGameNotification>& gameNotification) {
    if (!gameNotification) throw ArgumentNullError("gameNotification");
    if (localNotificationsEnabled) {
        // The service may be given no id, so the one it returns is kept; later cancelling and
        // matching of deliveries go by it.
        gameNotification->SetId(
            service->Send(gameNotification->Record(), gameNotification->Group(), gameNotification->Id()));
    }
    gameNotification->OnScheduled();
}

void AndroidNotificationsPlatform::EnableLocalNotifications(bool enable) {
    localNotificationsEnabled = enable;
    // Registration happens once. Switching off and on again only flips the flag, and a channel
    // list set after the first switch-on isn't registered.
    if (!enable || initialised) return;
    for (const GameNotificationChannel& channel : channelList) service->RegisterChannel(ServiceChannelOf(channel));
    if (!channelList.empty()) defaultChannelId = channelList.front().Id;
    initialised = true;
}

void AndroidNotificationsPlatform::Dispose() {
    service->Delivered.Remove(this, &AndroidNotificationsPlatform::OnDelivered);
}

void AndroidNotificationsPlatform::OnDelivered(const Platform::SentNotification& delivered) {
    // The notification is a temporary that lasts only for this call, so handlers must not keep a
    // reference to it.
    NotificationReceived(AndroidGameNotification(delivered));
}

}
