/*
 * Declares the component that the game uses to create, schedule and cancel local notifications.
 * Choose the mode and any custom serializer first, then call Initialize, then enable
 * notifications; what is scheduled while they are disabled is marked as scheduled but never
 * reaches the device. The engine's frame and focus callbacks drive the rest, and the two events
 * report how an entry left the list.
 */
#pragma once

#include "engine/scene/component.h"
#include "framework/foundation/debug_logging.h"
#include "framework/foundation/notifications/game_notification.h"

namespace Zelvoran {

/// Queues local notifications during play, hands them to the device when the game loses focus, and takes them back
/// when it returns.
class GameNotificationsManager : public Engine::Component, public IDebugLogType {
public:
    // Flags to be combined; the last two are ready-made sums, 1 + 2 = 3 and 1 + 2 + 4 = 7.
    // RescheduleAfterClearing has an effect only together with ClearOnForegrounding.
    enum class OperatingMode {
        NoQueue = 0,
        Queue = 1,
        ClearOnForegrounding = 2,
        RescheduleAfterClearing = 4,
        QueueAndClear = 3,
        QueueClearAndReschedule = 7
    };

    static constexpr const char* DefaultFilename = "notifications.json";
    // Read only when the JSON file is absent or can't be read.
    static constexpr const char* LegacyFilename = "notifications.bin";
    /// In seconds. A queued notification that is due sooner when the game loses focus is dropped.
    static constexpr double MinimumNotificationTime = 2;

    static void Describe(Reflect<GameNotificationsManager>& type);

    // Raised only in the foreground, while the entry is still in the pending list.
    Event<const Shared<PendingNotification>&> LocalNotificationDelivered;
    // Raised only with a queue, for an entry whose time passed during play; by then it has left
    // the list.
    Event<const Shared<PendingNotification>&> LocalNotificationExpired;

    /// Once, and before all that creates, schedules, cancels or dismisses. It reads the saved notifications back.
    void Initialize(std::vector<GameNotificationChannel> channels);
    bool Initialized() const { return static_cast<bool>(platform); }

    OperatingMode Mode() const { return mode; }
    // Read afresh at each step, so a change applies from the next schedule, frame or focus change.
    void SetMode(OperatingMode operatingMode) { mode = operatingMode; }
    bool AutoBadging() const { return autoBadging; }
    const Shared<IGameNotificationsPlatform>& GetPlatform() const { return platform; }
    // Returns the live list, which handlers, frames and focus changes alter; copy it to keep it.
    const std::vector<Shared<PendingNotification>>& PendingNotifications() const { return pendingNotifications; }
    const Shared<IPendingNotificationsSerializer>& Serializer() const { return serializer; }
    // Takes effect at the next save or load. A null set after Initialize turns both off.
    void SetSerializer(Shared<IPendingNotificationsSerializer> value) { serializer = std::move(value); }

    bool LocalNotificationsEnabled() const { return platform && platform->LocalNotificationsEnabled(); }
    void EnableLocalNotifications(bool enable = true);

    Shared<IGameNotification> CreateNotification() { return RequirePlatform().CreateNotification(); }
    /// None for none.
    Shared<PendingNotification> ScheduleNotification(const Shared<IGameNotification>& notification);
    void CancelNotification(int notificationId);
    void CancelAllNotifications();
    void DismissNotification(int notificationId) { RequirePlatform().DismissNotification(notificationId); }
    void DismissAllNotifications() { RequirePlatform().DismissAllDisplayedNotifications(); }

    void OnFrame() override;
    void OnAppFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    // Does the actual start for the public overload, with a platform that is already built.
    void Initialize(Shared<IGameNotificationsPlatform> otherPlatform);
    IGameNotificationsPlatform& RequirePlatform() const;
    Shared<PendingNotification> FindPending(std::optional<int> id) const;
    int GenerateId() const;
    void OnForegrounding();
    void OnBackgrounding();
    void SendQueued();
    bool AssignBadges();
    bool IsWorthSaving(const PendingNotification& pending) const;
    void OnNotificationReceived(const IGameNotification& deliveredNotification);

    OperatingMode mode = OperatingMode::NoQueue;
    bool autoBadging = true;
    Shared<IGameNotificationsPlatform> platform;
    std::vector<Shared<PendingNotification>> pendingNotifications;
    Shared<IPendingNotificationsSerializer> serializer;
    // Starts true, so deliveries count before the first focus change.
    bool inForeground = true;
};

DESCRIBE_FLAGS(GameNotificationsManager::OperatingMode, NoQueue, Queue, ClearOnForegrounding, RescheduleAfterClearing,
               QueueAndClear, QueueClearAndReschedule)

}
