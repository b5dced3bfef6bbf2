#pragma once

#include <vector>

#include "base/enumeration.h"
#include "base/type_info.h"

namespace Zelvoran {

/// Which described fields a search takes; see `NonPublic`.
enum class BindingFlags { Public = 1, NonPublic = 2, All = 3 };
FLAG_OPERATORS(BindingFlags)

using FieldList = std::vector<const Base::FieldInfo*>;

}

/// Questions about a described type. Inherited fields and attributes count.
namespace Zelvoran::TypeExtensions {

bool HasAttribute(const Base::Attributes& attributes, const std::type_info& attributeType);

FieldList GetFieldsWithAttribute(const Base::TypeInfo& objectType, const std::type_info& attributeType,
                                 BindingFlags bindingFlags = BindingFlags::All);
FieldList GetFieldsWithoutAttribute(const Base::TypeInfo& objectType, const std::type_info& attributeType,
                                    BindingFlags bindingFlags = BindingFlags::All);
template <class TAttribute>
FieldList GetFieldsWithAttribute(const Base::TypeInfo& objectType, BindingFlags bindingFlags = BindingFlags::All) {
    return GetFieldsWithAttribute(objectType, typeid(TAttribute), bindingFlags);
}
template <class TAttribute>
FieldList GetFieldsWithoutAttribute(const Base::TypeInfo& objectType, BindingFlags bindingFlags = BindingFlags::All) {
    return GetFieldsWithoutAttribute(objectType, typeid(TAttribute), bindingFlags);
}

/// The public fields that the serialisation marks leave in, then the private ones that they include.
FieldList GetSerialisableFields(const Base::TypeInfo& objectType);

/// Instances of class templates count only with `includeGenerics`.
bool IsConcreteImplementation(const Base::TypeInfo& objectType, const Base::TypeInfo& baseType,
                              bool includeGenerics = false);

}
