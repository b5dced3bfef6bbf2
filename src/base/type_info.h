#pragma once

#include <any>
#include <bit>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "base/handles.h"

namespace Base {

class Json;
struct Description;
class TypeInfo;
struct ValueType;

/// A class whose objects are referred to, never embedded: a `Shared` field of such a class is a reference, where
/// that of any other class is an owned record.
class Referable : public Tracked {};

/// Marks of any class, attached to a described type, field or method.
class Attributes {
public:
    template <class Attribute>
    const Attribute* Find() const {
        for (const std::any& attribute : attributes) {
            if (const auto* found = std::any_cast<Attribute>(&attribute)) return found;
        }
        return nullptr;
    }
    void Add(std::any attribute) { attributes.push_back(std::move(attribute)); }
    const std::vector<std::any>& All() const { return attributes; }

private:
    std::vector<std::any> attributes;
};

/// What fields and methods share. Wherever one takes a `void* object`, it points at the type that listed the member.
struct MemberInfo {
    std::string name;
    const TypeInfo* declaringType = nullptr;
    Attributes attributes;
    /// From the listing type up to the declaring one.
    std::vector<void* (*)(void*)> upcasts;

    void* DeclaringObject(const void* object) const;
};

struct FieldInfo : MemberInfo {
    const ValueType* type = nullptr;
    ptrdiff_t offset = 0;
    bool isRequired = false;
    bool isExpected = false;
    bool isMadeWhenAbsent = false;

    void* Locate(const void* object) const { return static_cast<char*>(DeclaringObject(object)) + offset; }

    /// Content that leaves this field out, or empty, is at fault.
    FieldInfo& Required();
    /// Content ought to give this field, but reads on without it; only the content check names the gap.
    FieldInfo& Expected();
    /// Content that leaves this field out gets `{}`: a fresh sub-asset or record of the field's class.
    FieldInfo& MadeWhenAbsent();
    FieldInfo& With(std::any attribute);
};

struct MethodInfo : MemberInfo {
    std::function<void(void* object, std::span<const Json> arguments)> call;
    size_t parameterCount = 0;
    /// Of a method of one parameter, without its const or reference; null for any other.
    const std::type_info* parameterType = nullptr;

    MethodInfo& With(std::any attribute);

    /// For a method of one parameter or none, which ignores the argument.
    void Invoke(void* object, const Json& argument) const;
    /// Throws `ArgumentError` unless there is one argument for each parameter.
    void Invoke(void* object, std::span<const Json> arguments) const;
};

/// A described constructor that takes arguments; the one without is known without being described.
struct ConstructorInfo {
    size_t parameterCount = 0;
    /// Null when the arguments do not convert to the parameters; what the constructor throws passes on.
    std::function<void*(std::span<const Json> arguments)> create;
};

/// What is known of a class at run time. Get one from `TypeOf` or `FindType`; it lives as long as the process.
class TypeInfo {
public:
    struct Parent {
        const TypeInfo* type;
        void* (*upcast)(void*);
    };
    /// What the compiler knows of the class.
    struct Facts {
        const std::type_info* cppType = nullptr;
        std::vector<Parent> parents;
        bool isAbstract = false;
        uint32_t traits = 0;
        void* (*create)() = nullptr;
        void (*describe)(Description&) = nullptr;
    };
    using Shorthand = std::function<Json(const Json&)>;

    static const TypeInfo& Register(Facts facts);
    explicit TypeInfo(Facts facts);
    ~TypeInfo();

    /// "Gate".
    const std::string& Name() const { return name; }
    /// "Game.Gate".
    const std::string& FullName() const { return fullName; }
    const std::type_info& CppType() const { return *facts.cppType; }
    const std::vector<Parent>& Parents() const { return facts.parents; }
    bool IsAbstract() const { return facts.isAbstract; }
    /// Whether the class is concrete and has a public constructor without arguments.
    bool CanCreate() const { return facts.create; }
    /// Bits that a base class computes for each of its descendants through a static `TraitsOf<T>()`.
    uint32_t Traits() const { return facts.traits; }

    /// Whether this is that class, or derives from it.
    bool Is(const std::type_info& other) const;
    bool Is(const TypeInfo& other) const { return Is(other.CppType()); }
    template <class T>
    bool Is() const {
        return Is(typeid(T));
    }

    /// Inherited ones first.
    const std::vector<FieldInfo>& Fields() const;
    const std::vector<MethodInfo>& Methods() const;
    /// Own ones first, then inherited.
    const Attributes& GetAttributes() const;
    const std::vector<Shorthand>& Shorthands() const;
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    /// A new object of this class, as its base `T`. Throws when it cannot be created or is no `T`.
    template <class T>
    std::unique_ptr<T> Create() const {
        return std::unique_ptr<T>(static_cast<T*>(CreateAs(typeid(T))));
    }
    /// The same by the first described constructor that takes these arguments. Throws `ArgumentError` when none does.
    template <class T>
    std::unique_ptr<T> Create(std::span<const Json> arguments) const {
        return std::unique_ptr<T>(static_cast<T*>(CreateAs(typeid(T), arguments)));
    }
    /// Null when `base` is not among the ancestors.
    void* Upcast(void* object, const std::type_info& base) const;

    bool operator==(const TypeInfo& other) const { return this == &other; }

private:
    const Description& Described() const;
    void* CreateAs(const std::type_info& base) const;
    void* CreateAs(const std::type_info& base, std::span<const Json> arguments) const;

    Facts facts;
    std::string name;
    std::string fullName;
    mutable std::once_flag describeOnce;
    mutable std::unique_ptr<Description> description;
};

/// What a class's `Describe` fills in.
struct Description {
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Only the class's own.
    std::vector<ConstructorInfo> constructors;
    Attributes attributes;
    std::vector<TypeInfo::Shorthand> shorthands;

    FieldInfo& AddField(std::string_view name, const ValueType& type, ptrdiff_t offset);
    MethodInfo& AddMethod(std::string_view name, size_t parameterCount,
                          std::function<void(void*, std::span<const Json>)> call);
};

/// Null for a class that was never registered.
const TypeInfo* FindType(const std::type_info& type);
/// Throws `KeyNotFoundError` for a class that was never registered.
const TypeInfo& RegisteredType(const std::type_info& type);
/// By full name ("Game.Gate"), its tail ("Outer.Inner") or short name, among the classes derived from `base`. Null when
/// there is none; throws `ArgumentError` when the name fits several.
const TypeInfo* FindType(std::string_view name, const TypeInfo* base = nullptr);
/// Every registered class that is or derives from `base` (all for none), ordered by full name.
std::vector<const TypeInfo*> TypesDerivedFrom(const TypeInfo* base);

/// As `TypeInfo::Name` and `FullName`, for any class, registered or not.
std::string ShortNameOf(const std::type_info& type);
std::string FullNameOf(const std::type_info& type);

/// Lets a header declare `static void Describe(Reflect<T>&)`; its body needs base/reflection.h.
template <class T>
class Reflect;

namespace Detail {

template <class... Types>
struct TypeList {};

template <class T>
const TypeInfo& RegisterType();

template <class T, class... Parents>
std::vector<TypeInfo::Parent> ParentsOf(TypeList<Parents...>) {
    std::vector<TypeInfo::Parent> parents;
    [[maybe_unused]] const auto add = [&]<class Parent>(Parent*) {
        if constexpr (std::is_convertible_v<T*, Parent*>) {
            parents.push_back({&RegisterType<Parent>(),
                               [](void* object) -> void* { return static_cast<Parent*>(static_cast<T*>(object)); }});
        }
    };
    (add(static_cast<Parents*>(nullptr)), ...);
    return parents;
}

template <class T>
TypeInfo::Facts FactsOf() {
    // The compiler lists the bases, so that no hand-written list can skip a class and silently lose its fields.
    TypeInfo::Facts facts{&typeid(T), ParentsOf<T>(TypeList<__direct_bases(T)...>()), std::is_abstract_v<T>};
    if constexpr (requires { &T::template TraitsOf<T>; }) facts.traits = T::template TraitsOf<T>();
    if constexpr (std::is_default_constructible_v<T>) {
        facts.create = []() -> void* { return std::make_unique<T>().release(); };
    }
    if constexpr (requires(Reflect<T> & type) { T::Describe(type); }) {
        facts.describe = [](Description& description) {
            Reflect<T> type(description);
            T::Describe(type);
        };
    }
    return facts;
}

template <class T>
const TypeInfo& RegisterType() {
    static const TypeInfo& type = TypeInfo::Register(FactsOf<T>());
    return type;
}

}

/// Registers the class and its ancestors on first use.
template <class T>
const TypeInfo& TypeOf() {
    return Detail::RegisterType<std::remove_cv_t<T>>();
}

/// Registers a class before `main`, so that content can name it. Its bases are found without being listed.
#define REGISTER_TYPE(...)                                                                   \
    [[maybe_unused]] static const ::Base::TypeInfo& BASE_JOIN(registeredType, __COUNTER__) = \
        ::Base::TypeOf<__VA_ARGS__>()
#define BASE_JOIN(a, b) BASE_JOIN_EXPANDED(a, b)
#define BASE_JOIN_EXPANDED(a, b) a##b

template <class T>
const ValueType& ValueTypeOf();

namespace Detail {
template <class Value>
Value ArgumentFrom(const Json& json);
}

/// What `static void Describe(Reflect<T>&)` writes to. `Describe` must be public, and lists only the class's own
/// members.
template <class T>
class Reflect {
public:
    explicit Reflect(Description& description) : description(description) {}

    template <class Value, class Class>
    FieldInfo& Field(std::string_view name, Value Class::*member) {
        // In the Itanium ABI a pointer to a data member is its offset, which spares an accessor for every field.
        return description.AddField(name, ValueTypeOf<Value>(), std::bit_cast<ptrdiff_t, Value T::*>(member));
    }

    /// Lets clip events, buttons and messages call the method by name.
    template <class Result, class Class, class... Parameters>
    MethodInfo& Method(std::string_view name, Result (Class::*method)(Parameters...)) {
        MethodInfo& info =
            description.AddMethod(name, sizeof...(Parameters), [method](void* object, std::span<const Json> arguments) {
                [&]<size_t... index>(std::index_sequence<index...>) {
                    (static_cast<T*>(object)->*method)(
                        Detail::ArgumentFrom<std::remove_cvref_t<Parameters>>(arguments[index])...);
                }
                (std::index_sequence_for<Parameters...>());
            });
        if constexpr (sizeof...(Parameters) == 1)
            info.parameterType = &typeid(std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Parameters...>>>);
        return info;
    }

    /// Lets the class be made by name with arguments. The arguments are converted before the constructor runs.
    template <class... Parameters>
    void Constructor() {
        static_assert(sizeof...(Parameters) > 0, "The constructor without arguments needs no description");
        description.constructors.push_back(
            {sizeof...(Parameters), [](std::span<const Json> arguments) -> void* {
                 using Values = std::tuple<std::remove_cvref_t<Parameters>...>;
                 std::optional<Values> converted;
                 try {
                     converted = [&]<size_t... index>(std::index_sequence<index...>) {
                         return Values{Detail::ArgumentFrom<std::remove_cvref_t<Parameters>>(arguments[index])...};
                     }
                     (std::index_sequence_for<Parameters...>());
                 } catch (const Error&) {
                     return nullptr;
                 }
                 const auto make = [](auto&... values) { return std::make_unique<T>(std::move(values)...); };
                 return std::apply(make, *converted).release();
             }});
    }

    /// A terser way to write the class in content: `expand` gets what was written and returns the object of fields that
    /// it stands for, or its argument unchanged. Derived classes inherit it; their own run first.
    void Shorthand(TypeInfo::Shorthand expand) { description.shorthands.push_back(std::move(expand)); }
    void With(std::any attribute) { description.attributes.Add(std::move(attribute)); }

private:
    Description& description;
};

}
