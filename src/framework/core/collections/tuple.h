#pragma once

#include "base/format.h"

namespace Zelvoran::Collections::Generic {

/// Two values that belong together.
template <class TItem1, class TItem2>
struct Tuple {
    TItem1 item1;
    TItem2 item2;

    std::string ToString() const { return Base::Concat("(item1=", item1, ", item2=", item2, ")"); }
};

}
