/*
 * Sets up a scene's managers and takes over those of the initialiser before it. StartSteps runs
 * SetupManagers, which deactivates the previous initialiser and its managers, lets OnInitialise
 * acquire what this one needs, activates those managers and shuts down the ones left behind;
 * OnActivate follows. activationMap holds an Activation for each manager involved in that
 * handover. An error during the setup step is passed to InitialisationException and rethrown, so
 * activation is not reached.
 */
#include "framework/core/hierarchy/initialiser.h"

#include "base/date_time.h"
#include "engine/content/content.h"
#include "engine/scene/logger.h"
#include "engine/scene/scene.h"
#include "framework/core/execution/execution_manager.h"
#include "framework/core/notifications/notification_manager.h"
#include "platform/clock.h"

REGISTER_TYPE(Zelvoran::Hierarchy::Initialiser);

namespace Zelvoran::Hierarchy {
namespace {

Ref<BaseManager> CreateManager(const TypeInfo& type) {
    if (!type.Is<BaseManager>()) throw ArgumentError(type.Name() + " is not a manager");
    const auto templates = Engine::Slot<Engine::Content>().LoadAll("Managers", type.CppType());
    // A single prefab is instantiated and none gives a bare object with the component, but with
    // two or more nothing would say which to use.
    if (templates.size() > 1) {
        throw InvalidOperationError("There are " + std::to_string(templates.size()) + " manager prefabs for " +
                                    type.Name() + ". There must be one only in the project");
    }
    if (templates.empty()) return GameObject::Create(type.Name())->AddComponent(type).Cast<BaseManager>();
    return Engine::Instantiate(*templates.front().Cast<BaseManager>());
}

}

void Initialiser::OnWake() {
    Engine::Slot<Engine::Logger>().SetEnabled(false);
    VantorBehaviour::OnWake();
}

Routine Initialiser::StartSteps() {
    SetupManagers();
    // Reached only when the setup did not throw. There is no suspension between the two calls, so
    // no frame passes with the managers set up and the initialiser inactive.
    OnActivate();
    co_return;
}

void Initialiser::OnAppPause(bool paused) {
    if (paused == previousePauseState) return;
    // Before activation a pause is recorded but not passed on.
    if (activated) OnPause(paused);
    previousePauseState = paused;
}

void Initialiser::OnAppQuit() {
    VantorBehaviour::OnAppQuit();
    // Quitting counts as a pause, so an application that is already paused is not paused a second
    // time.
    if (previousePauseState) return;
    OnPause(true);
    previousePauseState = true;
}

Ref<BaseManager> Initialiser::AcquireManager(const TypeInfo& type) {
    if (!inInitialise) throw InvalidOperationError("RegisterManager may only be called from the OnInitialise method");
    if (const Ref<BaseManager> acquired = FindManager(type.CppType())) return acquired;

    Ref<BaseManager> manager = TakeOverManager(type.CppType());
    const bool isNew = !manager;
    if (isNew) {
        manager = CreateManager(type);
        // A manager taken over got its Activation in SetupManagers, so only a new one needs it
        // made before the lookup below.
        BeginActivation(*manager);
    }
    const Shared<BaseManager::Activation> activation = activationMap.At(manager);
    manager->GetGameObject().SetParent(GetGameObject());
    activation->InitialiseInitialiser(*this, isNew);
    // Added after InitialiseInitialiser, so managers acquired during that call are in the map
    // before this one.
    managerMap.Add(type.CppType(), manager);
    activation->RegisterInitialiser();
    return manager;
}

Ref<BaseManager> Initialiser::FindManager(std::type_index type) const { return managerMap.GetOr(type); }

DateTime Initialiser::Epoch() const { return DateTime::Epoch(); }

double Initialiser::RealEpochSeconds() const { return Engine::Service<::Platform::Clock>().WallSeconds(); }

void Initialiser::InitialisationException(std::exception_ptr exception, bool forceHalt) {
    OnInitialisationException(exception, initialisationMarker, forceHalt);
}

void Initialiser::OnInitialise() {
    executionManager = AcquireManager<ExecutionManager>();
    notificationManager = AcquireManager<NotificationManager>();
}

void Initialiser::OnShutdown() { notificationManager->StopListener(this); }

void Initialiser::OnActivate() {
    activated = true;
    CatchAndReport("InitialiserHasActivated", InitialiserHasActivated);
}

void Initialiser::OnDeactivate() {
    activated = false;
    CatchAndReport("InitialiserHasDeactivated", InitialiserHasDeactivated);
}

void Initialiser::RunInitialisationStep(const Action<>& step) {
    try {
        step();
    } catch (...) {
        InitialisationException(std::current_exception(), false);
        // Rethrown so that SetupManagers stops there, with setUpFailed still set.
        throw;
    }
}

void Initialiser::SetupManagers() {
    previousInitialiser = FindPreviousInitialiser();
    if (previousInitialiser) {
        for (const Ref<BaseManager>& manager : previousInitialiser->AcquiredManagers()) {
            BeginActivation(*manager);
            activationMap.At(manager)->DeactivateInitialiser();
            transferredManagerSet.Add(manager);
        }
        previousInitialiser->OnDeactivate();
    }

    // Stays set when a step throws, for what follows would only fail in its turn on what was not set up.
    setUpFailed = true;
    RunInitialisationStep([this] {
        inInitialise = true;
        OnInitialise();
        inInitialise = false;

        for (const Ref<BaseManager>& manager : AcquiredManagers()) {
            // The argument is true for a manager made just now and false for one taken over. If
            // the previous initialiser had A, B and C and this one acquires A and D, then A gets
            // false, D gets true, and B and C, which are still in the previous initialiser's map,
            // are shut down below.
            activationMap.At(manager)->ActivateInitialiser(!transferredManagerSet.Contains(manager));
        }
        if (!previousInitialiser) return;
        for (const Ref<BaseManager>& unwanted : previousInitialiser->AcquiredManagers()) {
            activationMap.At(unwanted)->ShutdownInitialiser();
        }
    });
    setUpFailed = false;

    for (const auto& [manager, activation] : activationMap) activation->Complete();
    activationMap.Clear();
    transferredManagerSet.Clear();
    if (const Ref<Initialiser> previous = std::exchange(previousInitialiser, nullptr)) previous->OnShutdown();
}

Ref<Initialiser> Initialiser::FindPreviousInitialiser() const {
    // Looks only at components on root objects, in all loaded scenes, and takes the first that is
    // not this one.
    for (const Ref<Engine::Scene>& scene : Engine::Slot<Engine::Scenes>().Loaded()) {
        for (const Shared<GameObject>& root : scene->Roots()) {
            for (const Ref<Initialiser>& other : root->GetComponents<Initialiser>()) {
                if (other.Get() != this) return other;
            }
        }
    }
    return nullptr;
}

Ref<BaseManager> Initialiser::TakeOverManager(std::type_index type) {
    if (!previousInitialiser) return nullptr;
    const Ref<BaseManager> manager = previousInitialiser->FindManager(type);
    // Whatever stays in the previous map is what SetupManagers later shuts down, so a manager
    // taken over has to leave it.
    previousInitialiser->managerMap.Remove(type);
    return manager;
}

void Initialiser::BeginActivation(BaseManager& manager) {
    activationMap.Add(manager, MakeShared<BaseManager::Activation>(manager));
}

const std::vector<Ref<BaseManager>>& Initialiser::CandidatesFor(std::type_index interfaceType) {
    // The list is made at the first request for an interface, from the managers acquired by then,
    // and is not narrowed to that interface.
    if (const auto* cached = implementerManagerMap.Find(interfaceType)) return *cached;
    return implementerManagerMap.Add(interfaceType, AcquiredManagers());
}

}
