/*
 * Runs the base set-up, then creates the wrapper that SetIsInitialised needs.
 */
#include "framework/core/pattern/controller.h"

namespace Zelvoran::Pattern {

void BaseNotificationController::Setup(IInitialiser& ownerInitialiser) {
    BaseNotificationObject::Setup(ownerInitialiser);
    CreateInitialisationWrapper();
}

}
