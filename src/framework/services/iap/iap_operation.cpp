#include "framework/services/iap/iap_operation.h"

namespace Zelvoran::Iap {

IapOperation::IapOperation(SuccessAction successAction, FailureAction failureAction, AbortedAction abortedAction)
    : Success(std::move(successAction)), Failure(std::move(failureAction)), Aborted(std::move(abortedAction)) {}

IapOperation::IapOperation(const LegacyOperation& operation)
    : Success([operation](const Shared<IapReceipt>& receipt) { operation.OnComplete(receipt); }),
      Failure([operation](const Shared<Product>&, PurchaseFailureReason reason) {
          operation.OnFailed(MakeShared<IapError>(reason));
      }) {}

void IapOperation::OnAborted(const Shared<Product>& product, bool awaiting) const {
    if (Aborted) Aborted(product, awaiting);
}

}
