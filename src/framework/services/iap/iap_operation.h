#pragma once

#include "framework/core/asynchronous_operation.h"
#include "platform/store.h"

namespace Zelvoran::Iap {

using ::Platform::Product;
using ::Platform::ProductCollection;
using ::Platform::ProductMetadata;
using ::Platform::ProductType;
using ::Platform::PurchaseFailureReason;

class IapManager;

/// One delivery of a purchase. It is known by identity, so it travels as `Shared`.
struct IapReceipt {
    const std::string& Iap() const { return Product->definition.id; }
    bool Consumable() const { return Product->definition.type == ProductType::Consumable; }

    Ref<IapManager> Manager;
    Shared<::Platform::Product> Product;
    std::string Payload;
    /// Not a new purchase: it came during a restore, or unasked for and already acknowledged by the store.
    bool Restored = false;
    /// A non-consumable that the saved game already owned.
    bool Repeated = false;
};

/// A failed purchase, for callers that gave an asynchronous operation.
class IapError : public IError {
public:
    explicit IapError(PurchaseFailureReason reason) : message(EnumName(reason)) {}

    void Log() const override {}
    const std::string& ToString() const { return message; }

private:
    std::string message;
};

/// The caller's callbacks for one purchase, of which exactly one runs.
class IapOperation {
public:
    using SuccessAction = Action<const Shared<IapReceipt>&>;
    using FailureAction = Action<const Shared<Product>&, PurchaseFailureReason>;
    /// The store has not answered, or has left the payment open, which `awaiting` says.
    using AbortedAction = Action<const Shared<Product>&, bool /*awaiting*/>;
    using LegacyOperation = DefaultAsynchronousOperationOf<const Shared<IapReceipt>&>;

    IapOperation(SuccessAction successAction, FailureAction failureAction, AbortedAction abortedAction);
    /// Such an operation hears nothing of an abort.
    explicit IapOperation(const LegacyOperation& operation);

    void OnSuccess(const Shared<IapReceipt>& receipt) const { Success(receipt); }
    void OnFailed(const Shared<Product>& product, PurchaseFailureReason reason) const { Failure(product, reason); }
    void OnAborted(const Shared<Product>& product, bool awaiting) const;

private:
    SuccessAction Success;
    FailureAction Failure;
    AbortedAction Aborted;
};

}
