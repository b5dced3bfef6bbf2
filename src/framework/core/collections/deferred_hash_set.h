#pragma once

#include "base/ordered_set.h"
#include "framework/core/collections/deferred_collection.h"

namespace Zelvoran::Collections::Generic {

/// A set that may be changed while it is walked. A walk meets pending additions first, then the rest in the order
/// added.
template <class TItem, class Hash = std::hash<TItem>>
class DeferredHashSet final : public DeferredCollection, public IDeferredCollection<TItem> {
public:
    using Enumerator = BaseDeferredCollectionEnumerator<TItem>;

    int Count() const override { return static_cast<int>(committed.size() + itemsToAdd.size() - itemsToRemove.size()); }
    bool IsReadOnly() const override { return false; }
    void Clear() override { DeferredCollection::Clear(); }
    bool Contains(const TItem& item) const override {
        return committed.Contains(item) ? !itemsToRemove.Contains(item) : itemsToAdd.Contains(item);
    }

    /// False when the item was there already.
    bool Add(const TItem& item) {
        const bool added = committed.Contains(item) ? itemsToRemove.Remove(item) : itemsToAdd.Add(item);
        Refresh();
        return added;
    }
    /// False when the item was not there.
    bool Remove(const TItem& item) {
        const bool removed = committed.Contains(item) ? itemsToRemove.Add(item) : itemsToAdd.Remove(item);
        Refresh();
        return removed;
    }

    /// Copies the members without the pending changes.
    void CopyTo(std::span<TItem> array, int arrayIndex) const override {
        for (const TItem& item : committed) array[arrayIndex++] = item;
    }

    /// The members without the pending changes.
    const Base::OrderedSet<TItem, Hash>& Committed() const { return committed; }

    Enumerator GetEnumerator() {
        std::vector<TItem> snapshot;
        snapshot.reserve(Count());
        snapshot.assign(itemsToAdd.begin(), itemsToAdd.end());
        for (const TItem& item : committed) {
            if (!itemsToRemove.Contains(item)) snapshot.push_back(item);
        }
        return {*this, std::move(snapshot), [](const DeferredCollection& set, const TItem& item) {
                    return static_cast<const DeferredHashSet&>(set).Contains(item);
                }};
    }
    DeferredIterator<TItem> begin() { return DeferredIterator<TItem>(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

private:
    // Removals first. An error leaves the pending sets as they are, and the next commit applies them again, which
    // for a set changes nothing twice.
    void Commit() override {
        for (const TItem& item : itemsToRemove) committed.Remove(item);
        itemsToRemove.Clear();
        for (const TItem& item : itemsToAdd) committed.Add(item);
        itemsToAdd.Clear();
    }
    void Empty() override {
        itemsToAdd.Clear();
        itemsToRemove.Clear();
        committed.Clear();
    }

    Base::OrderedSet<TItem, Hash> committed;
    Base::OrderedSet<TItem, Hash> itemsToAdd;
    Base::OrderedSet<TItem, Hash> itemsToRemove;
};

}
