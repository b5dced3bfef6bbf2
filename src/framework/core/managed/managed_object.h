#pragma once

#include "framework/core/manager.h"
#include "framework/core/vantor_scriptable_object.h"

namespace Zelvoran {

/// The tie between a managed object of any kind and its owner, through whom it reaches the event bus.
class ManagedBinding : public IManaged, public NotificationManagement::NotificationForwarder {
public:
    Ref<Initialiser> GetInitialiser() const final;

protected:
    const Ref<Manager>& BoundManager() const { return boundManager; }
    void BindToManager(Manager& ownerManager);
    /// Also ends the object's registrations on the bus.
    void UnbindFromManager();
    /// True only the first time, so that disposing again, even from inside the disposal, does nothing.
    bool BeginDisposal() { return !std::exchange(hasBegunDisposal, true); }

private:
    Ref<IListenAndNotify> Bus() const final;

    Ref<Manager> boundManager;
    bool hasBegunDisposal = false;
};

/// A managed object that knows its owner's class. Overrides of the two lifecycle calls call the base.
template <class TManager>
class IManagedOf : public ManagedBinding {
public:
    /// Empty before registration and after disposal.
    Ref<TManager> GetManager() const { return static_cast<TManager*>(BoundManager().Get()); }

    virtual void OnInitialise(TManager& ownerManager) { BindToManager(ownerManager); }
    virtual void OnShutdown() { UnbindFromManager(); }

private:
    void OnRegistered(BaseManager& ownerManager) final {
        OnInitialise(*Ref<BaseManager>(ownerManager).Cast<TManager>());
    }
};

/// A plain object owned by a manager: `CreateManagedObject<Download>(url)`.
template <class TManager>
class ManagedObject : public Tracked, public IManagedOf<TManager>, public VantorWrapper::WrappedObject {
public:
    void Dispose() final {
        if (this->BeginDisposal()) OnShutdown();
    }
    void OnInitialise(TManager& ownerManager) override {
        IManagedOf<TManager>::OnInitialise(ownerManager);
        CreateWrapper();
    }
    void OnShutdown() override {
        DisposeWrapper();
        IManagedOf<TManager>::OnShutdown();
    }
    void Reset() final { WrappedObject::Reset(); }
    void UnregisterForUpdate(UpdateType updateType) final { WrappedObject::UnregisterForUpdate(updateType); }
};

/// A component owned by a manager. Disposal destroys the component and leaves its object.
template <class TManager>
class ManagedBehaviour : public VantorBehaviour, public IManagedOf<TManager> {
public:
    void Dispose() final {
        if (this->BeginDisposal()) OnShutdown();
    }
    void OnShutdown() override {
        IManagedOf<TManager>::OnShutdown();
        Engine::Destroy(this);
    }
};

/// An asset owned by a manager.
template <class TManager>
class ManagedScriptableObject : public VantorScriptableObject, public IManagedOf<TManager> {
public:
    void OnInitialise(TManager& ownerManager) final { IManagedOf<TManager>::OnInitialise(ownerManager); }
    void OnShutdown() final { IManagedOf<TManager>::OnShutdown(); }
    void Dispose() override {
        if (!this->BeginDisposal()) return;
        this->OnShutdown();
        VantorScriptableObject::Dispose();
    }
};

}
