#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

class ICollectBurst;

/// Drives the counters of the heads-up display, which lag the balances while coins are flying to them.
class CurrencyCounters : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    void MatchBalances();
    /// Takes the soft and the hard burst of the first canvas that has any; there must be one, with exactly one of each.
    /// Tokens and event tickets have none in this game.
    void FindBursts(const std::vector<Ref<GameObject>>& canvases);
    /// Each shows a change that has been made to its balance.
    void ShowSoftChange(double delta, CurrencyAwardEffect effect);
    void ShowHardChange(double delta, CurrencyAwardEffect effect);
    void ShowTokenChange(double delta, CurrencyAwardEffect effect);
    /// Raises `EventEntriesIncremented` once, or once for each piece of a burst.
    void ShowEventEntryChange(double delta, CurrencyAwardEffect effect);

    void OnIncrementSoftCurrency(double increment, bool animate);
    void OnIncrementHardCurrency(double increment, bool animate);
    /// Tokens have no counter.
    void OnIncrementRosetteCurrency(double /*increment*/, bool /*animate*/) {}
    void OnIncrementEventEntryCurrency(double increment, bool animate);
    /// Kept for a counter of tokens, which this game does not show.
    double RosetteCurrencyDisplay() const { return rosetteCurrencyDisplay; }

private:
    bool StartBurst(BurstCurrency currency, double amount, CurrencyAwardEffect effect,
                    Action<double, bool> onParticleHit);
    void Count(CurrencyType currency, std::optional<double> from, double to, bool restart);

    double softCurrencyDisplay = 0;
    double hardCurrencyDisplay = 0;
    double rosetteCurrencyDisplay = 0;
    Ref<ICollectBurst>& BurstOf(BurstCurrency currency);

    Ref<ICollectBurst> softBurst;
    Ref<ICollectBurst> hardBurst;
    Ref<ICollectBurst> rosetteBurst;
    Ref<ICollectBurst> eventTicketBurst;
};

}
