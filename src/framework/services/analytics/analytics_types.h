#pragma once

#include <concepts>
#include <string>
#include <variant>

#include "base/enumeration.h"
#include "base/ordered_map.h"
#include "platform/analytics.h"

namespace Zelvoran::Analytics {

using namespace Base;

/// In another order than `AdType`: convert by name.
enum class AdvertType { Banner, Interstitial, VideoReward, OfferWall };
DESCRIBE_ENUM(AdvertType, Banner, Interstitial, VideoReward, OfferWall)

enum class AdvertMode { Shown, Failure, Clicked, Reward };
DESCRIBE_ENUM(AdvertMode, Shown, Failure, Clicked, Reward)

/// In seconds.
enum class TotalPlayTime { FiveMinutes = 300 };
DESCRIBE_ENUM(TotalPlayTime, FiveMinutes)

enum class Tracking { Unknown, Enabled, Disabled };
DESCRIBE_ENUM(Tracking, Unknown, Enabled, Disabled)

/// One paid advert impression.
struct RevenueData : ::Platform::AdvertRevenue {
    RevenueData(Analytics::AdvertType advertType, std::string advertPlatform, std::string currency, double revenue);

    Analytics::AdvertType AdvertType;
    std::optional<std::string> AdGroupPriority;
};

/// The value of an event's parameter: none, an integer, a real, a truth value, a text or a member of an enumeration.
class EventValue {
public:
    EventValue() = default;
    template <std::integral Number>
    EventValue(Number number) : value(std::conditional_t<std::same_as<Number, bool>, bool, int64_t>(number)) {}
    EventValue(float number) : value(number) {}
    EventValue(double number) : value(number) {}
    EventValue(std::string text) : value(std::move(text)) {}
    EventValue(const char* text) : value(std::string(text)) {}
    template <DescribedEnum Enum>
    EventValue(Enum member) : value(Member{&EnumInfoOf(member), static_cast<int64_t>(member), EnumName(member)}) {}

    /// None unless it was made from a member of exactly that enumeration.
    template <DescribedEnum Enum>
    std::optional<Enum> As() const {
        const Member* member = std::get_if<Member>(&value);
        if (!member || member->enumeration != &EnumInfoOf(Enum())) return std::nullopt;
        return static_cast<Enum>(member->number);
    }
    /// A member gives its name, a truth value "True" or "False", and none an empty text.
    std::string ToString() const;
    /// Numbers stay numbers and none stays absent; all else becomes text.
    ::Platform::AnalyticsParameter ToParameter(std::string name) const;

    bool operator==(const EventValue&) const = default;

private:
    struct Member {
        bool operator==(const Member&) const = default;

        const EnumInfo* enumeration;
        int64_t number;
        std::string name;
    };

    std::variant<std::monostate, int64_t, float, double, bool, std::string, Member> value;
};

/// The parameters of an event, which are sent in the order added: `{{"First", "Vault"}, {"Level", 3}}`.
using EventData = OrderedMap<std::string, EventValue>;

}
