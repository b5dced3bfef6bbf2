/*
 * Ties a component's update wrapper to its life, from OnWake to OnDestroy.
 */
#include "framework/core/vantor_behaviour.h"

#include "framework/core/execution/object_wrapper.h"

REGISTER_TYPE(Zelvoran::ExtendedSerialisationBehaviour);

namespace Zelvoran {

void VantorBehaviour::OnWake() { CreateWrapper(); }

void VantorBehaviour::OnDestroy() { DisposeWrapper(); }

// The flag is not reset, so from here on UnregisterForUpdate does nothing and the wrapper is left
// to OnDestroy.
void VantorBehaviour::OnAppQuit() { isQuittingApplication = true; }

std::unique_ptr<VantorWrapper::ObjectWrapper> VantorBehaviour::MakeWrapper() const {
    return std::make_unique<VantorWrapper::BehaviourWrapper>();
}

void VantorBehaviour::UnregisterForUpdate(UpdateType updateType) {
    if (!isQuittingApplication) WrappedObject::UnregisterForUpdate(updateType);
}

}
