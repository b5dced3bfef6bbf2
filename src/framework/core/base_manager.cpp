#include "framework/core/base_manager.h"

#include "base/date_time.h"
#include "base/maths.h"
#include "framework/core/hierarchy/initialiser.h"

REGISTER_TYPE(Zelvoran::BaseManager);

namespace Zelvoran {
namespace {

constexpr const char* inBothSets = "Managed object was both persistent and non-persistent";

/// Disposing one object may release others, or create more; those created are disposed in their turn.
void DisposeAll(OrderedSet<Shared<IManaged>>& objects) {
    while (!objects.empty()) {
        const Shared<IManaged> first = *objects.begin();
        first->Dispose();
        objects.Remove(first);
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
    manager->initialiseFailed = true;
    manager->OnInitialise();
    manager->initialiseFailed = false;
}

void BaseManager::Activation::RegisterInitialiser() { manager->OnRegister(); }

void BaseManager::Activation::ActivateInitialiser(bool firstActivation) { manager->OnActivate(firstActivation); }

void BaseManager::Activation::DeactivateInitialiser() { manager->OnDeactivate(); }

void BaseManager::Activation::ShutdownInitialiser() {
    manager->OnShutdown();
    manager->SetEnabled(false);
    manager->initialiser = nullptr;
}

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
    const bool wasNonPersistent = managedObjectMap.Remove(managedObject);
    const bool wasPersistent = persistentManagedObjectMap.Remove(managedObject);
    if (wasNonPersistent && wasPersistent) throw InvalidOperationError(inBothSets);
    if (!wasNonPersistent && !wasPersistent) {
        throw InvalidOperationError("Object is not owned by this manager. Ensure " + ShortNameOf(typeid(*this)) +
                                    ".Create/RegisterManagedObject was called");
    }
}

void BaseManager::OnActivate(bool) { DeliverPause(false); }

void BaseManager::OnDeactivate() {
    DeliverPause(true);
    DisposeAll(managedObjectMap);
}

void BaseManager::OnShutdown() {
    DisposeAll(persistentManagedObjectMap);
    GetAsynchronousExecutors().Dispose();
}

void BaseManager::RegisterManagedObject(const Shared<IManaged>& managedObject) {
    if (!managedObject) return;
    managedObjectMap.Add(managedObject);
    managedObject->OnRegistered(*this);
}

void BaseManager::PersistManagedObject(const Shared<IManaged>& managedObject) {
    const bool added = persistentManagedObjectMap.Add(managedObject);
    const bool removed = managedObjectMap.Remove(managedObject);
    if (removed && !added) throw InvalidOperationError(inBothSets);
    if (added && !removed) {
        throw InvalidOperationError(
            "Managed object cannot be found. Ensure that it is created with CreateManaged*Object()?");
    }
}

void BaseManager::ForEachManaged(const Action<const Shared<IManaged>&>& action) const {
    std::vector<Shared<IManaged>> all = managedObjectMap.ToList();
    all.insert(all.end(), persistentManagedObjectMap.begin(), persistentManagedObjectMap.end());
    for (const Shared<IManaged>& managed : all) {
        if (managedObjectMap.Contains(managed) || persistentManagedObjectMap.Contains(managed)) action(managed);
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
    if (initialiseFailed || paused == previousePauseState) return;
    OnPause(paused);
    previousePauseState = paused;
}

}
