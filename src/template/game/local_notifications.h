#pragma once

#include "template/game/base_template_game_manager.h"

namespace Template {

/// Collects the game's notification channels, starts the notification manager with them, and schedules by key.
class LocalNotifications {
public:
    /// What a notification shows. The texts are keys of the sheet "notifications".
    struct Content {
        std::string titleKey;
        std::string bodyKey;
        std::string smallIcon;
        std::string largeIcon;
    };

    /// The same on every run and device, as ids made from it outlive the process.
    static int Hash(std::string_view text);

    explicit LocalNotifications(BaseTemplateGameManager& owner) : game(owner) {}

    Ref<GameNotificationsManager> GetManager();
    std::string Localise(const std::string& key) const;

    void OpenRegistration() { notificationChannelList.emplace(); }
    void RegisterChannel(GameNotificationChannel channel);
    void Initialise();
    bool Initialised() const { return initialised; }
    void WhenInitialised(Action<> action);

    void Schedule(bool reschedule, const std::string& channel, int id, DateTime deliveryTime, const Content& content);

    /// None until the player has chosen.
    std::optional<bool> StoredChoice() const;
    void SetEnabled(bool value);
    void RequestEnable(const std::string& title, const std::string& body, const std::string& button);

private:
    BaseTemplateGameManager& game;
    Ref<GameNotificationsManager> gameNotificationsManager;
    /// There only while channels can be registered.
    std::optional<std::vector<GameNotificationChannel>> notificationChannelList;
    bool initialised = false;
};

/// The notifications that call a player back after one, two, three and four days away.
namespace Reminders {

void RegisterChannel(BaseTemplateGameManager& game);
/// The first three repeat by themselves, and so are scheduled only once.
bool Scheduled(const BaseTemplateGameManager& game);
void Schedule(BaseTemplateGameManager& game);

}

}
