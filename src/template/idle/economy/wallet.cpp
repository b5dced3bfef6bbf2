/*
 * Keeps the player's balances of soft currency, hard currency and tokens, and the deferred amounts
 * still to be paid out. Each balance is read from the save on first use, held in an optional, and
 * written through when it changes. Ordinary earning and spending goes through the `Change`
 * methods, which read the balance, set the new one, show the change and log it; the setters
 * beneath them bound the value and raise the events. Soft currency belongs to the current world,
 * so `ForgetWorld` has to run when the world changes, while hard currency and tokens are stored
 * under world 0 for all worlds.
 */
#include "template/idle/economy/wallet.h"

#include "base/format.h"
#include "base/maths.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/idle/economy/economy.h"
#include "template/idle/idle_hud.h"
#include "template/idle/world_interfaces.h"

namespace Template {

namespace {

// Set once the hard currency of all worlds has been merged. The text is a key in existing saves,
// so changing it would make them run the merge again.
constexpr const char* hardCurrencyPatchedKey = "HardCurrencyPatched_1.5.0";
// The two maxima have no world in their keys, so one figure of each serves all worlds.
constexpr const char* maximumDailyCurrencyKey = "IdleGameManager_MaximumDailyCurrency";
constexpr const char* maximumDailyHardCurrencyKey = "IdleGameManager_MaximumDailyHardCurrency";

// Written as a negated comparison so that a delta that is not a number counts as negligible too
// and never reaches a balance.
bool IsNegligible(double delta) { return !(std::abs(delta) > epsilon); }

// At least one coin flies for a tiny award and at most five for a large one: 0.5 shows 1 and 250
// shows 5.
int EarnEffectCoins(double amount) { return Clamp(Saturate(amount), 1, 5); }

/// A balance that overflows stays at the largest one: a saved infinity is damage, and would be read as the default.
double Bounded(double balance) {
    // The lower bound is the negated maximum because `min()` of a floating type is its smallest
    // positive value, not its lowest.
    constexpr double largest = std::numeric_limits<double>::max();
    return Clamp(balance, -largest, largest);
}

}

std::string Wallet::Key(const char* name, int world) const {
    return Concat("IdleGameManager_", name, economy.keys.GetKeySuffix(world));
}

// The result changes with the current world, so a value cached under it is good for that world
// only.
std::string Wallet::Key(const char* name) const { return Key(name, economy.worlds.World()); }

// A saved balance that is not finite is damage, and would stay so through every change: it reads as the default.
double Wallet::Read(std::optional<double>& cache, const std::string& key) const {
    // An empty cache means not read yet, which a balance of 0 could not express.
    if (!cache) cache = economy.Saves().GetFiniteDouble(key);
    return *cache;
}

void Wallet::Write(std::optional<double>& cache, const std::string& key, double value) {
    value = Bounded(value);
    // `std::exchange` stores the new value and hands back the old one, so the save is touched only
    // on a change. An empty cache differs from any number, so the first write is always saved.
    if (std::exchange(cache, value) != value) economy.Saves().SetDouble(key, value);
}

// Both amounts are stored under the current world's key; without this the next world would show,
// and then save, the balance of the last one. No money is lost, as changes are saved when they are
// made.
void Wallet::ForgetWorld() {
    currency.reset();
    deferredCurrency.reset();
}

// A world without a saved balance starts with its starting currency. That amount is only cached
// here and reaches the save with the first change.
double Wallet::Currency() const {
    if (!currency) {
        // The setter never stores a balance below zero. A damaged save may hold one, and one as large as the largest
        // real would then stay there whatever the station earns, so it reads as the 0 that the setter would store.
        currency = std::max(0.0, economy.Saves().GetFiniteDouble(
                                     Key("SoftCurrency"), economy.worlds.GetStartingCurrency(economy.worlds.World())));
    }
    return *currency;
}

void Wallet::SetCurrency(double value) {
    value = Bounded(value);
    if (currency != value) {
        // With an empty cache the previous balance is unknown and the new value stands in for it,
        // so listeners would see no difference. `ChangeSoftCurrency` avoids this by reading
        // `Currency()` first.
        const double previous = currency.value_or(value);
        if (value < 0) {
            // The language gives no portable stack trace, so the trace after its heading stays empty.
            economy.analytics.LogDebugEvent(Concat("Currency went negative. Current currency = ", value,
                                                   " Previous currency =  ", previous, " Stack Trace "));
        }
        // From a balance of 30, a value of -5 is logged above, stored as 0 and announced as a
        // change from 30 to 0.
        const double balance = value > 0 ? value : 0;
        // Stored before the event, so that a listener that asks for `Currency()` gets the new
        // balance.
        Write(currency, Key("SoftCurrency"), balance);
        economy.events.CurrencyHasChanged(previous, balance);
        SetMaximumDailyCurrency(std::max(MaximumDailyCurrency(), value));
    }
    // Outside the condition: the badges are refreshed even when the balance stays the same.
    RefreshBadges();
}

// Does nothing unless both the HUD and the buildings are present.
void Wallet::RefreshBadges() const {
    const Ref<IIdleHud> hud = economy.host.Hud();
    const Ref<IBuildingsController> buildings = economy.host.Buildings();
    if (hud && buildings) hud->UpdateManagementBadges(buildings->GetNumberOfAreasThatCanBeUnlocked());
}

double Wallet::HardCurrency() const {
    if (!hardCurrency) {
        hardCurrency =
            economy.Saves().GetFiniteDouble(Key("HardCurrency", 0), economy.worlds.GetStartingHardCurrency(0));
        // The merge adds to the cached balance, so it has to come after the cache is filled. It
        // runs inside a const read, on the first one that finds the flag unset.
        if (!economy.Saves().GetBoolean(hardCurrencyPatchedKey)) MergeHardCurrency();
    }
    return *hardCurrency;
}

// Older saves kept hard currency for each world.
void Wallet::MergeHardCurrency() const {
    SaveGameManager& saves = economy.Saves();
    // World 0 is the target, so the loop starts at 1: balances of 10, 4 and 6 in worlds 0, 1 and 2
    // become 20, 0 and 0.
    const int worldCount = economy.worlds.WorldCount();
    for (int world = 1; world < worldCount; ++world) {
        *hardCurrency = Bounded(*hardCurrency + saves.GetFiniteDouble(Key("HardCurrency", world)));
        // An emptied world adds nothing if the merge should run again.
        saves.SetDouble(Key("HardCurrency", world), 0);
    }
    // With a single world nothing was added, so there is nothing to save; the flag is set all the
    // same.
    if (worldCount > 1) saves.SetDouble(Key("HardCurrency", 0), *hardCurrency);
    saves.SetBoolean(hardCurrencyPatchedKey, true);
}

// Unlike soft currency, a negative value is stored as it is. Setting the same value again raises
// no event and leaves the daily maximum alone.
void Wallet::SetHardCurrency(double value) {
    value = Bounded(value);
    if (hardCurrency == value) return;
    const double previous = hardCurrency.value_or(value);
    Write(hardCurrency, Key("HardCurrency", 0), value);
    economy.events.HardCurrencyHasChanged(previous, value);
    SetMaximumDailyHardCurrency(std::max(MaximumDailyHardCurrency(), value));
}

double Wallet::Tokens() const { return Read(tokens, Key("Tokens", 0)); }

// Tokens have no daily maximum, so only the balance and its event are handled.
void Wallet::SetTokens(double value) {
    value = Bounded(value);
    if (tokens == value) return;
    const double previous = tokens.value_or(value);
    Write(tokens, Key("Tokens", 0), value);
    economy.events.TokensHasChanged(previous, value);
}

void Wallet::ChangeSoftCurrency(double delta, ResourceItemType type, const std::string& id,
                                CurrencyAwardEffect effect) {
    if (IsNegligible(delta)) return;
    // `Currency()` is evaluated before the setter runs and fills the cache, which gives the setter
    // its previous balance.
    SetCurrency(Currency() + delta);
    economy.counters.ShowSoftChange(delta, effect);
    // The sign of the delta picks the flow, and the logged amount is positive in both: -50 is
    // logged as a sink of 50. Only earnings raise the event after it.
    delta > 0 ? LogCurrencySource(type, id, delta) : LogCurrencySink(type, id, -delta);
    if (delta > 0) economy.events.SoftCurrencyHasBeenEarned(delta, type, id);
}

void Wallet::ChangeHardCurrency(double delta, ResourceItemType type, const std::string& id,
                                CurrencyAwardEffect effect) {
    if (IsNegligible(delta)) return;
    // Reading the balance first also runs the merge of the older balances if it is still due, so
    // the new value includes them.
    SetHardCurrency(HardCurrency() + delta);
    economy.counters.ShowHardChange(delta, effect);
    delta > 0 ? LogHardCurrencySource(type, id, delta) : LogHardCurrencySink(type, id, -delta);
}

void Wallet::ChangeTokens(double delta, ResourceItemType type, const std::string& id, CurrencyAwardEffect effect) {
    if (IsNegligible(delta)) return;
    SetTokens(Tokens() + delta);
    economy.counters.ShowTokenChange(delta, effect);
    delta > 0 ? LogTokensSource(type, id, delta) : LogTokensSink(type, id, -delta);
}

// Changes no balance: the delta is only shown on the counter and logged.
void Wallet::ChangeProEventTournamentEntries(double delta, ResourceItemType type, const std::string& id,
                                             CurrencyAwardEffect effect) {
    if (IsNegligible(delta)) return;
    economy.counters.ShowEventEntryChange(delta, effect);
    delta > 0 ? LogTokensSource(type, id, delta) : LogTokensSink(type, id, -delta);
}

void Wallet::AwardUICurrency(double amount, ResourceItemType type, const std::string& id, Vector3 earnEffectPosition) {
    // Stricter than the test in `ChangeSoftCurrency`: an award must be positive, so a negative
    // amount is dropped here and not charged.
    if (!(amount > epsilon)) return;
    ChangeSoftCurrency(amount, type, id);
    economy.events.ShowSoftCurrencyUIEarnEffect(EarnEffectCoins(amount), earnEffectPosition);
}

void Wallet::AwardUIHardCurrency(double amount, ResourceItemType type, const std::string& id,
                                 Vector3 earnEffectPosition) {
    if (!(amount > epsilon)) return;
    ChangeHardCurrency(amount, type, id);
    economy.events.ShowHardCurrencyUIEarnEffect(EarnEffectCoins(amount), earnEffectPosition);
}

// Only checks and takes nothing. A balance equal to the price is enough: 100 pays for 100.
void Wallet::RequireFunds(const Price& price, std::string_view refusal, const std::string& id) const {
    const double balance = BalanceFor(price);
    if (price.amount > balance) {
        throw InvalidOperationError(Concat(refusal, id, ": have: ", balance, ": require: ", price.amount));
    }
}

// Does not look at the balance, so `RequireFunds` has to come first where the player must be able
// to afford the price. A price of 0 changes and logs nothing.
void Wallet::Pay(const Price& price, ResourceItemType type, const std::string& id) {
    price.isSoftCurrency ? ChangeSoftCurrency(-price.amount, type, id) : ChangeHardCurrency(-price.amount, type, id);
}

double Wallet::DeferredCurrency() const { return Read(deferredCurrency, Key("DeferredSoftCurrency")); }

// A promised amount raises no event and leaves the balance as it is until it is paid out.
void Wallet::SetDeferredCurrency(double value) { Write(deferredCurrency, Key("DeferredSoftCurrency"), value); }

double Wallet::DeferredHardCurrency() const { return Read(deferredHardCurrency, Key("DeferredHardCurrency")); }

void Wallet::SetDeferredHardCurrency(double value) { Write(deferredHardCurrency, Key("DeferredHardCurrency"), value); }

double Wallet::DeferredTokens() const { return Read(deferredTokens, Key("DeferredTokens", 0)); }

void Wallet::SetDeferredTokens(double value) { Write(deferredTokens, Key("DeferredTokens", 0), value); }

// Each is still counted as promised while its payment is announced, and cleared after it.
void Wallet::ApplyDeferredCurrencies() {
    // An amount of 0 is dropped as negligible, so nothing is announced when nothing was deferred.
    // The payment goes to the current world, and deferred tokens are not part of it.
    ChangeSoftCurrency(DeferredCurrency(), ResourceItemType::Offline, "");
    SetDeferredCurrency(0);
    ChangeHardCurrency(DeferredHardCurrency(), ResourceItemType::Offline, "");
    SetDeferredHardCurrency(0);
}

// The analytics take a `float`, so a large amount is logged with about seven significant digits;
// the balance itself stays a `double`.
void Wallet::LogCurrencySource(ResourceItemType type, const std::string& id, double amount) const {
    economy.analytics.LogResourceEvent(Flow::Source, type, id, static_cast<float>(amount), "SoftCurrency");
}

void Wallet::LogCurrencySink(ResourceItemType type, const std::string& id, double cost) const {
    // The accumulated product is logged first, so that in the log it comes before the spending.
    // Only soft currency needs this.
    economy.production.LogAccumulatedProduct();
    economy.analytics.LogResourceEvent(Flow::Sink, type, id, static_cast<float>(cost), "SoftCurrency");
}

void Wallet::LogHardCurrencySource(ResourceItemType type, const std::string& id, double amount) const {
    economy.analytics.LogResourceEvent(Flow::Source, type, id, static_cast<float>(amount), "HardCurrency");
}

void Wallet::LogHardCurrencySink(ResourceItemType type, const std::string& id, double cost) const {
    economy.analytics.LogResourceEvent(Flow::Sink, type, id, static_cast<float>(cost), "HardCurrency");
}

void Wallet::LogTokensSource(ResourceItemType type, const std::string& id, double amount) const {
    economy.analytics.LogResourceEvent(Flow::Source, type, id, static_cast<float>(amount), "Tokens");
}

void Wallet::LogTokensSink(ResourceItemType type, const std::string& id, double cost) const {
    economy.analytics.LogResourceEvent(Flow::Sink, type, id, static_cast<float>(cost), "Tokens");
}

// Read from the save at each call, not cached. Until a maximum is saved, the current balance
// stands in for it.
double Wallet::MaximumDailyCurrency() const {
    return economy.Saves().GetFiniteDouble(maximumDailyCurrencyKey, Currency());
}

// Stores what it is given, without comparing. The balance setters pass the larger of old and new,
// and `LogMaximumCurrency` uses it to lower the figure again.
void Wallet::SetMaximumDailyCurrency(double value) { economy.Saves().SetDouble(maximumDailyCurrencyKey, value); }

double Wallet::MaximumDailyHardCurrency() const {
    return economy.Saves().GetFiniteDouble(maximumDailyHardCurrencyKey, HardCurrency());
}

void Wallet::SetMaximumDailyHardCurrency(double value) {
    economy.Saves().SetDouble(maximumDailyHardCurrencyKey, value);
}

void Wallet::LogMaximumCurrency() {
    const int sessionDay = economy.sessions.SessionDay();
    // Without a positive session day nothing is logged and the maxima are kept.
    if (sessionDay <= 0) return;
    // Counted from the first launch: session day 12 with a first launch on day 10 gives "2".
    const std::string days = ToText(sessionDay - economy.sessions.FirstLaunchDay());
    economy.analytics.LogDesignEvent(static_cast<float>(MaximumDailyCurrency()), {"MaxCurrency", days});
    economy.analytics.LogDesignEvent(static_cast<float>(MaximumDailyHardCurrency()), {"MaxHardCurrency", days});
    // Reset only after logging, and to the balance held now, not to 0. A peak of 500 with 120 left
    // is logged as 500, and the next maximum starts at 120.
    SetMaximumDailyCurrency(Currency());
    SetMaximumDailyHardCurrency(HardCurrency());
}

}
