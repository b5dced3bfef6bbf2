/*
 * Sells levels of the hard currency items and works out the boosts they give to the rest of the
 * economy. An item's saved level selects one entry of its level list, which holds the cost,
 * multiplier and offset. Queries by upgrade, modifier or identifier all pass through one search,
 * which merges the items that name the target. Levels are read from the save on each query, so a
 * purchase takes effect at once.
 */
#include "template/idle/economy/hard_currency_items.h"

#include "base/maths.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/data/economy_rows.h"
#include "template/idle/economy/economy.h"

namespace Template {

namespace {

using Item = MetaDataStorageIdleHardCurrencyItem;

}

int HardCurrencyItems::GetHardCurrencyItemLevel(const Item& item) const {
    // Levels count from 0, so an item with five of them reads as 0 to 4 whatever the save holds.
    // The lookups below index the level list with this result.
    return Clamp(economy.Saves().GetInt(economy.keys.GetHardCurrencyItemLevelKey(item)), 0, item.LevelCount() - 1);
}

double HardCurrencyItems::GetHardCurrencyItemUpgradeCost(const Item& item) const {
    // This is the cost stored at the current level, which is what the step to the next one takes.
    return item.levelList.at(GetHardCurrencyItemLevel(item)).cost;
}

double HardCurrencyItems::GetHardCurrencyItemMultiplier(const Item& item) const {
    return item.levelList.at(GetHardCurrencyItemLevel(item)).multiplier;
}

double HardCurrencyItems::GetHardCurrencyItemOffset(const Item& item) const {
    return item.levelList.at(GetHardCurrencyItemLevel(item)).offset;
}

void HardCurrencyItems::UpgradeHardCurrencyItem(const Item& item) {
    const int level = GetHardCurrencyItemLevel(item) + 1;
    if (level >= item.LevelCount()) throw InvalidOperationError("Item " + item.id + " is already at its maximum level");
    const double price = GetHardCurrencyItemUpgradeCost(item);
    // A balance equal to the price is enough. Both refusals come before the first change, and the
    // price is read while the old level is still saved.
    if (price > economy.wallet.HardCurrency()) throw InvalidOperationError("Cannot afford this upgrade");

    economy.wallet.ChangeHardCurrency(-price, ResourceItemType::Upgrade, item.id);
    economy.Saves().SetInt(economy.keys.GetHardCurrencyItemLevelKey(item), level);
    economy.wallet.LogHardCurrencySink(ResourceItemType::Upgrade, item.id, price);
    // Raised after the level is saved, so a listener that asks for the item's boost already gets
    // the new one.
    economy.events.HardCurrencyItemHasChangedLevel(item, level);
}

// Within each side the first match in table order wins, and later items with the same target add
// nothing. If the first side finds multiplier 2 and offset 1, and the second finds 1.5 and 3, the
// result is multiplier 3 and offset 4. A target that no item names keeps the neutral 1 and 0.
template <class Target>
HardCurrencyItems::Boost HardCurrencyItems::Combine(Target target, TargetOf<Target> first,
                                                    TargetOf<Target> second) const {
    Boost boost;
    for (const TargetOf<Target> side : {first, second}) {
        for (const Shared<Item>& item : economy.tables.HardCurrencyItemList()) {
            // An item without a target on this side returns an empty optional, which differs from
            // every value and is passed over.
            if (std::invoke(side, *item) != target) continue;
            boost.multiplier *= GetHardCurrencyItemMultiplier(*item);
            boost.offset += GetHardCurrencyItemOffset(*item);
            // Leaves only the search through the items; the second side is still searched.
            break;
        }
    }
    return boost;
}

double HardCurrencyItems::GetHardCurrencyMultiplier(IdleUpgrade upgrade) const {
    return Combine(upgrade, &Item::GetType1Upgrade, &Item::GetType2Upgrade).multiplier;
}

double HardCurrencyItems::GetHardCurrencyMultiplier(IdleModifier modifier) const {
    return Combine(modifier, &Item::GetType1Modifier, &Item::GetType2Modifier).multiplier;
}

double HardCurrencyItems::GetHardCurrencyMultiplier(std::string_view identifier) const {
    return Combine(identifier, &Item::GetType1Identifier, &Item::GetType2Identifier).multiplier;
}

int HardCurrencyItems::GetHardCurrencyOffset(IdleUpgrade upgrade) const {
    return Saturate(Combine(upgrade, &Item::GetType1Upgrade, &Item::GetType2Upgrade).offset);
}

double HardCurrencyItems::GetHardCurrencyOffset(std::string_view identifier) const {
    return Combine(identifier, &Item::GetType1Identifier, &Item::GetType2Identifier).offset;
}

double HardCurrencyItems::GetHardCurrencyValueMultiplier(IdleUpgrade upgrade) const {
    return GetHardCurrencyMultiplier(GetValueModifier(upgrade));
}

double HardCurrencyItems::GetHardCurrencyCostMultiplier(IdleUpgrade upgrade) const {
    return GetHardCurrencyMultiplier(GetCostModifier(upgrade));
}

IdleModifier HardCurrencyItems::GetValueModifier(IdleUpgrade upgrade) const {
    // Only products have a value that can be boosted, so `GetHardCurrencyValueMultiplier` throws
    // for any other upgrade.
    if (upgrade != IdleUpgrade::Product) throw NotImplementedError();
    return IdleModifier::ProductValue;
}

// The price of a stat is named after it.
IdleModifier HardCurrencyItems::GetCostModifier(IdleUpgrade upgrade) const {
    // `Product` is looked up as "ProductCost". Renaming an enumerator on either side breaks the
    // match, and the mismatch shows only when the price is asked for at run time.
    const std::optional<IdleModifier> modifier = TryParseEnum<IdleModifier>(EnumName(upgrade) + "Cost");
    if (!modifier) throw NotImplementedError();
    return *modifier;
}

}
