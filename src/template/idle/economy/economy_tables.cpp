/*
 * Reads the game's data tables through the host and keeps each one after its first use. Callers
 * get references into these caches, so later calls cost only a check. Nothing here refreshes a
 * cache, so a change to the stored tables would not show.
 */
#include "template/idle/economy/economy_tables.h"

#include "template/data/economy_rows.h"
#include "template/data/reward_rows.h"
#include "template/idle/economy/economy.h"

namespace Template {

template <class Row>
const Rows<Row>& EconomyTables::Read(std::optional<Rows<Row>>& cache) const {
    // The optional marks the table as read, not its size, so a table without rows is not fetched
    // again.
    if (!cache) cache = economy.host.Tables().GetDataStorage<Row>();
    return *cache;
}

const Shared<MetaDataStorageIdleGlobals>& EconomyTables::Globals() const {
    if (!globals) globals = economy.host.Tables().GetSingleDataStorage<MetaDataStorageIdleGlobals>();
    return globals;
}

const Shared<MetaDataStorageIdleGameGlobals>& EconomyTables::GameGlobals() const {
    if (!gameGlobals) gameGlobals = economy.host.Tables().GetSingleDataStorage<MetaDataStorageIdleGameGlobals>();
    return gameGlobals;
}

const Rows<MetaDataStorageIdleWorld>& EconomyTables::WorldList() const { return Read(cachedWorldList); }

const Rows<MetaDataStorageIdleZone>& EconomyTables::ZoneList() const { return Read(cachedZoneList); }

const Rows<MetaDataStorageIdleHardCurrencyItem>& EconomyTables::HardCurrencyItemList() const {
    return Read(cachedHardCurrencyItemList);
}

const Rows<MetaDataStorageIdleAchievement>& EconomyTables::AchievementList() const { return Read(achievements); }

const Rows<MetaDataStorageIdleSpin>& EconomyTables::SpinList() const { return Read(spins); }

const Rows<MetaDataStorageIdleNonConsumable>& EconomyTables::NonConsumableList() const { return Read(nonConsumables); }

const Rows<MetaDataStorageIdleIap>& EconomyTables::IapList() const {
    if (!iaps) {
        Read(iaps);
        // Filtering happens once, straight after the first read and before anyone can hold the
        // list. It removes entries from the cache's own vector, so positions in this list can
        // differ from those in the authored table.
        std::erase_if(*iaps, [](const auto& row) { return row->disabled; });
    }
    return *iaps;
}

const std::vector<AreaId>& EconomyTables::AreaList() const {
    if (!cachedAreaList) cachedAreaList = EnumValues<AreaId>();
    return *cachedAreaList;
}

double EconomyTables::ConvertTimeToHardCurrency(int duration) const {
    // The cast keeps the fraction: at a conversion of 60, a duration of 90 costs 1.5. A duration
    // of 0 would be free, so it costs 1 instead.
    const float price = static_cast<float>(duration) / GameGlobals()->hcToTimeConversion;
    return price > 0 ? price : 1;
}

}
