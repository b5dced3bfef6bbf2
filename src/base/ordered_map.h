/*
 * Combines a linked list, which holds the entries in insertion order, with a hash index from each
 * key to its list position. Look-ups go through the index and walks through the list, and adding
 * and removing must update both. This works because list nodes don't move, so the stored iterators
 * stay valid while other entries come and go.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/errors.h"

namespace Base {
namespace Detail {

// Gives the key for an error message where it has an obvious text form. Other key types add
// nothing, so they can be used without a conversion.
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
        return ": " + std::string(key);
    } else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
        return ": " + std::to_string(static_cast<long long>(key));
    } else {
        return "";
    }
}

}

/// A map that is walked in insertion order. Entries keep their address; only removing one invalidates its iterator.
/// `Hash` and `Equal` may make keys that are different objects the same key.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;
    using value_type = Entry;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    OrderedMap() = default;
    // A repeated key throws, as in `Add`.
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const Entry& entry : initial) Add(entry.first, entry.second);
    }
    // Copying the members directly would leave the new index pointing into the other map's list,
    // so it is rebuilt entry by entry. Moving has no such problem, because the nodes move along
    // with the list.
    OrderedMap(const OrderedMap& other) {
        for (const Entry& entry : other) Add(entry.first, entry.second);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taking the argument by value serves both copying and moving. The swapped iterators still
    // refer to the same nodes, and the old contents go with `other`.
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    /// Throws `ArgumentError` when the key is there already.
    Value& Add(const Key& key, Value value) {
        // Needed before the insertion below, which would otherwise append a second list entry
        // while the index kept the first.
        if (Contains(key)) throw ArgumentError("The key has already been added" + Detail::KeyText(key));
        return index.emplace(key, entries.emplace(entries.end(), key, std::move(value))).first->second->second;
    }
    // When the key is present, the existing value stays and the new one is dropped.
    bool TryAdd(const Key& key, Value value) { return !Contains(key) && (Add(key, std::move(value)), true); }
    /// Adds, or replaces the value and keeps the entry's place.
    Value& Set(const Key& key, Value value) {
        Value* found = Find(key);
        return found ? *found = std::move(value) : Add(key, std::move(value));
    }
    Value& GetOrAdd(const Key& key) {
        Value* found = Find(key);
        return found ? *found : Add(key, Value());
    }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    /// Throws `KeyNotFoundError` when the key is absent.
    const Value& At(const Key& key) const {
        if (const Value* found = Find(key)) return *found;
        throw KeyNotFoundError("The key is not present" + Detail::KeyText(key));
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    // Returns a copy, so the result doesn't depend on the map or on the fallback.
    Value GetOr(const Key& key, Value fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }
    bool Contains(const Key& key) const { return index.contains(key); }

    bool Remove(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end()) return false;
        // Copied out first, since erasing from the index destroys the stored iterator. The list
        // entry goes last, and `key` is not read after the look-up, so it may even be a reference
        // to the entry's own key.
        const iterator entry = found->second;
        index.erase(found);
        entries.erase(entry);
        return true;
    }
    // Swaps with an empty map, which empties the list and the index together.
    void Clear() { *this = {}; }

    /// Copies, for walks during which the map may change.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Entry& entry : entries) values.push_back(entry.second);
        return values;
    }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    // Order counts: the same entries added in another order are not equal. Keys are compared with
    // their own `==`, not with `Equal`.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::list<Entry> entries;
    // Each entry of the list has exactly one iterator here, under a second copy of its key.
    std::unordered_map<Key, iterator, Hash, Equal> index;
};

}
