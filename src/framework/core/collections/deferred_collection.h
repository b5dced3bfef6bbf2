#pragma once

#include <iterator>
#include <span>
#include <vector>

#include "base/handles.h"
#include "framework/core/collections/reference_counting.h"

namespace Zelvoran::Collections::Generic {

/// A collection that may be changed while it is walked. As long as a reference is held, changes are only noted, though
/// reads already see them; the last release commits them. Main thread only.
class DeferredCollection : public Base::Tracked, public virtual Pattern::IReferenceCount {
public:
    DeferredCollection() = default;
    DeferredCollection(const DeferredCollection&) = delete;
    DeferredCollection& operator=(const DeferredCollection&) = delete;

    int GetReferenceCount() const final { return referenceCount; }
    void Acquire() final;
    void Release() final;
    /// Refused while a reference is held.
    void Clear();

protected:
    /// Commits, unless a reference is held.
    void Refresh();

private:
    virtual void Commit() = 0;
    virtual void Empty() = 0;

    int referenceCount = 0;
};

/// A deferred collection, or a view of one, as a whole that can be held, counted, asked, cleared and copied. Each kind
/// keeps its own adding, removing and walking, whose results and walks differ.
template <class TItem>
class IDeferredCollection : public virtual Pattern::IReferenceCount {
public:
    virtual int Count() const = 0;
    virtual bool IsReadOnly() const = 0;
    /// Refused while a reference is held, and by a view at any time.
    virtual void Clear() = 0;
    virtual bool Contains(const TItem& item) const = 0;
    /// Writes the items from `arrayIndex` on; the caller makes the room.
    virtual void CopyTo(std::span<TItem> array, int arrayIndex) const = 0;
};

/// The reference that a walk holds. It keeps a collection made by `MakeShared` alive, and notices when any other is
/// gone.
class DeferredCollectionHold {
public:
    explicit DeferredCollectionHold(DeferredCollection& collection);
    DeferredCollectionHold(DeferredCollectionHold&&) = default;
    /// Releases too, so what committing throws reaches the code whose walk ended by `break` or `return`. Only while
    /// an error already unwinds is it reported instead, since it cannot be thrown over the first.
    ~DeferredCollectionHold() noexcept(false);

    /// Releases the collection, once.
    void Dispose();

protected:
    const DeferredCollection* Collection() const { return collection.Get(); }

private:
    Base::Shared<DeferredCollection> collection;
};

/// A walk over a snapshot, which skips the items that have left the collection by the time it reaches them.
template <class TItem>
class BaseDeferredCollectionEnumerator : public DeferredCollectionHold {
public:
    using Membership = bool (*)(const DeferredCollection&, const TItem&);

    BaseDeferredCollectionEnumerator(DeferredCollection& collection, std::vector<TItem> snapshot, Membership contains)
        : DeferredCollectionHold(collection), snapshot(std::move(snapshot)), contains(contains) {}

    bool MoveNext() {
        while (Collection() && reached < snapshot.size()) {
            if (contains(*Collection(), snapshot[reached++])) return true;
        }
        return false;
    }
    const TItem& Current() const { return snapshot.at(reached - 1); }
    /// Starts the same snapshot again.
    void Reset() { reached = 0; }

private:
    std::vector<TItem> snapshot;
    Membership contains;
    size_t reached = 0;
};

/// Lets a range-based loop own a walk, so that the collection is released however the loop ends.
template <class TItem>
class DeferredIterator {
public:
    explicit DeferredIterator(BaseDeferredCollectionEnumerator<TItem> started) : walk(std::move(started)) { ++*this; }

    const TItem& operator*() const { return walk.Current(); }
    DeferredIterator& operator++() {
        hasEnded = !walk.MoveNext();
        if (hasEnded) walk.Dispose();
        return *this;
    }
    bool operator==(std::default_sentinel_t) const { return hasEnded; }

private:
    BaseDeferredCollectionEnumerator<TItem> walk;
    bool hasEnded = false;
};

}
