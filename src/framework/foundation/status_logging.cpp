/*
 * Keeps status facts in memory as text by key, and gives the manager such a keeper as its handler.
 */
#include "framework/foundation/status_logging.h"

REGISTER_TYPE(Zelvoran::StatusManagement::DummyStatusLogging);
REGISTER_TYPE(Zelvoran::StatusManagement::StatusLoggingManager);

namespace Zelvoran::StatusManagement {

void DummyStatusLogging::SetKeyValue(const std::string& key, const Json& value) {
    if (value.IsNull()) {
        valuesByKey.Remove(key);
    } else {
        valuesByKey.Set(key, value.IsText() ? value.AsText() : value.ToString());
    }
}

void StatusLoggingManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    // Later activations keep this handler, and with it the facts gathered so far.
    if (firstActivation) handler = MakeShared<DummyStatusLogging>();
}

}
