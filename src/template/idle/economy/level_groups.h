#pragma once

#include "template/idle/economy/economy_types.h"

namespace Template {

/// Groups the active rows of a table into the levels of each upgrade. Throws `ArgumentError` when the rows of one
/// upgrade are not consecutive.
template <class Row>
OrderedMap<std::string, Rows<Row>> GroupLevels(const Rows<Row>& table) {
    OrderedMap<std::string, Rows<Row>> groups;
    Rows<Row>* group = nullptr;
    for (const Shared<Row>& row : table) {
        if (!row->isActiveLevel) continue;
        if (!group || group->front()->itemId != row->itemId) group = &groups.Add(row->itemId, {});
        group->push_back(row);
    }
    return groups;
}

/// The level at which a new player starts. A maximum beyond the rows throws `std::out_of_range`.
template <class Row>
int DefaultLevel(const Rows<Row>& levels, int maximumLevel) {
    for (int level = 0; level <= maximumLevel; ++level) {
        if (levels.at(level)->isDefaultState) return level;
    }
    return 0;
}

}
