#pragma once

#include <string>
#include <vector>

#include "base/type_info.h"

// Marks for `Describe`: `type.Field("url", &Referrer::url).With(SerialiseName{"ReferrerUrl"})`, `type.With(...)`.
namespace Zelvoran {

/// Makes a described field count as private: it is left out unless it is included or private fields are asked for.
struct NonPublic {};

/// Serialises a field that would otherwise be left out.
struct SerialiseInclude {};

/// Includes a field under another name.
struct SerialiseName : SerialiseInclude {
    explicit SerialiseName(std::string propertyName) : Name(std::move(propertyName)) {}

    std::string Name;
};

/// Includes an enumeration by its member's name instead of its number, and renames the field unless `Name` is empty.
struct SerialiseEnumerationAsString : SerialiseInclude {
    explicit SerialiseEnumerationAsString(std::string propertyName = "", bool forceLowerCase = false)
        : Name(std::move(propertyName)), LowerCase(forceLowerCase) {}

    std::string Name;
    bool LowerCase;
};

struct SerialiseIgnore {};

/// On a class: only included fields are serialised.
struct SerialiseOptIn {};

/// On a class: the derived classes that a "$type" tag may ask for in its place. Any other tag is a read failure.
struct SerialiseKnownTypes {
    template <class... Derived>
    static SerialiseKnownTypes Of() {
        return {{&Base::TypeOf<Derived>()...}};
    }

    std::vector<const Base::TypeInfo*> types;
};

/// Whether the field carries any of the three including marks. A mark is found by its own type, not by its base.
inline bool IsIncluded(const Base::FieldInfo& field) {
    return field.attributes.Find<SerialiseInclude>() || field.attributes.Find<SerialiseName>() ||
           field.attributes.Find<SerialiseEnumerationAsString>();
}

}
