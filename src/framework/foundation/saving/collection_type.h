#pragma once

#include <any>

#include "base/json.h"
#include "framework/content/json/json_dot_net_helper.h"
#include "framework/prelude.h"

/// Lets values of any kind be kept in an `OrderedSet<Json>`.
template <>
struct std::hash<Base::Json> {
    size_t operator()(const Base::Json& value) const { return std::hash<std::string>()(value.ToString()); }
};

namespace Zelvoran {

/// What code that is not a template needs to know of one type of collection. Its values are a `Shared` of that type
/// inside a `std::any`, and that `Shared` may be empty.
struct CollectionType {
    template <class Collection>
    static const CollectionType& Of() {
        static constexpr CollectionType type{
            [](const std::any& value) -> std::string {
                const auto& collection = std::any_cast<const Shared<Collection>&>(value);
                return collection ? JsonDotNetHelper::SerialiseObject(*collection) : "null";
            },
            [](const std::string& json) -> std::any {
                auto collection = JsonDotNetHelper::DeserialiseObject<Collection>(json);
                return collection ? MakeShared<Collection>(std::move(*collection)) : nullptr;
            },
            [](const std::any& value) { return !std::any_cast<const Shared<Collection>&>(value); }};
        return type;
    }

    std::string (*serialise)(const std::any& value);
    /// Gives an empty `Shared` for "null" and for a text that does not fit the type.
    std::any (*deserialise)(const std::string& json);
    bool (*isNone)(const std::any& value);
};

}
