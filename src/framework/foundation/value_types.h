/*
 * Small value types for stored data, and a log format for dictionaries. `Base64String` carries its
 * text unchanged and converts only when bytes go in or come out. `SerialisableKeyValuePair` copies
 * or moves an entry into a record of its own, independent of the dictionary.
 */
#pragma once

#include "base/codecs.h"
#include "base/format.h"
#include "base/type_info.h"

namespace Zelvoran {

/// Bytes held as Base64 text.
class Base64String {
public:
    /// The text is checked only by `ToBytes`.
    static Base64String FromString(std::string text) { return Base64String(std::move(text)); }
    static Base64String FromBytes(Base::ByteView bytes) { return Base64String(Base::ToBase64(bytes)); }

    Base::Bytes ToBytes() const { return Base::FromBase64(text); }
    const std::string& ToString() const { return text; }

private:
    explicit Base64String(std::string text) : text(std::move(text)) {}

    std::string text;
};

/// One entry of a dictionary as a record.
template <class TKey, class TValue>
class SerialisableKeyValuePair {
public:
    static void Describe(Base::Reflect<SerialisableKeyValuePair>& type) {
        // These names identify the fields in the described record, separately from the C++ member
        // names.
        type.Field("key", &SerialisableKeyValuePair::key);
        type.Field("value", &SerialisableKeyValuePair::value);
    }

    SerialisableKeyValuePair() = default;
    SerialisableKeyValuePair(TKey key, TValue value) : key(std::move(key)), value(std::move(value)) {}
    explicit SerialisableKeyValuePair(const std::pair<const TKey, TValue>& entry)
        : key(entry.first), value(entry.second) {}

    const TKey& Key() const { return key; }
    const TValue& Value() const { return value; }

private:
    // The braces make a default-constructed pair start at zero for plain numbers.
    TKey key{};
    TValue value{};
};

namespace DictionaryExtensions {

/// "{{a, 1}, {b, 2}}".
template <class Dictionary>
std::string ToLogString(const Dictionary& dictionary) {
    std::string entries;
    // Only the first entry finds `entries` empty and goes without the separator: "{a, 1}" is
    // followed by ", {b, 2}". An empty dictionary gives "{}".
    for (const auto& [key, value] : dictionary)
        entries += Base::Concat(entries.empty() ? "{" : ", {", key, ", ", value, "}");
    return "{" + entries + "}";
}

}
}
