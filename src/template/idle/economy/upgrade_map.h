#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "template/idle/economy/economy_types.h"

namespace Template {

/// An upgrade of one area.
using UpgradeKey = std::pair<AreaId, std::string>;

/// Finds an upgrade by a view of its id, so that a look-up copies nothing.
struct UpgradeKeyOrder {
    using is_transparent = void;
    static std::pair<AreaId, std::string_view> View(const auto& key) { return {key.first, key.second}; }
    bool operator()(const auto& left, const auto& right) const { return View(left) < View(right); }
};

/// One value for each upgrade. It is never walked, so its order does not matter.
template <class Value>
class UpgradeMap {
public:
    /// Throws `ArgumentError` when the upgrade is there already.
    Value& Add(AreaId areaId, const std::string& upgradeId, Value value) {
        const auto [entry, added] = values.try_emplace({areaId, upgradeId}, std::move(value));
        if (!added) throw ArgumentError("The key has already been added: " + EnumName(areaId) + ", " + upgradeId);
        return entry->second;
    }
    /// Null when the upgrade is absent.
    const Value* Find(AreaId areaId, std::string_view upgradeId) const {
        const auto found = values.find(std::pair(areaId, upgradeId));
        return found == values.end() ? nullptr : &found->second;
    }
    Value* Find(AreaId areaId, std::string_view upgradeId) {
        return const_cast<Value*>(std::as_const(*this).Find(areaId, upgradeId));
    }
    /// Throws `KeyNotFoundError` when the upgrade is absent.
    const Value& At(AreaId areaId, std::string_view upgradeId) const {
        if (const Value* found = Find(areaId, upgradeId)) return *found;
        throw KeyNotFoundError("The key is not present: " + EnumName(areaId) + ", " + std::string(upgradeId));
    }
    Value& At(AreaId areaId, std::string_view upgradeId) {
        return const_cast<Value&>(std::as_const(*this).At(areaId, upgradeId));
    }

private:
    std::map<UpgradeKey, Value, UpgradeKeyOrder> values;
};

}
