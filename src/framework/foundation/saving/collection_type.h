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

namespace CollectionNames {

template <class T>
struct SavedName {
    static std::string Get() { return ShortNameOf(typeid(T)); }
};
template <class T>
struct SavedName<Shared<T>> : SavedName<T> {};
template <class T>
struct SavedName<std::vector<T>> {
    static std::string Get() { return "List<" + SavedName<T>::Get() + ">"; }
};
template <class T>
struct SavedName<OrderedSet<T>> {
    static std::string Get() { return "HashSet<" + SavedName<T>::Get() + ">"; }
};
template <class TKey, class TValue>
struct SavedName<OrderedMap<TKey, TValue>> {
    static std::string Get() { return "Dictionary<" + SavedName<TKey>::Get() + "," + SavedName<TValue>::Get() + ">"; }
};

#define SAVED_NAME(Type, name)                    \
    template <>                                   \
    struct SavedName<Type> {                      \
        static std::string Get() { return name; } \
    }
SAVED_NAME(bool, "Boolean");
SAVED_NAME(int32_t, "Int32");
SAVED_NAME(int64_t, "Int64");
SAVED_NAME(float, "Single");
SAVED_NAME(double, "Double");
SAVED_NAME(std::string, "String");
SAVED_NAME(Json, "Object");
#undef SAVED_NAME

}

/// What code that is not a template needs to know of one type of collection. Its values are a `Shared` of that type
/// inside a `std::any`, and that `Shared` may be empty.
struct CollectionType {
    template <class Collection>
    static const CollectionType& Of() {
        static constexpr CollectionType type{
            &CollectionNames::SavedName<Collection>::Get,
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

    /// Such as "Dictionary<String,Double>". Saved games hold it, so renaming an element's class changes their format.
    std::string (*name)();
    std::string (*serialise)(const std::any& value);
    /// Gives an empty `Shared` for "null" and for a text that does not fit the type.
    std::any (*deserialise)(const std::string& json);
    bool (*isNone)(const std::any& value);
};

}
