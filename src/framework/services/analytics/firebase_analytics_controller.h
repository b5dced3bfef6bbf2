#pragma once

#include "framework/services/analytics/analytics_controller.h"

namespace Zelvoran {
class FirebaseManager;
}

namespace Zelvoran::Analytics {

/// The controller of the analytics SDK. It holds what it is given until the SDK is ready, or drops it if it never is.
class FirebaseAnalyticsController : public IAnalyticsController {
public:
    /// The SDK takes only letters, digits and underscores in a name, and a letter first.
    static std::string ConvertName(std::string_view name);
    static std::vector<::Platform::AnalyticsParameter> ConvertEventDataToFirebaseParameters(const EventData& eventData);

    bool Ready() const { return static_cast<bool>(firebaseApp); }
    /// The owner's, which says whether the SDK is usable.
    Ref<Zelvoran::FirebaseManager> FirebaseManager() const;

    void SetupController(AnalyticsManager& ownerManager, int sessionTimeout) override;
    void SetPlayerId(const std::string& id) override;
    void SetExperiment(const std::string& experiment) override;
    void SetSegment(const std::string& segment) override;
    void Activate() override { SetActivated(true); }
    void Deactivate() override { SetActivated(false); }

    void LogAdvertRevenue(const RevenueData& revenueData) override;
    void LogAdvert(AdvertType, AdvertMode, const std::string&, const std::string&) override {}
    void LogCustomEvent(const std::string& eventName, const EventData& eventData) override;
    void LogTransaction(const Shared<::Platform::Product>&, const std::string&, bool) override {}

private:
    struct Event {
        std::string Name;
        EventData Data;
    };
    struct Backlog {
        std::vector<Event> activateEventList;
        std::vector<RevenueData> activateRevenueList;
    };

    void Enable();
    void Disable() { backlog.reset(); }
    void SetActivated(bool value);
    /// Logs the events that go before the event itself. False: the event itself is logged as well.
    bool ExtractCustomEvent(const std::string& eventName, const EventData& eventData);
    /// A purchase's own event, named after its "First".
    bool ExtractMonetisationEvent(const std::string& eventName, const EventData& eventData);

    Ref<AnalyticsManager> manager;
    Ref<::Platform::Analytics> firebaseApp;
    bool activated = false;
    std::string activateExperiment;
    std::string activatePlayerId;
    std::string activateSegment;
    /// There from the set-up until it is known whether the SDK is usable.
    std::optional<Backlog> backlog;
};

}
