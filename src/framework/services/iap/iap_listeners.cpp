#include "framework/services/iap/iap_listeners.h"

#include "framework/content/json/json_dot_net_helper.h"
#include "framework/services/iap/iap_manager.h"

namespace Zelvoran::Iap {
namespace {

// Of the store's records, only the members that decide something are read.

struct ProductReceipt {
    static void Describe(Reflect<ProductReceipt>& type) { type.Field("payload", &ProductReceipt::payload); }

    std::string payload;
};

/// Each text is JSON itself: the purchase record, and the product's details.
struct Payload {
    static void Describe(Reflect<Payload>& type) {
        type.Field("json", &Payload::json);
        type.Field("skuDetails", &Payload::skuDetails);
    }

    std::string json;
    std::vector<std::string> skuDetails;
};

struct PurchaseRecord {
    static void Describe(Reflect<PurchaseRecord>& type) {
        type.Field("purchaseState", &PurchaseRecord::purchaseState);
        type.Field("acknowledged", &PurchaseRecord::acknowledged);
    }

    int64_t purchaseState = 0;
    bool acknowledged = false;
};

/// Empty when there is no receipt or it cannot be read.
std::string PayloadOf(const Product& product) {
    return JsonDotNetHelper::DeserialiseObject<ProductReceipt>(product.receipt).value_or(ProductReceipt()).payload;
}

std::optional<PurchaseRecord> Decode(const std::string& payloadString) {
    const auto payload = JsonDotNetHelper::DeserialiseObject<Payload>(payloadString);
    if (!payload || payload->skuDetails.empty()) return std::nullopt;
    const auto details = JsonDotNetHelper::DeserialiseObject<Json>(payload->skuDetails.front());
    return details && details->IsObject() ? JsonDotNetHelper::DeserialiseObject<PurchaseRecord>(payload->json)
                                          : std::nullopt;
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
    initiatingPurchaseProduct = nullptr;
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
    initiatingPurchaseProduct = nullptr;
    if (const auto operation = manager->AcquireOperation(product)) operation->OnFailed(product, reason);
}

void IapListener::OnPurchaseAborted(Shared<Product> product, bool awaiting) {
    initiatingPurchaseProduct = nullptr;
    manager->ProductAwaiting(product, awaiting);
    if (const auto operation = manager->AcquireOperation(product)) operation->OnAborted(product, awaiting);
}

bool IapListener::IsProductAwaiting(const Product& product) const {
    const std::string payload = PayloadOf(product);
    return !payload.empty() && !PayloadReady(payload).ready;
}

void IapListener::CheckAwaiting() {
    for (const Shared<Product>& product : manager->awaitingProductSet.ToList())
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
    const std::optional<PurchaseRecord> record = Decode(payloadString);
    return {.ready = record && record->purchaseState == 0, .acknowledged = record && record->acknowledged};
}

void AppleListener::RestorePurchases(Action<bool> onComplete) {
    Engine::Service<::Platform::Store>().RestoreTransactions(std::move(onComplete));
}

void AppleListener::EndBusy() {
    manager->CallLater(0, Bind(this, [this] { IapListener::EndBusy(); }));
}

}
