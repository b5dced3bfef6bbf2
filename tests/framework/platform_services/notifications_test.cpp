/*
 * Follows local notifications from the manager's queue to the device and back from the saved file.
 * In the queueing mode a scheduled notification stays in the manager until the application is
 * paused; then it is handed to the device and saved, and resuming or starting a new manager takes
 * it back. Other tests go round the queue, through the platform object or the mode without a
 * queue, and the last two work on the legacy file format.
 */
#include "framework/content/io/file.h"
#include "framework/foundation/notifications/android_notifications.h"
#include "framework/foundation/notifications/game_notifications_manager.h"
#include "framework/foundation/notifications/notification_serialisers.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Zelvoran;
using testing::ElementsAre;

class NotificationsTest : public RuntimeTest {
public:
    // Local time is two hours ahead of UTC, so mixing up the two would move a fire time by 7200
    // seconds and fail the comparisons.
    NotificationsTest() { platform.clock.utcOffset = 7200; }

    // Spawns a new manager each time because one that is initialised refuses a second start. The
    // saved file has been read by the time this returns, so a test must write its file beforehand.
    void Start(bool enabled = true) {
        manager = Spawn<GameNotificationsManager>();
        manager->SetMode(GameNotificationsManager::OperatingMode::QueueClearAndReschedule);
        manager->Initialize({{"reminders", "Reminders", "Come back"}});
        manager->EnableLocalNotifications(enabled);
    }
    // Counts the seconds from the test's wall clock. The caller gets the pending entry back and
    // can still set Reschedule on it, since that is looked at later, when the queue is saved.
    Shared<PendingNotification> Remind(const std::string& title, double seconds) {
        const auto notification = manager->CreateNotification();
        notification->SetTitle(title);
        notification->SetDeliveryTime(DateTime::FromEpochSeconds(platform.clock.wall + seconds));
        return manager->ScheduleNotification(notification);
    }
    /// Title and badge of what the device holds, sorted.
    std::set<std::string> Sent() const {
        std::set<std::string> sent;
        for (const auto& [id, item] : platform.notifications.scheduled) {
            // Title and badge are joined without a gap: "soon" with badge 1 becomes "soon1".
            sent.insert(item.record.title + std::to_string(item.record.number));
        }
        return sent;
    }

    Ref<GameNotificationsManager> manager;
};

TEST_F(NotificationsTest, SendsTheQueueWithBadgesOnLeavingAndTakesItBackAfterARelaunch) {
    Start();
    Remind("late", 7200)->Reschedule = true;
    // Due in one second, which is too close to be sent on leaving; the one due in three seconds
    // still is.
    Remind("too soon", 1);
    Remind("soon", 3)->Reschedule = true;
    Remind("once", 3600);
    EXPECT_TRUE(Sent().empty());
    runtime->SetPaused(true);
    // Badges count up in order of delivery, not of scheduling: due after 3, 3600 and 7200 seconds,
    // they get 1, 2 and 3, although "late" was queued first.
    EXPECT_THAT(Sent(), ElementsAre("late3", "once2", "soon1"));
    // A copy, because the next start empties the device's map.
    const auto before = platform.notifications.scheduled;

    // After the minute "soon" is past its time, and "once" was not marked for rescheduling. Only
    // "late" comes back, and its badge is counted afresh from 1.
    Relaunch(60s);
    Start();
    EXPECT_TRUE(Sent().empty());
    runtime->SetPaused(true);
    ASSERT_THAT(Sent(), ElementsAre("late1"));
    const auto& [id, again] = *platform.notifications.scheduled.begin();
    // The notification keeps its id and its absolute time; the minute between the launches does
    // not push it back.
    EXPECT_EQ(again.record.fireTime, before.at(id).record.fireTime);
    EXPECT_EQ(again.channel, "reminders");
}

TEST_F(NotificationsTest, ChannelsAreRegisteredAsMadeWithTheirPatternKeptIn32Bits) {
    using Style = GameNotificationChannel::NotificationStyle;
    using Privacy = GameNotificationChannel::PrivacyMode;
    manager = Spawn<GameNotificationsManager>();
    // The first channel relies on the defaults, the second sets every option. Its pattern holds
    // 0x100000064, which is 4294967296 + 100 and must arrive as 100, while -1 must keep its sign.
    manager->Initialize({GameNotificationChannel("plain", "Plain", "Every default"),
                         GameNotificationChannel("buzz", "Buzz", "A pattern", Style::NoSound, false, true, true, true,
                                                 Privacy::Secret, std::vector<int64_t>{250, 0x100000064, -1})});
    manager->EnableLocalNotifications();
    const std::vector<Platform::NotificationChannel>& channels = platform.notifications.channels;
    ASSERT_EQ(channels.size(), 2u);
    // The first row states what the defaults turn into. In the second, NoSound arrives as
    // importance 2 and Secret as visibility -1.
    const struct {
        int importance;
        bool bypass, badge, lights, vibration;
        int visibility;
        std::optional<std::vector<int64_t>> pattern;
    } expected[] = {{4, false, true, false, true, 1, std::nullopt},
                    {2, true, false, true, true, -1, std::vector<int64_t>{250, 100, -1}}};
    for (size_t i = 0; i < channels.size(); ++i) {
        EXPECT_EQ(channels[i].importance, expected[i].importance) << i;
        EXPECT_EQ(channels[i].canBypassDoNotDisturb, expected[i].bypass) << i;
        EXPECT_EQ(channels[i].canShowBadge, expected[i].badge) << i;
        EXPECT_EQ(channels[i].enableLights, expected[i].lights) << i;
        EXPECT_EQ(channels[i].enableVibration, expected[i].vibration) << i;
        EXPECT_EQ(channels[i].lockScreenVisibility, expected[i].visibility) << i;
        EXPECT_EQ(channels[i].vibrationPattern, expected[i].pattern) << i;
    }
}

TEST_F(NotificationsTest, ASecondStartIsRefusedAndNewOnesGoOnTheFirstChannel) {
    Start();
    // The second start is refused even though it brings no channels.
    EXPECT_THROW(manager->Initialize(std::vector<GameNotificationChannel>()), InvalidOperationError);
    const auto device = manager->GetPlatform().As<AndroidNotificationsPlatform>();
    ASSERT_TRUE(device);
    const auto notification = device->CreateNotification().As<AndroidGameNotification>();
    // No group was set, so the first channel given to Initialize is used.
    EXPECT_EQ(notification->DeliveredChannel(), "reminders");
    EXPECT_THROW(device->ScheduleNotification(Shared<AndroidGameNotification>()), ArgumentNullError);
    notification->SetDeliveryTime(DateTime::FromEpochSeconds(platform.clock.wall + 60));
    // Scheduling on the platform object bypasses the manager's queue, so the notification is on
    // the device without a pause. By then it also has an id, which the last line relies on.
    device->ScheduleNotification(notification);
    EXPECT_TRUE(notification->Scheduled());
    EXPECT_EQ(platform.notifications.scheduled.at(*notification->Id()).channel, "reminders");
}

TEST_F(NotificationsTest, WhileSwitchedOffTheyAreSavedAsIfSent) {
    Start(false);
    Remind("quiet", 60)->Reschedule = true;
    runtime->SetPaused(true);
    EXPECT_TRUE(Sent().empty());
    // Nothing was sent, yet the pause saved the entry marked for rescheduling, and resuming brings
    // it back as one pending notification.
    runtime->SetPaused(false);
    EXPECT_EQ(manager->PendingNotifications().size(), 1);
}

TEST_F(NotificationsTest, OneThatFallsDueDuringPlayExpiresOrIsDelivered) {
    // A manager that has not been initialised refuses to create notifications.
    EXPECT_THROW(Spawn<GameNotificationsManager>()->CreateNotification(), InvalidOperationError);
    Start();
    std::vector<std::string> heard;
    const auto note = [&](const Shared<PendingNotification>& pending) {
        heard.push_back(pending->Notification->Title());
    };
    manager->LocalNotificationExpired.Add(manager.Get(), note);
    manager->LocalNotificationDelivered.Add(manager.Get(), note);
    Remind("queued", 1);
    // The queued notification falls due after one second of play. It never went to the device, so
    // it is reported as expired.
    Run(2s);
    manager->SetMode(GameNotificationsManager::OperatingMode::NoQueue);
    // Without a queue, scheduling puts the notification on the device at once, so its id can be
    // read here and the device can deliver it. Both events take their notification off the pending
    // list.
    platform.notifications.Deliver(*Remind("direct", 1)->Notification->Id());
    EXPECT_THAT(heard, ElementsAre("queued", "direct"));
    EXPECT_TRUE(manager->PendingNotifications().empty());
}

TEST_F(NotificationsTest, ReadsTheLegacyFileAndSurvivesEveryCutOfIt) {
    Bytes whole{0, 1, 0, 0, 0, 1, 42, 0, 0, 0, 2, 'H', 'i', 0, 0, 1, 'g', 0};
    // The file keeps local time: the ticks include the two hours of offset, and the reader has to
    // take them off again to reach the fire time expected below.
    const int64_t localTicks = DateTime::FromEpochSeconds(platform.clock.wall + 600, 7200).Ticks();
    // Appends the 64-bit tick count as eight bytes, lowest byte first.
    for (int shift = 0; shift < 64; shift += 8) whole.push_back(static_cast<uint8_t>(localTicks >> shift));
    const Io::SystemPath file((platform.application.persistentDataFolder / "notifications.bin").string());
    // Tries each beginning of the file, from no bytes up to one byte short of the whole. Every one
    // must give a single caught error and no half-read notification.
    for (size_t length = 0; length < whole.size(); ++length) {
        Io::File::WriteAllBytes(file, ByteView(whole).first(length));
        Start();
        EXPECT_TRUE(manager->PendingNotifications().empty());
        EXPECT_EQ(TakeCaughtErrors().size(), 1);
        // Ends this round's manager, so that the next round starts a new one, which reads the next
        // cut.
        Engine::DestroyNow(manager);
    }
    Io::File::WriteAllBytes(file, whole);
    Start();
    runtime->SetPaused(true);
    // The badge is 1 because the manager numbers what it sends on the pause.
    EXPECT_EQ(
        platform.notifications.scheduled.at(42),
        (Platform::SentNotification{42, "g", {.title = "Hi", .fireTime = platform.clock.wall + 600, .number = 1}}));
}

TEST_F(NotificationsTest, TheLegacyFormatReadsBackWhatItWrites) {
    Start();
    const auto notification = manager->CreateNotification();
    notification->SetId(7);
    // A length of 200 does not fit in seven bits, so a writer or reader that kept only those would
    // not give the title back.
    notification->SetTitle(std::string(200, 'x'));
    notification->SetBody("Shift starts");
    notification->SetGroup("reminders");
    notification->SetBadgeNumber(3);
    notification->SetDeliveryTime(DateTime::FromEpochSeconds(platform.clock.wall + 600));
    // Uses a file of its own, apart from the "notifications.bin" that the manager works with.
    DefaultSerializer serializer(Io::SystemPath((platform.application.persistentDataFolder / "kept.bin").string()));
    serializer.Serialize({MakeShared<PendingNotification>(notification)});

    const auto read = serializer.Deserialize(*manager->GetPlatform());
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0]->Id(), 7);
    EXPECT_EQ(read[0]->Title(), notification->Title());
    EXPECT_EQ(read[0]->Body(), "Shift starts");
    EXPECT_EQ(read[0]->Group(), "reminders");
    EXPECT_EQ(read[0]->BadgeNumber(), 3);
    EXPECT_EQ(read[0]->DeliveryTime()->EpochSeconds(), platform.clock.wall + 600);
}

}
}
