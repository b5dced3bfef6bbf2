#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

/// Permanent boosts that are bought with hard currency.
class HardCurrencyItems : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    int GetHardCurrencyItemLevel(const MetaDataStorageIdleHardCurrencyItem& item) const;
    double GetHardCurrencyItemUpgradeCost(const MetaDataStorageIdleHardCurrencyItem& item) const;
    double GetHardCurrencyItemMultiplier(const MetaDataStorageIdleHardCurrencyItem& item) const;
    double GetHardCurrencyItemOffset(const MetaDataStorageIdleHardCurrencyItem& item) const;
    /// Throws `InvalidOperationError`, and changes nothing, when it cannot be bought.
    void UpgradeHardCurrencyItem(const MetaDataStorageIdleHardCurrencyItem& item);
    /// These combine the first item that has the target first with the first that has it second.
    double GetHardCurrencyMultiplier(IdleUpgrade upgrade) const;
    double GetHardCurrencyMultiplier(IdleModifier modifier) const;
    double GetHardCurrencyMultiplier(std::string_view identifier) const;
    int GetHardCurrencyOffset(IdleUpgrade upgrade) const;
    double GetHardCurrencyOffset(std::string_view identifier) const;
    double GetHardCurrencyRateMultiplier(IdleUpgrade upgrade) const { return GetHardCurrencyMultiplier(upgrade); }
    int GetHardCurrencyCapacityOffset(IdleUpgrade upgrade) const { return GetHardCurrencyOffset(upgrade); }
    double GetHardCurrencyValueMultiplier(IdleUpgrade upgrade) const;
    double GetHardCurrencyCostMultiplier(IdleUpgrade upgrade) const;
    /// These throw `NotImplementedError` for a stat that has no such price.
    IdleModifier GetValueModifier(IdleUpgrade upgrade) const;
    IdleModifier GetCostModifier(IdleUpgrade upgrade) const;

private:
    struct Boost {
        double multiplier = 1;
        double offset = 0;
    };
    template <class Target>
    using TargetOf = std::optional<Target> (MetaDataStorageIdleHardCurrencyItem::*)() const;

    template <class Target>
    Boost Combine(Target target, TargetOf<Target> first, TargetOf<Target> second) const;
};

}
