#pragma once

#include "framework/services/analytics/analytics_controller.h"
#include "template/startup/runtime_configuration.h"

namespace Template {

class AttributionSdkObject;
class TemplateAnalyticsManager;

/// Tells the attribution service the few events that say what a player is worth, and brings its links into the game.
class SingularController : public Analytics::IAnalyticsController {
public:
    /// The query parameter that carries a link's passthrough text.
    static constexpr const char* LinkParameterPrefix = "_p";

    void SetupController(Analytics::AnalyticsManager& ownerManager, int sessionTimeout) override;
    void SetPlayerId(const std::string& id) override;
    void SetExperiment(const std::string&) override {}
    void SetSegment(const std::string&) override {}
    void Activate() override;
    void Deactivate() override { sdk->StopAllTracking(); }

    void LogAdvertRevenue(const Analytics::RevenueData& revenueData) override { sdk->ReportAdvertRevenue(revenueData); }
    void LogAdvert(Analytics::AdvertType, Analytics::AdvertMode, const std::string&, const std::string&) override {}
    void LogCustomEvent(const std::string& eventName, const Analytics::EventData& eventData) override;
    void LogTransaction(const Shared<::Platform::Product>& product, const std::string& payload, bool restored) override;

    /// The service's answers: the link that led to the installation, and a link it has resolved.
    void OnDeferredDeepLink(const std::string& deepLink);
    void OnSingularLinkResolved(const ::Platform::Attribution::Link& link);

private:
    /// The object waits for `Activate` to start the service.
    void CreateSdkObject(int sessionTimeout);
    /// Attribution networks bucket purchases in dollars by a price class.
    void LogUsdTransaction(const Shared<::Platform::Product>& product);

    Ref<::Platform::Attribution> sdk;
    Ref<AttributionSdkObject> sdkObject;
    RuntimeConfiguration::SingularConfiguration configuration;
    Ref<TemplateAnalyticsManager> manager;
    /// What waits for the service's initialisation.
    Event<> OnSdkInitialised;
    /// Stays set after `Deactivate`.
    bool activated = false;
};

}
