/*
 * Keeps the list of pending notifications in step with the device and the save file. On gaining
 * focus the list is rebuilt from the file; on losing it, queued entries are sent and those worth
 * keeping are saved. In between, queued entries that pass their time expire in OnFrame, and
 * deliveries reported by the platform remove their entry. The mode flags decide whether entries
 * wait in the queue, and whether the device's schedule is cleared and filled again on return.
 */
#include "framework/foundation/notifications/game_notifications_manager.h"

#include "base/codecs.h"
#include "base/reflection.h"
#include "framework/foundation/notifications/android_notifications.h"
#include "framework/foundation/notifications/notification_serialisers.h"
#include "platform/now.h"

REGISTER_TYPE(Zelvoran::GameNotificationsManager);

namespace Zelvoran {
namespace {

// Infinity makes an undated notification sort last and fail every check for being due.
constexpr double Never = std::numeric_limits<double>::infinity();

DateTime LocalNow() { return Platform::LocalNow(Engine::Service<Platform::Clock>()); }

double SecondsUntil(const IGameNotification& notification, const DateTime& now) {
    const std::optional<DateTime> time = notification.DeliveryTime();
    if (!time) return Never;
    // Negative once the time has passed. With an offset both sides go to UTC: 12:00 at +02:00
    // against 11:30 at +01:00 is 10:00 against 10:30, so -1800. Without one, the local readings
    // are subtracted directly.
    return (time->UtcOffsetSeconds() ? time->ToUtc() - now.ToUtc() : *time - now).TotalSeconds();
}

}

void GameNotificationsManager::Describe(Reflect<GameNotificationsManager>& type) {
    type.Field("mode", &GameNotificationsManager::mode);
    type.Field("autoBadging", &GameNotificationsManager::autoBadging);
}

void GameNotificationsManager::Initialize(std::vector<GameNotificationChannel> channels) {
    // Checked here as well as in the overload, before a device is made, since its constructor
    // already subscribes to the service.
    if (Initialized()) throw InvalidOperationError("NotificationsManager already initialized.");
    const auto device = MakeShared<AndroidNotificationsPlatform>();
    device->SetChannelList(std::move(channels));
    Initialize(device);
}

void GameNotificationsManager::Initialize(Shared<IGameNotificationsPlatform> otherPlatform) {
    if (Initialized()) throw InvalidOperationError("NotificationsManager already initialized.");
    platform = std::move(otherPlatform);
    platform->NotificationReceived.Add(this, &GameNotificationsManager::OnNotificationReceived);
    // Only fills a gap, so a custom serializer must be set before Initialize. The mode matters by
    // now too, because the next call loads the saved notifications according to it.
    if (!serializer) serializer = MakeShared<JsonSerialiser>(DefaultFilename, LegacyFilename);
    OnForegrounding();
}

void GameNotificationsManager::EnableLocalNotifications(bool enable) {
    // Without a platform the request is dropped, where scheduling and cancelling would throw.
    if (platform) platform->EnableLocalNotifications(enable);
}

Shared<PendingNotification> GameNotificationsManager::ScheduleNotification(
    const Shared<IGameNotification>& notification) {
    IGameNotificationsPlatform& device = RequirePlatform();
    if (!notification) return nullptr;
    // Sent at once when there is no queue or no time to wait for. A queued one gets an id now, so
    // that it can be cancelled before the device has seen it. Both kinds join the pending list.
    if (!HasFlag(mode, OperatingMode::Queue) || !notification->DeliveryTime()) {
        device.ScheduleNotification(notification);
    } else if (!notification->Id()) {
        notification->SetId(GenerateId());
    }
    return pendingNotifications.emplace_back(MakeShared<PendingNotification>(notification));
}

void GameNotificationsManager::CancelNotification(int notificationId) {
    RequirePlatform().CancelNotification(notificationId);
    // When nothing matches, the search gives null, which no entry equals, so nothing is erased.
    std::erase(pendingNotifications, FindPending(notificationId));
}

void GameNotificationsManager::CancelAllNotifications() {
    RequirePlatform().CancelAllScheduledNotifications();
    pendingNotifications.clear();
}

void GameNotificationsManager::OnFrame() {
    if (pendingNotifications.empty() || !HasFlag(mode, OperatingMode::Queue)) return;
    const DateTime now = LocalNow();
    // A handler may cancel others, so the index is checked against the list as it is by then.
    for (size_t i = pendingNotifications.size(); i-- > 0;) {
        if (i >= pendingNotifications.size() || SecondsUntil(*pendingNotifications[i]->Notification, now) >= 0)
            continue;
        // Holds its own reference, because the entry leaves the list before the handlers receive
        // it. Going backwards, the removal shifts only entries that were already looked at.
        const Shared<PendingNotification> expired = pendingNotifications[i];
        std::erase(pendingNotifications, expired);
        LocalNotificationExpired(expired);
    }
}

void GameNotificationsManager::OnAppFocus(bool hasFocus) {
    if (!Initialized()) return;
    inForeground = hasFocus;
    hasFocus ? OnForegrounding() : OnBackgrounding();
}

void GameNotificationsManager::OnDestroy() {
    if (!platform) return;
    // Unsubscribes first, so that the platform can't call a manager that is going away.
    platform->NotificationReceived.Remove(this, &GameNotificationsManager::OnNotificationReceived);
    platform->Dispose();
    inForeground = false;
}

IGameNotificationsPlatform& GameNotificationsManager::RequirePlatform() const {
    if (!Initialized()) throw InvalidOperationError("Must call Initialize() first.");
    return *platform;
}

Shared<PendingNotification> GameNotificationsManager::FindPending(std::optional<int> id) const {
    for (const auto& pending : pendingNotifications) {
        // Optionals are compared, so an empty id matches the first entry that has none.
        if (pending->Notification->Id() == id) return pending;
    }
    return nullptr;
}

int GameNotificationsManager::GenerateId() const {
    // Two that are made within one tick of the clock would share an id, and the device would keep only the second.
    for (uint32_t hash = Crc32(BytesOf(LocalNow().ToString("yyMMddHHmmssffffff")));; ++hash) {
        // Clearing the top bit keeps the id from being negative: 0x80000005 becomes 5, and if a
        // pending entry has 5, the next round tries 6.
        const auto id = static_cast<int>(hash & INT32_MAX);
        if (!FindPending(id)) return id;
    }
}

void GameNotificationsManager::OnForegrounding() {
    pendingNotifications.clear();
    platform->OnForeground();
    std::vector<Shared<IGameNotification>> saved;
    if (serializer) saved = serializer->Deserialize(*platform);
    // Drops what came due while the game was away, and what has no time at all.
    std::erase_if(saved, [now = LocalNow()](const auto& notification) {
        return !notification->DeliveryTime() || SecondsUntil(*notification, now) <= 0;
    });

    if (!HasFlag(mode, OperatingMode::ClearOnForegrounding)) {
        for (const auto& notification : saved) {
            pendingNotifications.push_back(MakeShared<PendingNotification>(notification));
        }
        return;
    }
    // The device's schedule is emptied before anything is scheduled again, or the new entries
    // would be cancelled with the old.
    platform->CancelAllScheduledNotifications();
    if (!HasFlag(mode, OperatingMode::RescheduleAfterClearing)) return;
    // Goes through the normal path, so with a queue they wait until focus is lost. The flag makes
    // them eligible for the next save as well.
    for (const auto& notification : saved) ScheduleNotification(notification)->Reschedule = true;
}

void GameNotificationsManager::OnBackgrounding() {
    platform->OnBackground();
    // Must come before the filter below, which keeps only scheduled entries; sending is what marks
    // queued ones.
    if (HasFlag(mode, OperatingMode::Queue)) SendQueued();
    // A copy, so that filtering for the file leaves the live list whole.
    std::vector<Shared<PendingNotification>> toSave = pendingNotifications;
    std::erase_if(toSave, [this](const auto& pending) { return !IsWorthSaving(*pending); });
    if (serializer) serializer->Serialize(toSave);
}

void GameNotificationsManager::SendQueued() {
    // Discards unsent entries that are overdue or due in under two seconds: 1.5 goes, 2 stays.
    std::erase_if(pendingNotifications, [now = LocalNow()](const auto& pending) {
        const IGameNotification& notification = *pending->Notification;
        return !notification.Scheduled() && SecondsUntil(notification, now) < MinimumNotificationTime;
    });
    const bool gaveBadges = AssignBadges();
    // Walks a reversed copy, so the last entry is sent first and the live list isn't the one being
    // iterated.
    for (const auto& pending : std::vector(pendingNotifications.rbegin(), pendingNotifications.rend())) {
        if (!pending->Notification->Scheduled()) platform->ScheduleNotification(pending->Notification);
    }
    if (!gaveBadges) return;
    // Takes the automatic numbers back once sent. Left in place, they would look like the game's
    // own badges and stop the next numbering.
    for (const auto& pending : pendingNotifications) {
        if (pending->Notification->DeliveryTime()) pending->Notification->SetBadgeNumber(std::nullopt);
    }
}

bool GameNotificationsManager::AssignBadges() {
    const auto hasBadge = [](const auto& pending) { return pending->Notification->BadgeNumber().has_value(); };
    // A single badge set by the game turns automatic numbering off for the whole list.
    if (!autoBadging || std::ranges::any_of(pendingNotifications, hasBadge)) return false;
    std::ranges::stable_sort(pendingNotifications, {}, [now = LocalNow()](const auto& pending) {
        return SecondsUntil(*pending->Notification, now);
    });
    int badge = 0;
    for (const auto& pending : pendingNotifications) {
        IGameNotification& notification = *pending->Notification;
        // Numbers follow the due order: entries due in 60 and 10 seconds and one undated get 2, 1
        // and none.
        if (notification.DeliveryTime() && !notification.Scheduled()) notification.SetBadgeNumber(++badge);
    }
    return true;
}

bool GameNotificationsManager::IsWorthSaving(const PendingNotification& pending) const {
    if (!pending.Notification->Scheduled()) return false;
    // If the device isn't cleared on return, all that was sent is still relevant. If it is, only
    // dated entries marked for rescheduling are of use.
    if (!HasFlag(mode, OperatingMode::ClearOnForegrounding)) return true;
    return HasFlag(mode, OperatingMode::RescheduleAfterClearing) && pending.Reschedule &&
           pending.Notification->DeliveryTime();
}

void GameNotificationsManager::OnNotificationReceived(const IGameNotification& deliveredNotification) {
    const Shared<PendingNotification> pending = FindPending(deliveredNotification.Id());
    // Deliveries in the background, or of notifications not in the list, raise no event.
    if (!inForeground || !pending) return;
    LocalNotificationDelivered(pending);
    std::erase(pendingNotifications, pending);
}

}
