/*
 * Pairs a value with a count that starts at 0, so the creator is not counted until it calls
 * Acquire.
 */
#pragma once

#include <utility>

#include "base/errors.h"
#include "framework/core/collections/reference_counting.h"

namespace Zelvoran::Pattern {

/// A value and the number of its users. Nothing happens when that reaches 0.
template <class TData>
class ReferenceCount : public IReferenceCount {
public:
    explicit ReferenceCount(TData data) : data(std::move(data)) {}

    const TData& Data() const { return data; }
    int GetReferenceCount() const override { return referenceCount; }
    void Acquire() override { ++referenceCount; }
    void Release() override {
        // Tested before the decrement, so the count never goes below 0: after one Acquire, the
        // second Release throws.
        if (referenceCount == 0) {
            throw Base::InvalidOperationError("Reference count is already 0, cannot release any more.");
        }
        --referenceCount;
    }

private:
    TData data;
    int referenceCount = 0;
};

}
