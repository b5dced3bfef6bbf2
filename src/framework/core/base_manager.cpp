/*
 * Carries a manager through its life in a scene and looks after the objects it manages. An
 * initialiser drives the lifecycle through one `Activation` at a time, until `Complete` detaches
 * it. Managed objects start in the ordinary set, which is disposed at deactivation, and may be
 * moved to the persistent set, which lasts until shutdown. Pauses from the application,
 * activation, deactivation and quitting meet in `DeliverPause`, which drops repeats.
 */
#include "framework/core/base_manager.h"

#include "base/date_time.h"
#include "base/maths.h"
#include "framework/core/hierarchy/initialiser.h"

REGISTER_TYPE(Zelvoran::BaseManager);

namespace Zelvoran {
namespace {

constexpr const char* inBothSets = "Managed object was both persistent and non-persistent";

/// Disposing one object may release others, or create more; those created are disposed in their turn.
void DisposeAll(OrderedSet<Shared<IManaged>>& objects, int& changes) {
    while (!objects.empty()) {
        // The copied handle keeps the object alive through its own removal. `Remove` finds nothing
        // if `Dispose` already led to a release, which has then counted the change itself.
        const Shared<IManaged> first = *objects.begin();
        first->Dispose();
        if (objects.Remove(first)) ++changes;
    }
}

}

BaseManager::Activation::Activation(BaseManager& ownerManager) : manager(ownerManager) {
    if (manager->activation) throw InvalidOperationError("Manager is already being activated");
    manager->activation = this;
}

void BaseManager::Activation::InitialiseInitialiser(Initialiser& ownerInitialiser, bool initial) {
    manager->initialiser = ownerInitialiser;
    if (!initial) return;
    // Raised beforehand and lowered only on a normal return, so an exception from `OnInitialise`
    // leaves it set without a catch block.
    manager->initialiseFailed = true;
    manager->OnInitialise();
    manager->initialiseFailed = false;
}

void BaseManager::Activation::RegisterInitialiser() { manager->OnRegister(); }

void BaseManager::Activation::ActivateInitialiser(bool firstActivation) { manager->OnActivate(firstActivation); }

void BaseManager::Activation::DeactivateInitialiser() { manager->OnDeactivate(); }

void BaseManager::Activation::ShutdownInitialiser() {
    // Runs while `initialiser` is still set, so an override can still ask for the epoch; after the
    // last step `ValidateManager` throws.
    manager->OnShutdown();
    manager->SetEnabled(false);
    manager->initialiser = nullptr;
}

// Frees the manager for a later `Activation`. This one has no manager from here on, so none of its
// calls may follow.
void BaseManager::Activation::Complete() {
    manager->activation = nullptr;
    manager = nullptr;
}

void BaseManager::OnAppPause(bool paused) { DeliverPause(paused); }

void BaseManager::OnAppQuit() {
    VantorBehaviour::OnAppQuit();
    DeliverPause(true);
}

DateTime BaseManager::Epoch() const { return initialiser->Epoch(); }

double BaseManager::RealEpochSeconds() const { return initialiser->RealEpochSeconds(); }

int BaseManager::EpochSeconds() const { return Saturate(RealEpochSeconds()); }

void BaseManager::ReleaseManagedObject(Shared<IManaged> managedObject) {
    managedObject->Dispose();
    // Both sets are searched before anything is thrown, so an object found in both has left both
    // by then.
    const bool wasNonPersistent = managedObjectMap.Remove(managedObject);
    const bool wasPersistent = persistentManagedObjectMap.Remove(managedObject);
    if (wasNonPersistent || wasPersistent) ++managedChanges;
    if (wasNonPersistent && wasPersistent) throw InvalidOperationError(inBothSets);
    if (!wasNonPersistent && !wasPersistent) {
        throw InvalidOperationError("Object is not owned by this manager. Ensure " + ShortNameOf(typeid(*this)) +
                                    ".Create/RegisterManagedObject was called");
    }
}

void BaseManager::OnActivate(bool) { DeliverPause(false); }

void BaseManager::OnDeactivate() {
    // The pause comes first, so `OnPause` still finds the managed objects undisposed.
    DeliverPause(true);
    DisposeAll(managedObjectMap, managedChanges);
}

void BaseManager::OnShutdown() {
    DisposeAll(persistentManagedObjectMap, managedChanges);
    GetAsynchronousExecutors().Dispose();
}

void BaseManager::RegisterManagedObject(const Shared<IManaged>& managedObject) {
    if (!managedObject) return;
    if (managedObjectMap.Add(managedObject)) ++managedChanges;
    managedObject->OnRegistered(*this);
}

void BaseManager::PersistManagedObject(const Shared<IManaged>& managedObject) {
    const bool removed = managedObjectMap.Remove(managedObject);
    const bool added = persistentManagedObjectMap.Add(managedObject);
    // A normal move sets both flags. Neither is set when the object was already persistent, and
    // the call then changes nothing.
    if (removed || added) ++managedChanges;
    if (removed && !added) throw InvalidOperationError(inBothSets);
    if (added && !removed) {
        throw InvalidOperationError(
            "Managed object cannot be found. Ensure that it is created with CreateManaged*Object()?");
    }
}

void BaseManager::ForEachManaged(const Action<const Shared<IManaged>&>& action) const {
    std::vector<Shared<IManaged>> all = managedObjectMap.ToList();
    all.insert(all.end(), persistentManagedObjectMap.begin(), persistentManagedObjectMap.end());
    // Compared after each action, the last included: if the second of three actions releases an
    // object, the count differs and the third object is not visited.
    const int changesBefore = managedChanges;
    for (const Shared<IManaged>& managed : all) {
        action(managed);
        if (managedChanges != changesBefore) {
            throw InvalidOperationError("The managed objects of " + ShortNameOf(typeid(*this)) +
                                        " were changed while they were walked");
        }
    }
}

int BaseManager::ManagedCount() const {
    return static_cast<int>(managedObjectMap.size() + persistentManagedObjectMap.size());
}

void BaseManager::ValidateManager() const {
    if (!initialiser) {
        throw InvalidOperationError("Manager has been shut down and cannot be used at this point in time");
    }
}

void BaseManager::DeliverPause(bool paused) {
    // The state starts as false, so the first activation's false is dropped. A later true is
    // delivered, a second true is not, and the next activation's false is.
    if (initialiseFailed || paused == previousePauseState) return;
    OnPause(paused);
    // Recorded only after `OnPause` returns, so if that throws, the same value is delivered again
    // next time.
    previousePauseState = paused;
}

}
