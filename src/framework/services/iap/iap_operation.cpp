/*
 * Passes the outcome of one purchase to whoever asked for it: a legacy asynchronous operation if
 * one was given, otherwise the separate callbacks. The constructor used settles which, so the two
 * forms never mix.
 */
#include "framework/services/iap/iap_operation.h"

#include "framework/services/iap/iap_listeners.h"

namespace Zelvoran::Iap {

IapOperation::IapOperation(SuccessAction successAction, FailureAction failureAction, AbortedAction abortedAction)
    : Success(std::move(successAction)), Failure(std::move(failureAction)), Aborted(std::move(abortedAction)) {}

IapOperation::IapOperation(const LegacyOperation& operation) : legacyOperation(operation) {}

void IapOperation::OnSuccess(const Shared<IapReceipt>& receipt) const {
    if (legacyOperation) {
        legacyOperation->OnComplete(receipt);
    } else if (Success) {
        Success(receipt);
    }
}

void IapOperation::OnFailed(IapListener& listener, const Shared<Product>& product, PurchaseFailureReason reason) const {
    if (legacyOperation) {
        // The legacy form gets only the reason, by name, inside the error; the product is not
        // passed on.
        legacyOperation->OnFailed(MakeShared<IapError>(listener, reason));
    } else if (Failure) {
        Failure(product, reason);
    }
}

void IapOperation::OnAborted(const Shared<Product>& product, bool awaiting) const {
    if (Aborted) Aborted(product, awaiting);
}

}
