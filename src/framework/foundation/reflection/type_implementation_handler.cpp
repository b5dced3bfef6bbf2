/*
 * Builds a numbered list of types by running a test over the registered ones, then translates
 * between number and type. An id is the type's index in the list, and the map holds the reverse.
 * Both are filled in the constructor and must keep matching, so the later queries work on copies.
 */
#include "framework/foundation/reflection/type_implementation_handler.h"

#include <algorithm>

#include "base/culture.h"
#include "framework/foundation/reflection/type_extensions.h"

namespace Zelvoran::Helper {

using namespace Base;

TypeImplementationHandler::TypeImplementationHandler(const std::type_info& type, const Predicate& belongs)
    : type(&type), typesById(TypesDerivedFrom(nullptr)) {
    // `FilterTypes` reads the member it replaces, which is why that starts out with every
    // candidate. Ids follow only afterwards and so have no gaps: if B fails among A, B and C, A
    // gets 0 and C gets 1.
    typesById = FilterTypes(belongs);
    for (uint32_t id = 0; id < typesById.size(); ++id) idsByType.emplace(typesById[id], id);
}

TypeImplementationHandler TypeImplementationHandler::CreateForConcreteImplementations(const TypeInfo& typeToImplement,
                                                                                      bool includeGenerics) {
    // The test captures by reference, which is fine because the constructor uses it at once and
    // does not keep it.
    return TypeImplementationHandler(typeToImplement.CppType(), [&](const TypeInfo& type) {
        return TypeExtensions::IsConcreteImplementation(type, typeToImplement, includeGenerics);
    });
}

TypeImplementationHandler TypeImplementationHandler::CreateForCustomAttribute(const std::type_info& attributeType) {
    return TypeImplementationHandler(attributeType, [&](const TypeInfo& type) {
        return TypeExtensions::HasAttribute(type.GetAttributes(), attributeType);
    });
}

TypeImplementationHandler::TypeList TypeImplementationHandler::AllTypesSortedByName() const {
    TypeList sorted = typesById;
    // Types with the same short name stay in id order. Positions in this list are not ids.
    std::ranges::stable_sort(sorted, [](auto* a, auto* b) { return CompareText(a->Name(), b->Name()) < 0; });
    return sorted;
}

TypeImplementationHandler::TypeList TypeImplementationHandler::FilterTypes(const Predicate& predicate) const {
    TypeList kept = typesById;
    std::erase_if(kept, [&](const TypeInfo* type) { return !predicate(*type); });
    return kept;
}

const TypeInfo& TypeImplementationHandler::GetType(uint32_t id) const {
    if (id >= typesById.size()) throw KeyNotFoundError("No type has the id " + std::to_string(id));
    return *typesById[id];
}

uint32_t TypeImplementationHandler::GetId(const TypeInfo& type) const {
    const auto found = idsByType.find(&type);
    if (found == idsByType.end()) throw KeyNotFoundError("The type has no id: " + type.FullName());
    return found->second;
}

}
