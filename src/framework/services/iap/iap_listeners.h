#pragma once

#include <optional>

#include "framework/core/debug_log_type.h"
#include "framework/prelude.h"
#include "framework/services/iap/iap_operation.h"

namespace Zelvoran::Iap {

/// Turns the store's answers into the outcomes of the manager's purchases. There is a variant for each kind of store.
class IapListener : public ::Platform::StoreListener, public IDebugLogType {
public:
    /// The store's receipt of a product, of which only the payload is read.
    struct ProductReceipt {
        static void Describe(Reflect<ProductReceipt>& type) {
            type.Field("store", &ProductReceipt::store);
            type.Field("transactionId", &ProductReceipt::transactionId);
            type.Field("payload", &ProductReceipt::payload);
        }

        std::string store;
        std::string transactionId;
        std::string payload;
    };

    explicit IapListener(IapManager& manager);

    /// Until the store's initialisation has ended.
    bool Busy() const { return busy; }
    /// Notes the product that the store has just been asked for. Throws while another is unanswered.
    void InitiatePurchase(const Shared<Product>& product);
    virtual void OnPause(bool paused) = 0;
    virtual void RestorePurchases(Action<bool> onComplete) = 0;

    void OnInitialised(::Platform::Store& store) override;
    void OnInitialiseFailed(::Platform::InitialisationFailureReason reason) override;
    Processing ProcessPurchase(const Shared<Product>& product) override;
    void OnPurchaseFailed(const Shared<Product>& product, PurchaseFailureReason reason) override;

protected:
    struct PayloadState {
        /// The purchase is final.
        bool ready = true;
        bool acknowledged = true;
    };

    virtual PayloadState PayloadReady(const std::string& payloadString) const = 0;
    virtual void EndBusy() { busy = false; }

    const Shared<Product>& InitiatingPurchaseProduct() const { return initiatingPurchaseProduct; }
    void OnInitiatePurchaseComplete() { initiatingPurchaseProduct = nullptr; }
    void OnPurchaseAborted(Shared<Product> product, bool awaiting);
    /// Empty when there is no receipt or it cannot be read.
    static std::string PayloadOf(const Product& product);

    Ref<IapManager> manager;

private:
    Shared<Product> initiatingPurchaseProduct;
    bool busy = true;
};

/// For a store whose payments can stay open, and whose sheet the player can leave without an answer.
class AndroidListener : public IapListener {
public:
    /// The store's payload. Each of its texts is JSON itself; only the record's state and acknowledgement decide
    /// anything.
    struct Payload {
        /// The store's purchase record.
        struct Json {
            static void Describe(Reflect<Json>& type) {
                type.Field("orderId", &Json::orderId);
                type.Field("packageName", &Json::packageName);
                type.Field("productId", &Json::productId);
                type.Field("purchaseTime", &Json::purchaseTime);
                type.Field("purchaseState", &Json::purchaseState);
                type.Field("purchaseToken", &Json::purchaseToken);
                type.Field("acknowledged", &Json::acknowledged);
            }

            std::string orderId;
            std::string packageName;
            std::string productId;
            int64_t purchaseTime = 0;
            /// 0 once the payment is final.
            int64_t purchaseState = 0;
            std::string purchaseToken;
            bool acknowledged = false;
        };

        /// The store's details of the product.
        struct SkuDetails {
            static void Describe(Reflect<SkuDetails>& type) {
                type.Field("productId", &SkuDetails::productId);
                type.Field("type", &SkuDetails::type);
                type.Field("title", &SkuDetails::title);
                type.Field("name", &SkuDetails::name);
                type.Field("description", &SkuDetails::description);
                type.Field("price", &SkuDetails::price);
                type.Field("priceAmountMicros", &SkuDetails::priceAmountMicros);
                type.Field("priceCurrencyCode", &SkuDetails::priceCurrencyCode);
                type.Field("skuDetailsToken", &SkuDetails::skuDetailsToken);
            }

            std::string productId;
            std::string type;
            std::string title;
            std::string name;
            std::string description;
            std::string price;
            int64_t priceAmountMicros = 0;
            std::string priceCurrencyCode;
            std::string skuDetailsToken;
        };

        static void Describe(Reflect<Payload>& type) {
            type.Field("json", &Payload::json);
            type.Field("skuDetails", &Payload::skuDetails);
        }

        /// Whether the text reads as a payload with a purchase record and the details of a product.
        static std::optional<Payload> Decode(const std::string& payloadString);

        std::string json;
        std::vector<std::string> skuDetails;
        std::optional<Json> JsonObject;
        /// In the order of the texts; a text that cannot be read leaves a gap.
        std::vector<std::optional<SkuDetails>> SkuDetailsObjectList;
        std::optional<SkuDetails> SkuDetailsObject;
    };

    using IapListener::IapListener;

    void OnPause(bool paused) override;
    void RestorePurchases(Action<bool> onComplete) override { onComplete(true); }

protected:
    PayloadState PayloadReady(const std::string& payloadString) const override;

private:
    void CheckAfterResume();
    /// Whether the store holds a purchase of the product that is not final.
    bool IsProductAwaiting(const Product& product) const;
    /// Brings the manager's awaiting products into line with the store.
    void CheckAwaiting();

    /// Empty while no check waits.
    RoutineHandle resumeCheck;
    /// The awaiting products as the check began, since checking changes the manager's set.
    OrderedSet<Shared<Product>> checkAwaitingProductSet;
};

/// For a store that restores purchases only on request.
class AppleListener : public IapListener {
public:
    using IapListener::IapListener;

    void OnPause(bool /*paused*/) override {}
    void RestorePurchases(Action<bool> onComplete) override;

protected:
    PayloadState PayloadReady(const std::string& /*payloadString*/) const override { return {}; }
    void EndBusy() override;
};

/// For a store whose every delivery is final.
class StandAloneListener : public IapListener {
public:
    using IapListener::IapListener;

    void OnPause(bool /*paused*/) override {}
    void RestorePurchases(Action<bool> onComplete) override { onComplete(true); }

protected:
    PayloadState PayloadReady(const std::string& /*payloadString*/) const override { return {}; }
};

}
