#pragma once

#include <optional>
#include <string>

#include "base/reflection.h"
#include "framework/content/json/contract_resolver.h"

namespace Zelvoran {

/// Where a record gets a "$type" tag: nowhere, where its class is not the declared one, or everywhere.
enum class JsonTypeHandling { Off, Auto, On };
DESCRIBE_ENUM(JsonTypeHandling, Off, Auto, On)

class JsonDotNetHelperObject;

/// The way to and from JSON for whatever is stored or exchanged. `T` is anything that can be a described field, `Json`
/// included. Unlike content, reading is lenient: names ignore case, unknown members are skipped and missing ones keep
/// their defaults. Enumerations are numbers. Any thread may call it, unless assets are read.
class JsonDotNetHelper {
public:
    using CustomContractResolver = Zelvoran::CustomContractResolver;
    using ScriptableObjectContractResolver = Zelvoran::ScriptableObjectContractResolver;
    using JsonDotNetHelperObject = Zelvoran::JsonDotNetHelperObject;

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

/// A way to and from JSON that can be handed to code as an object.
class IJsonHelperObject {
public:
    virtual ~IJsonHelperObject() = default;

    template <class T>
    std::string SerialiseObject(const T& jsonObject, bool includePrivateVariables = false,
                                JsonTypeHandling typeHandling = JsonTypeHandling::Auto, bool indented = false) const {
        return SerialiseObject(Base::ValueTypeOf<T>(), &jsonObject, includePrivateVariables, typeHandling, indented);
    }
    template <class TObject>
    std::optional<TObject> DeserialiseObject(std::string_view json, bool includePrivateVariables = false,
                                             JsonTypeHandling typeHandling = JsonTypeHandling::Auto) const {
        std::optional<TObject> value(std::in_place);
        if (!DeserialiseObject(Base::ValueTypeOf<TObject>(), &*value, json, includePrivateVariables, typeHandling)) {
            value.reset();
        }
        return value;
    }

protected:
    virtual std::string SerialiseObject(const Base::ValueType& type, const void* jsonObject,
                                        bool includePrivateVariables, JsonTypeHandling typeHandling,
                                        bool indented) const = 0;
    /// False for nothing, and for a text that cannot be read, which is logged and never thrown.
    virtual bool DeserialiseObject(const Base::ValueType& type, void* value, std::string_view json,
                                   bool includePrivateVariables, JsonTypeHandling typeHandling) const = 0;
};

/// The static helper behind the interface, with a new resolver for every call.
class JsonDotNetHelperObject : public IJsonHelperObject {
public:
    using IJsonHelperObject::DeserialiseObject;
    using IJsonHelperObject::SerialiseObject;

private:
    std::string SerialiseObject(const Base::ValueType& type, const void* jsonObject, bool includePrivateVariables,
                                JsonTypeHandling typeHandling, bool indented) const override;
    bool DeserialiseObject(const Base::ValueType& type, void* value, std::string_view json,
                           bool includePrivateVariables, JsonTypeHandling typeHandling) const override;
};

}
