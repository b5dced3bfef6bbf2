#pragma once

#include <optional>
#include <string>

#include "base/reflection.h"
#include "framework/content/json/contract_resolver.h"

namespace Zelvoran {

/// Where a record gets a "$type" tag: nowhere, where its class is not the declared one, or everywhere.
enum class JsonTypeHandling { Off, Auto, On };
DESCRIBE_ENUM(JsonTypeHandling, Off, Auto, On)

/// The way to and from JSON for whatever is stored or exchanged. `T` is anything that can be a described field, `Json`
/// included. Unlike content, reading is lenient: names ignore case, unknown members are skipped and missing ones keep
/// their defaults. Enumerations are numbers. Any thread may call it, unless assets are read.
class JsonDotNetHelper {
public:
    using CustomContractResolver = Zelvoran::CustomContractResolver;
    using ScriptableObjectContractResolver = Zelvoran::ScriptableObjectContractResolver;

    template <class TContractResolver = CustomContractResolver, class T>
    static std::string SerialiseObject(const T& jsonObject, bool includePrivateVariables = false,
                                       JsonTypeHandling typeHandling = JsonTypeHandling::Auto, bool indented = false) {
        TContractResolver resolver;
        return SerialiseObject(jsonObject, resolver, includePrivateVariables, typeHandling, indented);
    }
    template <class T>
    static std::string SerialiseObject(const T& jsonObject, CustomContractResolver& contractResolver,
                                       bool includePrivateVariables = false,
                                       JsonTypeHandling typeHandling = JsonTypeHandling::Auto, bool indented = false) {
        return Write(Base::ValueTypeOf<T>(), &jsonObject, {contractResolver, includePrivateVariables, typeHandling})
            .ToString(indented);
    }

    /// Nothing for an empty text and for "null". A text that cannot be read is logged, and then gives nothing or, with
    /// `rethrowException`, throws.
    template <class T, class TContractResolver = CustomContractResolver>
    static std::optional<T> DeserialiseObject(std::string_view json, bool includePrivateVariables = false,
                                              JsonTypeHandling typeHandling = JsonTypeHandling::Auto,
                                              bool rethrowException = false) {
        TContractResolver resolver;
        return DeserialiseObject<T>(json, resolver, includePrivateVariables, typeHandling, rethrowException);
    }
    template <class T>
    static std::optional<T> DeserialiseObject(std::string_view json, CustomContractResolver& contractResolver,
                                              bool includePrivateVariables = false,
                                              JsonTypeHandling typeHandling = JsonTypeHandling::Auto,
                                              bool rethrowException = false) {
        std::optional<T> value(std::in_place);
        const Settings settings{contractResolver, includePrivateVariables, typeHandling};
        if (!Read(Base::ValueTypeOf<T>(), &*value, json, settings, rethrowException)) value.reset();
        return value;
    }

    struct Settings {
        CustomContractResolver& contractResolver;
        bool includePrivateVariables = false;
        JsonTypeHandling typeHandling = JsonTypeHandling::Auto;
    };

    /// For callers that know the value's type only at run time. When `Read` gives false the value may be half filled.
    static Base::Json Write(const Base::ValueType& type, const void* value, const Settings& settings);
    static bool Read(const Base::ValueType& type, void* value, std::string_view json, const Settings& settings,
                     bool rethrowException);
};

}
