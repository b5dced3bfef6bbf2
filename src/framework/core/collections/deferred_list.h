#pragma once

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "framework/core/collections/deferred_collection.h"

namespace Zelvoran::Collections::Generic {

/// A list that may be changed while it is walked. Changes are committed in the order made; an item may occur twice.
template <class TItem, class Hash = std::hash<TItem>>
class DeferredList final : public DeferredCollection {
public:
    using Enumerator = BaseDeferredCollectionEnumerator<TItem>;
    /// Says where in `list` the item belongs; an index past the end appends. It must not change the deferred list.
    using InsertionCalculationDelegate = std::function<int(const std::vector<TItem>& list, const TItem& item)>;

    int Count() const { return count; }
    bool Contains(const TItem& item) const { return referenceCountsByItem.contains(item); }

    void Add(const TItem& item) { Insert(item, InsertionCalculationDelegate()); }
    /// The delegate is asked only when the insertion is applied. If it fails then, the item is left out.
    void Insert(const TItem& item, InsertionCalculationDelegate insertionDelegate) {
        operations.push_back({item, false, std::move(insertionDelegate)});
        CountIn(item);
        Refresh();
    }
    /// Refused while a reference is held.
    void Insert(int index, const TItem& item) {
        if (GetReferenceCount() != 0) {
            throw Base::InvalidOperationError(
                "Cannot insert an item when the list has already been acquired elsewhere.");
        }
        InsertAt(committed, index, item);
        CountIn(committed[index]);
    }
    /// Takes out the first occurrence. Throws `InvalidOperationError` when there is none.
    bool Remove(const TItem& item) {
        if (!Contains(item)) {
            throw Base::InvalidOperationError(
                "ReleaseReferenceCount() is call more times than AcquireReferenceCount().");
        }
        operations.push_back({item, true, nullptr});
        CountOut(item);
        Refresh();
        return true;
    }

    /// The items without the pending changes.
    const std::vector<TItem>& Committed() const { return committed; }

    Enumerator GetEnumerator() {
        std::vector<TItem> snapshot = committed;
        for (const Operation& operation : operations) operation.Apply(snapshot);
        return {*this, std::move(snapshot), [](const DeferredCollection& list, const TItem& item) {
                    return static_cast<const DeferredList&>(list).Contains(item);
                }};
    }
    DeferredIterator<TItem> begin() { return DeferredIterator<TItem>(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

private:
    struct Operation {
        TItem item;
        bool isRemoval;
        InsertionCalculationDelegate insertionDelegate;

        void Apply(std::vector<TItem>& list) const {
            if (isRemoval) {
                if (const auto found = std::find(list.begin(), list.end(), item); found != list.end())
                    list.erase(found);
            } else {
                const int size = static_cast<int>(list.size());
                InsertAt(list, insertionDelegate ? std::min(insertionDelegate(list, item), size) : size, item);
            }
        }
    };

    static void InsertAt(std::vector<TItem>& list, int index, const TItem& item) {
        if (index < 0 || index > std::ssize(list)) throw Base::ArgumentOutOfRangeError("The index is outside the list");
        list.insert(list.begin() + index, item);
    }

    void CountIn(const TItem& item) {
        ++referenceCountsByItem[item];
        ++count;
    }
    void CountOut(const TItem& item) {
        const auto found = referenceCountsByItem.find(item);
        if (--found->second == 0) referenceCountsByItem.erase(found);
        --count;
    }

    void Commit() override {
        std::exception_ptr failure;
        const std::vector<Operation> log = std::exchange(operations, {});
        for (const Operation& operation : log) {
            try {
                operation.Apply(committed);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        if (!failure) return;
        referenceCountsByItem.clear();
        count = 0;
        for (const TItem& item : committed) CountIn(item);
        std::rethrow_exception(failure);
    }
    void Empty() override {
        operations.clear();
        referenceCountsByItem.clear();
        count = 0;
        const auto released = std::exchange(committed, {});
    }

    std::vector<TItem> committed;
    std::vector<Operation> operations;
    std::unordered_map<TItem, int, Hash> referenceCountsByItem;
    int count = 0;
};

}
