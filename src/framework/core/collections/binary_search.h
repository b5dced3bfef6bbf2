#pragma once

#include <iterator>

#include "base/errors.h"
#include "base/format.h"

/// Searches of an ascending sequence. `comparer(key, element)` is negative when the key sorts first. The result is the
/// index of a match, or the complement (`~`) of the index at which the key belongs.
namespace Zelvoran::Legacy::Linq::IEnumerableBinarySearch {

/// Both limits are included.
template <class Sequence, class TKey, class Comparer>
int BinarySearch(const Sequence& elements, const TKey& key, int minIndex, int maxIndex, Comparer comparer) {
    if (maxIndex < minIndex) {
        throw Base::ArgumentOutOfRangeError(Base::Concat(
            "Cannot perform a binary-search when maxIndex < minIndex, minIndex=", minIndex, ", maxIndex=", maxIndex));
    }
    if (minIndex < 0 || maxIndex >= std::ranges::distance(elements)) {
        throw Base::ArgumentOutOfRangeError("The range is outside the sequence");
    }
    const auto compareAt = [&](int index) { return comparer(key, *std::next(std::begin(elements), index)); };
    if (compareAt(minIndex) < 0) return ~minIndex;
    if (compareAt(maxIndex) > 0) return ~(maxIndex + 1);
    while (minIndex <= maxIndex) {
        const int index = minIndex + (maxIndex - minIndex) / 2;
        const auto order = compareAt(index);
        if (order == 0) return index;
        if (order < 0) {
            maxIndex = index - 1;
        } else {
            minIndex = index + 1;
        }
    }
    return ~minIndex;
}

template <class Sequence, class TKey, class Comparer>
int BinarySearch(const Sequence& inputArray, const TKey& key, Comparer comparer) {
    const int count = static_cast<int>(std::ranges::distance(inputArray));
    return count == 0 ? -1 : BinarySearch(inputArray, key, 0, count - 1, comparer);
}

}
