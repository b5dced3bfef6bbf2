#pragma once

#include <optional>
#include <typeindex>

#include "framework/core/base_manager.h"

namespace Zelvoran {

namespace Execution {
class ExecutionManager;
}
namespace NotificationManagement {
class NotificationManager;
}
using Execution::ExecutionManager;
using NotificationManagement::NotificationManager;

namespace Hierarchy {

/// Where managers are looked up: by exactly the class they were acquired as, never by a base of it.
class IInitialiser {
public:
    virtual ~IInitialiser() = default;

    /// Empty when there is none.
    template <class TManager>
    Ref<TManager> GetManager() const {
        return FindManager(typeid(TManager)).template Cast<TManager>();
    }
    /// None when there is none.
    template <class TManager>
    std::optional<Ref<TManager>> TryGetManager() const {
        if (Ref<TManager> manager = GetManager<TManager>()) return manager;
        return std::nullopt;
    }

    virtual Ref<BaseManager> FindManager(std::type_index type) const = 0;
};

/// Owns the managers while its scene is current, taking over those of the previous scene that it asks for.
/// It belongs on a root object.
class Initialiser : public VantorBehaviour, public IInitialiser, public virtual INotificationListener {
public:
    /// An error in a handler ends the raise but does not propagate.
    Event<> InitialiserHasActivated;
    Event<> InitialiserHasDeactivated;

    void OnWake() override;
    /// Sets the managers up and activates. An override may wait first, then `co_await Initialiser::StartSteps()`.
    Routine StartSteps() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    /// Takes the manager over, copies its template from the folder "Managers", or makes it. Allowed only during
    /// `OnInitialise`, which includes the managers' own `OnInitialise` and `OnRegister`.
    template <class TManager>
    Ref<TManager> AcquireManager() {
        return AcquireManager<TManager>(TypeOf<TManager>());
    }
    /// For a class chosen at run time, known here only by its base. `GetManager` finds it under `type`.
    template <class TBase>
    Ref<TBase> AcquireManager(const TypeInfo& type) {
        return AcquireManager(type).template Cast<TBase>();
    }
    Ref<BaseManager> AcquireManager(const TypeInfo& type);

    Ref<BaseManager> FindManager(std::type_index type) const final;
    /// The managers that derive from `TInterface`, as they stood at the first call for it.
    template <class TInterface>
    std::vector<Ref<TInterface>> GetManagerImplementerList() {
        std::vector<Ref<TInterface>> implementers;
        for (const Ref<BaseManager>& manager : CandidatesFor(typeid(TInterface))) {
            if (Ref<TInterface> implementer = manager.As<TInterface>()) implementers.push_back(implementer);
        }
        return implementers;
    }
    const Ref<ExecutionManager>& GetExecutionManager() const { return executionManager; }
    const Ref<NotificationManager>& GetNotificationManager() const { return notificationManager; }

    bool Activated() const { return activated; }
    bool InInitialise() const { return inInitialise; }
    /// The set-up of the managers threw, and the start-up has stopped there.
    bool SetUpFailed() const { return setUpFailed; }
    DateTime Epoch() const;
    virtual double RealEpochSeconds() const;

    /// Says where start-up has got to, for the report of a failure.
    void SetInitialisationMarker(std::string marker) { initialisationMarker = std::move(marker); }
    void InitialisationException(std::exception_ptr exception, bool forceHalt);

protected:
    /// Where a subclass acquires its managers, after calling the base.
    virtual void OnInitialise();
    virtual void OnShutdown();
    virtual void OnActivate();
    virtual void OnDeactivate();
    /// A pause before activation is dropped, so the first call may be a resume.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnInitialisationException(std::exception_ptr /*exception*/, const std::string& /*marker*/,
                                           bool /*forceHalt*/) {}

    /// In the order of acquisition.
    std::vector<Ref<BaseManager>> AcquiredManagers() const { return managerMap.Values(); }
    const std::string& InitialisationMarker() const { return initialisationMarker; }
    /// Runs a step of start-up; what it throws goes to `InitialisationException` and then on to the caller.
    void RunInitialisationStep(const Action<>& step);

private:
    void SetupManagers();
    Ref<Initialiser> FindPreviousInitialiser() const;
    Ref<BaseManager> TakeOverManager(std::type_index type);
    void BeginActivation(BaseManager& manager);
    const std::vector<Ref<BaseManager>>& CandidatesFor(std::type_index interfaceType);

    OrderedMap<std::type_index, Ref<BaseManager>> managerMap;
    /// These three are set only during the set-up.
    Ref<Initialiser> previousInitialiser;
    OrderedMap<Ref<BaseManager>, Shared<BaseManager::Activation>> activationMap;
    OrderedSet<Ref<BaseManager>> transferredManagerSet;
    OrderedMap<std::type_index, std::vector<Ref<BaseManager>>> implementerManagerMap;
    Ref<ExecutionManager> executionManager;
    Ref<NotificationManager> notificationManager;
    std::string initialisationMarker;
    bool activated = false;
    bool previousePauseState = false;
    bool inInitialise = false;
    bool setUpFailed = false;
};

}

using Hierarchy::IInitialiser;

}
