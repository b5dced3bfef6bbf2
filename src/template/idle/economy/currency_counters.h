#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

class ICollectBurst;

/// Drives the counters of the heads-up display, which lag the balances while coins are flying to them.
class CurrencyCounters : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    void MatchBalances();
    /// Tokens have no counter and no burst of their own, so their display only follows the balance.
    void ShowTokensChange();
    /// Takes the soft and the hard burst of the first canvas that has any; there must be one, with exactly one of each.
    void FindBursts(const std::vector<Ref<GameObject>>& canvases);
    /// Each shows a change that has been made to its balance.
    void ShowSoftChange(double delta, CurrencyAwardEffect effect);
    void ShowHardChange(double delta, CurrencyAwardEffect effect);

    void OnIncrementSoftCurrency(double increment, bool animate);
    void OnIncrementHardCurrency(double increment, bool animate);

private:
    bool StartBurst(BurstCurrency currency, double amount, CurrencyAwardEffect effect,
                    Action<double, bool> onParticleHit);
    void Count(CurrencyType currency, std::optional<double> from, double to, bool restart);

    double softCurrencyDisplay = 0;
    double hardCurrencyDisplay = 0;
    double rosetteCurrencyDisplay = 0;
    OrderedMap<BurstCurrency, Ref<ICollectBurst>> bursts;
};

}
