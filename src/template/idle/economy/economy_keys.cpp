/*
 * Turns ids, areas, worlds and zones into the strings under which progress is saved. The world and
 * zone keys build on one another: the suffix names the world, the world key puts the manager's key
 * in front, and the zone key appends the zone. Level keys are built once and then returned by
 * reference from caches, so whatever goes into them must stay the same after their first use.
 */
#include "template/idle/economy/economy_keys.h"

#include "base/format.h"
#include "template/data/economy_rows.h"
#include "template/idle/economy/economy.h"

namespace Template {

std::string EconomyKeys::GetKeySuffix(int world) const {
    // A world beyond the list falls back to its number, so world 3 gives "_3". An id is appended
    // as it stands, with no underscore added.
    const bool hasId = economy.tables.Globals()->useWorldId && world < economy.worlds.WorldCount();
    return hasId ? economy.worlds.GetWorld(world)->id : Concat("_", world);
}

std::string EconomyKeys::GetWorldKey(const std::string& id, int world) const {
    return economy.host.GameManagerKey() + "_" + id + GetKeySuffix(world);
}

std::string EconomyKeys::GetWorldKey(const std::string& id, const std::string& areaId, int world) const {
    return GetWorldKey(id + "_" + areaId, world);
}

std::string EconomyKeys::GetWorldZoneKey(const std::string& id, int world, int zone) const {
    // With a manager key of "GM", id "Level", world 2 without world ids and zone 0, this gives
    // "GM_Level_2_0".
    return Concat(GetWorldKey(id, world), "_", zone);
}

std::string EconomyKeys::GetWorldZoneKey(const std::string& id, const std::string& areaId, int world, int zone) const {
    return GetWorldZoneKey(id + "_" + areaId, world, zone);
}

const std::string& EconomyKeys::GetUpgradeLevelKey(const std::string& upgradeId, AreaId areaId, int world,
                                                   int /*zone*/) const {
    // Searching with a view avoids copying the upgrade's id on each read; the copy is made just
    // once, when the entry is added.
    auto found = upgradeLevelKeyCache.find(std::pair<AreaId, std::string_view>(areaId, upgradeId));
    if (found == upgradeLevelKeyCache.end()) found = upgradeLevelKeyCache.try_emplace({areaId, upgradeId}).first;
    // Entries of a `std::map` stay in place as others are added, so references returned earlier
    // remain valid. An empty string marks a key that is not built yet.
    std::string& key = found->second[world];
    if (key.empty()) key = GetWorldZoneKey(EnumName(areaId), upgradeId, world, 0);
    return key;
}

const std::string& EconomyKeys::GetEliteUpgradeLevelKey(const std::string& upgradeId) const {
    const int world = economy.worlds.World();
    const int zone = economy.worlds.Zone();
    // The current world and zone choose the entry, so the same upgrade has a separate level in
    // each zone.
    std::string& key = eliteLevelKeyCache[{world, zone}][upgradeId];
    if (key.empty()) key = GetWorldZoneKey(upgradeId, world, zone);
    return key;
}

const std::string& EconomyKeys::GetHardCurrencyItemLevelKey(const MetaDataStorageIdleHardCurrencyItem& item) const {
    // No world or zone takes part, so an item's level is shared by all worlds.
    std::string& key = itemLevelKeyCache[item.id];
    if (key.empty()) key = "IdleGameManager_HardCurrencyItemLevel_" + item.id;
    return key;
}

std::string EconomyKeys::GetZoneUnlockedKey(int zone, int world) const {
    return GetWorldKey(Concat("IdleGameManager_ZoneUnlocked_", zone), world);
}

std::string EconomyKeys::GetAreaUnlockedKey(const std::string& areaId, int world) const {
    return GetWorldKey("IdleGameManager_AreaUnlocked_", areaId, world);
}

std::string EconomyKeys::GetAreaUnlockedTimeKey(const std::string& areaId, int world) const {
    return GetWorldKey("IdleGameManager_AreaUnlockedTime_", areaId, world);
}

}
