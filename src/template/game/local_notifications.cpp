/*
 * Collects notification channels, hands them to a notification manager made on demand, and
 * schedules localised notifications through it. The calls have an order: `OpenRegistration`, then
 * `RegisterChannel`, then `Initialise`, which ends the registration. Actions given to
 * `WhenInitialised` run at once or wait for that step. The player's choice is kept in the save and
 * applied again at the start. The reminders go through the game manager, with one channel and four
 * notifications.
 */
#include "template/game/local_notifications.h"

#include "base/utf8.h"
#include "engine/scene/scene.h"
#include "framework/content/localisation/localisation_helper.h"
#include "framework/foundation/notifications/game_notifications_manager.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/data/template_data_manager.h"

namespace Template {
namespace {

// These keys name values in the save, so changing one would lose what is already stored under it.
constexpr const char* enabledKey = "BaseTemplateGameManager_NotificationsEnabled";
constexpr const char* requestCountKey = "BaseTemplateGameManager_EnableNotificationsRequestCount";
constexpr const char* remindersScheduledKey = "BasicTemplateGameManager_ScheduledReminderNotifications";
constexpr const char* reminderChannel = "reminder";
constexpr int lastReminderVariants = 5;

void ScheduleReminder(BaseTemplateGameManager& game, int id, bool reschedule, const std::string& suffix) {
    // Everything follows from the id: 0 gives 24 hours, 86400 seconds and the title key
    // `reminder_24h_title`. Id 3 with the suffix `_02` gives 96 hours and `reminder_96h_title_02`.
    const int hours = (id + 1) * 24;
    const std::string key = "reminder_" + std::to_string(hours);
    game.ScheduleNotification(reschedule, reminderChannel, id, hours * 3600.0, key + "h_title" + suffix,
                              key + "h_body" + suffix, "reminder_small", "reminder_large");
}

}

int LocalNotifications::Hash(std::string_view text) {
    // UTF-16 units feed the two halves in turn. The text `a` turns the first into 5381 * 33 ^ 97 =
    // 177604 and leaves the second at 5381. The arithmetic is unsigned so that overflow wraps in a
    // defined way.
    uint32_t halves[] = {5381, 5381};
    size_t count = 0;
    const auto addUtf16Unit = [&](uint32_t unit) {
        uint32_t& half = halves[count++ % 2];
        half = half * 33 ^ unit;
    };
    // Reads up to the first null character; without one, `find` returns `npos` and the whole text
    // is taken.
    for (const char32_t codePoint : ToCodePoints(text.substr(0, text.find('\0')))) {
        if (codePoint > 0xFFFF) {
            // Forms a surrogate pair, so that the hash runs over UTF-16 units and not code points:
            // 0x1F600 becomes 0xD83D and 0xDE00.
            addUtf16Unit(0xD800 + ((codePoint - 0x10000) >> 10));
            addUtf16Unit(0xDC00 + (codePoint & 0x3FF));
        } else {
            addUtf16Unit(codePoint);
        }
    }
    return static_cast<int>(halves[0] + halves[1] * 0x5D588B65u);
}

Ref<GameNotificationsManager> LocalNotifications::GetManager() {
    // Made on first use and then kept. The new object joins the initialiser's scene, so the
    // initialiser must exist by then.
    if (!gameNotificationsManager) {
        const Ref<GameObject> object = GameObject::Create("Game Notifications Manager");
        object->MoveToScene(*game.GetInitialiser()->GetGameObject().GetScene());
        gameNotificationsManager = object->AddComponent<GameNotificationsManager>();
        gameNotificationsManager->SetMode(GameNotificationsManager::OperatingMode::QueueClearAndReschedule);
    }
    return gameNotificationsManager;
}

std::string LocalNotifications::Localise(const std::string& key) const {
    return game.GetDataManager()->ConvertLocalisationText(
        LocalisationHelper::FormatLocalisationKey("notifications", key));
}

void LocalNotifications::RegisterChannel(GameNotificationChannel channel) {
    if (!notificationChannelList) {
        throw InvalidOperationError(
            "RegisterNotificationChannel must be called after this manager is initialised and before the notification "
            "manager is initialised");
    }
    notificationChannelList->push_back(std::move(channel));
}

void LocalNotifications::Initialise() {
    if (notificationChannelList && !notificationChannelList->empty()) {
        // The exchange takes the channels and ends the registration in one step; from here on
        // `RegisterChannel` throws.
        GetManager()->Initialize(*std::exchange(notificationChannelList, std::nullopt));
        // The platform does not remember the choice from one launch to the next.
        if (game.NotificationsDisabled()) {
            GetManager()->EnableLocalNotifications(false);
        } else if (StoredChoice() == true) {
            // An absent choice does not equal `true`, so it enables nothing.
            GetManager()->EnableLocalNotifications(true);
        }
        // Set before the event is raised, so that its handlers already find `Initialised` true.
        initialised = true;
        game.NotificationManagerHasInitialised();
    }
    // An action waits for one start only. If there were no channels, it is dropped without having
    // run.
    game.NotificationManagerHasInitialised.Clear();
}

// Runs the action at once after the start, keeps it while registration is open, and otherwise
// drops it.
void LocalNotifications::WhenInitialised(Action<> action) {
    if (GetManager()->Initialized()) {
        if (action) action();
    } else if (notificationChannelList) {
        game.NotificationManagerHasInitialised.Add(&game, std::move(action));
    }
}

void LocalNotifications::Schedule(bool reschedule, const std::string& channel, int id, DateTime deliveryTime,
                                  const Content& content) {
    const Shared<IGameNotification> notification = GetManager()->CreateNotification();
    notification->SetDeliveryTime(deliveryTime);
    notification->SetId(BaseTemplateGameManager::GetNotificationId(channel, id));
    notification->SetTitle(Localise(content.titleKey));
    notification->SetBody(Localise(content.bodyKey));
    notification->SetGroup(channel);
    notification->SetSmallIcon(content.smallIcon);
    notification->SetLargeIcon(content.largeIcon);
    // The flag belongs to the object that scheduling returns, so it is set afterwards.
    GetManager()->ScheduleNotification(notification)->Reschedule = reschedule;
}

std::optional<bool> LocalNotifications::StoredChoice() const {
    return game.GetSaveGameManager()->GetNullableBoolean(enabledKey);
}

void LocalNotifications::SetEnabled(bool value) {
    GetManager()->EnableLocalNotifications(value);
    game.GetSaveGameManager()->SetBoolean(enabledKey, value);
}

void LocalNotifications::RequestEnable(const std::string& title, const std::string& body, const std::string& button) {
    if (game.NotificationsEnabled()) return;
    const auto counts = game.GetSaveGameManager()->GetDictionary<std::string, int>(requestCountKey);
    // Counted by title, so each title has its own allowance. A stored 1 becomes 2 once the request
    // has been shown.
    const int count = counts->GetOr(title);
    if (count >= BaseTemplateGameManager::MaximumEnableNotificationsRequestCount) return;
    game.ShowEnableNotificationsRequest(title, body, button);
    counts->Set(title, count + 1);
    game.GetSaveGameManager()->SetDictionary(requestCountKey, counts);
}

void Reminders::RegisterChannel(BaseTemplateGameManager& game) {
    game.RegisterNotificationChannel(reminderChannel, "reminder_name", "reminder_description",
                                     GameNotificationChannel::NotificationStyle::Popup, false, false, false, false,
                                     GameNotificationChannel::PrivacyMode::Public);
}

bool Reminders::Scheduled(const BaseTemplateGameManager& game) {
    return game.GetSaveGameManager()->GetBoolean(remindersScheduledKey);
}

void Reminders::Schedule(BaseTemplateGameManager& game) {
    // While notifications are off the flag stays unset, so a later call can still schedule these
    // three.
    if (game.GetGameNotificationsManager()->LocalNotificationsEnabled() && !Scheduled(game)) {
        for (const int id : {0, 1, 2}) ScheduleReminder(game, id, true, "");
        game.GetSaveGameManager()->SetBoolean(remindersScheduledKey, true);
    }
    // Scheduled on each call, whatever the flag says, with a newly drawn text: a draw of 2 gives
    // the suffix `_02`.
    ScheduleReminder(game, 3, false, "_0" + std::to_string(Engine::GetRandom().Range(0, lastReminderVariants)));
}

}
