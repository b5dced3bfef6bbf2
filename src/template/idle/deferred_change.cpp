#include "template/idle/deferred_change.h"

#include "template/idle/economy/economy.h"
#include "template/idle/idle_template_game_manager.h"

namespace Template {

const DeferredChange::Account DeferredChange::soft{&Wallet::Currency, &Wallet::DeferredCurrency,
                                                   &Wallet::SetDeferredCurrency, &Wallet::ChangeSoftCurrency};
const DeferredChange::Account DeferredChange::hard{&Wallet::HardCurrency, &Wallet::DeferredHardCurrency,
                                                   &Wallet::SetDeferredHardCurrency, &Wallet::ChangeHardCurrency};
const DeferredChange::Account DeferredChange::tokens{&Wallet::Tokens, &Wallet::DeferredTokens,
                                                     &Wallet::SetDeferredTokens, &Wallet::ChangeTokens};

DeferredChange::DeferredChange(const Account& account, Wallet& wallet, double amount)
    : account(account), wallet(wallet), amount(amount) {
    Defer(amount);
}

DeferredChange::DeferredChange(const Account& account, IdleTemplateGameManager& manager, double amount)
    : DeferredChange(account, manager.GetEconomy().wallet, amount) {}

DeferredChange::DeferredChange(const Account& account, const Shared<DeferredChange>& link, double amount)
    : DeferredChange(account, *link->wallet, amount) {
    this->link = link;
}

void DeferredChange::Release(CurrencyAwardEffect effect) {
    const double due = std::exchange(amount, 0);
    Defer(-due);
    std::invoke(account.change, *wallet, due, sourceType, sourceId, effect);
    if (link) link->Release(CurrencyAwardEffect::None);
}

double DeferredChange::Value() const { return std::invoke(account.balance, *wallet); }

void DeferredChange::SetValue(double amount, CurrencyAwardEffect effect) {
    std::invoke(account.change, *wallet, amount - Value(), ResourceItemType::Offline, "", effect);
}

double DeferredChange::DeferredValue() const { return std::invoke(account.deferred, *wallet); }

void DeferredChange::SetDeferredValue(double amount) { std::invoke(account.setDeferred, *wallet, amount); }

void DeferredChange::Defer(double delta) { SetDeferredValue(DeferredValue() + delta); }

}
