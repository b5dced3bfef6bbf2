#pragma once

#include <functional>
#include <unordered_map>

#include "engine/scene/runtime.h"
#include "framework/foundation/reflection/type_extensions.h"

namespace Zelvoran::Reflection {

/// The fields that a query selects. They are selected again each time they are asked for, so a kept result follows
/// whatever its selection reads.
class ReflectionTypeResult {
public:
    ReflectionTypeResult(const Base::TypeInfo& objectType, std::function<FieldList()> selectFields)
        : objectType(objectType), selectFields(std::move(selectFields)) {}

    FieldList Fields() const { return selectFields(); }
    void ForeachField(const Base::Action<const Base::FieldInfo&>& action) const {
        for (const Base::FieldInfo* field : Fields()) action(*field);
    }

    const Base::TypeInfo& objectType;

private:
    std::function<FieldList()> selectFields;
};

/// A selection among the fields of one type.
class BaseReflectionTypeQuery : public Base::Tracked {
public:
    explicit BaseReflectionTypeQuery(const Base::TypeInfo& objectType) : objectType(objectType) {}

    virtual ReflectionTypeResult Result() const = 0;

    const Base::TypeInfo& objectType;
};

/// Selects the fields that carry an attribute.
class AttributeBindingTypeQuery : public BaseReflectionTypeQuery {
public:
    AttributeBindingTypeQuery(const Base::TypeInfo& objectType, const std::type_info& attributeType,
                              BindingFlags bindingFlags)
        : BaseReflectionTypeQuery(objectType), attributeType(attributeType), bindingFlags(bindingFlags) {}

    static AttributeBindingTypeQuery Create(const Base::TypeInfo& objectType, const std::type_info& attributeType,
                                            BindingFlags bindingFlags) {
        return {objectType, attributeType, bindingFlags};
    }
    template <class TAttribute>
    static AttributeBindingTypeQuery Create(const Base::TypeInfo& objectType, BindingFlags bindingFlags) {
        return Create(objectType, typeid(TAttribute), bindingFlags);
    }

    ReflectionTypeResult Result() const override {
        return {objectType, [&type = objectType, &attribute = attributeType, flags = bindingFlags] {
                    return TypeExtensions::GetFieldsWithAttribute(type, attribute, flags);
                }};
    }

private:
    const std::type_info& attributeType;
    BindingFlags bindingFlags;
};

/// Selects the serialisable fields.
class SerialisableTypeQuery : public BaseReflectionTypeQuery {
public:
    using BaseReflectionTypeQuery::BaseReflectionTypeQuery;

    ReflectionTypeResult Result() const override {
        return {objectType, [&type = objectType] { return TypeExtensions::GetSerialisableFields(type); }};
    }
};

}

namespace Zelvoran::Helper {

/// Keeps the result of each query object for this launch; an equal query is another query.
class AttributeHelper {
public:
    static const Reflection::ReflectionTypeResult& GetReflectionTypeResult(
        const Reflection::BaseReflectionTypeQuery& query) {
        auto& results = Engine::Slot<AttributeHelper>().reflectionTypeResultsByQuery;
        if (!results.contains(query)) results.emplace(query, query.Result());
        return results.at(query);
    }

private:
    std::unordered_map<Base::Ref<const Reflection::BaseReflectionTypeQuery>, Reflection::ReflectionTypeResult>
        reflectionTypeResultsByQuery;
};

}
