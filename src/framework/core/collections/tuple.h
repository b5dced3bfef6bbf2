#pragma once

#include "base/format.h"

namespace Zelvoran::Collections::Generic {

/// Two values that belong together. The items are not const, since the interpolator keeps pairs in a list that it
/// sorts, which assigns them.
template <class TItem1, class TItem2>
struct Tuple {
    Tuple(TItem1 item1, TItem2 item2) : item1(std::move(item1)), item2(std::move(item2)) {}

    TItem1 item1;
    TItem2 item2;

    std::string ToString() const { return Base::Concat("(item1=", item1, ", item2=", item2, ")"); }
};

}
