#pragma once

#include <optional>

#include "framework/core/asynchronous_operation.h"
#include "framework/core/debug_log_type.h"
#include "platform/store.h"

namespace Zelvoran::Iap {

using ::Platform::Product;
using ::Platform::ProductCollection;
using ::Platform::ProductMetadata;
using ::Platform::ProductType;
using ::Platform::PurchaseFailureReason;

class IapManager;
class IapListener;

/// One delivery of a purchase. It is known by identity, so it travels as `Shared`.
struct IapReceipt {
    IapReceipt(Ref<IapManager> manager, Shared<::Platform::Product> purchasedProduct, std::string receiptPayload,
               bool restored, bool repeated)
        : Manager(std::move(manager)),
          Product(std::move(purchasedProduct)),
          Payload(std::move(receiptPayload)),
          Restored(restored),
          Repeated(repeated) {}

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
    IapError(Ref<IapListener> debugLogType, PurchaseFailureReason reason)
        : message(EnumName(reason)), debugLogType(std::move(debugLogType)) {}

    void Log() const override {}
    const std::string& ToString() const { return message; }

private:
    std::string message;
    /// The listener that heard of the failure.
    Ref<IapListener> debugLogType;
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

    void OnSuccess(const Shared<IapReceipt>& receipt) const;
    void OnFailed(IapListener& listener, const Shared<Product>& product, PurchaseFailureReason reason) const;
    void OnAborted(const Shared<Product>& product, bool awaiting) const;

private:
    /// When there, the only one told.
    std::optional<LegacyOperation> legacyOperation;
    SuccessAction Success;
    FailureAction Failure;
    AbortedAction Aborted;
};

}
