/*
 * Moves a promised amount from the deferred part of a wallet to its balance. The base class holds
 * the order of the steps, and each kind supplies the four operations for its currency.
 */
#include "template/idle/deferred_change.h"

#include "template/idle/economy/economy.h"
#include "template/idle/idle_template_game_manager.h"

namespace Template {

DeferredChange::DeferredChange(Wallet& wallet, double amount) : wallet(wallet), amount(amount) {}

DeferredChange::DeferredChange(IdleTemplateGameManager& manager, double amount)
    : DeferredChange(manager.GetEconomy().wallet, amount) {}

// The new change shares the wallet of the link, which must therefore not be null.
DeferredChange::DeferredChange(const Shared<DeferredChange>& link, double amount)
    : DeferredChange(*link->wallet, amount) {
    this->link = link;
}

void DeferredChange::Release(CurrencyAwardEffect effect) {
    // The promise is withdrawn before the payment, so the amount is not counted as still owed
    // while the balance changes.
    SetDeferredValue(DeferredValue() - amount);
    SetValue(Value() + amount, effect);
    // With the amount at 0, a second release adds nothing.
    amount = 0;
    if (link) link->Release(CurrencyAwardEffect::None);
}

double DeferredCurrencyChange::Value() const { return GetWallet().Currency(); }

void DeferredCurrencyChange::SetValue(double amount, CurrencyAwardEffect effect) {
    // The wallet takes a difference, not a total: with a balance of 100 and 25 promised, `Release`
    // asks for 125 and 25 is passed on.
    GetWallet().ChangeSoftCurrency(amount - Value(), SourceType(), SourceId(), effect);
}

double DeferredCurrencyChange::DeferredValue() const { return GetWallet().DeferredCurrency(); }

void DeferredCurrencyChange::SetDeferredValue(double amount) { GetWallet().SetDeferredCurrency(amount); }

double DeferredHardCurrencyChange::Value() const { return GetWallet().HardCurrency(); }

void DeferredHardCurrencyChange::SetValue(double amount, CurrencyAwardEffect effect) {
    GetWallet().ChangeHardCurrency(amount - Value(), SourceType(), SourceId(), effect);
}

double DeferredHardCurrencyChange::DeferredValue() const { return GetWallet().DeferredHardCurrency(); }

void DeferredHardCurrencyChange::SetDeferredValue(double amount) { GetWallet().SetDeferredHardCurrency(amount); }

double DeferredTokensChange::Value() const { return GetWallet().Tokens(); }

void DeferredTokensChange::SetValue(double amount, CurrencyAwardEffect effect) {
    GetWallet().ChangeTokens(amount - Value(), SourceType(), SourceId(), effect);
}

double DeferredTokensChange::DeferredValue() const { return GetWallet().DeferredTokens(); }

void DeferredTokensChange::SetDeferredValue(double amount) { GetWallet().SetDeferredTokens(amount); }

}
