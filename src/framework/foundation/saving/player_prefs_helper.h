/*
 * Offers typed access to the preferences store for kinds it cannot hold directly. The templates
 * work out what depends on the type, such as an enumeration's name or a collection's
 * `CollectionType`, and then hand over to plain functions that deal only in text and `std::any`.
 * Setters and getters must agree on the encoding, since nothing stored says which kind a key
 * holds.
 */
#pragma once

#include "framework/foundation/saving/collection_type.h"

namespace Zelvoran::Helper {

/// How the kinds that the preferences store lacks are kept in its three. These encodings are the format of saved
/// games, and bad stored data never throws.
class PlayerPrefsHelper {
public:
    static void SetBoolean(const std::string& key, bool value);
    static bool GetBoolean(const std::string& key, bool defaultValue = false);
    // Written with 17 significant digits, enough for a finite double to come back unchanged; a
    // float would keep only about seven.
    static void SetDouble(const std::string& key, double value);
    /// Not-a-number and the infinities read as 0, also as the default.
    static double GetDouble(const std::string& key, double defaultValue = 0);
    static void SetLong(const std::string& key, int64_t value);
    static int64_t GetLong(const std::string& key, int64_t defaultValue = 0);

    template <DescribedEnum TEnum>
    static void SetEnumeration(const std::string& key, TEnum value) {
        // The name is stored, not the number. Enumerators can therefore be renumbered, but after a
        // change of name the values already saved no longer match.
        SetText(key, EnumName(value));
    }
    template <DescribedEnum TEnum>
    static TEnum GetEnumeration(const std::string& key, TEnum defaultValue = {}) {
        // A text that matches no name gives the default, which is the enumeration's value 0 when
        // the caller passes none.
        return TryParseEnum<TEnum>(GetText(key)).value_or(defaultValue);
    }

    /// An absent key gives the default itself or else a new collection; an unreadable one gives none.
    template <class TKey, class TValue>
    static Shared<OrderedMap<TKey, TValue>> GetDictionary(const std::string& key,
                                                          Shared<OrderedMap<TKey, TValue>> defaultValue = {}) {
        return Get(key, std::move(defaultValue));
    }
    template <class T = std::string>
    static Shared<OrderedSet<T>> GetHashSet(const std::string& key, Shared<OrderedSet<T>> defaultValue = {}) {
        return Get(key, std::move(defaultValue));
    }
    template <class T>
    static Shared<std::vector<T>> GetList(const std::string& key, Shared<std::vector<T>> defaultValue = {}) {
        return Get(key, std::move(defaultValue));
    }
    template <class TKey, class TValue>
    static void SetDictionary(const std::string& key, const Shared<OrderedMap<TKey, TValue>>& dictionary) {
        // The `std::any` made here holds the shared pointer itself, not a copy of the map.
        SetCollection(key, CollectionType::Of<OrderedMap<TKey, TValue>>(), dictionary);
    }
    template <class T>
    static void SetHashSet(const std::string& key, const Shared<OrderedSet<T>>& set) {
        SetCollection(key, CollectionType::Of<OrderedSet<T>>(), set);
    }
    template <class T>
    static void SetList(const std::string& key, const Shared<std::vector<T>>& list) {
        SetCollection(key, CollectionType::Of<std::vector<T>>(), list);
    }
    static void SetCollection(const std::string& key, const CollectionType& type, const std::any& value);
    static std::any GetCollection(const std::string& key, const CollectionType& type, std::any defaultValue);

    static int GetIntLegacy(const std::string& key, const std::string& legacyKey, int defaultValue = 0);
    static std::string GetStringLegacy(const std::string& key, const std::string& legacyKey,
                                       const std::string& defaultValue = "");

private:
    template <class Collection>
    static Shared<Collection> Get(const std::string& key, Shared<Collection> defaultValue) {
        // Done before the lookup so that an absent key yields an empty collection the caller can
        // fill. Filling it stores nothing until it is set.
        if (!defaultValue) defaultValue = MakeShared<Collection>();
        // `any_cast` needs the exact type `Shared<Collection>` and throws on another, so
        // `GetCollection` must return the same pointer type that the default has.
        return std::any_cast<Shared<Collection>>(GetCollection(key, CollectionType::Of<Collection>(), defaultValue));
    }
    static void SetText(const std::string& key, std::string text);
    static std::string GetText(const std::string& key);
};

}
