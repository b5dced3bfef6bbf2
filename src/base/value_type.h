#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/enumeration.h"
#include "base/json.h"
#include "base/type_info.h"

namespace Base {

class Copier;
class Reader;
class Writer;

/// How values of one C++ type are read, written and copied. `ValueTypeOf<T>()` gives it.
struct ValueType {
    const std::type_info* cppType;
    void (*read)(void* value, const Json& json, Reader& reader);
    Json (*write)(const void* value, Writer& writer);
    void (*copy)(void* to, const void* from, Copier& copier);
    /// Set for an enumeration.
    const EnumInfo& (*enumeration)();
    /// Set for a record held by value.
    const TypeInfo& (*record)();

    template <class T>
    bool Is() const {
        return *cppType == typeid(T);
    }
};

/// A `Ref` or `Shared` field that is waiting for its object.
struct ReferenceSlot {
    void* handle;
    const std::type_info* declaredType;
    /// False, with the handle emptied, when the object is not of the declared type.
    bool (*assign)(void* handle, Tracked* object);

    bool TryAssign(Tracked& object) const { return assign(handle, &object); }
};

/// A fault in what is being read. Its message begins with the place.
DECLARE_ERROR(ReadError, FormatError, "The value cannot be read");

/// Fills described values from JSON, strictly. Content and the game's JSON helper refine it.
class Reader {
public:
    virtual ~Reader() = default;

    template <class T>
    void Read(T& value, const Json& json) {
        ValueTypeOf<T>().read(&value, json, *this);
    }
    /// Reads one field or element; what goes wrong in it becomes a fault at that place.
    void ReadAt(std::string step, const ValueType& type, void* value, const Json& json);

    /// Applies the type's shorthands and reads the fields. An unknown member and a missing required one are faults.
    virtual void ReadRecord(const TypeInfo& type, void* object, const Json& json);
    /// The class that the member "type" names, or else `declared`.
    virtual const TypeInfo& ConcreteType(const TypeInfo& declared, const Json& json);
    virtual int64_t ReadEnumeration(const EnumInfo& enumeration, const Json& json);
    /// The elements of what stands in the place of a list. They must outlive the reading of that list.
    virtual const std::vector<Json>& ItemsOf(const Json& json) { return json.Items(); }
    /// A plain reader cannot resolve references, and throws.
    virtual void ReadReference(const ReferenceSlot& slot, const Json& json);
    /// Whether a member of a written dictionary tells how to read it rather than being an entry; a plain reader
    /// knows no such members.
    virtual bool IsMetadata(std::string_view) const { return false; }
    /// Whether a number may be an infinity or not-a-number, as a saved one may. Content refuses them: no price, rate
    /// or size of a design is meant to be one, and one of them spreads through every sum it enters.
    virtual bool TakesNonFinite() const { return true; }

    /// Throws `ReadError`, unless a subclass collects faults and carries on.
    virtual void Fault(const std::string& message);
    /// An expected field that was left out. A plain reader reads on and says nothing.
    virtual void Lack(const std::string&) {}
    /// The steps from the root to what is being read, joined by "/".
    std::string Place() const;

protected:
    std::vector<std::string> steps;
};

/// Turns described values into JSON.
class Writer {
public:
    virtual ~Writer() = default;

    template <class T>
    Json Write(const T& value) {
        return ValueTypeOf<T>().write(&value, *this);
    }

    /// Adds the member "type" when `type` is not the `declared` one.
    virtual Json WriteRecord(const TypeInfo& type, const void* object, const TypeInfo& declared);
    virtual Json WriteEnumeration(const EnumInfo& enumeration, int64_t number) { return enumeration.NameOf(number); }
    /// A plain writer gives null. `declared` is the class that the handle holds.
    virtual Json WriteReference(const Tracked* object, const std::type_info& declared);
    /// The elements of a list, array or set of class `type`, as written; a plain writer gives them as they are.
    virtual Json WriteList(Json items, const std::type_info& type);
    /// The same for the members of a dictionary.
    virtual Json WriteDictionary(Json members, const std::type_info& type);
};

/// Copies described fields. Records are copied in depth; references are shared, unless they were redirected.
class Copier {
public:
    void CopyFields(const TypeInfo& type, void* to, const void* from);

    void Redirect(const Tracked& original, Tracked& copy) { copies[original.GetWatch().Get()] = &copy; }
    /// Null for an object that was not redirected.
    Tracked* CopyOf(const Detail::Watch& original) const;

private:
    std::unordered_map<const Detail::Life*, Tracked*> copies;
};

}
