#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>

#include "framework/core/collections/deferred_collection.h"

namespace Zelvoran::Collections::Generic {

/// A list that may be changed while it is walked. Changes are committed in the order made; an item may occur twice.
template <class TItem, class Hash = std::hash<TItem>>
class DeferredList final : public DeferredCollection, public IDeferredCollection<TItem> {
public:
    using Enumerator = BaseDeferredCollectionEnumerator<TItem>;
    /// Says where in `list` the item belongs; an index past the end appends. It must not change the deferred list.
    using InsertionCalculationDelegate = std::function<int(const std::vector<TItem>& list, const TItem& item)>;

    /// One change waiting in the log. It is applied to the committed items, or to a copy for a walk.
    class BaseOperation {
    public:
        explicit BaseOperation(const TItem& item) : item(item) {}
        virtual ~BaseOperation() = default;

        /// To a copy of the items, for a walk.
        virtual void Apply(std::vector<TItem>& list) const = 0;
        /// To the list's own committed items.
        void Apply(DeferredList& list) const { Apply(list.committed); }

        const TItem item;
    };
    class InsertAtEnd final : public BaseOperation {
    public:
        using BaseOperation::BaseOperation;
        void Apply(std::vector<TItem>& list) const override { list.push_back(this->item); }
    };
    class InsertAtIndex final : public BaseOperation {
    public:
        InsertAtIndex(const TItem& item, InsertionCalculationDelegate insertionDelegate)
            : BaseOperation(item), insertionDelegate(std::move(insertionDelegate)) {}
        void Apply(std::vector<TItem>& list) const override {
            const int size = static_cast<int>(list.size());
            InsertAt(list, insertionDelegate ? std::min(insertionDelegate(list, this->item), size) : size, this->item);
        }

        const InsertionCalculationDelegate insertionDelegate;
    };
    class RemoveItem final : public BaseOperation {
    public:
        using BaseOperation::BaseOperation;
        void Apply(std::vector<TItem>& list) const override {
            if (const auto found = std::find(list.begin(), list.end(), this->item); found != list.end())
                list.erase(found);
        }
    };

    int Count() const override { return count; }
    bool IsReadOnly() const override { return false; }
    void Clear() override { DeferredCollection::Clear(); }
    bool Contains(const TItem& item) const override { return referenceCountsByItem.contains(item); }
    /// Copies the items without the pending changes.
    void CopyTo(std::span<TItem> array, int arrayIndex) const override {
        for (const TItem& item : committed) array[arrayIndex++] = item;
    }

    void Add(const TItem& item) { Log(std::make_unique<InsertAtEnd>(item)); }
    /// The delegate is asked only when the insertion is applied. If it fails then, the item is left out.
    void Insert(const TItem& item, InsertionCalculationDelegate insertionDelegate) {
        Log(std::make_unique<InsertAtIndex>(item, std::move(insertionDelegate)));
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
        CountOut(item);
        operations.push_back(std::make_unique<RemoveItem>(item));
        Refresh();
        return true;
    }

    /// The items without the pending changes.
    const std::vector<TItem>& Committed() const { return committed; }

    Enumerator GetEnumerator() {
        std::vector<TItem> snapshot = committed;
        for (const auto& operation : operations) operation->Apply(snapshot);
        return {*this, std::move(snapshot), [](const DeferredCollection& list, const TItem& item) {
                    return static_cast<const DeferredList&>(list).Contains(item);
                }};
    }
    DeferredIterator<TItem> begin() { return DeferredIterator<TItem>(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

private:
    static void InsertAt(std::vector<TItem>& list, int index, const TItem& item) {
        if (index < 0 || index > std::ssize(list)) throw Base::ArgumentOutOfRangeError("The index is outside the list");
        list.insert(list.begin() + index, item);
    }

    void Log(std::unique_ptr<const BaseOperation> operation) {
        const TItem& item = operation->item;
        operations.push_back(std::move(operation));
        CountIn(item);
        Refresh();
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
        const auto log = std::exchange(operations, {});
        for (const auto& operation : log) {
            try {
                operation->Apply(*this);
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
    std::vector<std::unique_ptr<const BaseOperation>> operations;
    std::unordered_map<TItem, int, Hash> referenceCountsByItem;
    int count = 0;
};

}
