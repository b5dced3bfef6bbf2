/*
 * Tracks which world and zone are selected and which zones are open, and reads the figures in
 * their rows. The world index and the zone flags live in the save, the zone index only in memory.
 * `World()` is the common root: it clamps what the save holds, and zone flags are looked up with
 * its result. Switching and unlocking store the new state first and raise their event afterwards,
 * so listeners find it in place. The multiplier getters find a row and leave the choice of its
 * field to the three helpers below.
 */
#include "template/idle/economy/worlds.h"

#include "base/format.h"
#include "base/maths.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/data/economy_rows.h"
#include "template/idle/economy/economy.h"

namespace Template {

namespace {

// Existing saves hold the world index under this text, so another text would leave their choice
// unread.
const std::string worldKey = "IdleGameManager_World";

// Four upgrades have a rate field; a capacity or `Product` throws instead of passing as a neutral
// 1.
double RateMultiplier(const MetaDataStorageIdleModifier& row, IdleUpgrade upgrade) {
    switch (upgrade) {
        case IdleUpgrade::InputRate: return row.inputRateMultiplier;
        case IdleUpgrade::ProcessingRate: return row.processingRateMultiplier;
        case IdleUpgrade::OutputRate: return row.outputRateMultiplier;
        case IdleUpgrade::DeliveryRate: return row.deliveryRateMultiplier;
        default: throw InvalidOperationError("Cannot get the rate multiplier for: " + EnumName(upgrade));
    }
}

double ValueMultiplier(const MetaDataStorageIdleModifier& row, IdleUpgrade upgrade) {
    if (upgrade == IdleUpgrade::Product) return row.productValueMultiplier;
    throw InvalidOperationError("Cannot get the value multiplier for: " + EnumName(upgrade));
}

// An upgrade that is not listed costs the same as before, since 1 is neutral: 250 * 1 = 250. The
// two helpers above throw in that case.
double CostMultiplier(const MetaDataStorageIdleModifier& row, IdleUpgrade upgrade) {
    using enum IdleUpgrade;
    switch (upgrade) {
        case InputRate: return row.inputRateCostMultiplier;
        case InputCapacity1: return row.inputCapacity1CostMultiplier;
        case InputCapacity2: return row.inputCapacity2CostMultiplier;
        case Product: return row.productCostMultiplier;
        case ProcessingRate: return row.processingCostMultiplier;
        case ProcessingCapacity1: return row.processingCapacity1CostMultiplier;
        case ProcessingCapacity2: return row.processingCapacity2CostMultiplier;
        case OutputRate: return row.outputRateCostMultiplier;
        case OutputCapacity1: return row.outputCapacity1CostMultiplier;
        case OutputCapacity2: return row.outputCapacity2CostMultiplier;
        case DeliveryRate: return row.deliveryRateCostMultiplier;
        case DeliveryCapacity1: return row.deliveryCapacity1CostMultiplier;
        case DeliveryCapacity2: return row.deliveryCapacity2CostMultiplier;
        default: return 1;
    }
}

}

// A saved world beyond the table would read every balance from keys that were never written, and one below 0 would
// make every key throw.
int Worlds::World() const { return Clamp(economy.Saves().GetInt(worldKey), 0, std::max(WorldCount() - 1, 0)); }

void Worlds::SetWorld(int world) { economy.Saves().SetInt(worldKey, world); }

void Worlds::SelectWorld(int world) {
    // Must be read before `SetWorld`, which overwrites the saved index that `World()` reads.
    const int previous = World();
    SetWorld(world);
    // Comes before the event, or a listener could still read the cached balances of the world just
    // left.
    economy.wallet.ForgetWorld();
    // Reads the index back instead of passing `world`: with 3 worlds, `SelectWorld(5)` stores 5
    // but reports 2.
    economy.events.WorldHasChanged(previous, World());
    economy.analytics.LogSelectWorld(World());
}

int Worlds::WorldCount() const { return static_cast<int>(economy.tables.WorldList().size()); }

const Shared<MetaDataStorageIdleWorld>& Worlds::GetWorld(int world) const {
    // Falls back to the first row where `World()` clamps to the last: index 5 of 3 worlds gives
    // row 0, not row 2.
    return economy.tables.WorldList().at(world < WorldCount() ? world : 0);
}

bool Worlds::GetWorldUnlocked(int /*world*/) const { return true; }

int Worlds::GetWorldUnlockLevel(int world) const { return GetWorld(world)->unlockLevel; }

double Worlds::GetStartingCurrency(int world) const { return GetWorld(world)->initialCurrency; }

double Worlds::GetStartingHardCurrency(int world) const { return GetWorld(world)->initialHardCurrency; }

const std::string& Worlds::GetWorldCurrencyPrefix(int world) const { return GetWorld(world)->currencyPrefix; }

const std::string& Worlds::GetWorldHardCurrencyPrefix(int world) const { return GetWorld(world)->hardCurrencyPrefix; }

void Worlds::SelectZone(int selected) {
    if (!GetZoneUnlocked(selected)) throw InvalidOperationError(Concat("Zone ", selected, " is not unlocked"));
    // Stores the new zone and hands back the old one in a single step; selecting the current zone
    // again still raises the event, with both values equal.
    const int previous = std::exchange(zone, selected);
    economy.events.ZoneHasChanged(previous, selected);
}

int Worlds::ZoneCount() const { return static_cast<int>(economy.tables.ZoneList().size()); }

const Shared<MetaDataStorageIdleZone>& Worlds::GetZone(int zone) const { return economy.tables.ZoneList().at(zone); }

// A table with a single row counts as having no zones, so that row is not returned here.
Shared<MetaDataStorageIdleZone> Worlds::TryGetZone(int zone) const { return HasZones() ? GetZone(zone) : nullptr; }

bool Worlds::GetZoneUnlocked(int zone) const {
    // Zone 0 is open without a saved flag, and its key is not even built.
    return zone == 0 || economy.Saves().GetBoolean(economy.keys.GetZoneUnlockedKey(zone, World()));
}

double Worlds::GetZoneUnlockCost(int zone) const { return GetZone(zone)->cost; }

int Worlds::GetZoneUnlockLevel(int zone) const { return GetZone(zone)->unlockLevel; }

bool Worlds::CanUnlockZone(int zone, bool ignoreCost) const {
    if (zone == 0) throw InvalidOperationError("Zone zero is implicitly unlocked");
    // Zones open in order: zone 2 needs zone 1. The unlock level is not weighed here, and
    // `ignoreCost` lifts the price but not the order.
    return GetZoneUnlocked(zone - 1) && (ignoreCost || economy.wallet.Currency() >= GetZoneUnlockCost(zone));
}

void Worlds::UnlockZone(int zone) {
    if (GetZoneUnlocked(zone)) throw InvalidOperationError(Concat("Zone ", zone, " is already unlocked"));
    const Price price{GetZoneUnlockCost(zone)};
    // Throws on a shortfall before anything is written, so a refused unlock changes neither the
    // flag nor the balance.
    economy.wallet.RequireFunds(price, "Insufficient currency to unlock zone: ", ToText(zone));

    economy.Saves().SetBoolean(economy.keys.GetZoneUnlockedKey(zone, World()), true);
    economy.wallet.Pay(price, ResourceItemType::Unlock, "");
    economy.wallet.LogCurrencySink(ResourceItemType::Unlock, ToText(zone), price.amount);
    economy.host.ShowInterstitial(AdvertServedReason::Upgrade);
    // Raised last, when the flag is saved and the price paid.
    economy.events.ZoneHasUnlocked(zone);
}

double Worlds::GetWorldRateMuliplier(IdleUpgrade upgrade, int world) const {
    return RateMultiplier(*GetWorld(world), upgrade);
}

double Worlds::GetWorldValueMuliplier(IdleUpgrade upgrade, int world) const {
    return ValueMultiplier(*GetWorld(world), upgrade);
}

double Worlds::GetWorldCostMuliplier(IdleUpgrade upgrade, int world) const {
    return CostMultiplier(*GetWorld(world), upgrade);
}

double Worlds::GetZoneRateMuliplier(IdleUpgrade upgrade, int zone) const {
    // Without zones the result is 1 before `RateMultiplier` is reached, so even an upgrade it
    // would reject does not throw.
    return HasZones() ? RateMultiplier(*GetZone(zone), upgrade) : 1;
}

double Worlds::GetZoneValueMuliplier(IdleUpgrade upgrade, int zone) const {
    return HasZones() ? ValueMultiplier(*GetZone(zone), upgrade) : 1;
}

double Worlds::GetZoneCostMuliplier(IdleUpgrade upgrade, int zone) const {
    return HasZones() ? CostMultiplier(*GetZone(zone), upgrade) : 1;
}

}
