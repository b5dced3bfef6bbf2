/*
 * Routes the failure, exception and cancel outcomes of an asynchronous call to the handlers of
 * three events, which the forwarding constructor fills with calls to another listener.
 */
#include "framework/core/asynchronous_operation.h"

#include "framework/foundation/debug_logging.h"

namespace Zelvoran {

std::string LogError::CategoryOf(const std::type_info& type) { return DebugLogging::GetLogCategory(type); }

namespace {
const DebugLogging::CategoryAttribute operationCategory(OperationLog::Category);
}

FailureCallbacks::FailureCallbacks(const Shared<IAsynchronousOperationFailure>& other) {
    failedAction.Add(Unowned(), [other](const Shared<IError>& error) {
        if (other) other->OnFailed(error);
    });
    exceptionAction.Add(Unowned(), [other](std::exception_ptr exception) {
        if (other) other->OnException(exception);
    });
    cancelAction.Add(Unowned(), [other] {
        if (other) other->OnCancel();
    });
}

void FailureCallbacks::OnFailed(const Shared<IError>& error) const {
    if (failedAction.HasHandlers()) {
        failedAction(error);
    } else {
        error->Log();
    }
}

const Tracked* FailureCallbacks::Unowned() {
    // Lives until the program ends, so handlers added under it are not skipped for want of an
    // owner; what they capture must keep itself valid.
    static const Tracked forever;
    return &forever;
}

}
