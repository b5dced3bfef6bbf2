/*
 * Supplies the advert manager with the game's own settings and passes advert events on to
 * analytics. Initialising empties the blocked segments and creates the version variable.
 * Activating fills the segments from the configuration, describes the player to a new platform,
 * starts it and subscribes to its click and revenue events, whose tokens Deactivate later uses to
 * unsubscribe. Configuration, purchases and analytics are reached through the initialiser at each
 * call, not kept here, so the manager follows the current start of the game.
 */
#include "template/adverts/template_advert_manager.h"

#include "framework/services/adverts/app_lovin_max_advert_platform.h"
#include "template/analytics/template_analytics_manager.h"
#include "template/experiments/base_template_experiment_manager.h"
#include "template/startup/base_template_initialiser.h"
#include "template/startup/runtime_configuration.h"
#include "template/store/template_iap_manager.h"

REGISTER_TYPE(Template::TemplateAdvertManager);

namespace Template {

using namespace Utilities::Adverts;

// Looked up afresh on each call because the manager outlives a restart. The getters below
// dereference the result unchecked, so they may be called only while an initialiser is in the
// scene.
Ref<BaseTemplateInitialiser> TemplateAdvertManager::GetTemplateInitialiser() const {
    return GetInitialiser().As<BaseTemplateInitialiser>();
}

const Shared<RuntimeConfiguration>& TemplateAdvertManager::GetRuntimeConfiguration() const {
    return GetTemplateInitialiser()->GetRuntimeConfiguration();
}

Shared<TemplateConfiguration> TemplateAdvertManager::GetTemplateConfiguration() {
    return TemplateConfiguration::GetInstance();
}

const Ref<TemplateAnalyticsManager>& TemplateAdvertManager::GetAnalyticsManager() const {
    return GetTemplateInitialiser()->GetAnalyticsManager();
}

const Ref<TemplateIapManager>& TemplateAdvertManager::GetIapManager() const {
    return GetTemplateInitialiser()->GetIapManager();
}

const Ref<Zelvoran::DebugManager>& TemplateAdvertManager::GetDebugManager() const {
    return GetTemplateInitialiser()->GetDebugManager();
}

Ref<BaseTemplateExperimentManager> TemplateAdvertManager::GetBaseTemplateExperimentManager() const {
    return GetTemplateInitialiser()->BaseExperimentManager();
}

std::string TemplateAdvertManager::CustomSegment() const { return GetTemplateInitialiser()->Segment(); }

void TemplateAdvertManager::OnInitialise() {
    noInterstitialSegmentSet.Clear();
    // The variable has to exist before TransparencyTrackingVersion() is called, since that
    // dereferences it without a check.
    AppTransparencyTrackingVersion =
        GetBaseTemplateExperimentManager()->CreateVersionNumberVariable("att_ver", VersionNumber("14.5"), true);
    AdvertManager::OnInitialise();
}

Shared<IAdvertPlatform> TemplateAdvertManager::Activate(Action<bool> onActivated) {
    const AdvertConfiguration& ids = GetRuntimeConfiguration()->GetAdvertConfiguration();
    const Shared<IAdvertPlatform> advertPlatform = MakeShared<AppLovinMaxAdvertPlatform>();

    // Adding to a set makes a repeated activation harmless, but segments from an earlier one stay
    // until OnInitialise clears them.
    for (const std::string& segment : ids.noInterstitialSegmentList) noInterstitialSegmentSet.Add(segment);
    for (const std::string& device : GetTemplateConfiguration()->adMobTestDevices) {
        advertPlatform->AddTestDevice(AdTestDeviceType::AdMob, device);
    }
    const TemplateIapManager& purchases = *GetIapManager();
    // Test devices, segment and user id are all handed over before Initialise starts the platform.
    advertPlatform->SetSegment(purchases.HasPurchases(), purchases.TotalPurchases(), CustomSegment());
    advertPlatform->SetUserId(GetTemplateInitialiser()->DeviceId());
    if (!advertPlatform->Initialise(*this, ids.advertisingIdAndroid, ids.advertisingSecretAndroid, ids.bannerIdAndroid,
                                    ids.interstitialIdAndroid, ids.rewardedIdAndroid, std::move(onActivated))) {
        return nullptr;
    }

    // Subscribed only after a successful start, so the failure path above leaves no handlers to
    // remove.
    clickedToken = advertPlatform->ClickedEvent.Add(
        this, SafeCallback<AdType, const std::string&>(Bind(this, &TemplateAdvertManager::OnAdvertClicked)));
    revenueToken = advertPlatform->RevenueEvent.Add(
        this, SafeCallback<const Analytics::RevenueData&>(Bind(this, &TemplateAdvertManager::OnRevenue)));
    return advertPlatform;
}

void TemplateAdvertManager::Deactivate(IAdvertPlatform& advertPlatform) {
    advertPlatform.ClickedEvent.Remove(clickedToken);
    advertPlatform.RevenueEvent.Remove(revenueToken);
}

// Despite the set's name, a listed segment loses banners as well as interstitials. Rewarded videos
// and offer walls are never blocked here. The segment is read at each call, so a player who
// changes segment is treated differently at once.
bool TemplateAdvertManager::AdvertBlocked(AdType type) const {
    if (type != AdType::Banner && type != AdType::Interstitial) return false;
    return noInterstitialSegmentSet.Contains(CustomSegment());
}

void TemplateAdvertManager::OnAdvertClicked(AdType type, const std::string& placement) {
    GetAnalyticsManager()->LogAdvertClicked(type, placement);
}

void TemplateAdvertManager::OnRevenue(const Analytics::RevenueData& revenueData) {
    GetAnalyticsManager()->LogAdvertRevenue(revenueData);
}

}
