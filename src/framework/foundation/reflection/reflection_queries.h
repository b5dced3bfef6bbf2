#pragma once

#include <functional>
#include <unordered_map>

#include "engine/scene/runtime.h"
#include "framework/foundation/reflection/type_extensions.h"

namespace Zelvoran::Reflection {

/// What a query selects: the fields of one type. A C++ type describes fields and methods only, so there are no
/// properties to select.
class IReflectionTypeResult {
public:
    virtual ~IReflectionTypeResult() = default;

    virtual const Base::TypeInfo& ObjectType() const = 0;
    /// Selected again each time they are asked for.
    virtual FieldList Fields() const = 0;
    virtual void ForeachField(const Base::Action<const Base::FieldInfo&>& action) const = 0;
};

/// A selection among the fields of one type.
class IReflectionTypeQuery {
public:
    virtual ~IReflectionTypeQuery() = default;

    virtual const Base::TypeInfo& ObjectType() const = 0;
    virtual Base::Shared<IReflectionTypeResult> Result() const = 0;
};

/// The fields that a query selects. They are selected again each time they are asked for, so a kept result follows
/// whatever its selection reads.
class ReflectionTypeResult final : public IReflectionTypeResult {
public:
    ReflectionTypeResult(const Base::TypeInfo& objectType, std::function<FieldList()> selectFields)
        : objectType(objectType), selectFields(std::move(selectFields)) {}

    const Base::TypeInfo& ObjectType() const override { return objectType; }
    FieldList Fields() const override { return selectFields(); }
    void ForeachField(const Base::Action<const Base::FieldInfo&>& action) const override {
        for (const Base::FieldInfo* field : Fields()) action(*field);
    }

private:
    const Base::TypeInfo& objectType;
    std::function<FieldList()> selectFields;
};

class BaseReflectionTypeQuery : public Base::Tracked, public IReflectionTypeQuery {
public:
    explicit BaseReflectionTypeQuery(const Base::TypeInfo& objectType) : objectType(objectType) {}

    const Base::TypeInfo& ObjectType() const final { return objectType; }

protected:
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

    Base::Shared<IReflectionTypeResult> Result() const override {
        return Base::MakeShared<ReflectionTypeResult>(
            objectType, [&type = objectType, &attribute = attributeType, flags = bindingFlags] {
                return TypeExtensions::GetFieldsWithAttribute(type, attribute, flags);
            });
    }

private:
    const std::type_info& attributeType;
    BindingFlags bindingFlags;
};

/// Selects the serialisable fields.
class SerialisableTypeQuery : public BaseReflectionTypeQuery {
public:
    using BaseReflectionTypeQuery::BaseReflectionTypeQuery;

    Base::Shared<IReflectionTypeResult> Result() const override {
        return Base::MakeShared<ReflectionTypeResult>(
            objectType, [&type = objectType] { return TypeExtensions::GetSerialisableFields(type); });
    }
};

}

namespace Zelvoran::Helper {

/// Keeps the result of each query object for this launch; an equal query is another query.
class AttributeHelper {
public:
    static const Reflection::IReflectionTypeResult& GetReflectionTypeResult(
        const Reflection::IReflectionTypeQuery& query) {
        auto& results = Engine::Slot<AttributeHelper>().reflectionTypeResultsByQuery;
        const Base::Ref<const Reflection::IReflectionTypeQuery> key(&query);
        if (!results.contains(key)) results.emplace(key, query.Result());
        return *results.at(key);
    }

private:
    std::unordered_map<Base::Ref<const Reflection::IReflectionTypeQuery>,
                       Base::Shared<Reflection::IReflectionTypeResult>>
        reflectionTypeResultsByQuery;
};

}
