/*
 * Turns a type's described fields into the list of properties that the JSON reader and writer both
 * walk, so the two agree on names and on what is left out. Virtual hooks let a subclass force a
 * field in or out.
 */
#include "framework/content/json/contract_resolver.h"

#include "base/value_type.h"

namespace Zelvoran {

using namespace Base;

std::vector<JsonProperty> CustomContractResolver::CreateObjectContract(const TypeInfo& objectType) {
    // Recorded before the loop, because CreateProperty looks the declaring type up here to drop
    // its unmarked fields.
    if (objectType.GetAttributes().Find<SerialiseOptIn>()) optInSet.insert(&objectType);

    std::vector<JsonProperty> properties;
    for (const FieldInfo& member : objectType.Fields()) {
        if (member.attributes.Find<NonPublic>() && !includesPrivateVariables && !ForceSerialisation(member)) continue;
        JsonProperty property = CreateProperty(member);
        if (!property.isIgnored) properties.push_back(std::move(property));
    }
    return properties;
}

JsonProperty CustomContractResolver::CreateProperty(const FieldInfo& member) const {
    JsonProperty property{&member, member.name};
    // An included or forced field never reaches the ignore tests, so inclusion wins over
    // SerialiseIgnore.
    if (!IsIncluded(member) && !ForceIncludeProperty(property)) {
        // ForceIgnoreProperty sees the field's own name, since renaming comes later.
        property.isIgnored = member.attributes.Find<SerialiseIgnore>() || ForceIgnoreProperty(property) ||
                             optInSet.contains(member.declaringType);
        return property;
    }

    if (const auto* renamed = member.attributes.Find<SerialiseName>()) property.name = renamed->Name;
    if (const auto* asString = member.attributes.Find<SerialiseEnumerationAsString>()) {
        if (!member.type->enumeration) {
            throw InvalidOperationError("Cannot convert: " + property.name + ": with StringEnumConverter");
        }
        property.asString = asString;
        // A name given here replaces one from SerialiseName.
        if (!asString->Name.empty()) property.name = asString->Name;
    }
    return property;
}

}
