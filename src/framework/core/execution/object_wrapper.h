#pragma once

#include "framework/core/execution/executor.h"

namespace Zelvoran::VantorWrapper {

/// The update registrations and executors of one object.
class ObjectWrapper : public Tracked, public IDisposable {
public:
    AsyncExecutorCollection& AsynchronousExecutors() { return asynchronousExecutors; }

    bool IsRegisteredForUpdate(UpdateType updateType) const { return updateExecutorsByUpdateType.Contains(updateType); }
    Shared<Execution::UpdateExecutor> RegisterForUpdate(UpdateType updateType, IObjectWrapperEvents& instance);
    void UnregisterForUpdate(UpdateType updateType);

    void Reset() { asynchronousExecutors.Reset(); }
    void Dispose() override { asynchronousExecutors.Dispose(); }

private:
    AsyncExecutorCollection asynchronousExecutors;
    OrderedMap<UpdateType, Shared<Execution::UpdateExecutor>> updateExecutorsByUpdateType;
};

/// The wrapper of a component, which can also be told that the application is quitting.
class BehaviourWrapper : public ObjectWrapper {
public:
    bool IsQuittingApplication() const { return isQuittingApplication; }
    void SetQuittingApplication() { isQuittingApplication = true; }

private:
    bool isQuittingApplication = false;
};

}
