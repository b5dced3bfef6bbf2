#pragma once

#include "framework/services/iap/iap_manager.h"
#include "template/store/runtime_iap_configuration.h"
#include "template/store/template_iap_purchase.h"

namespace Template {

/// Hears of everything that the purchase manager does.
class IIapListener {
public:
    virtual ~IIapListener() = default;

    virtual void OnInitializeSuccess() = 0;
    virtual void OnInitializeFailure() = 0;
    virtual void OnPurchaseComplete(const std::string& id) = 0;
    virtual void OnRestorePurchasesComplete(bool success) = 0;
    virtual void OnPurchaseFailure(const std::string& id, Iap::PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseAborted(const std::string& id, bool awaiting) = 0;
};

/// Sells the configured products. Goods are granted from the delivery events, which come before a purchase's own
/// callback, and also for purchases that nobody is waiting for.
class TemplateIapManager : public Iap::IapManager {
public:
    /// One delivery.
    using Purchase = TemplateIapPurchase;
    using FailureAction = Action<const std::string& /*reason*/>;
    using AbortedAction = Action<bool /*awaiting*/>;

    static constexpr const char* TemplateIapManagerKey = "TemplateIapManager";
    static constexpr const char* ConsumableKey = "Consumable";
    static constexpr const char* TemplateIapManagerConsumableKey = "TemplateIapManager_Consumable";
    /// In seconds.
    static constexpr float InitialiseWaitTime = 5;

    /// The handlers of these four are dropped once the store has answered.
    Event<const Iap::ProductCollection&> OnIapInitialised;
    Event<> OnInitialised;
    Event<> OnInitialisationFailed;
    Event<> OnInitialisationDelayed;

    Event<const Purchase&> OnCustomConsumablePurchased;
    Event<const Purchase&> OnCustomNonConsumablePurchased;
    Event<const Purchase&> OnBuiltInPurchased;
    Event<> OnNoAdsPurchased;
    Event<const std::string& /*iap*/> AliasHasBeenAdded;

    void Populate() override;
    bool Populated() const override { return Activated(); }
    /// Whether the store took too long to answer. It stays true when the answer comes.
    bool Delayed() const { return delayed; }

    /// Empty for a kind that the game does not sell.
    const std::string& NoAdsIap() const { return noAdsIap; }
    const std::string& DoubleMoneyIap() const { return doubleMoneyIap; }
    const std::string& ContinueSkipIap() const { return continueSkipIap; }
    const std::string& ManagerIap() const { return managerIap; }
    const std::string& CustomiseIap() const { return customiseIap; }
    bool NoAdsSupported() const { return !noAdsIap.empty(); }
    bool DoubleMoneySupported() const { return !doubleMoneyIap.empty(); }
    bool ContinueSkipSupported() const { return !continueSkipIap.empty(); }
    bool ManagerSupported() const { return !managerIap.empty(); }
    bool CustomiseSupported() const { return !customiseIap.empty(); }
    bool IsNoAdsIap(const std::string& id) const { return IsBuiltIn(noAdsIap, id); }
    bool IsDoubleMoneyIap(const std::string& id) const { return IsBuiltIn(doubleMoneyIap, id); }
    bool IsContinueSkipIap(const std::string& id) const { return IsBuiltIn(continueSkipIap, id); }
    bool IsManagerIap(const std::string& id) const { return IsBuiltIn(managerIap, id); }
    bool IsCustomiseIap(const std::string& id) const { return IsBuiltIn(customiseIap, id); }
    bool IsCustomNonConsumable(const std::string& id) const { return customNonConsumableList.Contains(id); }

    /// These say "coming soon" where the store has nothing to say.
    std::string LocalisedPrice(const std::string& id) const { return OrComingSoon(ProductCost(id)); }
    std::string LocalisedTitle(const std::string& id) const { return OrComingSoon(ProductTitle(id)); }
    std::string LocalisedDescription(const std::string& id) const { return OrComingSoon(ProductDescription(id)); }
    std::string NoAdsPrice() const { return LocalisedPrice(NoAdsIap()); }
    std::string DoubleMoneyPrice() const { return LocalisedPrice(DoubleMoneyIap()); }
    std::string ContinueSkipPrice() const { return LocalisedPrice(ContinueSkipIap()); }
    std::string ManagerPrice() const { return LocalisedPrice(ManagerIap()); }
    std::string CustomisePrice() const { return LocalisedPrice(CustomiseIap()); }

    /// Owning an alias counts.
    bool HasPurchasedNonConsumable(const std::string& id) const override;
    bool HasPurchasedConsumable(const std::string& id) const;
    bool HasPurchasedIap(const std::string& id) const {
        return HasPurchasedNonConsumable(id) || HasPurchasedConsumable(id);
    }
    void AddIapAlias(const std::string& iap, const std::string& aliasIap);
    bool ManagerPurchased() const { return OwnsBuiltIn(managerIap); }
    bool CustomisePurchased() const { return OwnsBuiltIn(customiseIap); }
    bool DoubleMoneyPurchased() const { return OwnsBuiltIn(doubleMoneyIap); }
    bool NoAdsPurchased() const;
    bool NoInterstitialsMode() const { return noInterstitialsOnPurchase && HasPurchases(); }
    bool NoBannersMode() const { return noBannersOnPurchase && HasPurchases(); }
    /// These two know nothing until the store has initialised, and only of its present currency.
    bool HasPurchases() const;
    double TotalPurchases() const;

    /// The key of the count, and that of the money spent in one currency.
    static std::string GetConsumableKey(const std::string& id);
    static std::string GetConsumableKey(const std::string& id, const std::string& currency);
    int GetConsumablePurchasedCount(const std::string& id) const;
    void SetConsumablePurchasedCount(const std::string& id, int count);
    void AddConsumablePurchased(const std::string& id);
    double GetConsumableTotal(const std::string& id, const std::string& currency) const;
    void SetConsumableTotal(const std::string& id, const std::string& currency, double value);

    /// Each gives whether the purchase has started, and throws for a kind that the game does not sell. Bind the
    /// callbacks to their owner; any may be empty. The store never offers a retry.
    bool PurchaseNoAds(Action<> completionAction, FailureAction failureAction, Action<> cancelledAction,
                       AbortedAction abortedAction, const Action<Action<>>& retryAvailableAction);
    bool PurchaseDoubleMoney(Action<> completion, FailureAction failure, Action<> cancelled, AbortedAction aborted);
    bool PurchaseContinueSkip(Action<> completion, FailureAction failure, Action<> cancelled, AbortedAction aborted);
    bool PurchaseManager(Action<> completion, FailureAction failure, Action<> cancelled, AbortedAction aborted);
    bool PurchaseCustomise(Action<> completion, FailureAction failure, Action<> cancelled, AbortedAction aborted);
    /// `finished` also runs after a failure; only the delivery event tells of success.
    bool PurchaseCustomConsumable(const std::string& id, Action<> finished, Action<> cancelled, AbortedAction aborted);
    bool PurchaseCustomNonConsumable(const std::string& id, Action<> finished, Action<> cancelled,
                                     AbortedAction aborted);
    bool RestorePurchases(Action<bool> onComplete) override;
    void ConfirmPurchase(const Shared<Receipt>& receipt) override;

    /// For consumables that arrive outside a purchase. They raise the delivery event too, so grant from only one.
    void SetPendingConsumablePurchasedAction(Action<const std::string&> action);
    void RegisterListener(const Ref<IIapListener>& iapListener);
    void UnregisterListener(const Ref<IIapListener>& iapListener) { std::erase(listeners, iapListener); }

    void OnBeforeReplaceSaveGame() override;
    void OnAfterReplaceSaveGame() override;

    static std::string ListToDebugString(const std::vector<std::string>& list);

    /// For a consumable delivered outside a purchase: handed to the pending action, or kept until one is set.
    void ProcessPendingConsumable(const std::string& id) override;

protected:
    void OnInitialise() override;
    void OnInitialisationSuccessful() override;
    void OnInitialisationFailure() override;
    void ReplayProcessReceipt(const Shared<Receipt>& receipt) override;

private:
    struct Spending {
        std::string currency;
        int count;
        double total;
    };

    static bool IsBuiltIn(const std::string& configured, const std::string& id) {
        return !configured.empty() && configured == id;
    }
    bool OwnsBuiltIn(const std::string& id) const { return !id.empty() && HasPurchasedNonConsumable(id); }
    static const std::string& RequireBuiltIn(const std::string& id, const char* unsupported);
    /// The field of a kind of which a game sells at most one, or none.
    std::string* BuiltInIap(IapType type);
    std::string OrComingSoon(std::string text) const;
    Routine WaitForStore();
    void EndInitialisation();
    bool StartPurchase(const std::string& id, Action<> completion, FailureAction failure, Action<> cancelled,
                       AbortedAction aborted);
    void Deliver(const Shared<Receipt>& receipt, const Action<>& completion);
    void TellListeners(const Action<IIapListener&>& tell) const;

    Shared<RuntimeIapConfiguration> configuration;
    std::string noAdsIap;
    std::string doubleMoneyIap;
    std::string continueSkipIap;
    std::string managerIap;
    std::string customiseIap;
    OrderedSet<std::string> customNonConsumableList;
    bool noAdsOnPurchase = false;
    bool noInterstitialsOnPurchase = false;
    bool noBannersOnPurchase = false;
    OrderedMap<std::string, OrderedSet<std::string>> iapAliasMap;
    std::vector<Ref<IIapListener>> listeners;
    Action<const std::string&> pendingConsumablePurchased;
    std::vector<std::string> pendingConsumableList;
    /// Filled only while the saved game is being replaced.
    OrderedMap<std::string, Spending> retainConsumableMap;
    RoutineHandle initialiseWait;
    bool delayed = false;
};

}
