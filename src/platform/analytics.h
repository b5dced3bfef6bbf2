#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/services.h"

namespace Platform {

struct Product;

/// One parameter of an event. Its value may be absent.
struct AnalyticsParameter {
    using Value = std::variant<std::monostate, std::string, int64_t, double>;

    bool operator==(const AnalyticsParameter&) const = default;

    std::string name;
    Value value;
};

/// What one advert impression earned.
struct AdvertRevenue {
    std::string AdvertPlatform;
    /// An ISO code.
    std::string Currency;
    double Revenue = 0;
    std::optional<std::string> NetworkName, Type, ImpressionId, PlacementId, PlacementName, AdUnitId, AdUnitName;
    std::optional<std::string> AdGroupType, AdGroupId, AdGroupName, Precision;
};

/// Collects what players do, while it is switched on. It is usable once `AnalyticsDependencies` has said so.
class Analytics : public Service {
public:
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

/// Measures where players come from and what they are worth. It tracks nothing before it is initialised.
class Attribution : public Service {
public:
    struct Settings {
        std::string apiKey;
        std::string apiSecret;
        int sessionTimeoutSeconds = 60;
    };
    struct Link {
        std::string deepLink;
        std::string passthrough;
    };

    /// The link that led to the installation. Both events come on the main thread, after `Initialise` has returned.
    Event<const std::string&> DeferredDeepLinkReceived;
    Event<const Link&> LinkResolved;

    virtual void Initialise(const Settings& settings) = 0;
    virtual void TrackingOptIn() = 0;
    virtual void ResumeAllTracking() = 0;
    virtual void StopAllTracking() = 0;
    virtual void SetCustomUserId(const std::string& userId) = 0;

    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& attributes = {}) = 0;
    virtual void ReportAdvertRevenue(const AdvertRevenue& revenue) = 0;
    virtual void ReportPurchase(const Product& product, bool restored) = 0;
};

}
