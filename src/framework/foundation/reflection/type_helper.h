#pragma once

#include <string>

#include "base/json.h"
#include "framework/foundation/reflection/type_implementation_handler.h"

namespace Zelvoran::Helper {

/// Registries of types, construction and calls by name, and the debug text of any object.
class TypeHelper {
public:
    /// Made on the first request and kept for this launch.
    static const TypeImplementationHandler& AcquireConcreteClassHandler(const Base::TypeInfo& typeToImplement);
    static const TypeImplementationHandler& AcquireCustomAttributeClassHandler(const std::type_info& attributeType);
    template <class TImplement>
    static const TypeImplementationHandler& AcquireConcreteClassHandler() {
        return AcquireConcreteClassHandler(Base::TypeOf<TImplement>());
    }
    template <class TAttribute>
    static const TypeImplementationHandler& AcquireCustomAttributeClassHandler() {
        return AcquireCustomAttributeClassHandler(typeid(TAttribute));
    }

    /// A new object of a class that is chosen at run time, by the constructor that takes the arguments (the one
    /// without, when there are none). One that is known when compiling comes from `MakeShared`.
    template <class TData>
    static Base::Shared<TData> InvokeConstructor(const Base::TypeInfo& dataType,
                                                 const std::vector<Base::Json>& arguments = {}) {
        return Base::Shared<TData>::Adopt(dataType.Create<TData>(arguments));
    }
    /// By the class's full name, such as "Game.Gate".
    template <class TData>
    static Base::Shared<TData> InvokeConstructor(std::string_view typeName,
                                                 const std::vector<Base::Json>& arguments = {}) {
        return InvokeConstructor<TData>(TypeNamed(typeName), arguments);
    }

    /// Calls a method that the target's `Describe` lists, with one argument for each parameter; throws
    /// `KeyNotFoundError` when there is none and `ArgumentError` when the count differs.
    static void InvokeMethod(Base::Tracked& target, std::string_view methodName,
                             const std::vector<Base::Json>& arguments = {});

    /// The short name of the value's own class in brackets, with its fields while the switch below is on.
    template <class T>
    static std::string GetDebugString(const T& value) {
        if constexpr (std::is_polymorphic_v<T>) {
            return DebugStringOf(typeid(value), dynamic_cast<const void*>(&value));
        } else {
            return DebugStringOf(typeid(T), &value);
        }
    }
    static void SetSerialisableDebugString(bool on);

    /// "[Sample: a='x', b=[1, 2]]". The caller includes base/reflection.h.
    template <class T>
    static std::string GetStringForSerialisableData(const T& value) {
        if constexpr (std::is_polymorphic_v<T>) {
            Base::TypeOf<T>();
            return RecordText(typeid(value), dynamic_cast<const void*>(&value));
        } else {
            return ValueText(Base::ValueTypeOf<T>(), &value);
        }
    }

private:
    static const Base::TypeInfo& TypeNamed(std::string_view typeName);
    static std::string DebugStringOf(const std::type_info& type, const void* object);
    static std::string RecordText(const std::type_info& type, const void* object);
    static std::string ValueText(const Base::ValueType& type, const void* value);
};

}
