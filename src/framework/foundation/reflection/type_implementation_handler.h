#pragma once

#include <unordered_map>
#include <vector>

#include "base/type_info.h"

namespace Zelvoran::Helper {

/// A numbered list of the registered types that have something in common. The numbers are not meant to be stored.
class TypeImplementationHandler {
public:
    using TypeList = std::vector<const Base::TypeInfo*>;
    using Predicate = std::function<bool(const Base::TypeInfo&)>;

    static TypeImplementationHandler CreateForConcreteImplementations(const Base::TypeInfo& typeToImplement,
                                                                      bool includeGenerics);
    static TypeImplementationHandler CreateForCustomAttribute(const std::type_info& attributeType);

    /// The base type or the attribute type that the registry was made for.
    const std::type_info& Type() const { return *type; }
    /// In the order of their ids.
    const TypeList& AllTypes() const { return typesById; }
    TypeList AllTypesSortedByName() const;
    TypeList FilterTypes(const Predicate& predicate) const;

    /// Both throw `KeyNotFoundError` for what is not in the list.
    const Base::TypeInfo& GetType(uint32_t id) const;
    uint32_t GetId(const Base::TypeInfo& type) const;

private:
    TypeImplementationHandler(const std::type_info& type, const Predicate& belongs);

    const std::type_info* type;
    TypeList typesById;
    std::unordered_map<const Base::TypeInfo*, uint32_t> idsByType;
};

}
