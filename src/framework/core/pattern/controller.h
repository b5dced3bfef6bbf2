#pragma once

#include "framework/core/managed/base_notification_object.h"

namespace Zelvoran::Pattern {

/// Something that becomes ready in its own time.
class IController : public virtual IDisposable {
public:
    Event<IController&> onInitialisationComplete;

    virtual bool IsInitialised() const = 0;
    virtual void Reset() = 0;
};

template <class TProxy>
class IControllerOf : public IController {};

/// Marks what a controller works for.
class IProxy {};

/// A controller's readiness, which takes effect and is reported on the tick after it is set.
template <class TController>
class ControllerInitialisationWrapper : public Tracked, public IDisposable {
public:
    enum class State { Uninitialised, Initialising, Initialised };

    Event<TController&> onInitialised;

    ControllerInitialisationWrapper(TController& controller, AsyncExecutorCollection& asyncExecutors,
                                    Action<TController&> onInitialised = {})
        : controller(controller), asyncExecutors(asyncExecutors) {
        if (onInitialised) this->onInitialised.Add(this, std::move(onInitialised));
    }

    bool IsInitialised() const { return state == State::Initialised; }
    /// Ready only from unready; unready at any time, which also withdraws a report still to come.
    void SetIsInitialised(bool value) {
        if (!value) return Reset();
        if (state != State::Uninitialised) return;
        state = State::Initialising;
        completionHandle = asyncExecutors->DeferExecution(Bind(this, &ControllerInitialisationWrapper::Complete));
    }
    void Reset() {
        const Shared<IAsyncExecutor> pending = std::exchange(completionHandle, nullptr);
        if (pending && pending->IsExecuting()) pending->Cancel();
        state = State::Uninitialised;
    }
    void Dispose() override {
        Reset();
        onInitialised.Clear();
        controller = nullptr;
        asyncExecutors = nullptr;
    }

private:
    void Complete() {
        state = State::Initialised;
        completionHandle = nullptr;
        onInitialised(*controller);
    }

    Ref<TController> controller;
    Ref<AsyncExecutorCollection> asyncExecutors;
    Shared<IAsyncExecutor> completionHandle;
    State state = State::Uninitialised;
};

/// What the controllers with and without a proxy share. `TObject` is their kind of notification object, `TSelf` the
/// controller class that derives from this.
template <class TObject, class TInterface, class TSelf>
class NotificationController : public TObject, public TInterface {
public:
    bool IsInitialised() const final { return initialisationWrapper && initialisationWrapper->IsInitialised(); }

    /// Also makes the controller unready, so that it can report again.
    void Reset() override {
        if (initialisationWrapper) initialisationWrapper->Reset();
        TObject::Reset();
    }
    void Dispose() override {
        if (initialisationWrapper) std::exchange(initialisationWrapper, nullptr)->Dispose();
        this->onInitialisationComplete.Clear();
        TObject::Dispose();
    }

protected:
    void SetIsInitialised(bool value) { initialisationWrapper->SetIsInitialised(value); }
    /// Runs just before `onInitialisationComplete` is raised.
    virtual void OnInitialisationComplete() = 0;

    void CreateInitialisationWrapper() {
        initialisationWrapper = MakeShared<ControllerInitialisationWrapper<TSelf>>(
            static_cast<TSelf&>(*this), this->GetAsynchronousExecutors(), [this](TSelf& controller) {
                OnInitialisationComplete();
                this->onInitialisationComplete(controller);
            });
    }

private:
    Shared<ControllerInitialisationWrapper<TSelf>> initialisationWrapper;
};

/// A controller that uses the event bus.
class BaseNotificationController
    : public NotificationController<VantorWrapper::BaseNotificationObject, IController, BaseNotificationController> {
protected:
    void Setup(IInitialiser& ownerInitialiser) override;
};

/// A controller that uses the event bus and works for a proxy.
template <class TProxy>
class BaseNotificationControllerOf
    : public NotificationController<VantorWrapper::BaseNotificationObjectOf<TProxy>, IControllerOf<TProxy>,
                                    BaseNotificationControllerOf<TProxy>> {
protected:
    void Setup(IInitialiser& ownerInitialiser, TProxy& ownerProxy) override {
        VantorWrapper::BaseNotificationObjectOf<TProxy>::Setup(ownerInitialiser, ownerProxy);
        this->CreateInitialisationWrapper();
    }
};

}
