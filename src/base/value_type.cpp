/*
 * Reads, writes and copies objects by walking the field lists of their described types. Each
 * field's `ValueType` supplies the function for its value, and that function is handed the reader,
 * writer or copier, so nested values can come back through the same object. While reading, `steps`
 * holds the path to the current value and `Fault` puts it before the message. The virtual methods
 * here are the plain behaviour that subclasses replace.
 */
#include "base/value_type.h"

#include "base/text.h"

namespace Base {
namespace {

// "type" is the handier spelling, but a class may have a field of that name.
bool NamesTheClass(const TypeInfo& type, const std::string& member) {
    return member == "$type" || (member == "type" && !type.FindField(member));
}

}

void Reader::ReadAt(std::string step, const ValueType& type, void* value, const Json& json) {
    struct Step {
        ~Step() { steps.pop_back(); }
        std::vector<std::string>& steps;
    };
    steps.push_back(std::move(step));
    // Declared outside the `try`, so the step is still there when the handler calls `Fault`, and
    // is removed on every way out. A reader whose `Fault` returns can then go on with a correct
    // path.
    const Step taken{steps};
    try {
        type.read(value, json, *this);
    } catch (const ReadError&) {
        // Its message already begins with the place; going through `Fault` would add it twice.
        throw;
    } catch (const std::exception& error) {
        Fault(error.what());
    }
}

void Reader::ReadRecord(const TypeInfo& type, void* object, const Json& written) {
    Json expanded;
    const Json* json = &written;
    // Each shorthand gets the result of the one before. Without any, `json` stays on the caller's
    // value and nothing is copied.
    for (const TypeInfo::Shorthand& expand : type.Shorthands()) json = &(expanded = expand(*json));

    for (const auto& [name, value] : json->Members()) {
        // The class was a matter for `ConcreteType`; here its tag would be an unknown member.
        if (NamesTheClass(type, name)) continue;
        if (const FieldInfo* field = type.FindField(name)) {
            ReadAt(name, *field->type, field->Locate(object), value);
        } else {
            Fault(type.Name() + " has no field '" + name + "'");
        }
    }
    // A second pass, for what the JSON left out. A field that is made when absent is read from an
    // empty object, but a written null does not count as absent: it is a gap, and a fault only if
    // the field is required.
    for (const FieldInfo& field : type.Fields()) {
        if (!field.isRequired && !field.isExpected && !field.isMadeWhenAbsent) continue;
        const Json* given = json->Find(field.name);
        if (!given && field.isMadeWhenAbsent) {
            ReadAt(field.name, *field.type, field.Locate(object), Json::Object());
        } else if (!given || given->IsNull()) {
            const std::string gap = type.Name() + " needs '" + field.name + "'";
            field.isRequired ? Fault(gap) : Lack(gap);
        }
    }
}

const TypeInfo& Reader::ConcreteType(const TypeInfo& declared, const Json& json) {
    const Json* tag = json.Find("$type");
    // "$type" wins when both are present.
    if (!tag && NamesTheClass(declared, "type")) tag = json.Find("type");
    if (!tag) return declared;
    if (const TypeInfo* type = FindType(tag->AsText(), &declared)) return *type;
    throw FormatError("'" + tag->AsText() + "' is not a known kind of " + declared.Name());
}

int64_t Reader::ReadEnumeration(const EnumInfo& enumeration, const Json& json) {
    // Text is looked up by name; anything else must be an integer.
    return json.IsText() ? enumeration.Parse(json.AsText()) : json.AsInteger();
}

void Reader::ReadReference(const ReferenceSlot&, const Json&) { throw FormatError("a reference cannot be read here"); }

// With the steps "doors" and "2" the message begins "doors/2: ".
void Reader::Fault(const std::string& message) { throw ReadError(steps.empty() ? message : Place() + ": " + message); }

std::string Reader::Place() const { return Join(steps, "/"); }

Json Writer::WriteRecord(const TypeInfo& type, const void* object, const TypeInfo& declared) {
    Json json = Json::Object();
    // The tag is written only where the declared type would not tell the class. If the class has
    // its own "type" field, "$type" keeps that field, written next, from clashing with the tag.
    if (type != declared) json.Set(type.FindField("type") ? "$type" : "type", type.FullName());
    for (const FieldInfo& field : type.Fields()) json.Set(field.name, field.type->write(field.Locate(object), *this));
    return json;
}

Json Writer::WriteReference(const Tracked*, const std::type_info&) { return {}; }

Json Writer::WriteList(Json items, const std::type_info&) { return items; }

Json Writer::WriteDictionary(Json members, const std::type_info&) { return members; }

void Copier::CopyFields(const TypeInfo& type, void* to, const void* from) {
    for (const FieldInfo& field : type.Fields()) field.type->copy(field.Locate(to), field.Locate(from), *this);
}

Tracked* Copier::CopyOf(const Detail::Watch& original) const {
    // Keyed by the watched life, not by the object's address. Only redirects made before this call
    // are found.
    const auto found = copies.find(original.Get());
    return found == copies.end() ? nullptr : found->second;
}

}
