#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

/// The balances: soft currency for each world, hard currency and tokens for all, and what is promised of each.
class Wallet : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    double BalanceFor(const Price& price) const { return price.isSoftCurrency ? Currency() : HardCurrency(); }
    /// Throws `InvalidOperationError` when the balance falls short, with the message `refusal`, the id and both sums.
    void RequireFunds(const Price& price, std::string_view refusal, const std::string& id) const;
    void Pay(const Price& price, ResourceItemType type, const std::string& id);
    /// Makes the next reads take the balances of the world that is selected then.
    void ForgetWorld();

    /// The plain setters neither move the counters nor tell analytics. Only soft currency stops at 0.
    double Currency() const;
    void SetCurrency(double value);
    double HardCurrency() const;
    void SetHardCurrency(double value);
    double Tokens() const;
    void SetTokens(double value);
    void ChangeSoftCurrency(double delta, ResourceItemType type, const std::string& id,
                            CurrencyAwardEffect effect = CurrencyAwardEffect::None);
    void ChangeHardCurrency(double delta, ResourceItemType type, const std::string& id,
                            CurrencyAwardEffect effect = CurrencyAwardEffect::None);
    void ChangeTokens(double delta, ResourceItemType type, const std::string& id,
                      CurrencyAwardEffect effect = CurrencyAwardEffect::None);
    void ChangeProEventTournamentEntries(double delta, ResourceItemType type, const std::string& id,
                                         CurrencyAwardEffect effect = CurrencyAwardEffect::None);
    void AwardUICurrency(double amount, ResourceItemType type, const std::string& id, Vector3 earnEffectPosition);
    void AwardUIHardCurrency(double amount, ResourceItemType type, const std::string& id, Vector3 earnEffectPosition);

    double DeferredCurrency() const;
    void SetDeferredCurrency(double value);
    double DeferredHardCurrency() const;
    void SetDeferredHardCurrency(double value);
    double DeferredTokens() const;
    void SetDeferredTokens(double value);
    /// Pays the soft and hard awards that an earlier run promised and never released.
    void ApplyDeferredCurrencies();

    void LogCurrencySource(ResourceItemType type, const std::string& id, double amount) const;
    void LogCurrencySink(ResourceItemType type, const std::string& id, double cost) const;
    void LogHardCurrencySource(ResourceItemType type, const std::string& id, double amount) const;
    void LogHardCurrencySink(ResourceItemType type, const std::string& id, double cost) const;
    void LogTokensSource(ResourceItemType type, const std::string& id, double amount) const;
    void LogTokensSink(ResourceItemType type, const std::string& id, double cost) const;
    double MaximumDailyCurrency() const;
    void SetMaximumDailyCurrency(double value);
    double MaximumDailyHardCurrency() const;
    void SetMaximumDailyHardCurrency(double value);
    /// Reports the maxima of the session day that has ended, and starts them again.
    void LogMaximumCurrency();

private:
    std::string Key(const char* name, int world) const;
    std::string Key(const char* name) const;
    double Read(std::optional<double>& cache, const std::string& key) const;
    void Write(std::optional<double>& cache, const std::string& key, double value);
    void MergeHardCurrency() const;
    void RefreshBadges() const;

    mutable std::optional<double> currency;
    mutable std::optional<double> hardCurrency;
    mutable std::optional<double> tokens;
    mutable std::optional<double> deferredCurrency;
    mutable std::optional<double> deferredHardCurrency;
    mutable std::optional<double> deferredTokens;
};

}
