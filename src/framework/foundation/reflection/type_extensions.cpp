/*
 * Answers which fields of a described type a search or the serialiser takes, judged by the marks
 * on them. Both attribute searches go through one selection that checks visibility first and the
 * mark second, and the serialisable set is built from those searches. The lists hold pointers into
 * the type's own description, in its field order.
 */
#include "framework/foundation/reflection/type_extensions.h"

#include <algorithm>

#include "framework/foundation/reflection/serialisation_attributes.h"

namespace Zelvoran::TypeExtensions {

using namespace Base;

namespace {

template <class Predicate>
FieldList Select(const TypeInfo& type, BindingFlags bindingFlags, Predicate isWanted) {
    FieldList fields;
    for (const FieldInfo& field : type.Fields()) {
        const auto visibility = field.attributes.Find<NonPublic>() ? BindingFlags::NonPublic : BindingFlags::Public;
        // The flags are bits, so `All` (3) lets both kinds through, while `Public` (1) drops a
        // field marked `NonPublic`.
        if (HasFlag(bindingFlags, visibility) && isWanted(field)) fields.push_back(&field);
    }
    return fields;
}

}

bool HasAttribute(const Attributes& attributes, const std::type_info& attributeType) {
    // Marks are compared by exact type below, so without this a field marked only with
    // `SerialiseName` would go missing from an opt-in class.
    if (attributeType == typeid(SerialiseInclude) &&
        (attributes.Find<SerialiseName>() || attributes.Find<SerialiseEnumerationAsString>())) {
        return true;
    }
    return std::ranges::any_of(attributes.All(), [&](const std::any& mark) { return mark.type() == attributeType; });
}

FieldList GetFieldsWithAttribute(const TypeInfo& objectType, const std::type_info& attributeType,
                                 BindingFlags bindingFlags) {
    return Select(objectType, bindingFlags,
                  [&](const FieldInfo& field) { return HasAttribute(field.attributes, attributeType); });
}

FieldList GetFieldsWithoutAttribute(const TypeInfo& objectType, const std::type_info& attributeType,
                                    BindingFlags bindingFlags) {
    return Select(objectType, bindingFlags,
                  [&](const FieldInfo& field) { return !HasAttribute(field.attributes, attributeType); });
}

FieldList GetSerialisableFields(const TypeInfo& objectType) {
    FieldList fields = objectType.GetAttributes().Find<SerialiseOptIn>()
                           ? GetFieldsWithAttribute<SerialiseInclude>(objectType, BindingFlags::Public)
                           : GetFieldsWithoutAttribute<SerialiseIgnore>(objectType, BindingFlags::Public);
    // Visibility splits the two searches, so no field is added twice. With a plain public `a` and
    // a private `c` marked `SerialiseName`, the result is `a`, `c`, or only `c` when the class
    // opts in.
    const FieldList included = GetFieldsWithAttribute<SerialiseInclude>(objectType, BindingFlags::NonPublic);
    fields.insert(fields.end(), included.begin(), included.end());
    return fields;
}

bool IsConcreteImplementation(const TypeInfo& objectType, const TypeInfo& baseType, bool includeGenerics) {
    const bool isGeneric = objectType.FullName().find('<') != std::string::npos;
    return !objectType.IsAbstract() && (includeGenerics || !isGeneric) && objectType.Is(baseType);
}

}
