#include "framework/core/vantor_behaviour.h"

REGISTER_TYPE(Zelvoran::ExtendedSerialisationBehaviour);

namespace Zelvoran {

void VantorBehaviour::OnWake() { CreateWrapper(); }

void VantorBehaviour::OnDestroy() { DisposeWrapper(); }

void VantorBehaviour::OnAppQuit() { isQuittingApplication = true; }

void VantorBehaviour::UnregisterForUpdate(UpdateType updateType) {
    if (!isQuittingApplication) WrappedObject::UnregisterForUpdate(updateType);
}

}
