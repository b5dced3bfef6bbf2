#pragma once

#include <optional>
#include <typeindex>

#include "base/format.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "base/type_name.h"
#include "framework/core/collections/deferred_collection.h"

namespace Zelvoran::Collections::Generic {

/// The keys or the values of a deferred dictionary as they were when the view was made, less those gone since.
template <class TItem, class TDictionary>
class DeferredView final : public Pattern::IReferenceCount {
public:
    using Enumerator = BaseDeferredCollectionEnumerator<TItem>;

    DeferredView(TDictionary& dictionary, std::vector<TItem> possibleItems, typename Enumerator::Membership contains)
        : dictionary(dictionary), possibleItems(std::move(possibleItems)), contains(contains) {}

    int Count() const { return dictionary->Count(); }
    bool Contains(const TItem& item) const { return contains(*dictionary, item); }
    std::vector<TItem> ToList() const {
        std::vector<TItem> items;
        for (const TItem& item : *this) items.push_back(item);
        return items;
    }

    int GetReferenceCount() const override { return dictionary->GetReferenceCount(); }
    void Acquire() override { dictionary->Acquire(); }
    void Release() override { dictionary->Release(); }

    Enumerator GetEnumerator() const { return {*dictionary, possibleItems, contains}; }
    DeferredIterator<TItem> begin() const { return DeferredIterator<TItem>(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

private:
    Base::Ref<TDictionary> dictionary;
    std::vector<TItem> possibleItems;
    typename Enumerator::Membership contains;
};

/// A dictionary that may be changed while its `Keys` or `Values` are walked; it is not walked in pairs. A walk meets
/// pending additions first, then the rest in the order added.
template <class TKey, class TValue, class Hash = std::hash<TKey>>
class DeferredDictionary final : public DeferredCollection {
public:
    using KeyCollection = DeferredView<TKey, DeferredDictionary>;
    using ValueCollection = DeferredView<TValue, DeferredDictionary>;

    int Count() const { return static_cast<int>(committed.size() + valuesToAddByKey.size() - keysToRemove.size()); }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
    bool ContainsValue(const TValue& value) const {
        for (const auto* entries : {&committed, &valuesToAddByKey}) {
            for (const auto& [key, held] : *entries) {
                if (held == value && !keysToRemove.Contains(key)) return true;
            }
        }
        return false;
    }
    std::optional<TValue> TryGetValue(const TKey& key) const {
        const TValue* value = Find(key);
        return value ? std::optional(*value) : std::nullopt;
    }
    /// Throws `KeyNotFoundError` when the key is absent.
    const TValue& At(const TKey& key) const {
        if (const TValue* value = Find(key)) return *value;
        throw Base::KeyNotFoundError("Cannot find key " + KeyText(key));
    }

    /// Throws `ArgumentError` when the key is there already.
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            throw Base::ArgumentError("The key '" + KeyText(key) + "' already exists in this dictionary.");
        }
        if (keysToRemove.Remove(key)) {
            std::swap(committed.At(key), value);
        } else {
            valuesToAddByKey.Add(key, std::move(value));
        }
        Refresh();
    }
    /// Adds or replaces. During a walk, a committed key keeps its place and takes the value at once.
    void Set(TKey key, TValue value) {
        Remove(key);
        Add(key, std::move(value));
    }
    /// False when the key was not there.
    bool Remove(const TKey& key) {
        const bool removed = committed.Contains(key) ? keysToRemove.Add(key) : valuesToAddByKey.Remove(key);
        Refresh();
        return removed;
    }

    KeyCollection Keys() {
        return {*this, Joined(valuesToAddByKey.Keys(), committed.Keys()),
                [](const DeferredCollection& self, const TKey& key) {
                    return static_cast<const DeferredDictionary&>(self).ContainsKey(key);
                }};
    }
    /// Each step of this walk searches the values, so prefer `Keys` for a large dictionary.
    ValueCollection Values() {
        return {*this, Joined(valuesToAddByKey.Values(), committed.Values()),
                [](const DeferredCollection& self, const TValue& value) {
                    return static_cast<const DeferredDictionary&>(self).ContainsValue(value);
                }};
    }

    /// The entries without the pending additions and removals.
    const Base::OrderedMap<TKey, TValue, Hash>& Committed() const { return committed; }

private:
    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_convertible_v<TKey, std::string_view> || std::is_arithmetic_v<TKey> ||
                      std::is_enum_v<TKey>) {
            return Base::ToText(key);
        } else if constexpr (std::is_same_v<TKey, std::type_index>) {
            return key.name();
        } else if constexpr (requires { typeid(*key.Get()); }) {
            // An object is known by its class.
            const auto* object = key.Get();
            return object ? Base::SourceNameOf(typeid(*object)) : "";
        } else {
            return "(object)";
        }
    }
    template <class TItem>
    static std::vector<TItem> Joined(std::vector<TItem> pending, std::vector<TItem> rest) {
        rest.insert(rest.begin(), pending.begin(), pending.end());
        return rest;
    }

    const TValue* Find(const TKey& key) const {
        if (keysToRemove.Contains(key)) return nullptr;
        const TValue* value = committed.Find(key);
        return value ? value : valuesToAddByKey.Find(key);
    }

    // Letting go of a value can run its destructor, which may use this dictionary, so the values go last.
    void Commit() override {
        if (keysToRemove.empty() && valuesToAddByKey.empty()) return;
        const auto removedKeys = std::exchange(keysToRemove, {});
        std::vector<TValue> removedValues;
        for (const TKey& key : removedKeys) {
            removedValues.push_back(std::move(committed.At(key)));
            committed.Remove(key);
        }
        for (auto& [key, value] : std::exchange(valuesToAddByKey, {})) committed.Add(key, std::move(value));
    }
    void Empty() override {
        valuesToAddByKey.Clear();
        keysToRemove.Clear();
        committed.Clear();
    }

    Base::OrderedMap<TKey, TValue, Hash> committed;
    Base::OrderedMap<TKey, TValue, Hash> valuesToAddByKey;
    Base::OrderedSet<TKey, Hash> keysToRemove;
};

}
