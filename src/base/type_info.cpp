/*
 * Keeps one table of classes for the whole process and finds them by C++ type or by name.
 * Registration stores only the facts that the compiler knows. The fields, methods and attributes
 * are gathered by `Described` when first asked for, parents before children. An inherited member
 * is copied into the child's list along with the casts that lead from the child to the class that
 * declared it. Lookups share the registry's lock, and registration holds it alone.
 */
#include "base/type_info.h"

#include <algorithm>
#include <deque>
#include <shared_mutex>
#include <typeindex>
#include <unordered_map>

#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "base/type_name.h"

namespace Base {
namespace {

/// Types register before `main` and on first use, which may be on a worker.
struct Registry {
    std::shared_mutex mutex;
    // A deque does not move its elements when it grows at the end, so the pointers in both maps
    // and the references handed out stay valid.
    std::deque<TypeInfo> types;
    std::unordered_map<std::type_index, const TypeInfo*> byCppType;
    // Classes of different namespaces may share a short name, hence the multimap.
    std::unordered_multimap<std::string, const TypeInfo*> byShortName;
};

// The local static is built on the first call, so a class that registers before `main` finds the
// registry ready whichever source file is initialized first.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

template <class Member>
void Inherit(std::vector<Member>& members, const std::vector<Member>& inherited, const TypeInfo::Parent& parent) {
    // Each member is copied, and the new cast goes to the front because the walk starts at the
    // listing class. If C derives from B and B from A, a field of A has the casts B to A in B's
    // list, and C to B, B to A in C's.
    for (Member member : inherited) {
        member.upcasts.insert(member.upcasts.begin(), parent.upcast);
        members.push_back(std::move(member));
    }
}

// From the back, so that a class's own member hides an inherited one.
template <class Member>
const Member* FindMember(const std::vector<Member>& members, std::string_view name) {
    const auto found =
        std::find_if(members.rbegin(), members.rend(), [&](auto& member) { return member.name == name; });
    return found == members.rend() ? nullptr : &*found;
}

}

// The casts must run in order, as each expects the address that the one before it returned, and
// with several bases a cast can shift the address.
void* MemberInfo::DeclaringObject(const void* object) const {
    void* place = const_cast<void*>(object);
    for (const auto upcast : upcasts) place = upcast(place);
    return place;
}

FieldInfo& FieldInfo::Required() {
    isRequired = true;
    return *this;
}

FieldInfo& FieldInfo::Expected() {
    isExpected = true;
    return *this;
}

FieldInfo& FieldInfo::MadeWhenAbsent() {
    isMadeWhenAbsent = true;
    return *this;
}

FieldInfo& FieldInfo::With(std::any attribute) {
    attributes.Add(std::move(attribute));
    return *this;
}

// The returned reference holds only until the next field is added, since the vector may then move
// its elements. Finish the chain of calls on one field before adding another.
FieldInfo& Description::AddField(std::string_view name, const ValueType& type, ptrdiff_t offset) {
    return fields.emplace_back(FieldInfo{{std::string(name)}, &type, offset});
}

MethodInfo& MethodInfo::With(std::any attribute) {
    attributes.Add(std::move(attribute));
    return *this;
}

void MethodInfo::Invoke(void* object, const Json& argument) const {
    // A method without parameters gets an empty span, and one with a single parameter gets
    // `argument`.
    call(DeclaringObject(object), std::span(&argument, std::min<size_t>(parameterCount, 1)));
}

void MethodInfo::Invoke(void* object, std::span<const Json> arguments) const {
    // The call made by `Reflect::Method` indexes the arguments without checking, so the count has
    // to be right before it runs.
    if (arguments.size() != parameterCount) {
        throw ArgumentError(Concat(name, " takes ", parameterCount, " arguments, not ", arguments.size()));
    }
    call(DeclaringObject(object), arguments);
}

MethodInfo& Description::AddMethod(std::string_view name, size_t parameterCount,
                                   std::function<void(void*, std::span<const Json>)> call) {
    return methods.emplace_back(MethodInfo{{std::string(name)}, std::move(call), parameterCount});
}

// The caller gathers `facts`, which registers the parents, before this takes the lock. Registering
// a parent while holding it would wait forever.
const TypeInfo& TypeInfo::Register(Facts facts) {
    Registry& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    const TypeInfo& type = registry.types.emplace_back(std::move(facts));
    registry.byCppType.emplace(type.CppType(), &type);
    registry.byShortName.emplace(type.Name(), &type);
    return type;
}

// `facts` is declared before the two names, so it is already filled when `CppType()` reads it.
TypeInfo::TypeInfo(Facts facts)
    : facts(std::move(facts)), name(ShortNameOf(CppType())), fullName(FullNameOf(CppType())) {}

// Defined here because deleting the `Description` needs its full type, which the header gives only
// after this class.
TypeInfo::~TypeInfo() = default;

bool TypeInfo::Is(const std::type_info& other) const {
    return CppType() == other || std::ranges::any_of(Parents(), [&](auto& parent) { return parent.type->Is(other); });
}

const std::vector<FieldInfo>& TypeInfo::Fields() const { return Described().fields; }
const std::vector<MethodInfo>& TypeInfo::Methods() const { return Described().methods; }
const Attributes& TypeInfo::GetAttributes() const { return Described().attributes; }
const std::vector<TypeInfo::Shorthand>& TypeInfo::Shorthands() const { return Described().shorthands; }
const FieldInfo* TypeInfo::FindField(std::string_view wanted) const { return FindMember(Fields(), wanted); }
const MethodInfo* TypeInfo::FindMethod(std::string_view wanted) const { return FindMember(Methods(), wanted); }

// Goes up one class at a time, since a `void*` carries no type and each cast must get the address
// of exactly its own class. If `base` can be reached by several paths, the first listed parent
// wins.
void* TypeInfo::Upcast(void* object, const std::type_info& base) const {
    if (CppType() == base) return object;
    for (const Parent& parent : Parents()) {
        if (void* found = parent.type->Upcast(parent.upcast(object), base)) return found;
    }
    return nullptr;
}

// On first use rather than at registration: descriptions may name each other, and most are never needed in one run.
const Description& TypeInfo::Described() const {
    // Other threads wait here until the first has finished. If a `Describe` throws, nothing is
    // stored and the next request starts over. A `Describe` must not ask for the fields or methods
    // of its own class, as that would enter the same flag again.
    std::call_once(describeOnce, [this] {
        auto made = std::make_unique<Description>();
        for (const Parent& parent : Parents()) {
            Inherit(made->fields, parent.type->Fields(), parent);
            Inherit(made->methods, parent.type->Methods(), parent);
        }
        if (facts.describe) facts.describe(*made);
        // Inherited copies already name their declaring class, so only members that `describe` has
        // just added are claimed.
        const auto claim = [this](MemberInfo& member) {
            if (!member.declaringType) member.declaringType = this;
        };
        std::ranges::for_each(made->fields, claim);
        std::ranges::for_each(made->methods, claim);
        // Added after the class's own, because `Attributes::Find` returns the first match: an
        // attribute on the class overrides one of the same type on a parent.
        for (const Parent& parent : Parents()) {
            for (const std::any& attribute : parent.type->GetAttributes().All()) made->attributes.Add(attribute);
            std::ranges::copy(parent.type->Shorthands(), std::back_inserter(made->shorthands));
        }
        description = std::move(made);
    });
    return *description;
}

void* TypeInfo::CreateAs(const std::type_info& base) const {
    // Checked before anything is made, so that the `Upcast` below finds its base and the new
    // object is not lost. The caller, `Create`, takes ownership of the raw pointer.
    if (!Is(base)) throw InvalidCastError(name + " is not a " + ShortNameOf(base));
    if (!CanCreate()) throw InvalidOperationError(name + " cannot be created; name a concrete type");
    return Upcast(facts.create(), base);
}

void* TypeInfo::CreateAs(const std::type_info& base, std::span<const Json> arguments) const {
    if (arguments.empty()) return CreateAs(base);
    if (!Is(base)) throw InvalidCastError(name + " is not a " + ShortNameOf(base));
    // Constructors are tried in the order described. Null means that the arguments did not
    // convert, so another one with the same count gets its turn, while an exception from the
    // constructor itself ends the search.
    for (const ConstructorInfo& constructor : Described().constructors) {
        if (constructor.parameterCount != arguments.size()) continue;
        if (void* made = constructor.create(arguments)) return Upcast(made, base);
    }
    throw ArgumentError(Concat(name, " has no constructor that takes these ", arguments.size(), " arguments"));
}

const TypeInfo* FindType(const std::type_info& type) {
    Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    const auto found = registry.byCppType.find(type);
    return found == registry.byCppType.end() ? nullptr : found->second;
}

const TypeInfo& RegisteredType(const std::type_info& type) {
    if (const TypeInfo* found = FindType(type)) return *found;
    throw KeyNotFoundError(SourceNameOf(type) + " is not a registered type");
}

const TypeInfo* FindType(std::string_view name, const TypeInfo* base) {
    Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    // The leading dot makes the tail match whole names only: "Gate" fits "Game.Gate" but not
    // "Game.FloodGate".
    const std::string tail = "." + std::string(name);
    std::vector<const TypeInfo*> matches;
    // The map is keyed by short name, so "Outer.Inner" is looked up as "Inner" and the loop then
    // compares the rest.
    auto [entry, end] = registry.byShortName.equal_range(WithoutScope(Replace(name, ".", "::")));
    for (; entry != end; ++entry) {
        const TypeInfo* type = entry->second;
        // Filtering by `base` first lets it settle a name that unrelated classes share.
        if (base && !type->Is(*base)) continue;
        // An exact full name wins at once, even if the name is also the tail of another class's.
        if (type->FullName() == name) return type;
        if (type->Name() == name || type->FullName().ends_with(tail)) matches.push_back(type);
    }
    if (matches.size() > 1) {
        throw ArgumentError("'" + std::string(name) + "' could be " + matches[0]->FullName() + " or " +
                            matches[1]->FullName());
    }
    return matches.empty() ? nullptr : matches.front();
}

std::vector<const TypeInfo*> TypesDerivedFrom(const TypeInfo* base) {
    Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    std::vector<const TypeInfo*> found;
    for (const TypeInfo& type : registry.types) {
        if (!base || type.Is(*base)) found.push_back(&type);
    }
    // The order of registration depends on start-up and on which types are used first, so sorting
    // gives callers a steady order.
    std::ranges::sort(found, {}, &TypeInfo::FullName);
    return found;
}

std::string ShortNameOf(const std::type_info& type) { return WithoutScope(SourceNameOf(type)); }

std::string FullNameOf(const std::type_info& type) {
    // The anonymous part goes first, while its "::" is still there to match: "Game::(anonymous
    // namespace)::Gate" becomes "Game::Gate" and then "Game.Gate".
    return Replace(Replace(SourceNameOf(type), "(anonymous namespace)::", ""), "::", ".");
}

}
