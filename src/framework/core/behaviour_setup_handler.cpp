#include "framework/core/behaviour_setup_handler.h"

namespace Zelvoran::VantorWrapper {

using Base::InvalidOperationError;

void BehaviourSetupHandler::RegisterSetup(const Base::TypeInfo& type) {
    if (std::exchange(isSetUp, true)) {
        throw InvalidOperationError("Cannot call Setup() more than once for " + type.FullName() + ".");
    }
}

void BehaviourSetupHandler::UnregisterSetup() {
    if (!std::exchange(isSetUp, false)) throw InvalidOperationError("Cannot call Shutdown() while not initialised");
}

void BehaviourSetupHandler::Validate(const std::string& objectName) const {
    // Without a set-up there is no class to name.
    if (enableValidation && !isSetUp) {
        throw InvalidOperationError("Setup() hasn't been called for  with name " + objectName + ".");
    }
}

}
