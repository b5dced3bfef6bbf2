/*
 * Fills in the record of a paid impression, and turns an event's value into text or into a
 * platform parameter, which falls back on that text for whatever is neither a number nor none.
 */
#include "framework/services/analytics/analytics_types.h"

#include "base/format.h"

namespace Zelvoran::Analytics {

RevenueData::RevenueData(Analytics::AdvertType advertType, std::string advertPlatform, std::string currency,
                         double revenue)
    : AdvertType(advertType) {
    AdvertPlatform = std::move(advertPlatform);
    Currency = std::move(currency);
    Revenue = revenue;
}

std::string EventValue::ToString() const {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::same_as<T, std::monostate>) {
                return std::string();
            } else if constexpr (std::same_as<T, Member>) {
                return held.name;
            } else {
                return ToText(held);
            }
        },
        value);
}

::Platform::AnalyticsParameter EventValue::ToParameter(std::string name) const {
    if (std::holds_alternative<std::monostate>(value)) return {std::move(name), {}};
    if (const auto* integer = std::get_if<int64_t>(&value)) return {std::move(name), *integer};
    // Widened without rounding, so 0.1f goes out as about 0.10000000149.
    if (const auto* single = std::get_if<float>(&value)) return {std::move(name), static_cast<double>(*single)};
    if (const auto* real = std::get_if<double>(&value)) return {std::move(name), *real};
    // Left over here are truth values, texts and members: true goes out as a text, not as the
    // number 1.
    return {std::move(name), ToString()};
}

}
