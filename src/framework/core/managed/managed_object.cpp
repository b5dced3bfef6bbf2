/*
 * Ties a managed object to a single manager at a time, and reaches the initialiser through it.
 */
#include "framework/core/managed/managed_object.h"

namespace Zelvoran {

Ref<Initialiser> ManagedBinding::GetInitialiser() const {
    return boundManager ? boundManager->GetInitialiser() : nullptr;
}

void ManagedBinding::BindToManager(Manager& ownerManager) {
    if (boundManager) throw InvalidOperationError("Object has already been registered with a manager");
    boundManager = ownerManager;
}

void ManagedBinding::UnbindFromManager() {
    // Must come before the manager is cleared, since without it Bus() is empty and the
    // registrations would stay.
    StopListener(this);
    boundManager = nullptr;
}

Ref<IListenAndNotify> ManagedBinding::Bus() const { return boundManager; }

}
