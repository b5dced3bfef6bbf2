/*
 * Records analytics and attribution events in a journal on this machine. Both services build their
 * entries with the same function, and the reports of purchases and advert revenue go through the
 * attribution's event method, so its conditions hold for them too.
 */
#include "desktop/local_analytics.h"

#include "platform/store.h"

namespace Desktop {

using namespace Platform;

namespace {

Json Entry(const Clock& clock, const Json& user, const std::string& name,
           const std::vector<AnalyticsParameter>& parameters) {
    // Visits whichever type the parameter holds; one without a value becomes a default Json.
    const auto toJson = []<class T>(const T& value) {
        if constexpr (std::same_as<T, std::monostate>) {
            return Json();
        } else {
            return Json(value);
        }
    };
    Json values = Json::Object();
    for (const AnalyticsParameter& parameter : parameters)
        values.Set(parameter.name, std::visit(toJson, parameter.value));
    return Json::Object({{"time", clock.WallSeconds()}, {"user", user}, {"event", name}, {"parameters", values}});
}

}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (isCollecting) journal.Append(Entry(*clock, user, name, parameters));
}

void LocalAttribution::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& attributes) {
    // Events that come before initialisation or while stopped are dropped, not kept for later.
    if (isInitialised && !isStopped) journal.Append(Entry(*clock, user, name, attributes));
}

void LocalAttribution::ReportAdvertRevenue(const AdvertRevenue& revenue) {
    LogEvent("advert_revenue",
             {{"platform", revenue.AdvertPlatform}, {"currency", revenue.Currency}, {"value", revenue.Revenue}});
}

void LocalAttribution::ReportPurchase(const Product& product, bool restored) {
    // A restored purchase carries its price as well, so only the event's name tells it from a new
    // sale.
    LogEvent(restored ? "purchase_restored" : "purchase", {{"product", product.definition.id},
                                                           {"currency", product.metadata.isoCurrencyCode},
                                                           {"value", product.metadata.localisedPrice}});
}

}
