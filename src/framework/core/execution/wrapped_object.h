#pragma once

#include "framework/core/execution/async_executor_collection.h"

namespace Zelvoran::VantorWrapper {

class ObjectWrapper;

/// An object that can ask the main loop to call it.
class IObjectWrapperEvents {
public:
    virtual ~IObjectWrapperEvents() = default;

    virtual AsyncExecutorCollection& GetAsynchronousExecutors() = 0;
    /// Cancels every registration and deferred action.
    virtual void Reset() = 0;
    virtual bool IsRegisteredForUpdate(UpdateType updateType) const = 0;
    /// Throws `ArgumentError` when that kind is registered already.
    virtual void RegisterForUpdate(UpdateType updateType) = 0;
    /// Throws `KeyNotFoundError` when that kind is not registered.
    virtual void UnregisterForUpdate(UpdateType updateType) = 0;

    /// Called on each tick of a registered kind until it answers `Finished`; an error counts as `Updating`.
    virtual UpdateState OnUpdate() = 0;
    virtual UpdateState OnLateUpdate() = 0;
    virtual UpdateState OnFixedUpdate() = 0;
};

/// The update registration that behaviours, assets and managed objects share. Without a wrapper only `Reset` and
/// `IsRegisteredForUpdate` may be called.
class WrappedObject : public IObjectWrapperEvents {
public:
    WrappedObject();
    ~WrappedObject() override;

    AsyncExecutorCollection& GetAsynchronousExecutors() final;
    void Reset() override;
    bool IsRegisteredForUpdate(UpdateType updateType) const final;
    void RegisterForUpdate(UpdateType updateType) final;
    void UnregisterForUpdate(UpdateType updateType) override;

    /// These three throw: override the one you register for, and don't call down.
    UpdateState OnUpdate() override;
    UpdateState OnLateUpdate() override;
    UpdateState OnFixedUpdate() override;

protected:
    void CreateWrapper();
    void DisposeWrapper();
    /// The kind of wrapper this object gets at its first use.
    virtual std::unique_ptr<ObjectWrapper> MakeWrapper() const;

private:
    ObjectWrapper& Wrapper();

    /// Most objects never register, so the wrapper is only allocated at its first use.
    std::unique_ptr<ObjectWrapper> wrapper;
    bool hasWrapper = false;
};

}
