#pragma once

#include <optional>
#include <span>
#include <typeindex>

#include "base/format.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "base/type_name.h"
#include "framework/core/collections/deferred_collection.h"

namespace Zelvoran::Collections::Generic {

/// The keys or the values of a deferred dictionary as they were when the view was made, less those gone since. It
/// cannot change the dictionary, and holds it only while walked.
template <class TItem, class TDictionary>
class DeferredView : public IDeferredCollection<TItem> {
public:
    using Enumerator = BaseDeferredCollectionEnumerator<TItem>;

    int Count() const final { return dictionary->Count(); }
    bool IsReadOnly() const final { return true; }
    bool Contains(const TItem& item) const final { return contains(*dictionary, item); }
    void CopyTo(std::span<TItem> array, int arrayIndex) const final {
        for (const TItem& item : *this) array[arrayIndex++] = item;
    }
    std::vector<TItem> ToList() const {
        std::vector<TItem> items;
        for (const TItem& item : *this) items.push_back(item);
        return items;
    }
    /// Each throws `InvalidOperationError`.
    void Add(const TItem&) { Refuse(); }
    void Clear() final { Refuse(); }
    bool Remove(const TItem&) {
        Refuse();
        return false;
    }

    int GetReferenceCount() const final { return dictionary->GetReferenceCount(); }
    void Acquire() final { dictionary->Acquire(); }
    void Release() final { dictionary->Release(); }

    Enumerator GetEnumerator() const { return {*dictionary, PossibleItems(), contains}; }
    DeferredIterator<TItem> begin() const { return DeferredIterator<TItem>(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

protected:
    DeferredView(TDictionary& dictionary, typename Enumerator::Membership contains, const char* refusal)
        : dictionary(dictionary), contains(contains), refusal(refusal) {}

private:
    virtual const std::vector<TItem>& PossibleItems() const = 0;
    [[noreturn]] void Refuse() const { throw Base::InvalidOperationError(refusal); }

    Base::Ref<TDictionary> dictionary;
    typename Enumerator::Membership contains;
    const char* refusal;
};

/// A dictionary that may be changed while its `Keys` or `Values` are walked; it is not walked in pairs. A walk meets
/// pending additions first, then the rest in the order added.
template <class TKey, class TValue, class Hash = std::hash<TKey>>
class DeferredDictionary final : public DeferredCollection, public IDeferredCollection<std::pair<TKey, TValue>> {
public:
    class KeyCollection final : public DeferredView<TKey, DeferredDictionary> {
    public:
        KeyCollection(DeferredDictionary& dictionary, std::vector<TKey> possibleKeys)
            : DeferredView<TKey, DeferredDictionary>(dictionary, &HasKey, "Cannot modify this key-collection"),
              possibleKeys(std::move(possibleKeys)) {}

    private:
        static bool HasKey(const DeferredCollection& self, const TKey& key) {
            return static_cast<const DeferredDictionary&>(self).ContainsKey(key);
        }
        const std::vector<TKey>& PossibleItems() const override { return possibleKeys; }

        const std::vector<TKey> possibleKeys;
    };
    /// Its `Contains` searches the values, so prefer the keys for a large dictionary.
    class ValueCollection final : public DeferredView<TValue, DeferredDictionary> {
    public:
        ValueCollection(DeferredDictionary& dictionary, std::vector<TValue> possibleValues)
            : DeferredView<TValue, DeferredDictionary>(dictionary, &HasValue, "Cannot modify this value-collection"),
              possibleValues(std::move(possibleValues)) {}

    private:
        static bool HasValue(const DeferredCollection& self, const TValue& value) {
            return static_cast<const DeferredDictionary&>(self).ContainsValue(value);
        }
        const std::vector<TValue>& PossibleItems() const override { return possibleValues; }

        const std::vector<TValue> possibleValues;
    };

    int Count() const override {
        return static_cast<int>(committed.size() + valuesToAddByKey.size() - keysToRemove.size());
    }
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
        RequireKey(key);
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
        RequireKey(key);
        const bool removed = committed.Contains(key) ? keysToRemove.Add(key) : valuesToAddByKey.Remove(key);
        Refresh();
        return removed;
    }

    /// The keys as they are now, pending additions first.
    KeyCollection Keys() { return {*this, Joined(valuesToAddByKey.Keys(), committed.Keys())}; }
    /// Each step of this walk searches the values, so prefer `Keys` for a large dictionary.
    ValueCollection Values() { return {*this, Joined(valuesToAddByKey.Values(), committed.Values())}; }

    /// Always throws `InvalidOperationError`: walk `Keys` or `Values` instead.
    [[noreturn]] void GetEnumerator() const {
        throw Base::InvalidOperationError(
            "Don't call GetEnumerator() on a dictionary - it's not an optimal thing to do.");
    }

    // As a collection of pairs, it is the plain dictionary of the committed entries.
    bool IsReadOnly() const override { return false; }
    void Clear() override { DeferredCollection::Clear(); }
    bool Contains(const std::pair<TKey, TValue>& entry) const override {
        const TValue* value = committed.Find(entry.first);
        return value && *value == entry.second;
    }
    void CopyTo(std::span<std::pair<TKey, TValue>> array, int arrayIndex) const override {
        for (const auto& [key, value] : committed) array[arrayIndex++] = {key, value};
    }

    /// The entries without the pending additions and removals.
    const Base::OrderedMap<TKey, TValue, Hash>& Committed() const { return committed; }

private:
    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_convertible_v<TKey, std::string_view> || std::is_arithmetic_v<TKey> ||
                      std::is_enum_v<TKey>) {
            return Base::ToText(key);
        } else if constexpr (std::is_same_v<TKey, std::type_index>) {
            return Base::SourceNameOf(key);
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

    /// An empty handle is no key. A destroyed object's handle still is one, so its entry can be removed.
    static void RequireKey(const TKey& key) {
        if constexpr (requires { key.GetWatch().Get(); }) {
            if (!key.GetWatch().Get()) throw Base::ArgumentNullError("The key is missing");
        }
    }
    const TValue* Find(const TKey& key) const {
        RequireKey(key);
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
