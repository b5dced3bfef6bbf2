#pragma once

#include <map>

#include "template/idle/economy/economy_part.h"
#include "template/idle/economy/upgrade_map.h"

namespace Template {

/// Builds the keys of the saved economy. Their doubled prefixes and underscores are part of the saved format.
class EconomyKeys : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    std::string GetKeySuffix(int world) const;
    std::string GetWorldKey(const std::string& id, int world) const;
    std::string GetWorldKey(const std::string& id, const std::string& areaId, int world) const;
    std::string GetWorldZoneKey(const std::string& id, int world, int zone) const;
    std::string GetWorldZoneKey(const std::string& id, const std::string& areaId, int world, int zone) const;
    /// All zones share one level.
    const std::string& GetUpgradeLevelKey(const std::string& upgradeId, AreaId areaId, int world, int zone = 0) const;
    const std::string& GetEliteUpgradeLevelKey(const std::string& upgradeId) const;
    const std::string& GetHardCurrencyItemLevelKey(const MetaDataStorageIdleHardCurrencyItem& item) const;
    std::string GetZoneUnlockedKey(int zone, int world) const;
    std::string GetAreaUnlockedKey(const std::string& areaId, int world) const;
    std::string GetAreaUnlockedKey(AreaId areaId, int world) const {
        return GetAreaUnlockedKey(EnumName(areaId), world);
    }
    std::string GetAreaUnlockedTimeKey(const std::string& areaId, int world) const;
    std::string GetAreaUnlockedTimeKey(AreaId areaId, int world) const {
        return GetAreaUnlockedTimeKey(EnumName(areaId), world);
    }

private:
    using KeysById = std::map<std::string, std::string>;

    // Levels are read many times a frame, so their keys are built once: by upgrade, then by world.
    mutable std::map<UpgradeKey, std::map<int, std::string>, UpgradeKeyOrder> upgradeLevelKeyCache;
    mutable std::map<std::pair<int, int>, KeysById> eliteLevelKeyCache;
    mutable KeysById itemLevelKeyCache;
};

}
