/*
 * Sells upgrade levels and areas against the wallet and keeps the results in the saves, keyed by
 * area and world. A purchase runs its checks first, and these throw before anything has changed;
 * then the price is paid, the new state saved and logged, and the event raised last, so that
 * listeners read the finished state. Both paid upgrade routes pass through NextLevel and
 * GrantLevel, and both paid area routes through RequireForSale and BuyArea. The debug methods take
 * no payment.
 */
#include "template/idle/economy/progression.h"

#include <algorithm>

#include "framework/foundation/device/locale.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "platform/now.h"
#include "template/data/area_rows.h"
#include "template/data/economy_rows.h"
#include "template/idle/economy/economy.h"
#include "template/idle/world_interfaces.h"

namespace Template {

// A hard currency upgrade is read, priced and saved under world 0, whichever world is current; a
// soft currency one belongs to the current world.
void Progression::Upgrade(const std::string& upgradeId, AreaId areaId, bool isHardCurrency) {
    Upgrade(upgradeId, areaId, isHardCurrency ? 0 : economy.worlds.World(), economy.worlds.Zone());
}

void Progression::Upgrade(const std::string& upgradeId, AreaId areaId, int world, int zone) {
    // This and RequireFunds both throw, so they have to stand before Pay: a refusal by either
    // leaves the wallet and the saved level as they were.
    const int level = NextLevel(upgradeId, areaId, world);
    const Price price = economy.upgrades.GetUpgradeCost(areaId, upgradeId, world, zone);
    economy.wallet.RequireFunds(price, "Insufficient currency to upgrade: ", upgradeId);

    economy.wallet.Pay(price, ResourceItemType::Upgrade, EnumName(areaId));
    GrantLevel(upgradeId, areaId, world, level, price.amount);
}

void Progression::UpgradeWithSoftAndHardCurrency(const std::string& upgradeId, AreaId areaId, double hcAmount) {
    const Price price = economy.upgrades.GetUpgradeCost(areaId, upgradeId);
    // A price in hard currency leaves nothing to make up: without paying it the level would come free.
    if (!price.isSoftCurrency) return Upgrade(upgradeId, areaId, true);
    const int world = economy.worlds.World();
    // Must come before the first Pay. Thrown between the two payments, the maximum level error
    // would cost the player the top-up.
    const int level = NextLevel(upgradeId, areaId, world);
    // Unchecked, the top-up would buy the level on gems that the player does not have.
    const Price topUp{hcAmount, false};
    economy.wallet.RequireFunds(topUp, "Insufficient currency to upgrade: ", upgradeId);

    // The caller works out `hcAmount`, and it is charged in full.
    economy.wallet.Pay(topUp, ResourceItemType::Exchange, EnumName(areaId));
    economy.wallet.Pay(price, ResourceItemType::Exchange, EnumName(areaId));
    GrantLevel(upgradeId, areaId, world, level, price.amount);
}

// A level past the top would be paid for, and then read back as the top.
int Progression::NextLevel(const std::string& upgradeId, AreaId areaId, int world) const {
    const int level = economy.upgrades.GetUpgradeLevel(areaId, upgradeId, world);
    // With a maximum of 10, level 9 gives 10 and level 10 throws.
    if (level >= economy.catalogue.GetMaximumUpgradeLevel(areaId, upgradeId))
        throw InvalidOperationError("Upgrade " + upgradeId + " is already at its maximum level");
    return level + 1;
}

// Takes no payment itself: `price` is only logged here, so the caller must have paid it already.
// The level is saved before the event, so a listener that reads it back gets the new one.
void Progression::GrantLevel(const std::string& upgradeId, AreaId areaId, int world, int level, double price) {
    economy.Saves().SetInt(economy.keys.GetUpgradeLevelKey(upgradeId, areaId, world), level);
    economy.wallet.LogCurrencySink(ResourceItemType::Upgrade, upgradeId, price);
    economy.analytics.LogUpgrade(EnumName(areaId), upgradeId, level, price);
    economy.host.ShowInterstitial(AdvertServedReason::Upgrade);
    economy.events.AreaUpgradeHasChangedLevel(upgradeId, areaId, level);
}

bool Progression::CanAffordUpgrade(AreaId areaId, const std::string& upgradeId) const {
    const Price price = economy.upgrades.GetUpgradeCost(areaId, upgradeId);
    // An exact match is enough: a balance of 100 affords a price of 100.
    return price.amount <= economy.wallet.BalanceFor(price);
}

// Negative once the balance exceeds the price: with a price of 100 and a balance of 150 the result
// is -50, so callers should test for more than 0.
double Progression::GetHowMuchCurrencyNeededForUpgrade(AreaId areaId, const std::string& upgradeId) const {
    const double price =
        upgradeId.empty() ? GetAreaUnlockCost(areaId) : economy.upgrades.GetUpgradeCost(areaId, upgradeId).amount;
    return price - economy.wallet.Currency();
}

// Skips the price, the maximum, the analytics and the advert, but still raises the event, so that
// listeners follow the new level.
void Progression::DebugUpgrade(const std::string& upgradeId, AreaId areaId, int world, int zone) {
    const int level = economy.upgrades.GetUpgradeLevel(areaId, upgradeId, world, zone) + 1;
    economy.Saves().SetInt(economy.keys.GetUpgradeLevelKey(upgradeId, areaId, world), level);
    economy.events.AreaUpgradeHasChangedLevel(upgradeId, areaId, level);
}

// Goes back to the default level of the catalogue, which need not be 0. No event is raised, so
// whoever shows the level has to read it again.
void Progression::ResetUpgrade(AreaId areaId, const std::string& upgradeId) {
    const int level = economy.catalogue.GetUpgradeDefaultLevel(areaId, upgradeId);
    economy.Saves().SetInt(economy.keys.GetUpgradeLevelKey(upgradeId, areaId, economy.worlds.World()), level);
}

// The order decides. For an area sold in an offer the purchase alone counts, and neither the saved
// flag nor the default is looked at. For other areas the flag of the current world comes first,
// then the default of the table. A name without an area row and without a flag is locked.
bool Progression::GetAreaUnlocked(const std::string& areaId) const {
    if (economy.offers.IsSpecialOfferArea(areaId)) return economy.offers.HasPuchasedSpecialOfferArea(areaId);
    if (economy.Saves().GetBoolean(economy.keys.GetAreaUnlockedKey(areaId, economy.worlds.World()))) return true;
    const Shared<MetaDataStorageIdleAreasList> area = economy.catalogue.GetArea(areaId);
    return area && area->defaultUnlock;
}

// Also 0 for a name that matches no area, so 0 alone does not prove that the area exists.
double Progression::GetAreaUnlockCost(const std::string& areaId) const {
    const Shared<MetaDataStorageIdleAreasList> area = economy.catalogue.GetArea(areaId);
    return area ? area->cost : 0;
}

// Walks the areas in catalogue order and stops at the first locked one that is not the area asked
// for. With the first area unlocked and the second locked, the second can be unlocked and the
// third cannot. An area that is already unlocked also gives CanUnlock if those before it are
// unlocked.
AreaUnlockState Progression::CanUnlockArea(const std::string& areaId, bool /*ignoreCost*/) const {
    for (const auto& [area, row] : economy.catalogue.Areas()) {
        if (EnumName(area) == areaId) return AreaUnlockState::CanUnlock;
        if (!GetAreaUnlocked(area)) break;
    }
    return AreaUnlockState::PreviousLocked;
}

void Progression::UnlockArea(const std::string& areaId) {
    RequireForSale(areaId);
    const double price = GetAreaUnlockCost(areaId);
    economy.wallet.RequireFunds({price}, "Insufficient currency to unlock area: ", areaId);
    BuyArea(areaId, price);
}

void Progression::UnlockAreaWithHardAndSoftCurrency(const std::string& areaId, double hcCost) {
    RequireForSale(areaId);
    const double price = GetAreaUnlockCost(areaId);
    // The top-up is taken only when soft currency falls short: at a price of 500, a balance of 300
    // is charged `hcCost` and a balance of 500 is not.
    if (price > economy.wallet.Currency()) {
        const Price topUp{hcCost, false};
        economy.wallet.RequireFunds(topUp, "Insufficient currency to unlock area: ", areaId);
        economy.wallet.Pay(topUp, ResourceItemType::Unlock, areaId);
    }
    BuyArea(areaId, price);
}

void Progression::DebugUnlockArea(const std::string& areaId) {
    if (GetAreaUnlocked(areaId)) return;
    StoreUnlock(areaId);
    AnnounceUnlock(areaId);
}

void Progression::UnlockIAPArea(const std::string& areaId) {
    // The purchase has to be on record before this call, or the area still counts as locked and
    // nothing is announced.
    if (!GetAreaUnlocked(areaId)) return;
    economy.Saves().SetBoolean(economy.keys.GetAreaUnlockedKey(areaId, economy.worlds.World()), true);
    AnnounceUnlock(areaId);
}

void Progression::RequireForSale(const std::string& areaId) const {
    // Keeps an area from being paid for twice.
    if (GetAreaUnlocked(areaId)) throw InvalidOperationError("Area " + areaId + " is already unlocked");
    // Such an area counts as unlocked only once its offer is bought, so paying for it here would buy nothing.
    if (economy.offers.IsSpecialOfferArea(areaId))
        throw InvalidOperationError("Area " + areaId + " is only sold in a special offer");
}

void Progression::StoreUnlock(const std::string& areaId) {
    const int world = economy.worlds.World();
    const DateTime now = ::Platform::LocalNow(Engine::Service<::Platform::Clock>());
    economy.Saves().SetBoolean(economy.keys.GetAreaUnlockedKey(areaId, world), true);
    // Saved as text in the format of this culture, so reading it back needs the same culture.
    economy.Saves().SetString(economy.keys.GetAreaUnlockedTimeKey(areaId, world),
                              now.ToString({}, Locale::CultureInfo()));
}

// Checks nothing, so RequireForSale and the check of funds must have passed. The announcement
// comes last, when the flag is saved and the price paid.
void Progression::BuyArea(const std::string& areaId, double price) {
    StoreUnlock(areaId);
    economy.wallet.Pay({price}, ResourceItemType::Unlock, areaId);
    economy.wallet.LogCurrencySink(ResourceItemType::Unlock, areaId, price);
    economy.host.ShowInterstitial(AdvertServedReason::Upgrade);
    AnnounceUnlock(areaId);
}

void Progression::AnnounceUnlock(const std::string& areaId) {
    economy.analytics.LogUnlockArea(areaId);
    economy.events.AreaHasUnlocked(areaId);
}

// Goes on past locked areas, unlike CanUnlockArea: with the first and third of three unlocked, the
// third row is returned.
Shared<MetaDataStorageIdleAreasModifier> Progression::GetLastArea() const {
    Shared<MetaDataStorageIdleAreasModifier> last;
    for (const auto& [area, row] : economy.catalogue.AreaModifiers()) {
        if (GetAreaUnlocked(area)) last = row;
    }
    return last;
}

Ref<IBuilding> Progression::Neighbour(const IBuilding& building, int step) const {
    const std::vector<Ref<IBuilding>> built = economy.host.Buildings()->BuiltBuildings();
    const AreaId area = building.GetAreaId();
    const auto found = std::ranges::find_if(built, [&](const auto& other) { return other->GetAreaId() == area; });
    if (found == built.end()) throw Error("No built building has the area " + EnumName(area));
    const auto count = std::ssize(built);
    // Adding `count` keeps the left side from going negative for a step of -1, since % keeps the
    // sign in C++. Of three buildings, the one before index 0 is (0 - 1 + 3) % 3 = 2, and the one
    // after index 2 is (2 + 1 + 3) % 3 = 0. A lone building is its own neighbour.
    return built[(found - built.begin() + step + count) % count];
}

}
