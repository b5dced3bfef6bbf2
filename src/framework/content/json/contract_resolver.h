#pragma once

#include <set>
#include <string>
#include <vector>

#include "framework/foundation/reflection/serialisation_attributes.h"

namespace Zelvoran {

/// How one field appears in JSON.
struct JsonProperty {
    const Base::FieldInfo* field;
    std::string name;
    bool isIgnored = false;
    /// Null for a field that is not an enumeration written by name.
    const SerialiseEnumerationAsString* asString = nullptr;
};

/// Decides, from the serialisation marks, which fields of a type go into JSON and under which names.
class CustomContractResolver {
public:
    virtual ~CustomContractResolver() = default;

    /// From now on this resolver also takes the fields marked `NonPublic`.
    void IncludePrivateVariables() { includesPrivateVariables = true; }
    /// The properties that are not ignored, in described order.
    std::vector<JsonProperty> CreateObjectContract(const Base::TypeInfo& objectType);

protected:
    virtual bool ForceSerialisation(const Base::FieldInfo& member) const { return IsIncluded(member); }
    virtual bool ForceIncludeProperty(const JsonProperty&) const { return false; }
    virtual bool ForceIgnoreProperty(const JsonProperty&) const { return false; }

private:
    JsonProperty CreateProperty(const Base::FieldInfo& member) const;

    std::set<const Base::TypeInfo*> optInSet;
    bool includesPrivateVariables = false;
};

/// Leaves out what an asset has as an engine object.
class ScriptableObjectContractResolver : public CustomContractResolver {
protected:
    bool ForceIgnoreProperty(const JsonProperty& property) const override {
        return property.name == "name" || property.name == "hideFlags";
    }
};

}
