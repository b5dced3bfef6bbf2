#include "framework/core/pattern/controller.h"

namespace Zelvoran::Pattern {

ControllerInitialisationWrapper::ControllerInitialisationWrapper(IController& controller,
                                                                 AsyncExecutorCollection& asyncExecutors,
                                                                 Action<IController&> onInitialised)
    : controller(controller), asyncExecutors(asyncExecutors) {
    if (onInitialised) this->onInitialised.Add(this, std::move(onInitialised));
}

void ControllerInitialisationWrapper::SetIsInitialised(bool value) {
    if (!value) return Reset();
    if (state != State::Uninitialised) return;
    completionHandle = asyncExecutors->DeferExecution(Bind(this, &ControllerInitialisationWrapper::Complete));
    state = State::Initialising;
}

void ControllerInitialisationWrapper::Reset() {
    const Shared<IAsyncExecutor> pending = std::exchange(completionHandle, nullptr);
    if (pending && pending->IsExecuting()) pending->Cancel();
    state = State::Uninitialised;
}

void ControllerInitialisationWrapper::Dispose() {
    Reset();
    onInitialised.Clear();
    controller = nullptr;
    asyncExecutors = nullptr;
}

void ControllerInitialisationWrapper::Complete() {
    state = State::Initialised;
    completionHandle = nullptr;
    onInitialised(*controller);
}

void BaseNotificationController::Setup(IInitialiser& ownerInitialiser) {
    BaseNotificationObject::Setup(ownerInitialiser);
    CreateInitialisationWrapper();
}

}
