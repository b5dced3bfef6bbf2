/*
 * Answers the economy's requests by passing them to the idle game manager, or to the analytics,
 * save, store and advert managers fetched from it at the moment of the call. Nothing is cached
 * here, so answers follow the game's current state. The fetched managers are dereferenced without
 * a test, so they must exist before the economy calls in; the menu controller alone may be null.
 */
#include "template/idle/manager_host.h"

#include "framework/foundation/saving/save_game_manager.h"
#include "template/adverts/template_advert_manager.h"
#include "template/analytics/template_analytics_manager.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/startup/runtime_configuration.h"
#include "template/store/template_iap_manager.h"

namespace Template {

void ManagerHost::LogResourceEvent(Flow flow, ResourceItemType type, const std::string& id, float amount,
                                   const std::string& currency) {
    game.GetAnalyticsManager()->LogResourceEvent(flow, type, id, amount, currency);
}

// Goes through the game, as `LogUnlockArea` does, so any work in the game's own method is kept; a
// direct call to the analytics manager would bypass it.
void ManagerHost::LogDesignEvent(float value, const std::vector<std::string>& texts) {
    game.LogDesignAnalytics(value, texts);
}

void ManagerHost::LogDebugEvent(const std::string& message) { game.GetAnalyticsManager()->LogDebugEvent(message); }

// The first argument is fixed, so area "A", id "B", level 3 and cost 50 are logged as "Upgrade",
// "A", "B", 3, 50.
void ManagerHost::LogUpgrade(const std::string& area, const std::string& upgradeId, int level, double cost) {
    game.GetAnalyticsManager()->LogIdleUpgrade("Upgrade", area, upgradeId, level, cost);
}

void ManagerHost::LogUnlockArea(const std::string& area) { game.LogUnlockArea(area); }

void ManagerHost::LogSelectWorld(int world) { game.GetAnalyticsManager()->LogIdleSelectWorld(world); }

// Calls a static function, so unlike the logging methods it needs no analytics manager instance.
std::string ManagerHost::GetDurationId(double seconds) const {
    return TemplateAnalyticsManager::GetDurationId(seconds);
}

std::string ManagerHost::GetNumericId(double value) const { return TemplateAnalyticsManager::GetNumericId(value); }

double ManagerHost::SessionTimeout() const { return game.GetAnalyticsManager()->SessionTimeout(); }

// The caller gets a plain reference with no share in ownership, so it must not be kept beyond the
// save manager's life.
SaveGameManager& ManagerHost::Saves() const { return *game.GetSaveGameManager(); }

const DataStorage& ManagerHost::Tables() const { return *game.GetMetaDataStorage(); }

double ManagerHost::RealEpochSeconds() const { return game.RealEpochSeconds(); }

std::string ManagerHost::GameManagerKey() const { return game.GameManagerKey(); }

Ref<IBuildingsController> ManagerHost::Buildings() const { return game.GetBuildingsController(); }

Ref<IIdleHud> ManagerHost::Hud() const { return game.GetHud(); }

// With no menu controller the world menu counts as closed, and the null test must stay first.
bool ManagerHost::WorldMenuOpen() const {
    const Ref<IGameMenuController>& menus = game.GetGameMenuController();
    return menus && menus->MenuOpen();
}

Ref<IAchievementManager> ManagerHost::Achievements() const { return game.GetAchievementManager(); }

double ManagerHost::MoneyMultiplier() const { return game.MoneyMultiplier(); }

Shared<DeferredCurrencyChange> ManagerHost::UpdateOfflineEarnings(int duration) {
    return game.UpdateOfflineEarnings(duration);
}

bool ManagerHost::StoreInitialised() const { return game.GetIapManager()->Initialised(); }

bool ManagerHost::HasPurchasedNonConsumable(const std::string& iap) const {
    return game.GetIapManager()->HasPurchasedNonConsumable(iap);
}

bool ManagerHost::HasManager() const { return game.HasManager(); }

bool ManagerHost::NoAdsMode() const { return game.NoAdsMode(); }

void ManagerHost::ShowInterstitial(AdvertServedReason reason) { game.ShowInterstitial(reason); }

// The callbacks are taken by value and moved on, so nothing is left here to call once the game has
// them.
bool ManagerHost::ShowVideoReward(AdvertServedReason reason, Action<> onComplete, Action<> onCancelled,
                                  Action<const std::string&> onFailed, const std::string& placement) {
    return game.ShowVideoReward(reason, std::move(onComplete), std::move(onCancelled), std::move(onFailed), placement);
}

bool ManagerHost::HasVideo() const { return game.GetAdvertManager()->HasAdvert(AdType::VideoReward); }

bool ManagerHost::ShowingVideo() const { return game.GetAdvertManager()->DisplayingAdvert(AdType::VideoReward); }

bool ManagerHost::IsVideoCapped(const std::string& placement, Action<> onUncapped) {
    return game.IsAdvertCapped(AdType::VideoReward, placement, std::move(onUncapped));
}

bool ManagerHost::SupportsSurvey() const { return game.SupportsSurvey(); }

// Support is tested first, so the active event isn't looked up when the dialog is unsupported.
// Only the presence of an event matters, not its value.
bool ManagerHost::HasSpecialEvent() const {
    return game.SupportsSpecialEventDialog() && game.SaleSpecialEventActive().has_value();
}

// The configured URL doubles as the switch: empty means no Discord, and other text counts as
// present without a check of its form.
bool ManagerHost::HasDiscord() const { return !game.GetRuntimeConfiguration()->discordUrl.empty(); }

}
