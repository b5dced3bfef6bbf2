#pragma once

#include <vector>

namespace Template {

/// The level at which a new player starts: the first flagged one up to the maximum, else 0. A maximum beyond the
/// levels throws `std::out_of_range` unless a flag comes first.
inline int DefaultLevel(const std::vector<bool>& isDefaultState, int maximumLevel) {
    for (int level = 0; level <= maximumLevel; ++level) {
        if (isDefaultState.at(level)) return level;
    }
    return 0;
}

}
