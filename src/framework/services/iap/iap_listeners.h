#pragma once

#include <optional>

#include "framework/core/debug_log_type.h"
#include "framework/prelude.h"
#include "framework/services/iap/iap_operation.h"

namespace Zelvoran::Iap {

/// Turns the store's answers into the outcomes of the manager's purchases. There is a variant for each kind of store.
class IapListener : public ::Platform::StoreListener, public IDebugLogType {
public:
    explicit IapListener(IapManager& manager);

    /// Until the store's initialisation has ended.
    bool Busy() const { return busy; }
    /// Notes the product that the store has just been asked for. Throws while another is unanswered.
    void InitiatePurchase(const Shared<Product>& product);
    virtual void OnPause(bool /*paused*/) {}
    virtual void RestorePurchases(Action<bool> onComplete) { onComplete(true); }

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

    virtual PayloadState PayloadReady(const std::string& /*payloadString*/) const { return {}; }
    virtual void EndBusy() { busy = false; }

    const Shared<Product>& InitiatingPurchaseProduct() const { return initiatingPurchaseProduct; }
    void OnInitiatePurchaseComplete() { initiatingPurchaseProduct = nullptr; }
    void OnPurchaseAborted(Shared<Product> product, bool awaiting);

    Ref<IapManager> manager;

private:
    Shared<Product> initiatingPurchaseProduct;
    bool busy = true;
};

/// For a store whose payments can stay open, and whose sheet the player can leave without an answer.
class AndroidListener : public IapListener {
public:
    using IapListener::IapListener;

    void OnPause(bool paused) override;

protected:
    PayloadState PayloadReady(const std::string& payloadString) const override;

private:
    void CheckAfterResume();
    /// Whether the store holds a purchase of the product that is not final.
    bool IsProductAwaiting(const Product& product) const;
    /// Brings the manager's awaiting products into line with the store.
    void CheckAwaiting();

    bool isResumeCheckRunning = false;
    /// The awaiting products as the check began, since checking changes the manager's set.
    OrderedSet<Shared<Product>> checkAwaitingProductSet;
};

/// For a store that restores purchases only on request.
class AppleListener : public IapListener {
public:
    using IapListener::IapListener;

    void RestorePurchases(Action<bool> onComplete) override;

protected:
    void EndBusy() override;
};

/// For a store whose every delivery is final.
class StandAloneListener : public IapListener {
public:
    using IapListener::IapListener;
};

}
