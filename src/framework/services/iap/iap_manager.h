#pragma once

#include <optional>

#include "framework/core/manager.h"
#include "framework/services/iap/iap_operation.h"

namespace Zelvoran {
class DebugManager;
class SaveGameManager;
namespace Hierarchy {
class SceneInitialiser;
}
}

namespace Zelvoran::Iap {

class IapListener;
class AndroidListener;
class AppleListener;
class StandAloneListener;

/// In-app purchases, from the request to the store's confirmation. A subclass names the products and grants them.
/// A transaction stays open, and is delivered again at the next launch, until it is confirmed.
class IapManager : public Manager {
public:
    using Receipt = IapReceipt;
    using Operation = IapOperation;
    using Error = IapError;
    using Listener = IapListener;
    using AndroidListener = Iap::AndroidListener;
    using AppleListener = Iap::AppleListener;
    using StandAloneListener = Iap::StandAloneListener;

    static constexpr const char* IapManagerKey = "IapManager";
    static constexpr const char* NonConsumableKey = "NonConsumable";
    static constexpr const char* RemovableNonConsumableKey = "RemovableNonConsumable";
    static constexpr const char* AwaitingIapListKey = "AwaitingIapList";
    static constexpr const char* IapManagerNonConsumableKey = "IapManager_NonConsumable";
    static constexpr const char* IapManagerRemovableNonConsumableKey = "IapManager_RemovableNonConsumable";
    static constexpr const char* IapManagerAwaitingIapListKey = "IapManager_AwaitingIapList";

    /// Whether a resume takes back the non-consumables for which the store no longer has a receipt.
    bool AllowRemoval = true;

    virtual bool Populated() const = 0;
    /// Adds the products, and may hand them to the store with `Activate`.
    virtual void Populate() = 0;
    /// Tries a store again that has not initialised.
    void Reactivate();
    bool Initialised() const { return initialised; }
    bool Unavailable() const { return unavailable; }
    /// Initialised, with no replayed receipt waiting.
    bool Ready() const;

    /// Without a store, or for an unknown id, these give nothing, 0 or false.
    std::vector<Shared<Product>> ProductList() const { return GetProductCollection().all; }
    std::vector<std::string> ProductIdList() const;
    std::string ProductCost(const std::string& id) const { return ProductOrBlank(id).metadata.localisedPriceString; }
    std::string GetProductCost(const std::string& id) const { return ProductCost(id); }
    double ProductCostValue(const std::string& id) const { return ProductOrBlank(id).metadata.localisedPrice; }
    std::string ProductTitle(const std::string& id) const { return ProductOrBlank(id).metadata.localisedTitle; }
    std::string ProductDescription(const std::string& id) const {
        return ProductOrBlank(id).metadata.localisedDescription;
    }
    bool ProductAvailable(const std::string& id) const { return ProductOrBlank(id).availableToPurchase; }
    bool IsProductAvailable(const std::string& id) const { return initialised && ProductAvailable(id); }
    bool ProductHasReceipt(const std::string& id) const { return ProductOrBlank(id).HasReceipt(); }
    std::string ProductTransactionId(const std::string& id) const { return ProductOrBlank(id).transactionId; }
    virtual bool HasPurchasedNonConsumable(const std::string& id) const { return GetNonConsumablePurchased(id); }

    /// These give false, and make no callback, when the product cannot be bought, and throw while it is being bought.
    /// Only `abortedAction` may be empty. After the last two it is the caller who confirms.
    virtual bool PurchaseProductAndConfirm(const std::string& id, Operation::SuccessAction completionAction,
                                           Operation::FailureAction failureAction,
                                           Operation::AbortedAction abortedAction = {});
    virtual bool PurchaseProduct(const std::string& id, Operation::SuccessAction completionAction,
                                 Operation::FailureAction failureAction, Operation::AbortedAction abortedAction = {});
    virtual bool PurchaseProduct(const std::string& id, const Operation::LegacyOperation& operation);
    /// Completes the store's transaction and records the purchase.
    virtual void ConfirmPurchase(const Shared<Receipt>& receipt);
    /// Forgets a replayed receipt and leaves its transaction open.
    virtual void SkipPurchase(const Shared<Receipt>& receipt) { replayedPurchaseSet.Remove(receipt); }
    /// False, and no callback, when not initialised.
    virtual bool RestorePurchases(Action<bool> onComplete);

    /// Whether the store has taken a purchase of the product but not yet its payment.
    bool IsAwaiting(const std::string& id) const;
    /// Each first tells the action of the products that are awaiting, or have been removed. Bind it to its owner.
    EventToken RegisterAwaitingIapAction(Action<const std::string& /*id*/, bool /*awaiting*/> action);
    /// These throw for an empty token, as the registrations do for an empty action.
    void UnregisterAwaitingIapAction(EventToken& token);
    EventToken RegisterIapRemovedAction(Action<const std::string& /*id*/> action);
    void UnregisterIapRemovedAction(EventToken& token);

    /// Between them they carry what is owned and what is awaiting over into the new saved game.
    virtual void OnBeforeReplaceSaveGame();
    virtual void OnAfterReplaceSaveGame();

protected:
    void OnInitialise() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;

    virtual Shared<Listener> CreateListener();
    virtual void OnInitialisationSuccessful();
    virtual void OnInitialisationFailure() { unavailable = true; }
    virtual void ProductAwaiting(const Shared<Product>& product, bool awaiting);
    /// The first step of every delivery.
    virtual void ProcessingPurchase(const Shared<Product>& product);
    /// A purchase that nobody was waiting for. An override calls the base, and sees to it being confirmed or skipped.
    virtual void ReplayProcessReceipt(const Shared<Receipt>& receipt) { replayedPurchaseSet.Add(receipt); }
    /// Grants a replayed consumable, once it is confirmed.
    virtual void ProcessPendingConsumable(const std::string& id) = 0;

    void AddProduct(const std::string& id, ProductType type);
    /// Hands the catalogue to the store.
    void Activate();
    bool Activated() const { return Ready() || !configurationBuilder; }

    const ProductCollection& GetProductCollection() const;
    Shared<Product> GetProduct(const std::string& iapId) const { return GetProductCollection().WithId(iapId); }
    std::optional<ProductMetadata> GetProductMetadata(const std::string& id) const;
    /// Throws before the initialisation.
    bool IsProductConsumable(const std::string& id) const;
    bool GetNonConsumablePurchased(const std::string& id) const;

    Ref<Hierarchy::SceneInitialiser> GetSceneInitialiser() const;
    Ref<DebugManager> GetDebugManager() const;
    Ref<SaveGameManager> GetSaveGameManager() const;

    /// Any value grants a random consumable as if it had been replayed.
    void SetDebugFakePendingConsumablePurchase(bool /*value*/);
    static std::string DebugProductString(const Product& product);
    static std::string DebugReceiptString(const Receipt& receipt);

private:
    friend class Iap::IapListener;
    friend class Iap::AndroidListener;
    friend class Iap::AppleListener;

    Product ProductOrBlank(const std::string& id) const;
    void BeginCatalogue();
    ::Platform::Store::Catalogue& OpenCatalogue();
    bool BeginPurchase(const std::string& id, Operation operation);
    Routine AskStore(Shared<Product> product);
    std::optional<Operation> AcquireOperation(const Shared<Product>& product);
    Routine Restore(Action<bool> onComplete);
    /// False when it changed nothing.
    bool MarkAwaiting(const Shared<Product>& product, bool awaiting);
    OrderedSet<std::string> StoredAwaitingIds() const;
    void StoreAwaitingIds(OrderedSet<std::string> ids);
    void CheckRemovedProducts();

    Shared<Listener> listener;
    /// There until it is handed to the store.
    std::optional<::Platform::Store::Catalogue> configurationBuilder;
    /// Empty until the store has initialised.
    Ref<::Platform::Store> storeController;
    /// The store's own calls beyond the common ones, such as a restore on request. There with the store controller.
    Ref<::Platform::Store> extensionsProvider;
    Ref<SaveGameManager> watchedSaveGameManager;
    OrderedMap<Shared<Product>, Operation> purchaseOperationMap;
    OrderedSet<Shared<Receipt>> replayedPurchaseSet;
    OrderedSet<Shared<Product>> awaitingProductSet;
    OrderedSet<Shared<Product>> removedProductSet;
    /// What a replacement of the saved game must not lose. There only while it is being replaced.
    std::optional<OrderedSet<Shared<Product>>> retainNonConsumableSet;
    std::optional<OrderedSet<Shared<Product>>> retainRemovableNonConsumableSet;
    std::optional<OrderedSet<std::string>> retainAwaitingIapSet;
    Event<const std::string&, bool> AwaitingIapAction;
    Event<const std::string&> IapRemovedAction;
    bool restoring = false;
    bool initialised = false;
    bool unavailable = false;
};

}
