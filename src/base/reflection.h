/*
 * Gives each permitted field type a Codec that reads it from JSON, writes it back and copies it.
 * The compiler picks it by specialisation: plain values, integers, enumerations, classes with a
 * JSON form, handles and containers have their own, and what is left is treated as a described
 * record. Containers and owners hand their contents on to the codecs of those contents, so types
 * can be nested. ValueTypeOf packs a codec into a table of function pointers, for code that holds
 * no more than a `void*`.
 */
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <optional>
#include <span>
#include <utility>

#include "base/colour.h"
#include "base/geometry.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "base/rect.h"
#include "base/value_type.h"

// Everything a `Describe` needs. A field may be a bool, number, text, described enumeration, vector, quaternion,
// colour, rectangle, bounds, `Json`, described record, `Ref`, `Shared` or `std::unique_ptr`, or a `std::optional`,
// `std::vector`, `std::array`, `OrderedSet` or `OrderedMap` of these. A value class with a form of its own has `static
// T FromJson(const Json&)` and `Json ToJson() const`, or a specialisation of `Codec`.
namespace Base {

/// Reads, writes and copies a `T`. This general form serves described records.
template <class T>
struct Codec {
    // Reached by types that no specialisation takes, so a raw pointer or an undescribed
    // enumeration stops here with a readable message.
    static_assert(std::is_class_v<T>, "This type cannot be a field; an enumeration needs DESCRIBE_ENUM");
    // ValueTypeOf looks for this member to tell records from other types.
    static constexpr bool isRecord = true;

    static void Read(T& value, const Json& json, Reader& reader) { reader.ReadRecord(TypeOf<T>(), &value, json); }
    static Json Write(const T& value, Writer& writer) { return writer.WriteRecord(TypeOf<T>(), &value, TypeOf<T>()); }
    static void Copy(T& to, const T& from, Copier& copier) { copier.CopyFields(TypeOf<T>(), &to, &from); }
};

/// The base of the codecs of values that hold no reference.
template <class T>
struct PlainCodec {
    static void Copy(T& to, const T& from, Copier&) { to = from; }
};

namespace Detail {

void ReadPlain(bool& value, const Json& json);
void ReadPlain(float& value, const Json& json);
void ReadPlain(double& value, const Json& json);
void ReadPlain(std::string& value, const Json& json);
void ReadPlain(Json& value, const Json& json);
/// One number serves for every component.
void ReadPlain(Vector2& value, const Json& json);
void ReadPlain(Vector3& value, const Json& json);
void ReadPlain(Vector4& value, const Json& json);
void ReadPlain(Vector2Int& value, const Json& json);
/// Three Euler angles, or x, y, z and w.
void ReadPlain(Quaternion& value, const Json& json);
void ReadPlain(Colour& value, const Json& json);
void ReadPlain(Rect& value, const Json& json);
void ReadPlain(Bounds& value, const Json& json);

Json WritePlain(const Vector2& value);
Json WritePlain(const Vector3& value);
Json WritePlain(const Vector4& value);
Json WritePlain(const Vector2Int& value);
Json WritePlain(const Quaternion& value);
Json WritePlain(const Colour& value);
Json WritePlain(const Rect& value);
Json WritePlain(const Bounds& value);

// Matches exactly, without conversions, so an `int` is not Plain and falls to the integral codec.
template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);
template <class T>
concept Plain = OneOf<T, bool, float, double, std::string, Json, Vector2, Vector3, Vector4, Vector2Int, Quaternion,
                      Colour, Rect, Bounds>;

/// Whether every number in a plain value is finite.
template <class T>
bool IsFinite(const T& value) {
    const auto all = [](auto... numbers) { return (std::isfinite(numbers) && ...); };
    if constexpr (std::floating_point<T>) {
        return std::isfinite(value);
    } else if constexpr (OneOf<T, Vector2, Vector3, Vector4, Quaternion>) {
        for (int i = 0; i < T::length(); ++i) {
            if (!std::isfinite(value[i])) return false;
        }
        return true;
    } else if constexpr (std::same_as<T, Colour>) {
        return all(value.r, value.g, value.b, value.a);
    } else if constexpr (std::same_as<T, Rect>) {
        return all(value.x, value.y, value.width, value.height);
    } else if constexpr (std::same_as<T, Bounds>) {
        return IsFinite(value.centre) && IsFinite(value.size);
    } else {
        return true;
    }
}

/// For `Ref` and for a `Shared` of a referable class.
template <template <class> class Handle, class T>
struct ReferenceCodec {
    static void Read(Handle<T>& value, const Json& json, Reader& reader) {
        // Cleared first, so a null in the JSON leaves the handle empty. The Reader gets the
        // handle's address, its class and Assign without knowing T, and may fill the handle after
        // this call has returned, so the handle must not move until then.
        value = nullptr;
        if (!json.IsNull()) reader.ReadReference({&value, &typeid(T), Assign}, json);
    }
    static Json Write(const Handle<T>& value, Writer& writer) {
        return writer.WriteReference(dynamic_cast<const Tracked*>(value.Get()), typeid(T));
    }
    static void Copy(Handle<T>& to, const Handle<T>& from, Copier& copier) {
        // Shares the original's target at first. If the copier has a copy of that target, the
        // handle turns to it, so links within a copied group stay within it and links to the
        // outside are kept.
        to = from;
        if (Tracked* copy = copier.CopyOf(from.GetWatch())) Assign(&to, copy);
    }
    // Here `handle` must be the address of a `Handle<T>`. An object of an unrelated class leaves
    // the handle null and gives false.
    static bool Assign(void* handle, Tracked* object) {
        T* converted = dynamic_cast<T*>(object);
        *static_cast<Handle<T>*>(handle) = converted;
        return converted;
    }
};

/// For an owned value that may be absent and, if its class is polymorphic, may be of a derived class.
template <class Owner, class T>
struct OwnerCodec {
    static void Read(Owner& value, const Json& json, Reader& reader) {
        value = nullptr;
        if (json.IsNull()) return;
        if constexpr (std::is_polymorphic_v<T>) {
            const TypeInfo& type = reader.ConcreteType(TypeOf<T>(), json);
            Own(value, type.Create<T>());
            // The cast to `void*` gives the start of the whole object, not of its T part. The two
            // can differ under multiple inheritance, and `type` describes the whole object.
            reader.ReadRecord(type, dynamic_cast<void*>(&*value), json);
        } else {
            Own(value, std::make_unique<T>());
            reader.Read(*value, json);
        }
    }
    static Json Write(const Owner& value, Writer& writer) {
        if (!value) return {};
        if constexpr (std::is_polymorphic_v<T>) {
            const TypeInfo& declared = TypeOf<T>();
            const T& object = *value;
            // The declared type goes along so that the Writer can compare it with the actual one.
            return writer.WriteRecord(RegisteredType(typeid(object)), dynamic_cast<const void*>(&object), declared);
        } else {
            return writer.Write(*value);
        }
    }
    static void Copy(Owner& to, const Owner& from, Copier& copier) {
        to = nullptr;
        if (!from) return;
        if constexpr (std::is_polymorphic_v<T>) {
            const T& object = *from;
            // An object of exactly T needs no registration. A derived one is found by its run-time
            // type, so it is copied whole and not cut down to T.
            const TypeInfo& type = typeid(object) == typeid(T) ? TypeOf<T>() : RegisteredType(typeid(object));
            Own(to, type.Create<T>());
            copier.CopyFields(type, dynamic_cast<void*>(&*to), dynamic_cast<const void*>(&object));
        } else {
            Own(to, std::make_unique<T>());
            Codec<T>::Copy(*to, *from, copier);
        }
    }
    static void Own(Shared<T>& owner, std::unique_ptr<T> made) { owner = Shared<T>::Adopt(std::move(made)); }
    static void Own(std::unique_ptr<T>& owner, std::unique_ptr<T> made) { owner = std::move(made); }
};

template <class Items>
Json WriteItems(const Items& items, Writer& writer) {
    Json list = Json::List();
    for (const auto& item : items) list.Add(writer.Write(item));
    return writer.WriteList(std::move(list), typeid(Items));
}

template <class Value>
Value ArgumentFrom(const Json& json) {
    // Null gives the default value without reaching the codec. Each call has a Reader of its own,
    // so nothing carries over from other reads.
    Value value{};
    if (!json.IsNull()) Reader().Read(value, json);
    return value;
}

}

template <Detail::Plain T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& value, const Json& json, Reader& reader) {
        Detail::ReadPlain(value, json);
        if (!reader.TakesNonFinite() && !Detail::IsFinite(value)) {
            throw FormatError("expected a finite number, not " + json.ToString());
        }
    }
    static Json Write(const T& value, Writer&) {
        // Taken by bool, float, double, text and Json, for which WritePlain has no overload.
        if constexpr (std::is_convertible_v<T, Json>) {
            return value;
        } else {
            return Detail::WritePlain(value);
        }
    }
};

// Leaving out bool matters: it is Plain too, and two matching specialisations would be ambiguous.
template <std::integral T>
requires(!std::same_as<T, bool>) struct Codec<T> : PlainCodec<T> {
    static void Read(T& value, const Json& json, Reader&) {
        // Narrower types are checked, so 300 for a `uint8_t` throws. 64-bit types are not, and -1
        // read into a `uint64_t` gives 18446744073709551615.
        const int64_t number = json.AsInteger();
        // JSON integers are signed, so the upper half of the widest unsigned type travels as negative numbers.
        if (sizeof(T) < sizeof number && !std::in_range<T>(number)) throw OverflowError();
        value = static_cast<T>(number);
    }
    static Json Write(const T& value, Writer&) { return value; }
};

template <DescribedEnum T>
struct Codec<T> : PlainCodec<T> {
    static const EnumInfo& Info() { return EnumInfoOf(T()); }
    static void Read(T& value, const Json& json, Reader& reader) { value = T(reader.ReadEnumeration(Info(), json)); }
    static Json Write(const T& value, Writer& writer) { return writer.WriteEnumeration(Info(), int64_t(value)); }
};

// Both functions are needed; a class with just one of them falls to the general codec for records.
template <class T>
concept HasJsonForm = requires(const T& value, const Json& json) {
    { T::FromJson(json) } -> std::same_as<T>;
    value.ToJson();
};

// Copies by assignment, so such a class must hold no reference that a copy should redirect.
template <HasJsonForm T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& value, const Json& json, Reader&) { value = T::FromJson(json); }
    static Json Write(const T& value, Writer&) { return value.ToJson(); }
};

template <class T>
struct Codec<Ref<T>> : Detail::ReferenceCodec<Ref, T> {};
// A Shared of a referable class is handled as a reference to an object; one of another class owns
// its object, which is written out in place. T must be complete here for `is_base_of_v` to answer.
template <class T>
struct Codec<Shared<T>> : std::conditional_t<std::is_base_of_v<Referable, T>, Detail::ReferenceCodec<Shared, T>,
                                             Detail::OwnerCodec<Shared<T>, T>> {};
template <class T>
struct Codec<std::unique_ptr<T>> : Detail::OwnerCodec<std::unique_ptr<T>, T> {};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
        // Null stands for an empty optional. Otherwise the value is created in place before it is
        // read, so a reference in it already has its final address.
        value.reset();
        if (!json.IsNull()) reader.Read(value.emplace(), json);
    }
    static Json Write(const std::optional<T>& value, Writer& writer) { return value ? writer.Write(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, Copier& copier) {
        to.reset();
        if (from) Codec<T>::Copy(to.emplace(), *from, copier);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& value, const Json& json, Reader& reader) {
        const std::vector<Json>& items = reader.ItemsOf(json);
        // Sized once: a reference that is resolved later remembers where its element is.
        value = std::vector<T>(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            // `std::vector<bool>` packs its elements as bits, so they have no address to give to
            // ReadAt.
            if constexpr (std::same_as<T, bool>) {
                value[i] = items[i].AsBoolean();
            } else {
                reader.ReadAt(std::to_string(i), ValueTypeOf<T>(), &value[i], items[i]);
            }
        }
    }
    static Json Write(const std::vector<T>& value, Writer& writer) { return Detail::WriteItems(value, writer); }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, Copier& copier) {
        // Plain elements need no copier. This also serves `std::vector<bool>`, whose packed
        // elements cannot bind to the `bool&` of Copy. Other elements go one by one, so that owned
        // objects are duplicated and references redirected.
        if constexpr (Detail::Plain<T>) {
            to = from;
        } else {
            to = std::vector<T>(from.size());
            for (size_t i = 0; i < from.size(); ++i) Codec<T>::Copy(to[i], from[i], copier);
        }
    }
};

template <class T, size_t count>
struct Codec<std::array<T, count>> {
    static void Read(std::array<T, count>& value, const Json& json, Reader& reader) {
        const std::vector<Json>& items = reader.ItemsOf(json);
        // Checked before the elements are touched, so a list of the wrong length leaves the array
        // as it was.
        if (items.size() != count) throw FormatError("expected a list of " + std::to_string(count));
        for (size_t i = 0; i < count; ++i) reader.ReadAt(std::to_string(i), ValueTypeOf<T>(), &value[i], items[i]);
    }
    static Json Write(const std::array<T, count>& value, Writer& writer) { return Detail::WriteItems(value, writer); }
    static void Copy(std::array<T, count>& to, const std::array<T, count>& from, Copier& copier) {
        for (size_t i = 0; i < count; ++i) Codec<T>::Copy(to[i], from[i], copier);
    }
};

template <class T>
struct Codec<OrderedSet<T>> : PlainCodec<OrderedSet<T>> {
    static void Read(OrderedSet<T>& value, const Json& json, Reader& reader) {
        value.Clear();
        // A repeated item keeps its first place: [3, 1, 3] gives 3, 1.
        for (const Json& written : reader.ItemsOf(json)) {
            T item{};
            reader.Read(item, written);
            value.Add(item);
        }
    }
    static Json Write(const OrderedSet<T>& value, Writer& writer) { return Detail::WriteItems(value, writer); }
};

/// Keys are texts, integers or enumerations.
template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
    static void Read(OrderedMap<Key, T>& value, const Json& json, Reader& reader) {
        value.Clear();
        for (const auto& [name, written] : json.Members()) {
            // Metadata sits among the real keys of the object and must not become an entry.
            if (reader.IsMetadata(name)) continue;
            Key key{};
            reader.Read(key, name);
            reader.ReadAt(name, ValueTypeOf<T>(), &value.Add(key, T()), written);
        }
    }
    static Json Write(const OrderedMap<Key, T>& value, Writer& writer) {
        Json object = Json::Object();
        for (const auto& [key, item] : value) {
            // Names in JSON are text, so a key of another kind takes its JSON text: the integer 7
            // becomes "7". The separate Writer keeps the keys out of the state of the one that
            // writes the items.
            const Json name = Writer().Write(key);
            object.Members().emplace_back(name.IsText() ? name.AsText() : name.ToString(), writer.Write(item));
        }
        return writer.WriteDictionary(std::move(object), typeid(OrderedMap<Key, T>));
    }
    static void Copy(OrderedMap<Key, T>& to, const OrderedMap<Key, T>& from, Copier& copier) {
        to.Clear();
        // Keys are copied as they are; the items go through their codec, which may duplicate or
        // redirect what they hold.
        for (const auto& [key, item] : from) Codec<T>::Copy(to.Add(key, T()), item, copier);
    }
};

template <class T>
const ValueType& ValueTypeOf() {
    // Built at compile time, so it does not depend on start-up order, and its address stays the
    // same for the whole run. The lambdas capture nothing, which lets them become plain function
    // pointers.
    static constexpr ValueType type = [] {
        ValueType made{
            &typeid(T),
            [](void* value, const Json& json, Reader& reader) {
                Codec<T>::Read(*static_cast<T*>(value), json, reader);
            },
            [](const void* value, Writer& writer) { return Codec<T>::Write(*static_cast<const T*>(value), writer); },
            [](void* to, const void* from, Copier& copier) {
                Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copier);
            }};
        // These two lines store functions without calling them, so a record that holds a list of
        // its own type does not ask for its description while that is still being built.
        if constexpr (std::is_enum_v<T>) made.enumeration = Codec<T>::Info;
        if constexpr (requires { Codec<T>::isRecord; }) made.record = TypeOf<T>;
        return made;
    }();
    return type;
}

}
