/*
 * Shows changes of the balances on the heads-up display, either at once or piece by piece as a
 * burst lands. Each `Show` method first offers the change to `StartBurst`; if that declines, it
 * brings the display up to date itself. Otherwise the burst calls the matching `OnIncrement`
 * method, and for soft and hard currency that ends in `Count`, which sets the counter and raises
 * the event. The balance has been changed before any of this, so the display values only track how
 * much of it has been shown.
 */
#include "template/idle/economy/currency_counters.h"

#include "base/maths.h"
#include "framework/ui/binding/nodes/animate_nodes.h"
#include "framework/ui/binding/nodes/number_nodes.h"
#include "template/idle/economy/economy.h"
#include "template/idle/idle_hud.h"
#include "template/idle/world_interfaces.h"

namespace Template {

// Sets the stored figures only; no counter moves and no event is raised.
void CurrencyCounters::MatchBalances() {
    softCurrencyDisplay = economy.wallet.Currency();
    hardCurrencyDisplay = economy.wallet.HardCurrency();
    rosetteCurrencyDisplay = economy.wallet.Tokens();
}

void CurrencyCounters::FindBursts(const std::vector<Ref<GameObject>>& canvases) {
    for (const Ref<GameObject>& canvas : canvases) {
        const std::vector<Ref<ICollectBurst>> found = canvas->GetComponentsInChildren<ICollectBurst>(true);
        if (found.empty()) continue;
        for (const BurstCurrency currency : {BurstCurrency::Soft, BurstCurrency::Hard}) {
            std::vector<Ref<ICollectBurst>> matches = found;
            std::erase_if(matches, [&](const auto& burst) { return burst->CurrencyType() != currency; });
            // The first canvas with any burst decides: if it lacks one of the two kinds or has
            // several of it, the search fails and does not go on to the next canvas.
            if (matches.size() != 1)
                throw InvalidOperationError("Expected exactly one burst for " + EnumName(currency));
            BurstOf(currency) = matches.front();
        }
        return;
    }
    throw InvalidOperationError("No canvas of the heads-up display holds a currency burst");
}

// Returns a reference so that `FindBursts` can assign through it.
Ref<ICollectBurst>& CurrencyCounters::BurstOf(BurstCurrency currency) {
    switch (currency) {
        case BurstCurrency::Soft: return softBurst;
        case BurstCurrency::Hard: return hardBurst;
        case BurstCurrency::Rosette: return rosetteBurst;
        case BurstCurrency::EventTicket: return eventTicketBurst;
    }
    throw ArgumentError("Unknown burst currency");
}

bool CurrencyCounters::StartBurst(BurstCurrency currency, double amount, CurrencyAwardEffect effect,
                                  Action<double, bool> onParticleHit) {
    const Ref<ICollectBurst> burst = BurstOf(currency);
    // False tells the caller that no piece will land and it must show the change itself, as with
    // spending. An amount of 0 does not count as spending and can still burst.
    if (amount < 0 || effect == CurrencyAwardEffect::None || !burst) return false;
    burst->Burst(amount, std::move(onParticleHit));
    return true;
}

void CurrencyCounters::ShowSoftChange(double delta, CurrencyAwardEffect effect) {
    if (StartBurst(BurstCurrency::Soft, delta, effect, Bind(this, &CurrencyCounters::OnIncrementSoftCurrency))) return;
    softCurrencyDisplay = economy.wallet.Currency();
    // The increment of 0 adds nothing; the call is there to run the counter from what it shows to
    // the new balance.
    OnIncrementSoftCurrency(0, true);
}

void CurrencyCounters::ShowHardChange(double delta, CurrencyAwardEffect effect) {
    if (StartBurst(BurstCurrency::Hard, delta, effect, Bind(this, &CurrencyCounters::OnIncrementHardCurrency))) return;
    hardCurrencyDisplay = economy.wallet.HardCurrency();
    OnIncrementHardCurrency(0, true);
}

void CurrencyCounters::ShowTokenChange(double delta, CurrencyAwardEffect effect) {
    if (StartBurst(BurstCurrency::Rosette, delta, effect, Bind(this, &CurrencyCounters::OnIncrementRosetteCurrency)))
        return;
    rosetteCurrencyDisplay = economy.wallet.Tokens();
}

void CurrencyCounters::ShowEventEntryChange(double delta, CurrencyAwardEffect effect) {
    if (StartBurst(BurstCurrency::EventTicket, delta, effect,
                   Bind(this, &CurrencyCounters::OnIncrementEventEntryCurrency)))
        return;
    economy.events.EventEntriesIncremented();
}

void CurrencyCounters::OnIncrementEventEntryCurrency(double /*increment*/, bool /*animate*/) {
    economy.events.EventEntriesIncremented();
}

// A change without coins sets the display to the balance, which already holds the coins still flying; as they land
// the display runs ahead of the balance. A coin therefore sets both ends of the count to the capped value: from the
// display itself, a count that is still running would show more than the balance and then fall back to it.
void CurrencyCounters::OnIncrementSoftCurrency(double increment, bool animate) {
    softCurrencyDisplay += increment;
    // Suppose 50 is added to 100 and then 30 is spent while the coins fly. The spending sets the
    // display to 120, and a coin of 10 takes it to 130, but the cap keeps the counter at 120.
    const double target = std::min(softCurrencyDisplay, economy.wallet.Currency());
    Count(CurrencyType::Soft, animate ? std::nullopt : std::optional(target), target, animate);
}

void CurrencyCounters::OnIncrementHardCurrency(double increment, bool animate) {
    hardCurrencyDisplay += increment;
    // Here each coin restarts a count that runs to the full balance: with 10 added to 40, a coin
    // of 2 counts from 42 to 50.
    Count(CurrencyType::Hard, animate ? std::nullopt : std::optional(hardCurrencyDisplay),
          economy.wallet.HardCurrency(), true);
}

// Without `from`, the count goes on from what the counter shows.
void CurrencyCounters::Count(CurrencyType currency, std::optional<double> from, double to, bool restart) {
    // Without a display the counter is skipped, but the event below is still raised.
    if (const Ref<IIdleHud> hud = economy.host.Hud()) {
        Ui::UiDataStorageNodeNumberCountText& counter = hud->Counter(currency);
        counter.SetCountValues(Round(from ? *from : counter.RawCurrentValue()), Round(to));
        if (restart) {
            // Both states are set, in this order, so that a count under way begins again with the
            // new values.
            counter.animateCountDataStorage->SetAnimateState(Ui::UiDataStorageNodeAnimate::State::Start);
            counter.animateCountDataStorage->SetAnimateState(Ui::UiDataStorageNodeAnimate::State::Forward);
        }
    }
    // Listeners get the value that the count is heading for, not the figure on the counter at this
    // moment.
    economy.events.DisplayedCurrencyHasChanged(currency, Round(to));
}

}
