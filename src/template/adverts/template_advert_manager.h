#pragma once

#include "framework/services/adverts/advert_manager.h"
#include "template/experiments/variable.h"

namespace Zelvoran {
class DebugManager;
}

namespace Template {

class BaseTemplateExperimentManager;
class BaseTemplateInitialiser;
class RuntimeConfiguration;
class TemplateAnalyticsManager;
class TemplateConfiguration;
class TemplateIapManager;

using Utilities::Adverts::AdType;

/// Connects the advert manager to the game's configuration, the player's segment and analytics. It outlives a restart.
class TemplateAdvertManager : public Utilities::Adverts::AdvertManager {
public:
    using AdvertManager::Activate;

    VersionNumber TransparencyTrackingVersion() const override { return AppTransparencyTrackingVersion->Value(); }
    /// Any value opens the mediation's debugger, once the manager is ready.
    void SetDebugShowDebugger(bool /*value*/) { ShowDebugger(); }

protected:
    void OnInitialise() override;
    Shared<Utilities::Adverts::IAdvertPlatform> Activate(Action<bool> onActivated) override;
    void Deactivate(Utilities::Adverts::IAdvertPlatform& advertPlatform) override;
    bool AdvertBlocked(AdType type) const override;

private:
    /// Empty in the scene between two starts.
    Ref<BaseTemplateInitialiser> GetTemplateInitialiser() const;
    const Shared<RuntimeConfiguration>& GetRuntimeConfiguration() const;
    static Shared<TemplateConfiguration> GetTemplateConfiguration();
    const Ref<TemplateAnalyticsManager>& GetAnalyticsManager() const;
    const Ref<TemplateIapManager>& GetIapManager() const;
    const Ref<Zelvoran::DebugManager>& GetDebugManager() const;
    Ref<BaseTemplateExperimentManager> GetBaseTemplateExperimentManager() const;
    /// The player's segment as it is now.
    std::string CustomSegment() const;
    void OnAdvertClicked(AdType type, const std::string& placement);
    void OnRevenue(const Analytics::RevenueData& revenueData);

    Shared<IVariableOf<VersionNumber>> AppTransparencyTrackingVersion;
    OrderedSet<std::string> noInterstitialSegmentSet;
    EventToken clickedToken;
    EventToken revenueToken;
};

/// For the event bus.
struct NotificationAdvertLoaded : BaseNotification {
    explicit NotificationAdvertLoaded(AdType advertType) : AdvertType(advertType) {}

    AdType AdvertType;
};

}
