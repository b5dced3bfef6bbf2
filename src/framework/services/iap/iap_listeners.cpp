#include "framework/services/iap/iap_listeners.h"

#include "framework/content/json/json_dot_net_helper.h"
#include "framework/services/iap/iap_manager.h"

namespace Zelvoran::Iap {

REGISTER_TYPE(IapListener);
REGISTER_TYPE(AndroidListener);
REGISTER_TYPE(AppleListener);
REGISTER_TYPE(StandAloneListener);

namespace {

// Of the store's records, only the members that decide something are read.

struct ProductReceipt {
    static void Describe(Reflect<ProductReceipt>& type) { type.Field("payload", &ProductReceipt::payload); }

    std::string payload;
};

/// The store's purchase record.
struct PurchaseRecord {
    static void Describe(Reflect<PurchaseRecord>& type) {
        type.Field("orderId", &PurchaseRecord::orderId);
        type.Field("packageName", &PurchaseRecord::packageName);
        type.Field("productId", &PurchaseRecord::productId);
        type.Field("purchaseTime", &PurchaseRecord::purchaseTime);
        type.Field("purchaseState", &PurchaseRecord::purchaseState);
        type.Field("purchaseToken", &PurchaseRecord::purchaseToken);
        type.Field("acknowledged", &PurchaseRecord::acknowledged);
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

/// The Android store's payload. Each of its texts is JSON itself; only the record's state and acknowledgement decide
/// anything.
struct Payload {
    static void Describe(Reflect<Payload>& type) {
        type.Field("json", &Payload::json);
        type.Field("skuDetails", &Payload::skuDetails);
    }

    /// Whether the text reads as a payload with a purchase record and the details of a product.
    static std::optional<Payload> Decode(const std::string& payloadString) {
        std::optional<Payload> payload = JsonDotNetHelper::DeserialiseObject<Payload>(payloadString, true);
        if (!payload) return std::nullopt;
        payload->JsonObject = JsonDotNetHelper::DeserialiseObject<PurchaseRecord>(payload->json);
        for (const std::string& details : payload->skuDetails)
            payload->SkuDetailsObjectList.push_back(JsonDotNetHelper::DeserialiseObject<SkuDetails>(details));
        if (!payload->SkuDetailsObjectList.empty()) payload->SkuDetailsObject = payload->SkuDetailsObjectList.front();
        if (!payload->JsonObject || !payload->SkuDetailsObject) return std::nullopt;
        return payload;
    }

    std::string json;
    std::vector<std::string> skuDetails;
    std::optional<PurchaseRecord> JsonObject;
    /// In the order of the texts; a text that cannot be read leaves a gap.
    std::vector<std::optional<SkuDetails>> SkuDetailsObjectList;
    std::optional<SkuDetails> SkuDetailsObject;
};

/// Empty when there is no receipt or it cannot be read.
std::string PayloadOf(const Product& product) {
    return JsonDotNetHelper::DeserialiseObject<ProductReceipt>(product.receipt).value_or(ProductReceipt()).payload;
}

}

IapListener::IapListener(IapManager& manager) : manager(manager) {}

void IapListener::InitiatePurchase(const Shared<Product>& product) {
    if (initiatingPurchaseProduct) throw InvalidOperationError("Already initiating purchase");
    initiatingPurchaseProduct = product;
}

void IapListener::OnInitialised(::Platform::Store& store) {
    manager->storeController = store;
    manager->OnInitialisationSuccessful();
    EndBusy();
}

void IapListener::OnInitialiseFailed(::Platform::InitialisationFailureReason) {
    manager->OnInitialisationFailure();
    busy = false;
}

// Always pending: only a confirmation closes a transaction, so that no payment is lost.
IapListener::Processing IapListener::ProcessPurchase(const Shared<Product>& product) {
    OnInitiatePurchaseComplete();
    manager->ProcessingPurchase(product);
    const std::string payload = PayloadOf(*product);
    if (payload.empty()) {
        OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
    } else if (const PayloadState state = PayloadReady(payload); !state.ready) {
        OnPurchaseAborted(product, true);
    } else {
        const std::optional<IapOperation> operation = manager->AcquireOperation(product);
        const auto receipt =
            MakeShared<IapReceipt>(IapReceipt{.Manager = manager,
                                              .Product = product,
                                              .Payload = payload,
                                              .Restored = manager->restoring || (!operation && state.acknowledged),
                                              .Repeated = product->definition.type == ProductType::NonConsumable &&
                                                          manager->GetNonConsumablePurchased(product->definition.id)});
        operation ? operation->OnSuccess(receipt) : manager->ReplayProcessReceipt(receipt);
    }
    return Processing::Pending;
}

void IapListener::OnPurchaseFailed(const Shared<Product>& product, PurchaseFailureReason reason) {
    OnInitiatePurchaseComplete();
    if (const auto operation = manager->AcquireOperation(product)) operation->OnFailed(*this, product, reason);
}

void IapListener::OnPurchaseAborted(Shared<Product> product, bool awaiting) {
    OnInitiatePurchaseComplete();
    manager->ProductAwaiting(product, awaiting);
    if (const auto operation = manager->AcquireOperation(product)) operation->OnAborted(product, awaiting);
}

bool AndroidListener::IsProductAwaiting(const Product& product) const {
    const std::string payload = PayloadOf(product);
    return !payload.empty() && !PayloadReady(payload).ready;
}

void AndroidListener::CheckAwaiting() {
    checkAwaitingProductSet.Clear();
    for (const Shared<Product>& product : manager->awaitingProductSet) checkAwaitingProductSet.Add(product);
    for (const Shared<Product>& product : checkAwaitingProductSet)
        manager->ProductAwaiting(product, IsProductAwaiting(*product));
}

void AndroidListener::OnPause(bool paused) {
    constexpr float secondsForTheStoreToAnswer = 0.5f;
    if (paused || std::exchange(isResumeCheckRunning, true)) return;
    manager->CallLater(secondsForTheStoreToAnswer, Bind(this, &AndroidListener::CheckAfterResume));
}

void AndroidListener::CheckAfterResume() {
    isResumeCheckRunning = false;
    CheckAwaiting();
    if (const Shared<Product>& product = InitiatingPurchaseProduct())
        OnPurchaseAborted(product, IsProductAwaiting(*product));
}

IapListener::PayloadState AndroidListener::PayloadReady(const std::string& payloadString) const {
    const std::optional<Payload> payload = Payload::Decode(payloadString);
    if (!payload) return {.ready = false, .acknowledged = false};
    return {.ready = payload->JsonObject->purchaseState == 0, .acknowledged = payload->JsonObject->acknowledged};
}

void AppleListener::RestorePurchases(Action<bool> onComplete) {
    Engine::Service<::Platform::Store>().RestoreTransactions(std::move(onComplete));
}

void AppleListener::EndBusy() {
    manager->CallLater(0, Bind(this, [this] { IapListener::EndBusy(); }));
}

}
