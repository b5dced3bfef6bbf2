#pragma once

#include "template/store/template_iap_manager.h"
#include "template/ui/menu_enumerations.h"

namespace Template {

class IdleTemplateGameManager;
class MetaDataStorageIdleNonConsumable;
class MetaDataStorageIdleSpecialOffer;

/// Everything that the idle game sells: the flows that buy under the busy overlay, what a delivery grants, restores,
/// and the failure dialogs. Ownership is always asked of the purchase manager, never kept here.
///
/// A delivery is granted once, and saved at once, since the store has been told that it is done. Deliveries that
/// come before the station has been set up wait, saved, and are granted in order right after.
class StorePurchases : public Tracked {
    enum class BuiltIn { Manager, NoAdverts, DoubleMoney };

public:
    using Purchase = TemplateIapManager::Purchase;
    using NonConsumableRow = MetaDataStorageIdleNonConsumable;
    using SpecialOffer = MetaDataStorageIdleSpecialOffer;

    static constexpr const char* EarlyDeliveriesKey = "IdleGameManager_EarlyDeliveries";

    explicit StorePurchases(IdleTemplateGameManager& game);

    void Subscribe();
    void Unsubscribe();
    /// Grants what was delivered while the station was being set up.
    void GrantEarlyDeliveries();

    /// While a product is on sale, the sale's price: that is what its purchase charges.
    std::string ManagerPrice() const { return PriceOf(BuiltIn::Manager, Iaps().ManagerPrice()); }
    std::string NoAdvertsPrice() const { return PriceOf(BuiltIn::NoAdverts, Iaps().NoAdsPrice()); }
    std::string DoubleMoneyPrice() const { return PriceOf(BuiltIn::DoubleMoney, Iaps().DoubleMoneyPrice()); }
    std::string CustomiseAllPrice() const { return Iaps().CustomisePrice(); }

    /// While a sale of the product is on, its own product is bought in its place, at the price that the store shows.
    void PurchaseManager(Action<> completionAction, Action<> failureAction);
    void PurchaseNoAdverts(Action<> completionAction, Action<> failureAction);
    void PurchaseDoubleMoney(Action<> completionAction, Action<> failureAction);
    /// A purchase that the player cancels, or that the store gives up on, only lifts the overlay: no dialog, and
    /// `finishedAction` does not run.
    void PurchaseNonConsumable(const Shared<NonConsumableRow>& row, Action<> finishedAction);
    void PurchaseSpecialOffer(const Shared<SpecialOffer>& offer, Action<> finishedAction);
    bool PurchaseSaleSpecialEvent(bool fromDialog, Action<> finishedAction);
    /// Buys a consumable or custom product under the busy overlay. `finished` runs once the store has answered, also
    /// after a failure; tell the two apart by its delivery. Whether it started.
    bool PurchaseCustomProduct(const std::string& iap, Action<> finished, Action<> cancelled);
    void RestorePurchases();

    void OnConsumablePurchased(const Purchase& purchase);
    void OnNonConsumablePurchased(const Purchase& purchase);
    void OnBuiltInPurchased(const Purchase& purchase);

    /// Each does nothing while the store has not been loaded.
    void ShowManagerIapError(Action<> buttonAction);
    void ShowFailedIapError(Action<> buttonAction);
    void ShowIapError(const std::string& title, const std::string& body, const std::string& buttonText,
                      Action<> buttonAction);

    bool CanShowNonConsumable(const NonConsumableRow& row, DisplayArea displayArea) const;
    /// The heads-up display gets a button, a frame later, for each row that is not owned yet.
    void UpdateNonConsumables();

private:
    TemplateIapManager& Iaps() const;
    static std::string SaleIdOf(BuiltIn kind);
    std::string PriceOf(BuiltIn kind, const std::string& regularPrice) const;
    bool PurchaseCustom(const std::string& iap, bool nonConsumable, Action<> finished, Action<> cancelled);
    void PurchaseBuiltIn(BuiltIn kind, Action<> completionAction, Action<> failureAction);
    bool PurchaseOnSale(BuiltIn kind, const std::string& saleIap, Action<> completionAction, Action<> failureAction);
    void CompleteBuiltIn(BuiltIn kind, const Action<>& completionAction);
    /// Raises the event of a product that has become owned.
    void Announce(BuiltIn kind);
    void FailBuiltIn(BuiltIn kind, const Action<>& failureAction);
    /// The product that a sale's product stands in for, or the product itself.
    std::string Replaced(const std::string& iap) const;
    bool KeepForLater(const Purchase& purchase, bool consumable);
    void GrantPack(const std::string& iap);
    void GrantSpecialOffer(const std::string& iap);
    Routine LoadNonConsumablesNextFrame();

    IdleTemplateGameManager& game;
    Ref<TemplateIapManager> subscribed;
    /// Flows under way, by kind of built-in product.
    std::array<int, 3> runningBuiltIns{};
};

}
