/*
 * Acts as the game's front to the other managers: many methods fetch one through the initialiser
 * and pass the call on. On top of that it combines experiment values, purchases and the player's
 * segment into advert switches, keeps countdown timers in the saved game, and gives notifications
 * numeric ids. The manager getters need an initialiser already attached; reviews and updates also
 * need OnRegister to have run. The notification calls go to LocalNotifications, which is made in
 * the constructor.
 */
#include "template/game/base_template_game_manager.h"

#include "framework/core/timing/steady_time.h"
#include "framework/foundation/device/application.h"
#include "framework/foundation/device/application_helper.h"
#include "framework/foundation/device/locale.h"
#include "framework/foundation/notifications/game_notifications_manager.h"
#include "platform/now.h"
#include "template/adverts/template_advert_manager.h"
#include "template/experiments/base_template_experiment_manager.h"
#include "template/game/local_notifications.h"
#include "template/saving/template_save_game_manager.h"
#include "template/startup/base_template_initialiser.h"
#include "template/startup/google_play_plugins_manager.h"
#include "template/startup/runtime_configuration.h"
#include "template/store/template_iap_manager.h"

namespace Template {
namespace {

/// A timer's start on the steady clock and on the wall clock.
constexpr const char* uptimeSuffix = "_uptime";
constexpr const char* nowSuffix = "_now";

}

BaseTemplateGameManager::BaseTemplateGameManager() : notifications(std::make_unique<LocalNotifications>(*this)) {}

// Defined here, where LocalNotifications is a complete type, as the unique pointer needs one to
// delete it.
BaseTemplateGameManager::~BaseTemplateGameManager() = default;

void BaseTemplateGameManager::OnInitialise() {
    Manager::OnInitialise();
    notifications->OpenRegistration();
}

void BaseTemplateGameManager::OnRegister() {
    Manager::OnRegister();
    googlePlayPluginsManager = GetInitialiser()->AcquireManager<GooglePlayPluginsManager>();
}

Ref<BaseTemplateInitialiser> BaseTemplateGameManager::GetTemplateInitialiser() const {
    // The getters below use the result without testing it, so the initialiser has to be a
    // BaseTemplateInitialiser before they are called.
    return GetInitialiser().As<BaseTemplateInitialiser>();
}

Shared<RuntimeConfiguration> BaseTemplateGameManager::GetRuntimeConfiguration() const {
    return GetTemplateInitialiser()->GetRuntimeConfiguration();
}

Shared<TemplateConfiguration> BaseTemplateGameManager::GetTemplateConfiguration() {
    if (!cachedTemplateConfiguration) cachedTemplateConfiguration = TemplateConfiguration::GetInstance();
    return cachedTemplateConfiguration;
}

Ref<TemplateDataManager> BaseTemplateGameManager::GetDataManager() const {
    return GetTemplateInitialiser()->GetDataManager();
}
Ref<SaveGameManager> BaseTemplateGameManager::GetSaveGameManager() const {
    return GetTemplateInitialiser()->GetSaveGameManager();
}
Ref<TemplateSaveGameManager> BaseTemplateGameManager::GetTemplateSaveGameManager() const {
    return GetTemplateInitialiser()->GetTemplateSaveGameManager();
}
Ref<BaseTemplateExperimentManager> BaseTemplateGameManager::GetExperimentManager() const {
    return GetTemplateInitialiser()->BaseExperimentManager();
}
Ref<Manager> BaseTemplateGameManager::GetGameExperimentManager() const {
    return GetTemplateInitialiser()->GetGameExperimentManager();
}
Ref<Social::SocialManager> BaseTemplateGameManager::GetSocialManager() const {
    return GetTemplateInitialiser()->GetSocialManager();
}
Ref<Ui::UiSoundManager> BaseTemplateGameManager::GetUiSoundManager() const {
    return GetTemplateInitialiser()->GetUiSoundManager();
}
Ref<FirebaseCrashlyticsManager> BaseTemplateGameManager::GetFirebaseCrashlyticsManager() const {
    return GetTemplateInitialiser()->GetFirebaseCrashlyticsManager();
}
Ref<TemplateIapManager> BaseTemplateGameManager::GetIapManager() const {
    return GetTemplateInitialiser()->GetIapManager();
}
Ref<TemplateAnalyticsManager> BaseTemplateGameManager::GetAnalyticsManager() const {
    return GetTemplateInitialiser()->GetAnalyticsManager();
}
Ref<TemplateAdvertManager> BaseTemplateGameManager::GetAdvertManager() const {
    return GetTemplateInitialiser()->GetAdvertManager();
}
std::string BaseTemplateGameManager::PlayerId() const { return GetTemplateInitialiser()->PlayerId(); }
double BaseTemplateGameManager::LocalDayEpochSeconds() const {
    return GetTemplateInitialiser()->LocalDayEpochSeconds();
}
bool BaseTemplateGameManager::Halted() const { return GetTemplateInitialiser()->Halted(); }
bool BaseTemplateGameManager::IapInitialised() const { return GetIapManager()->Initialised(); }

bool BaseTemplateGameManager::AdvertsSupported() const { return GetAdvertManager()->Available(); }

bool BaseTemplateGameManager::AdvertsDisabled() const { return GetExperimentManager()->AdvertsDisabled->Value(); }

bool BaseTemplateGameManager::BannersEnabled() const {
    const Ref<BaseTemplateExperimentManager> experiments = GetExperimentManager();
    // All three must agree: no purchase that removes banners, the experiment switch on, and a
    // segment that BannersDisabledSegment does not match. A match turns banners off even with the
    // switch on.
    return !NoBannersMode() && experiments->BannersEnabled->Value() &&
           !experiments->BannersDisabledSegment->Compare(GetTemplateInitialiser()->Segment());
}

bool BaseTemplateGameManager::InterstitialsEnabled() const {
    const Ref<BaseTemplateExperimentManager> experiments = GetExperimentManager();
    return !NoInterstitialsMode() && experiments->InterstitialsEnabled->Value() &&
           !experiments->InterstitalsDisabledSegment->Compare(GetTemplateInitialiser()->Segment());
}

bool BaseTemplateGameManager::RewardedVideosEnabled() const {
    const Ref<BaseTemplateExperimentManager> experiments = GetExperimentManager();
    // Purchases play no part here, unlike for banners and interstitials, so a player who bought
    // those away can still watch videos for rewards.
    return experiments->RewardedVideosEnabled->Value() &&
           !experiments->RewardedVideoDisabledSegment->Compare(GetTemplateInitialiser()->Segment());
}

bool BaseTemplateGameManager::NoAdsMode() const { return GetIapManager()->NoAdsPurchased(); }
bool BaseTemplateGameManager::CustomiseAllMode() const { return GetIapManager()->CustomisePurchased(); }
bool BaseTemplateGameManager::NoInterstitialsMode() const { return GetIapManager()->NoInterstitialsMode(); }
bool BaseTemplateGameManager::NoBannersMode() const { return GetIapManager()->NoBannersMode(); }

bool BaseTemplateGameManager::GdprApplicable() const {
    const Ref<TemplateAdvertManager> adverts = GetAdvertManager();
    // Until the advert manager is activated its own answer is not asked for, and the region from
    // Locale decides instead. Without available adverts the result is false in any region.
    return adverts->Available() && (adverts->Activated() ? adverts->GdprApplicable() : Locale::GdprRegion());
}

bool BaseTemplateGameManager::CcpaApplicable() const {
    const Ref<TemplateAdvertManager> adverts = GetAdvertManager();
    // Follows the same order as GdprApplicable: availability, then the activated manager, then the
    // region.
    return adverts->Available() && (adverts->Activated() ? adverts->CcpaApplicable() : Locale::CcpaRegion());
}

bool BaseTemplateGameManager::InitialiseAdvertManager(Action<> onComplete, Action<> onFailed) {
    return GetAdvertManager()->Activate(std::move(onComplete), std::move(onFailed));
}

bool BaseTemplateGameManager::ShowPlatformReview() {
    googlePlayPluginsManager->ShowReview({});
    // True says that the review was asked for, not that it was shown; the callback passed is
    // empty.
    return true;
}

void BaseTemplateGameManager::CheckForPlatformUpdate(Action<Action<>> updateAvailable, Action<float> updateProgress,
                                                     Action<Action<>> updateComplete) {
    googlePlayPluginsManager->CheckForUpdate(std::move(updateAvailable), std::move(updateProgress),
                                             std::move(updateComplete));
}

void BaseTemplateGameManager::RestartTemplate() { GetTemplateInitialiser()->Restart(); }

std::string BaseTemplateGameManager::DebugInfoText() const {
    // Segment "a" and version 1.2 give "a/v1.2", followed by the build number suffix.
    return GetTemplateInitialiser()->Segment() + "/v" + Helper::ApplicationHelper::BundleVersion() +
           ApplicationInfo::BuildNumberSuffix();
}

void BaseTemplateGameManager::StartTimer(const std::string& timerKey) {
    // A running timer is not overwritten: callers clear it first, or test HasTimer, to avoid the
    // exception.
    if (HasTimer(timerKey)) throw InvalidOperationError("Timer " + timerKey + " already exists");
    GetSaveGameManager()->SetDouble(timerKey + uptimeSuffix, SteadyTime::Now());
    // Written last, and this is the key HasTimer looks for, so a timer it finds has had its steady
    // start stored too.
    GetSaveGameManager()->SetDouble(timerKey + nowSuffix, RealEpochSeconds());
}

void BaseTemplateGameManager::AddSecondsToTimer(const std::string& timerKey, double seconds) {
    const Ref<SaveGameManager> save = GetSaveGameManager();
    // Moves the start, not the end, so a positive number leaves more time. A start of 1000 moved
    // by 30 becomes 1030, and at 1200 only 170 seconds have passed, not 200. Both clocks move
    // together, so GetRemainingTime sees the same shift whichever it uses.
    for (const std::string& key : {timerKey + uptimeSuffix, timerKey + nowSuffix})
        save->SetDouble(key, save->GetFiniteDouble(key) + seconds);
}

bool BaseTemplateGameManager::HasTimer(const std::string& timerKey) const {
    return GetSaveGameManager()->HasKey(timerKey + nowSuffix);
}

void BaseTemplateGameManager::ClearTimer(const std::string& timerKey) {
    GetSaveGameManager()->DeleteKey(timerKey + uptimeSuffix);
    GetSaveGameManager()->DeleteKey(timerKey + nowSuffix);
}

double BaseTemplateGameManager::GetRemainingTime(const std::string& timerKey, double duration) const {
    const Ref<SaveGameManager> save = GetSaveGameManager();
    // The player cannot set the steady clock, but it starts again with the device.
    const double steady = SteadyTime::Now() - save->GetFiniteDouble(timerKey + uptimeSuffix);
    // With a duration of 600, a steady start of 1000 and a reading of 1200, 200 seconds have
    // passed and 400 are left. If the device has restarted and the reading is 50, the difference
    // is -950, and the stored wall-clock start is used.
    const double elapsed = steady > 0 ? steady : RealEpochSeconds() - save->GetFiniteDouble(timerKey + nowSuffix);
    // A timer past its end reports 0 and not a negative number, so 0 is the test for expiry.
    return std::max(duration - elapsed, 0.0);
}

Ref<GameNotificationsManager> BaseTemplateGameManager::GetGameNotificationsManager() {
    return notifications->GetManager();
}

void BaseTemplateGameManager::RegisterNotificationChannel(
    const std::string& id, const std::string& nameKey, const std::string& descriptionKey,
    GameNotificationChannel::NotificationStyle style, bool showsBadge, bool showLights, bool vibrates,
    bool highPriority, GameNotificationChannel::PrivacyMode privacy, std::optional<std::vector<int>> vibrationPattern) {
    std::optional<std::vector<int64_t>> pattern;
    // Copied number by number, as the channel takes 64-bit values. No pattern stays none, and an
    // empty list stays an empty pattern, so the two remain distinct.
    if (vibrationPattern) pattern.emplace(vibrationPattern->begin(), vibrationPattern->end());
    RegisterNotificationChannel({id, notifications->Localise(nameKey), notifications->Localise(descriptionKey), style,
                                 showsBadge, showLights, vibrates, highPriority, privacy, pattern});
}

void BaseTemplateGameManager::RegisterNotificationChannel(GameNotificationChannel channel) {
    notifications->RegisterChannel(std::move(channel));
}

void BaseTemplateGameManager::InitialiseNotificationManager() { notifications->Initialise(); }

bool BaseTemplateGameManager::NotificationManagerInitialised() const { return notifications->Initialised(); }

void BaseTemplateGameManager::WhenNotificationManagerInitialised(Action<> action) {
    notifications->WhenInitialised(std::move(action));
}

int BaseTemplateGameManager::GetNotificationId(const std::string& channel, int id) {
    // The channel's hash fills the upper half and the id the lower one: a hash of 0x12345 keeps
    // 0x2345, and id 7 then gives 0x23450007. Dropping the top bit of the upper half keeps the
    // result from being negative. Ids that differ by 65536 give the same number, as do channels
    // whose hashes agree in their low 15 bits.
    return (LocalNotifications::Hash(channel) & 0x7FFF) << 16 | (id & 0xFFFF);
}

void BaseTemplateGameManager::ScheduleNotification(bool reschedule, const std::string& channel, std::uint16_t id,
                                                   DateTime deliveryTime, const std::string& titleKey,
                                                   const std::string& bodyKey, const std::string& smallIcon,
                                                   const std::string& largeIcon) {
    notifications->Schedule(reschedule, channel, id, deliveryTime, {titleKey, bodyKey, smallIcon, largeIcon});
}

void BaseTemplateGameManager::ScheduleNotification(bool reschedule, const std::string& channel, int id, double delay,
                                                   const std::string& titleKey, const std::string& bodyKey,
                                                   const std::string& smallIcon, const std::string& largeIcon) {
    const DateTime deliveryTime = ::Platform::LocalNow(Engine::Service<::Platform::Clock>()).AddSeconds(delay);
    // The DateTime picks the overload above, whose 16-bit id keeps the low 16 bits of this one:
    // 65543 arrives as 7, just as GetNotificationId would cut it.
    ScheduleNotification(reschedule, channel, id, deliveryTime, titleKey, bodyKey, smallIcon, largeIcon);
}

void BaseTemplateGameManager::ScheduleNotification(bool reschedule, const std::string& channel, const std::string& id,
                                                   double delay, const std::string& titleKey,
                                                   const std::string& bodyKey, const std::string& smallIcon,
                                                   const std::string& largeIcon) {
    // The text id is replaced by its hash, which the int overload then cuts to 16 bits. Two texts
    // can therefore end with the same id in one channel.
    ScheduleNotification(reschedule, channel, LocalNotifications::Hash(id), delay, titleKey, bodyKey, smallIcon,
                         largeIcon);
}

void BaseTemplateGameManager::CancelNotification(const std::string& channel, int id) {
    // Needs the same channel and number that were scheduled; for a text id, that number is its
    // hash.
    notifications->GetManager()->CancelNotification(GetNotificationId(channel, id));
}

bool BaseTemplateGameManager::NotificationsEnabled() const {
    // A player who has made no choice counts as willing, but the notification manager must allow
    // notifications as well.
    return notifications->StoredChoice().value_or(true) && notifications->GetManager()->LocalNotificationsEnabled();
}

void BaseTemplateGameManager::SetNotificationsEnabled(bool value) { notifications->SetEnabled(value); }

// Not the opposite of NotificationsEnabled: it is true only for a stored refusal. With no choice
// stored and notifications off in the manager, both return false, as an empty optional does not
// equal false.
bool BaseTemplateGameManager::NotificationsDisabled() const { return notifications->StoredChoice() == false; }

void BaseTemplateGameManager::RequestEnableNotifications(const std::string& title, const std::string& body,
                                                         const std::string& button) {
    notifications->RequestEnable(title, body, button);
}

}
