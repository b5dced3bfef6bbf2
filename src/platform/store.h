#pragma once

#include <string>
#include <vector>

#include "base/enumeration.h"
#include "base/type_info.h"
#include "platform/services.h"

namespace Platform {

enum class ProductType { Consumable, NonConsumable, Subscription };
DESCRIBE_ENUM(ProductType, Consumable, NonConsumable, Subscription)

enum class InitialisationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
DESCRIBE_ENUM(InitialisationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
DESCRIBE_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled,
              PaymentDeclined, DuplicateTransaction, Unknown)

struct ProductDefinition {
    static void Describe(Base::Reflect<ProductDefinition>& type) {
        type.Field("id", &ProductDefinition::id);
        type.Field("type", &ProductDefinition::type);
    }

    std::string id;
    ProductType type = ProductType::Consumable;
};

/// What the store says of a product, in the player's language and currency.
struct ProductMetadata {
    static void Describe(Base::Reflect<ProductMetadata>& type) {
        type.Field("localisedTitle", &ProductMetadata::localisedTitle);
        type.Field("localisedDescription", &ProductMetadata::localisedDescription);
        type.Field("localisedPriceString", &ProductMetadata::localisedPriceString);
        type.Field("localisedPrice", &ProductMetadata::localisedPrice);
        type.Field("isoCurrencyCode", &ProductMetadata::isoCurrencyCode);
    }

    std::string localisedTitle;
    std::string localisedDescription;
    std::string localisedPriceString;
    double localisedPrice = 0;
    std::string isoCurrencyCode;
};

/// A product of the catalogue. The store keeps one object for each, and changes it as purchases come and go.
struct Product {
    static void Describe(Base::Reflect<Product>& type) {
        type.Field("definition", &Product::definition);
        type.Field("metadata", &Product::metadata);
        type.Field("availableToPurchase", &Product::availableToPurchase);
        type.Field("receipt", &Product::receipt);
        type.Field("transactionId", &Product::transactionId);
    }

    bool HasReceipt() const { return !receipt.empty(); }

    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    /// A JSON object of "store", "transactionId" and "payload", while the product is owned or its transaction is open.
    std::string receipt;
    std::string transactionId;
};

struct ProductCollection {
    /// Empty for an unknown id.
    Shared<Product> WithId(const std::string& id) const {
        for (const Shared<Product>& product : all) {
            if (product->definition.id == id) return product;
        }
        return {};
    }

    /// In the catalogue's order.
    std::vector<Shared<Product>> all;
};

class Store;

/// Hears the store's answers, on the main thread.
class StoreListener : public Tracked {
public:
    enum class Processing { Complete, Pending };

    virtual void OnInitialised(Store& store) = 0;
    virtual void OnInitialiseFailed(InitialisationFailureReason reason) = 0;
    /// `Pending` leaves the transaction open until it is confirmed, which may happen inside this call.
    virtual Processing ProcessPurchase(const Shared<Product>& product) = 0;
    virtual void OnPurchaseFailed(const Shared<Product>& product, PurchaseFailureReason reason) = 0;
};

/// Sells the game's products. Every initialisation delivers open transactions and owned products again.
class Store : public Service {
public:
    enum class Storefront { GooglePlay, Amazon };

    struct Catalogue {
        Storefront storefront = Storefront::GooglePlay;
        std::vector<ProductDefinition> products;
    };

    /// The listener replaces any earlier one.
    virtual void Initialise(Ref<StoreListener> listener, Catalogue catalogue) = 0;

    /// The rest is for a store that has reported its initialisation.
    virtual const ProductCollection& Products() const = 0;
    virtual void InitiatePurchase(const Shared<Product>& product) = 0;
    virtual void ConfirmPendingPurchase(const Shared<Product>& product) = 0;
    /// Delivers the owned products again, and then says whether that worked.
    virtual void RestoreTransactions(Action<bool> onComplete) = 0;
};

}
