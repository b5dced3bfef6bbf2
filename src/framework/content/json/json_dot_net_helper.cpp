/*
 * Converts described values to and from JSON by handing a writer or reader to the value type,
 * which calls back for records, lists, enumerations and references. Both sides ask the contract
 * resolver for the properties of each record, and nested values come back through the same object.
 * The type handling setting decides where "$type" tags are written and whether they are heeded on
 * reading. Write lets exceptions through, while Read logs them and either rethrows or returns
 * false.
 */
#include "framework/content/json/json_dot_net_helper.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"
#include "engine/scene/asset.h"
#include "engine/scene/logger.h"
#include "engine/scene/runtime.h"

namespace Zelvoran {

using namespace Base;

namespace {

constexpr std::string_view typeTag = "$type";

class ContractWriter : public Writer {
public:
    explicit ContractWriter(const JsonDotNetHelper::Settings& settings) : settings(settings) {}

    Json WriteRecord(const TypeInfo& type, const void* object, const TypeInfo& declared) override {
        return WriteFields(type, object, type.CppType() != declared.CppType());
    }

    Json WriteEnumeration(const EnumInfo&, int64_t number) override { return number; }

    /// A referred object is written in place.
    Json WriteReference(const Tracked* object, const std::type_info& declared) override {
        if (!object) return {};
        // typeid on the dereferenced pointer gives the object's real class, so a derived object
        // behind a base pointer is written with its own fields.
        const TypeInfo& type = RegisteredType(typeid(*object));
        // The list holds only the objects being written at this moment, from the outermost
        // inwards. An object met twice side by side is therefore written twice, and only a cycle,
        // which would recurse without end, throws.
        if (std::ranges::count(openReferences, object)) {
            throw InvalidOperationError("An object refers to itself: " + type.FullName());
        }
        openReferences.push_back(object);
        // Casting to void gives the address of the complete object. Fields are located from there
        // by the real class, and the Tracked part may lie at another address.
        Json record = WriteFields(type, dynamic_cast<const void*>(object), type.CppType() != declared);
        openReferences.pop_back();
        return record;
    }

    /// The class of a list or dictionary is always the declared one, so only `On` names it.
    Json WriteList(Json items, const std::type_info& type) override {
        if (settings.typeHandling != JsonTypeHandling::On) return items;
        return Json::Object({{std::string(typeTag), FullNameOf(type)}, {"$values", std::move(items)}});
    }
    Json WriteDictionary(Json members, const std::type_info& type) override {
        if (settings.typeHandling != JsonTypeHandling::On) return members;
        // The tag goes in first, so it precedes the dictionary's own members.
        Json tagged = Json::Object({{std::string(typeTag), FullNameOf(type)}});
        for (auto& member : members.Members()) tagged.Members().push_back(std::move(member));
        return tagged;
    }

private:
    Json WriteFields(const TypeInfo& type, const void* object, bool isDerived) {
        Json record = Json::Object();
        if (settings.typeHandling == JsonTypeHandling::On ||
            (settings.typeHandling == JsonTypeHandling::Auto && isDerived)) {
            record.Set(typeTag, type.FullName());
        }
        for (const JsonProperty& property : settings.contractResolver.CreateObjectContract(type)) {
            record.Set(property.name, WriteProperty(property, property.field->Locate(object)));
        }
        return record;
    }

    Json WriteProperty(const JsonProperty& property, const void* value) {
        // An enumeration arrives here as a number and becomes a name only if its field is marked.
        // For JsonTypeHandling, 1 would become "Auto", or "auto" with LowerCase. CreateProperty
        // has already ensured that a marked field has an enumeration.
        Json written = property.field->type->write(value, *this);
        if (!property.asString) return written;
        const std::string name = property.field->type->enumeration().NameOf(written.AsInteger());
        return property.asString->LowerCase ? ToLowerAscii(name) : name;
    }

    // Held by reference, so the settings must outlive the writer. Write ensures this by keeping
    // the writer on its own stack.
    const JsonDotNetHelper::Settings& settings;
    std::vector<const Tracked*> openReferences;
};

class ContractReader : public Reader {
public:
    explicit ContractReader(const JsonDotNetHelper::Settings& settings) : settings(settings) {}

    void ReadRecord(const TypeInfo& type, void* object, const Json& json) override {
        // Null leaves the object as it was.
        if (json.IsNull()) return;
        // The object already exists with a fixed class, so a tag that asks for a derived one
        // cannot be honoured. ReadReference passes the class it has already chosen, which matches
        // the tag.
        if (ConcreteType(type, json) != type) throw FormatError("a derived class cannot stand for " + type.FullName());

        const std::vector<JsonProperty> properties = settings.contractResolver.CreateObjectContract(type);
        for (const auto& [name, value] : json.Members()) {
            const JsonProperty* property = FindProperty(properties, name);
            // Tags are also dropped here, unless a property bears such a name.
            if (!property) continue;
            const FieldInfo& field = *property->field;
            // A string field also takes plain values of other kinds: the number 42 is stored as
            // the text 42.
            if (field.type->Is<std::string>() && !value.IsText() && !value.IsList() && !value.IsObject()) {
                *static_cast<std::string*>(field.Locate(object)) = value.IsNull() ? "" : value.ToString();
            } else {
                ReadAt(name, *field.type, field.Locate(object), value);
            }
        }
    }

    /// The text may come from outside, so a tag chooses only among the classes that the declared one lists.
    const TypeInfo& ConcreteType(const TypeInfo& declared, const Json& json) override {
        const Json* tag = settings.typeHandling == JsonTypeHandling::Off ? nullptr : json.Find(typeTag);
        if (!tag || tag->AsText() == declared.FullName()) return declared;
        // Being listed is not enough: the class must also derive from the declared one, or the
        // object would not fit its slot. Without a list, any tag but the declared name throws.
        if (const auto* known = declared.GetAttributes().Find<SerialiseKnownTypes>()) {
            for (const TypeInfo* type : known->types) {
                if (type->FullName() == tag->AsText() && type->Is(declared)) return *type;
            }
        }
        throw FormatError("'" + tag->AsText() + "' is not a known type of " + declared.FullName());
    }

    int64_t ReadEnumeration(const EnumInfo& enumeration, const Json& json) override {
        // Takes both forms that the writer produces, names and numbers.
        return json.IsText() ? enumeration.Parse(json.AsText(), true) : json.AsInteger();
    }

    bool IsMetadata(std::string_view name) const override {
        return settings.typeHandling != JsonTypeHandling::Off &&
               (name == typeTag || name == "$id" || name == "$ref" || name == "$values");
    }

    const std::vector<Json>& ItemsOf(const Json& json) override {
        // Static because a reference to it is returned. Null thus reads as a list without items.
        static const std::vector<Json> none;
        if (json.IsNull()) return none;
        // Unwraps the object that the writer puts around a list under On. A bare list is taken as
        // it is.
        const Json* values = settings.typeHandling == JsonTypeHandling::Off ? nullptr : json.Find("$values");
        return (values ? *values : json).Items();
    }

    void ReadReference(const ReferenceSlot& slot, const Json& json) override {
        // The class is settled before anything is created, so a derived one is possible here,
        // unlike in ReadRecord.
        const TypeInfo& type = ConcreteType(RegisteredType(*slot.declaredType), json);
        if (!type.Is<Engine::Asset>()) throw FormatError("only an asset can be made from JSON: " + type.FullName());
        const Shared<Engine::Asset> asset = Engine::CreateAsset(type);
        ReadRecord(type, dynamic_cast<void*>(&*asset), json);
        // Assigned only after the asset is filled, so the slot is untouched if reading throws.
        slot.TryAssign(*asset);
    }

private:
    static const JsonProperty* FindProperty(const std::vector<JsonProperty>& properties, const std::string& name) {
        // An exact match wins wherever it stands, otherwise the first that differs only in case.
        // With properties "Id" and "id", the name "id" finds the second and "ID" the first.
        const JsonProperty* closest = nullptr;
        for (const JsonProperty& property : properties) {
            if (property.name == name) return &property;
            if (!closest && EqualsIgnoringCase(property.name, name)) closest = &property;
        }
        return closest;
    }

    const JsonDotNetHelper::Settings& settings;
};

}

Json JsonDotNetHelper::Write(const ValueType& type, const void* value, const Settings& settings) {
    // Must come before writing starts, because contracts are created as each record is reached.
    if (settings.includePrivateVariables) settings.contractResolver.IncludePrivateVariables();
    ContractWriter writer(settings);
    return type.write(value, writer);
}

bool JsonDotNetHelper::Read(const ValueType& type, void* value, std::string_view json, const Settings& settings,
                            bool rethrowException) {
    if (settings.includePrivateVariables) settings.contractResolver.IncludePrivateVariables();
    // Blank text and a parsed null are ordinary outcomes, so they return false without a log
    // entry.
    if (IsBlank(json)) return false;
    try {
        const Json parsed = Json::Parse(json);
        if (parsed.IsNull()) return false;
        ContractReader reader(settings);
        type.read(value, parsed, reader);
        return true;
    } catch (const std::exception&) {
        // The logger is reached through the engine's runtime, so it is used only while one exists.
        if (Engine::Runtime::Exists()) Engine::Slot<Engine::Logger>().LogException(std::current_exception());
        // Rethrows the same exception after logging it; ReportCaught is reached only when it is
        // swallowed.
        if (rethrowException) throw;
        ReportCaught("JsonDotNetHelper");
        return false;
    }
}

std::string JsonDotNetHelperObject::SerialiseObject(const ValueType& type, const void* jsonObject,
                                                    bool includePrivateVariables, JsonTypeHandling typeHandling,
                                                    bool indented) const {
    CustomContractResolver resolver;
    return JsonDotNetHelper::Write(type, jsonObject, {resolver, includePrivateVariables, typeHandling})
        .ToString(indented);
}

bool JsonDotNetHelperObject::DeserialiseObject(const ValueType& type, void* value, std::string_view json,
                                               bool includePrivateVariables, JsonTypeHandling typeHandling) const {
    // A resolver remembers opt-in types and the private setting, so a local one keeps them from
    // leaking into the next call.
    CustomContractResolver resolver;
    return JsonDotNetHelper::Read(type, value, json, {resolver, includePrivateVariables, typeHandling}, false);
}

}
