/*
 * Keeps a component's set-up count at 0 or 1: registering raises it, unregistering lowers it, and
 * `Validate` reports use in between.
 */
#include "framework/core/behaviour_setup_handler.h"

#include "engine/scene/runtime.h"

namespace Zelvoran::VantorWrapper {

using Base::InvalidOperationError;

BehaviourSetupHandler::Settings& BehaviourSetupHandler::Validation() { return Engine::Slot<Settings>(); }

void BehaviourSetupHandler::RegisterSetup(const Hierarchy::IInitialiser&, const Base::TypeInfo& setupType) {
    // Checked before anything is stored, so a refused second set-up leaves the first registration
    // as it was.
    if (setupCount != 0) {
        throw InvalidOperationError("Cannot call Setup() more than once for " + setupType.FullName() + ".");
    }
    type = &setupType;
    setupCount = 1;
}

void BehaviourSetupHandler::UnregisterSetup() {
    if (setupCount != 1) throw InvalidOperationError("Cannot call Shutdown() while not initialised");
    type = nullptr;
    setupCount = 0;
}

void BehaviourSetupHandler::Validate(const std::string& objectName) const {
    // The switch silences this check alone; repeated set-ups and unmatched shutdowns throw
    // whatever its value.
    if (!Validation().enableValidation || setupCount != 0) return;
    throw InvalidOperationError("Setup() hasn't been called for " + (type ? type->FullName() : std::string()) +
                                " with name " + objectName + ".");
}

}
