/*
 * Counts the references to a deferred collection and commits its noted changes when none is left,
 * with a hold that pairs each acquisition with one release.
 */
#include "framework/core/collections/deferred_collection.h"

#include <exception>

namespace Zelvoran::Collections::Generic {

void DeferredCollection::Acquire() {
    // Must precede the increment: at a count of 0 it commits, while a nested acquisition leaves
    // pending changes alone.
    Refresh();
    ++referenceCount;
}

void DeferredCollection::Release() {
    if (referenceCount == 0) throw Base::InvalidOperationError("More release calls than acquisitions.");
    --referenceCount;
    Refresh();
}

void DeferredCollection::Clear() {
    if (referenceCount != 0) {
        throw Base::InvalidOperationError("Cannot clear a deferred list whilst it is being referenced.");
    }
    Empty();
}

void DeferredCollection::Refresh() {
    if (referenceCount == 0) Commit();
}

DeferredCollectionHold::DeferredCollectionHold(DeferredCollection& collection) : collection(&collection) {
    collection.Acquire();
}

DeferredCollectionHold::~DeferredCollectionHold() noexcept(false) {
    if (std::uncaught_exceptions() == 0) {
        Dispose();
    } else {
        Base::CatchAndReport("The end of a walk", [this] { Dispose(); });
    }
}

void DeferredCollectionHold::Dispose() {
    // Emptied before the release, so a second call does nothing, even when the commit has thrown.
    if (const auto held = std::exchange(collection, nullptr)) held->Release();
}

}
