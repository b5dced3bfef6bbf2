/*
 * Keeps the type registries of the current launch, calls methods by name and turns objects into
 * debug text. The text takes two steps: a writer is handed to each value's type description and
 * returns JSON, then that JSON is flattened into one string. Nested records come back through the
 * same writer, so they are already finished text when the outer record is put together.
 */
#include "framework/foundation/reflection/type_helper.h"

#include <map>
#include <typeindex>

#include "base/ordered_map.h"
#include "base/text.h"
#include "base/value_type.h"
#include "engine/scene/runtime.h"
#include "framework/foundation/reflection/type_extensions.h"
#include "platform/device.h"

namespace Zelvoran::Helper {

using namespace Base;

namespace {

struct TypeHelperState {
    // Callers keep references to the handlers, and a `std::map` leaves its entries in place when
    // others are added.
    std::map<const TypeInfo*, TypeImplementationHandler> concreteTypeImplementationHandlersByType;
    std::map<std::type_index, TypeImplementationHandler> customAttrbuteTypeImplementationHandlersByType;
    bool serialisableDebugString = false;
};

/// Writes texts in single quotes, and whatever stands for itself (a name, a record) without them.
class DebugWriter : public Writer {
public:
    Json WriteRecord(const TypeInfo& type, const void* object, const TypeInfo&) override {
        OrderedMap<std::string, std::string> values;
        for (const FieldInfo* field : TypeExtensions::GetSerialisableFields(type)) {
            // Stays in the text when reading the field does not finish, so one failing field does
            // not cost the rest of the record.
            std::string text = "???";
            CatchAndReport("TypeHelper", [&] { text = TextOf(field->type->write(field->Locate(object), *this)); });
            values.Set(field->name, text);
        }
        std::vector<std::string> pairs;
        for (const auto& [name, text] : values) pairs.push_back(name + "=" + text);
        return Verbatim("[" + type.Name() + (pairs.empty() ? "" : ": " + Join(pairs, ", ")) + "]");
    }
    Json WriteEnumeration(const EnumInfo& enumeration, int64_t number) override {
        return Verbatim(enumeration.NameOf(number));
    }
    // Names only the object's class and does not go into its fields, so objects that refer to each
    // other cannot make the text endless.
    Json WriteReference(const Tracked* object, const std::type_info&) override {
        return object ? Verbatim("[" + ShortNameOf(typeid(*object)) + "]") : Json();
    }

    static std::string TextOf(const Json& value) {
        // Has to come before the other cases: finished text is wrapped in an object, and `Open`
        // would otherwise end up as "[$verbatim: 'Open']".
        if (const Json* verbatim = value.Find(verbatimKey)) return verbatim->AsText();
        // A null leaves nothing after the equals sign, as in "owner=".
        if (value.IsNull()) return "";
        if (value.IsText()) return "'" + value.AsText() + "'";
        if (value.IsBoolean()) return value.AsBoolean() ? "True" : "False";
        if (value.IsNumber()) return value.ToString();

        std::vector<std::string> pieces;
        if (value.IsList()) {
            for (const Json& item : value.Items()) pieces.push_back(TextOf(item));
        } else {
            // Keys stay unquoted, so an object with x 1 and y 2 becomes "[x: 1, y: 2]".
            for (const auto& [key, item] : value.Members()) pieces.push_back(key + ": " + TextOf(item));
        }
        return "[" + Join(pieces, ", ") + "]";
    }

private:
    static constexpr const char* verbatimKey = "$verbatim";

    // A writer must return JSON, and a plain JSON text would get quotes; the one-member wrapper
    // marks text that must not.
    static Json Verbatim(std::string text) { return Json::Object({{verbatimKey, std::move(text)}}); }
};

}

const TypeImplementationHandler& TypeHelper::AcquireConcreteClassHandler(const TypeInfo& typeToImplement) {
    auto& handlers = Engine::Slot<TypeHelperState>().concreteTypeImplementationHandlersByType;
    if (!handlers.contains(&typeToImplement)) {
        // The list is filled once, from the types registered at this moment, and leaves out
        // instances of class templates.
        handlers.emplace(&typeToImplement,
                         TypeImplementationHandler::CreateForConcreteImplementations(typeToImplement, false));
    }
    return handlers.at(&typeToImplement);
}

const TypeImplementationHandler& TypeHelper::AcquireCustomAttributeClassHandler(const std::type_info& attributeType) {
    auto& handlers = Engine::Slot<TypeHelperState>().customAttrbuteTypeImplementationHandlersByType;
    if (!handlers.contains(attributeType)) {
        handlers.emplace(attributeType, TypeImplementationHandler::CreateForCustomAttribute(attributeType));
    }
    return handlers.at(attributeType);
}

void TypeHelper::InvokeMethod(Tracked& target, std::string_view methodName, const std::vector<Json>& arguments) {
    const TypeInfo& type = RegisteredType(typeid(target));
    const MethodInfo* method = type.FindMethod(methodName);
    if (!method) throw KeyNotFoundError(type.FullName() + " has no method " + std::string(methodName));
    // The method belongs to the object's own class, so it needs the address of the whole object.
    // With several bases, the `Tracked` part may lie at another address.
    method->Invoke(dynamic_cast<void*>(&target), std::span(arguments));
}

void TypeHelper::SetSerialisableDebugString(bool on) { Engine::Slot<TypeHelperState>().serialisableDebugString = on; }

const TypeInfo& TypeHelper::TypeNamed(std::string_view typeName) {
    const TypeInfo* type = FindType(typeName);
    if (!type) throw KeyNotFoundError("There is no type " + std::string(typeName));
    return *type;
}

std::string TypeHelper::DebugStringOf(const std::type_info& type, const void* object) {
    // A debugger shows the fields itself, and reading them all at every break would slow it down.
    const bool showsFields = Engine::Runtime::Exists() && Engine::Slot<TypeHelperState>().serialisableDebugString &&
                             !Engine::Service<Platform::Application>().DebuggerAttached();
    // The existence check has to stay first: the slot and the service are then only reached while
    // there is a runtime, and without one the short form is returned.
    return showsFields ? RecordText(type, object) : "[" + ShortNameOf(type) + "]";
}

std::string TypeHelper::RecordText(const std::type_info& type, const void* object) {
    const TypeInfo* described = FindType(type);
    // A type without a description has no known fields, so only its name is given.
    if (!described) return "[" + ShortNameOf(type) + "]";
    return DebugWriter::TextOf(DebugWriter().WriteRecord(*described, object, *described));
}

std::string TypeHelper::ValueText(const ValueType& type, const void* value) {
    DebugWriter writer;
    // Unlike a record, the value may be of any kind: the text x gives "'x'", a list of 1 and 2
    // gives "[1, 2]".
    return DebugWriter::TextOf(type.write(value, writer));
}

}
