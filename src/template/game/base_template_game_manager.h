#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/manager.h"
#include "framework/foundation/notifications/game_notification.h"
#include "template/game/game_enumerations.h"
#include "template/prelude.h"

namespace Zelvoran {
class FirebaseCrashlyticsManager;
class GameNotificationsManager;
class SaveGameManager;
}

namespace Zelvoran::Social {
class SocialManager;
}

namespace Zelvoran::Ui {
class UiSoundManager;
}

namespace Template {

class BaseTemplateExperimentManager;
class BaseTemplateInitialiser;
class GooglePlayPluginsManager;
class LocalNotifications;
class RuntimeConfiguration;
class TemplateAdvertManager;
class TemplateAnalyticsManager;
class TemplateConfiguration;
class TemplateDataManager;
class TemplateIapManager;
class TemplateSaveGameManager;
class TemplateUiManager;

/// The root of the game managers: the way to the other managers, the advert switches, timers and local notifications.
class BaseTemplateGameManager : public Manager {
public:
    using AdvertUnavailableReason = Template::AdvertUnavailableReason;
    using AdvertServedStatus = Template::AdvertServedStatus;
    using AdvertServedReason = Template::AdvertServedReason;
    using GdprMode = Template::GdprMode;
    using CurrencyType = Template::CurrencyType;
    using PurchaseFeature = Template::PurchaseFeature;
    using DebugMenuMode = Template::DebugMenuMode;

    static constexpr int MaximumEnableNotificationsRequestCount = 3;

    ~BaseTemplateGameManager() override;

    /// Raised at most once; its handlers are dropped afterwards.
    Event<> NotificationManagerHasInitialised;

    Ref<BaseTemplateInitialiser> GetTemplateInitialiser() const;
    Shared<RuntimeConfiguration> GetRuntimeConfiguration() const;
    Shared<TemplateConfiguration> GetTemplateConfiguration();
    Ref<TemplateDataManager> GetDataManager() const;
    Ref<SaveGameManager> GetSaveGameManager() const;
    Ref<TemplateSaveGameManager> GetTemplateSaveGameManager() const;
    Ref<BaseTemplateExperimentManager> GetExperimentManager() const;
    /// Its class belongs to the game.
    Ref<Manager> GetGameExperimentManager() const;
    Ref<Social::SocialManager> GetSocialManager() const;
    Ref<Ui::UiSoundManager> GetUiSoundManager() const;
    Ref<FirebaseCrashlyticsManager> GetFirebaseCrashlyticsManager() const;
    Ref<TemplateIapManager> GetIapManager() const;
    Ref<TemplateAnalyticsManager> GetAnalyticsManager() const;
    Ref<TemplateAdvertManager> GetAdvertManager() const;
    virtual Ref<TemplateUiManager> GetUiManager() const = 0;
    const Ref<GooglePlayPluginsManager>& GetGooglePlayPluginsManager() const { return googlePlayPluginsManager; }
    std::string PlayerId() const;
    double LocalDayEpochSeconds() const;
    bool Halted() const;
    bool IapInitialised() const;

    virtual bool AdvertsSupported() const;
    bool AdvertsDisabled() const;
    bool BannersEnabled() const;
    bool InterstitialsEnabled() const;
    bool RewardedVideosEnabled() const;
    virtual bool NoAdsMode() const;
    virtual bool CustomiseAllMode() const;
    virtual bool NoInterstitialsMode() const;
    virtual bool NoBannersMode() const;
    /// The advert service decides once it is activated, and until then the device's region. Without adverts, never.
    virtual bool GdprApplicable() const;
    virtual bool CcpaApplicable() const;
    /// False when adverts are unavailable.
    bool InitialiseAdvertManager(Action<> onComplete, Action<> onFailed);

    bool ShowPlatformReview();
    /// The first and the last callback get the action that goes on with the update.
    void CheckForPlatformUpdate(Action<Action<>> updateAvailable, Action<float> updateProgress,
                                Action<Action<>> updateComplete);
    virtual void RestartTemplate();
    virtual std::string DebugInfoText() const;

    /// Timers run on while the game is closed. Starting one that exists throws `InvalidOperationError`.
    void StartTimer(const std::string& timerKey);
    /// Moves its end later.
    void AddSecondsToTimer(const std::string& timerKey, double seconds);
    bool HasTimer(const std::string& timerKey) const;
    void ClearTimer(const std::string& timerKey);
    double GetRemainingTime(const std::string& timerKey, double duration) const;

    /// Made on first use.
    Ref<GameNotificationsManager> GetGameNotificationsManager();
    /// From `OnInitialise` until `InitialiseNotificationManager`. Keys are those of the sheet "notifications".
    void RegisterNotificationChannel(const std::string& id, const std::string& nameKey,
                                     const std::string& descriptionKey,
                                     GameNotificationChannel::NotificationStyle style, bool showsBadge, bool showLights,
                                     bool vibrates, bool highPriority, GameNotificationChannel::PrivacyMode privacy,
                                     std::optional<std::vector<int>> vibrationPattern = {});
    void RegisterNotificationChannel(GameNotificationChannel channel);
    /// Without a channel nothing is initialised, and the waiting actions are dropped.
    void InitialiseNotificationManager();
    bool NotificationManagerInitialised() const;
    /// Bind the action to its owner.
    void WhenNotificationManagerInitialised(Action<> action);
    /// Of `id`, only the low 16 bits count.
    static int GetNotificationId(const std::string& channel, int id);
    void ScheduleNotification(bool reschedule, const std::string& channel, std::uint16_t id, DateTime deliveryTime,
                              const std::string& titleKey, const std::string& bodyKey, const std::string& smallIcon,
                              const std::string& largeIcon);
    void ScheduleNotification(bool reschedule, const std::string& channel, int id, double delay,
                              const std::string& titleKey, const std::string& bodyKey, const std::string& smallIcon,
                              const std::string& largeIcon);
    void ScheduleNotification(bool reschedule, const std::string& channel, const std::string& id, double delay,
                              const std::string& titleKey, const std::string& bodyKey, const std::string& smallIcon,
                              const std::string& largeIcon);
    void CancelNotification(const std::string& channel, int id);
    virtual bool NotificationsEnabled() const;
    virtual void SetNotificationsEnabled(bool value);
    /// Whether the player has chosen to switch them off.
    virtual bool NotificationsDisabled() const;
    /// Asks a player who has them off, a limited number of times for each title.
    void RequestEnableNotifications(const std::string& title, const std::string& body, const std::string& button);
    virtual void ShowEnableNotificationsRequest(const std::string& /*title*/, const std::string& /*body*/,
                                                const std::string& /*button*/) {}

protected:
    BaseTemplateGameManager();

    void OnInitialise() override;
    void OnRegister() override;

private:
    Shared<TemplateConfiguration> cachedTemplateConfiguration;
    Ref<GooglePlayPluginsManager> googlePlayPluginsManager;
    std::unique_ptr<LocalNotifications> notifications;
};

}
