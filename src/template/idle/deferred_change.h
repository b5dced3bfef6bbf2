#pragma once

#include "template/idle/economy/economy_types.h"

namespace Template {

class IdleTemplateGameManager;
class Wallet;

/// An award that is promised now and paid when it is released. It is saved from the start, so one that is never
/// released is paid at the next launch. Hold it as `Shared`.
///
/// It holds the wallet of the manager whose balances it changes, so that the economy's own parts can promise awards.
class DeferredChange : public Tracked {
public:
    /// 0 once it has been released.
    double Amount() const { return amount; }
    /// An earlier change that is paid together with this one.
    const Shared<DeferredChange>& Link() const { return link; }
    double LinkedAmount() const { return amount + (link ? link->LinkedAmount() : 0); }
    /// Pays this change, and then those linked behind it without an effect.
    void Release(CurrencyAwardEffect effect);

    /// The balance of its currency.
    virtual double Value() const = 0;
    /// Brings the balance to `amount` through the change operation, as time away unless another source is set.
    virtual void SetValue(double amount, CurrencyAwardEffect effect) = 0;
    /// The part of the balance that is promised.
    virtual double DeferredValue() const = 0;
    virtual void SetDeferredValue(double amount) = 0;

    /// What analytics is told paid it; time away unless set.
    void SetSource(ResourceItemType type, std::string id) {
        sourceType = type;
        sourceId = std::move(id);
    }

protected:
    DeferredChange(Wallet& wallet, double amount);
    DeferredChange(IdleTemplateGameManager& manager, double amount);
    DeferredChange(const Shared<DeferredChange>& link, double amount);

    /// Each kind calls it last in its constructor, once its own operations are there to be called.
    void Defer() { SetDeferredValue(DeferredValue() + amount); }

    Wallet& GetWallet() const { return *wallet; }
    ResourceItemType SourceType() const { return sourceType; }
    const std::string& SourceId() const { return sourceId; }

private:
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
    DeferredCurrencyChange(Source&& source, double amount) : DeferredChange(source, amount) {
        Defer();
    }

    double Value() const override;
    void SetValue(double amount, CurrencyAwardEffect effect) override;
    double DeferredValue() const override;
    void SetDeferredValue(double amount) override;
};

class DeferredHardCurrencyChange : public DeferredChange {
public:
    template <class Source>
    DeferredHardCurrencyChange(Source&& source, double amount) : DeferredChange(source, amount) {
        Defer();
    }

    double Value() const override;
    void SetValue(double amount, CurrencyAwardEffect effect) override;
    double DeferredValue() const override;
    void SetDeferredValue(double amount) override;
};

class DeferredTokensChange : public DeferredChange {
public:
    template <class Source>
    DeferredTokensChange(Source&& source, double amount) : DeferredChange(source, amount) {
        Defer();
    }

    double Value() const override;
    void SetValue(double amount, CurrencyAwardEffect effect) override;
    double DeferredValue() const override;
    void SetDeferredValue(double amount) override;
};

}
