#pragma once

#include "template/idle/economy/economy_types.h"

namespace Template {

class IdleTemplateGameManager;
class Wallet;

/// An award that is promised now and paid when it is released. It is saved from the start, so one that is never
/// released is paid at the next launch. Hold it as `Shared`.
class DeferredChange : public Tracked {
public:
    /// 0 once it has been released.
    double Amount() const { return amount; }
    /// An earlier change that is paid together with this one.
    const Shared<DeferredChange>& Link() const { return link; }
    double LinkedAmount() const { return amount + (link ? link->LinkedAmount() : 0); }
    /// The effect is for this change alone; those linked behind it are paid without one. Its amount is 0 before
    /// anything is paid, so a listener that releases it again pays nothing twice, and the amount is added as it
    /// stands rather than through `SetValue`, where a large balance would swallow a small award.
    void Release(CurrencyAwardEffect effect);
    /// The balance of its currency, and the part of it that is promised.
    double Value() const;
    /// Brings the balance to `amount` through the change operation, as time away.
    void SetValue(double amount, CurrencyAwardEffect effect);
    double DeferredValue() const;
    void SetDeferredValue(double amount);
    /// What analytics is told paid it; time away unless set.
    void SetSource(ResourceItemType type, std::string id) {
        sourceType = type;
        sourceId = std::move(id);
    }

protected:
    /// The wallet's operations for one currency.
    struct Account {
        double (Wallet::*balance)() const;
        double (Wallet::*deferred)() const;
        void (Wallet::*setDeferred)(double);
        void (Wallet::*change)(double, ResourceItemType, const std::string&, CurrencyAwardEffect);
    };
    static const Account soft;
    static const Account hard;
    static const Account tokens;

    DeferredChange(const Account& account, Wallet& wallet, double amount);
    DeferredChange(const Account& account, IdleTemplateGameManager& manager, double amount);
    DeferredChange(const Account& account, const Shared<DeferredChange>& link, double amount);

private:
    void Defer(double delta);

    Account account;
    Ref<Wallet> wallet;
    Shared<DeferredChange> link;
    double amount;
    ResourceItemType sourceType = ResourceItemType::Offline;
    std::string sourceId;
};

/// The `source` of each of these is the game manager, its wallet, or the change to link behind the new one.
class DeferredCurrencyChange : public DeferredChange {
public:
    template <class Source>
    DeferredCurrencyChange(Source&& source, double amount) : DeferredChange(soft, source, amount) {}
};

class DeferredHardCurrencyChange : public DeferredChange {
public:
    template <class Source>
    DeferredHardCurrencyChange(Source&& source, double amount) : DeferredChange(hard, source, amount) {}
};

class DeferredTokensChange : public DeferredChange {
public:
    template <class Source>
    DeferredTokensChange(Source&& source, double amount) : DeferredChange(tokens, source, amount) {}
};

}
