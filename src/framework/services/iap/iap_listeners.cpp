/*
 * Translates the store's callbacks into calls on the manager. A delivery is unwrapped from receipt
 * to payload and then fails, is put down as awaiting, or becomes a receipt for the operation that
 * waits for it; without such an operation the receipt is replayed. The variants differ in how they
 * judge a payload, restore purchases and react to a pause. AndroidListener also checks after a
 * resume for payments that have moved on and for a purchase left unanswered.
 */
#include "framework/services/iap/iap_listeners.h"

#include "framework/content/json/json_dot_net_helper.h"
#include "framework/services/iap/iap_manager.h"

namespace Zelvoran::Iap {

REGISTER_TYPE(IapListener);
REGISTER_TYPE(AndroidListener);
REGISTER_TYPE(AppleListener);
REGISTER_TYPE(StandAloneListener);

std::optional<AndroidListener::Payload> AndroidListener::Payload::Decode(const std::string& payloadString) {
    std::optional<Payload> payload = JsonDotNetHelper::DeserialiseObject<Payload>(payloadString, true);
    if (!payload) return std::nullopt;
    payload->JsonObject = JsonDotNetHelper::DeserialiseObject<Json>(payload->json);
    for (const std::string& details : payload->skuDetails)
        payload->SkuDetailsObjectList.push_back(JsonDotNetHelper::DeserialiseObject<SkuDetails>(details));
    // Only the first details count: if that text cannot be read, the whole payload is rejected,
    // even when later ones are readable.
    if (!payload->SkuDetailsObjectList.empty()) payload->SkuDetailsObject = payload->SkuDetailsObjectList.front();
    if (!payload->JsonObject || !payload->SkuDetailsObject) return std::nullopt;
    return payload;
}

std::string IapListener::PayloadOf(const Product& product) {
    return JsonDotNetHelper::DeserialiseObject<ProductReceipt>(product.receipt).value_or(ProductReceipt()).payload;
}

IapListener::IapListener(IapManager& manager) : manager(manager) {}

void IapListener::InitiatePurchase(const Shared<Product>& product) {
    if (initiatingPurchaseProduct) throw InvalidOperationError("Already initiating purchase");
    initiatingPurchaseProduct = product;
}

void IapListener::OnInitialised(::Platform::Store& store) {
    // The store goes in first: without storeController the manager's product collection is empty,
    // and OnInitialisationSuccessful looks up the saved awaiting ids in it. Busy ends last, so
    // Ready cannot turn true halfway.
    manager->storeController = store;
    manager->extensionsProvider = store;
    manager->OnInitialisationSuccessful();
    EndBusy();
}

void IapListener::OnInitialiseFailed(::Platform::InitialisationFailureReason) {
    manager->OnInitialisationFailure();
    busy = false;
}

// Always pending: only a confirmation closes a transaction, so that no payment is lost.
IapListener::Processing IapListener::ProcessPurchase(const Shared<Product>& product) {
    // Any delivery answers the open request, so it is cleared before an outcome can start a new
    // one or a resume check takes it for abandoned.
    OnInitiatePurchaseComplete();
    // Takes the product off the awaiting set without raising the action. If the payment turns out
    // to be still open, the abort below adds it again and does raise it.
    manager->ProcessingPurchase(product);
    const std::string payload = PayloadOf(*product);
    if (payload.empty()) {
        OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
    } else if (const PayloadState state = PayloadReady(payload); !state.ready) {
        OnPurchaseAborted(product, true);
    } else {
        const std::optional<IapOperation> operation = manager->AcquireOperation(product);
        // A delivery that nobody asked for counts as restored if it was acknowledged before.
        // Unasked and unacknowledged, it is a purchase left unfinished, and counts as new unless a
        // restore is running.
        const bool restored = manager->restoring || (!operation && state.acknowledged);
        // Must be read before the receipt is handed on, since confirming it sets the very flag
        // that is asked for here.
        const bool repeated = product->definition.type == ProductType::NonConsumable &&
                              manager->GetNonConsumablePurchased(product->definition.id);
        const auto receipt = MakeShared<IapReceipt>(manager, product, payload, restored, repeated);
        operation ? operation->OnSuccess(receipt) : manager->ReplayProcessReceipt(receipt);
    }
    return Processing::Pending;
}

void IapListener::OnPurchaseFailed(const Shared<Product>& product, PurchaseFailureReason reason) {
    OnInitiatePurchaseComplete();
    if (const auto operation = manager->AcquireOperation(product)) operation->OnFailed(*this, product, reason);
}

// The product comes by value because CheckAfterResume passes the member that is cleared at the
// end; a reference would turn null with it.
void IapListener::OnPurchaseAborted(Shared<Product> product, bool awaiting) {
    manager->ProductAwaiting(product, awaiting);
    if (const auto operation = manager->AcquireOperation(product)) operation->OnAborted(product, awaiting);
    OnInitiatePurchaseComplete();
}

bool AndroidListener::IsProductAwaiting(const Product& product) const {
    const std::string payload = PayloadOf(product);
    // No payload means no purchase, hence nothing to await. A payload that cannot be decoded is
    // not ready and so counts as awaiting.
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
    // One check at a time: a second resume within the half second relies on the check already
    // running.
    if (paused || resumeCheck.IsRunning()) return;
    resumeCheck = manager->CallLater(secondsForTheStoreToAnswer, Bind(this, &AndroidListener::CheckAfterResume));
}

void AndroidListener::CheckAfterResume() {
    resumeCheck = nullptr;
    CheckAwaiting();
    // Still set after the wait, the request got no answer. The player is then told of an open
    // payment if the receipt shows one, otherwise of a plain abort.
    if (const Shared<Product>& product = InitiatingPurchaseProduct())
        OnPurchaseAborted(product, IsProductAwaiting(*product));
}

IapListener::PayloadState AndroidListener::PayloadReady(const std::string& payloadString) const {
    const std::optional<Payload> payload = Payload::Decode(payloadString);
    if (!payload) return {.ready = false, .acknowledged = false};
    return {.ready = payload->JsonObject->purchaseState == 0, .acknowledged = payload->JsonObject->acknowledged};
}

void AppleListener::RestorePurchases(Action<bool> onComplete) {
    manager->extensionsProvider->RestoreTransactions(std::move(onComplete));
}

void AppleListener::EndBusy() {
    // The flag falls in a later call, not inside the store's callback, so Ready stays false until
    // then. The base is named explicitly because a plain EndBusy would land here again.
    manager->CallLater(0, Bind(this, [this] { IapListener::EndBusy(); }));
}

}
