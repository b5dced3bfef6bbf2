/*
 * Turns an object's registration for a kind of tick into an UpdateExecutor bound to the matching
 * virtual callback. The map holds one executor per kind, and the executor's own end, rather than
 * UnregisterForUpdate, removes its entry.
 */
#include "framework/core/execution/object_wrapper.h"

namespace Zelvoran::VantorWrapper {

using Execution::UpdateExecutor;

namespace {

auto CallbackFor(UpdateType updateType) {
    switch (updateType) {
        case UpdateType::Update: return &IObjectWrapperEvents::OnUpdate;
        case UpdateType::LateUpdate: return &IObjectWrapperEvents::OnLateUpdate;
        case UpdateType::FixedUpdate: return &IObjectWrapperEvents::OnFixedUpdate;
    }
    throw ArgumentError("Unexpected update-type " + EnumName(updateType));
}

}

Shared<UpdateExecutor> ObjectWrapper::RegisterForUpdate(UpdateType updateType, IObjectWrapperEvents& instance) {
    const Shared<UpdateExecutor> executor =
        UpdateExecutor::Create(std::bind_front(CallbackFor(updateType), &instance), updateType);
    // Attached before the start, so that an early end is not missed.
    executor->WhenEnded(this, [this, updateType] { updateExecutorsByUpdateType.Remove(updateType); });
    // A kind that is already registered throws here, before the new executor is started.
    updateExecutorsByUpdateType.Add(updateType, executor);
    asynchronousExecutors.StartExecutor(executor);
    return executor;
}

void ObjectWrapper::UnregisterForUpdate(UpdateType updateType) {
    // This local handle keeps the executor alive while its cancel handler removes the one in the
    // map.
    const Shared<UpdateExecutor> executor = updateExecutorsByUpdateType.At(updateType);
    asynchronousExecutors.CancelExecutor(*executor);
}

}
