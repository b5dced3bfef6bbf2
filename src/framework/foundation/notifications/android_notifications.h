/*
 * Declares the notification that wraps a device record and the platform that sends such records.
 * The platform creates notifications on its default channel, the caller fills them in through the
 * setters, and scheduling hands the record, channel and id to the service. Set the channel list
 * before notifications are first enabled, because that is when it is registered. Cancelling and
 * dismissing go straight to the service, whether or not notifications are enabled.
 */
#pragma once

#include "framework/foundation/debug_logging.h"
#include "framework/foundation/notifications/game_notification.h"
#include "platform/local_notifications.h"

namespace Zelvoran {

/// A record of the device's notification service, with its id and channel.
class AndroidGameNotification : public IGameNotification {
public:
    // Starts without an id; one is set by the caller or when the notification is sent.
    explicit AndroidGameNotification(std::string channel) : deliveredChannel(std::move(channel)) {}
    // Wraps a notification that the service reports as delivered. It keeps the service's id, by
    // which the manager finds its own entry, and its scheduled flag stays false.
    explicit AndroidGameNotification(const Platform::SentNotification& delivered)
        : record(delivered.record), id(delivered.id), deliveredChannel(delivered.channel) {}

    std::optional<int> Id() const override { return id; }
    void SetId(std::optional<int> value) override { id = value; }
    std::string Title() const override { return record.title; }
    void SetTitle(std::string value) override { record.title = std::move(value); }
    std::string Body() const override { return record.text; }
    void SetBody(std::string value) override { record.text = std::move(value); }
    /// The device has no subtitles.
    std::optional<std::string> Subtitle() const override { return std::nullopt; }
    // Drops the value, so a subtitle that was set reads back as absent.
    void SetSubtitle(std::string) override {}
    std::string Group() const override { return DeliveredChannel(); }
    // Group and channel are one value here, so changing the group changes the channel it is sent
    // on.
    void SetGroup(std::string value) override { SetDeliveredChannel(std::move(value)); }
    std::optional<int> BadgeNumber() const override;
    // No badge is stored as -1, which BadgeNumber turns back into an empty value.
    void SetBadgeNumber(std::optional<int> value) override { record.number = value.value_or(-1); }
    /// There always is one; taking it away throws `ArgumentNullError`.
    std::optional<DateTime> DeliveryTime() const override;
    void SetDeliveryTime(std::optional<DateTime> value) override;
    bool Scheduled() const override { return scheduled; }
    std::string SmallIcon() const override { return record.smallIcon; }
    void SetSmallIcon(std::string value) override { record.smallIcon = std::move(value); }
    std::string LargeIcon() const override { return record.largeIcon; }
    void SetLargeIcon(std::string value) override { record.largeIcon = std::move(value); }

    const Platform::NotificationRecord& Record() const { return record; }
    /// The id of the channel that it is sent on.
    const std::string& DeliveredChannel() const { return deliveredChannel; }
    void SetDeliveredChannel(std::string value) { deliveredChannel = std::move(value); }
    // There is no way back to false: once marked, the manager doesn't send this object again from
    // its queue.
    void OnScheduled() { scheduled = true; }

private:
    Platform::NotificationRecord record;
    std::optional<int> id;
    std::string deliveredChannel;
    bool scheduled = false;
};

/// The device's notification service, behind the player's switch.
class AndroidNotificationsPlatform : public IGameNotificationsPlatform, public IDebugLogType {
public:
    AndroidNotificationsPlatform();

    // Replaces the list without registering it. The first entry becomes the default channel, so
    // the order matters.
    void SetChannelList(std::vector<GameNotificationChannel> channels) { channelList = std::move(channels); }
    /// The first channel's, once notifications have been switched on.
    const std::string& DefaultChannelId() const { return defaultChannelId; }

    Shared<IGameNotification> CreateNotification() override;
    /// Only this platform's own notifications can be scheduled on it.
    void ScheduleNotification(const Shared<IGameNotification>& gameNotification) override;
    /// While switched off, the notification is marked as scheduled but not sent.
    void ScheduleNotification(const Shared<AndroidGameNotification>& gameNotification);
    // Cancelling concerns what is still scheduled, dismissing what is already displayed.
    void CancelNotification(int notificationId) override { service->CancelScheduled(notificationId); }
    void DismissNotification(int notificationId) override { service->DismissDisplayed(notificationId); }
    void CancelAllScheduledNotifications() override { service->CancelAllScheduled(); }
    void DismissAllDisplayedNotifications() override { service->DismissAllDisplayed(); }
    bool LocalNotificationsEnabled() const override { return localNotificationsEnabled; }
    void EnableLocalNotifications(bool enable = true) override;
    // Ends the subscription made in the constructor, so that the service no longer calls this
    // object.
    void Dispose() override;

private:
    void OnDelivered(const Platform::SentNotification& delivered);

    Ref<Platform::LocalNotifications> service;
    std::vector<GameNotificationChannel> channelList;
    // Empty until notifications are first enabled with at least one channel in the list.
    std::string defaultChannelId;
    bool localNotificationsEnabled = false;
    // Whether the channels have been registered. Unlike the enabled flag, it stays true after
    // switching off.
    bool initialised = false;
};

}
