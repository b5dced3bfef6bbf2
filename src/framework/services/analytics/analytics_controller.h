/*
 * Sets out the calls that the analytics manager makes on each outside service. SetupController is
 * followed by the player id and then Activate; logging calls come after that, as the manager holds
 * back what is logged earlier.
 */
#pragma once

#include "framework/core/debug_log_type.h"
#include "framework/services/analytics/analytics_types.h"

namespace Zelvoran::Analytics {

class AnalyticsManager;

/// Passes the game's analytics on to one outside service.
class IAnalyticsController : public Tracked, public IDebugLogType {
public:
    /// The first call. The timeout is in seconds.
    virtual void SetupController(AnalyticsManager& ownerManager, int sessionTimeout) = 0;
    virtual void SetPlayerId(const std::string& id) = 0;
    // May also come while the service is deactivated, since the manager passes it on once setup
    // has been done.
    virtual void SetExperiment(const std::string& experiment) = 0;
    virtual void SetSegment(const std::string& segment) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    virtual void LogAdvertRevenue(const RevenueData& revenueData) = 0;
    virtual void LogAdvert(AdvertType type, AdvertMode mode, const std::string& provider,
                           const std::string& placement) = 0;
    virtual void LogCustomEvent(const std::string& eventName, const EventData& eventData) = 0;
    virtual void LogTransaction(const Shared<::Platform::Product>& product, const std::string& payload,
                                bool restored) = 0;
};

}
