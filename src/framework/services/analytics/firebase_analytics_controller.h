#pragma once

#include "framework/services/analytics/analytics_controller.h"

namespace Zelvoran {
class FirebaseManager;
}

namespace Zelvoran::Analytics {

/// The controller of the analytics SDK. It holds what it is given until the SDK is ready, or drops it if it never is.
class FirebaseAnalyticsController : public IAnalyticsController {
public:
    /// A custom event held until the SDK is ready.
    struct Event {
        std::string Name;
        EventData Data;
    };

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

    /// The SDK became usable: what was held goes to it, in the order given.
    void Enable();
    /// Drops what was held; from now on nothing is held while the SDK is not ready.
    void Disable();
    /// Logs the events that go before the event itself. False: the event itself is logged as well.
    bool ExtractCustomEvent(const std::string& eventName, const EventData& eventData);
    /// A purchase's own event, named after its "First".
    bool ExtractMonetisationEvent(const std::string& eventName, const EventData& eventData);

private:
    void SetActivated(bool value);

    Ref<AnalyticsManager> manager;
    Ref<::Platform::Analytics> firebaseApp;
    bool activated = false;
    std::string activateExperiment;
    std::string activatePlayerId;
    std::string activateSegment;
    // Both there from the set-up until it is known whether the SDK is usable.
    std::optional<std::vector<Event>> activateEventList;
    std::optional<std::vector<RevenueData>> activateRevenueList;
};

}
