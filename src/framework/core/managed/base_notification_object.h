/*
 * Creates assets that can listen and notify without a manager as owner. The static Create
 * functions make the asset and then call its Setup, which supplies the initialiser and the bus, so
 * constructors must not rely on either. The variant with a proxy needs the proxy at creation and
 * refuses the routes that would leave it out.
 */
#pragma once

#include "framework/core/hierarchy/initialiser.h"
#include "framework/core/notifications/listen_and_notify.h"
#include "framework/core/vantor_scriptable_object.h"

namespace Zelvoran::VantorWrapper {

/// An asset that uses the event bus without belonging to a manager.
class BaseNotificationObject : public VantorScriptableObject, public NotificationManagement::NotificationForwarder {
public:
    template <class TController>
    static Shared<TController> Create(IInitialiser& initialiser) {
        Shared<TController> controller = Engine::CreateAsset<TController>();
        // Setup is protected, so it is called through this class; being virtual, it still reaches
        // the controller's override.
        static_cast<BaseNotificationObject&>(*controller).Setup(initialiser);
        return controller;
    }

    /// Also ends the object's registrations on the bus; it may listen again.
    void Reset() override;
    void Dispose() override;

protected:
    virtual void Setup(IInitialiser& ownerInitialiser);
    const Ref<IInitialiser>& GetInitialiser() const { return initialiser; }

private:
    Ref<IListenAndNotify> Bus() const final;

    Ref<IInitialiser> initialiser;
    Ref<NotificationManager> notificationManager;
};

/// A notification object that works for another object, its proxy.
template <class TProxy>
class BaseNotificationObjectOf : public BaseNotificationObject {
public:
    template <class TController>
    static Shared<TController> Create(IInitialiser& initialiser, TProxy& proxy) {
        Shared<TController> controller = Engine::CreateAsset<TController>();
        static_cast<BaseNotificationObjectOf&>(*controller).Setup(initialiser, proxy);
        return controller;
    }
    template <class TObject>
    static Shared<TObject> Create(IInitialiser&) {
        throw InvalidOperationError("Call Create(initialiser, proxy) instead.");
    }

    void Dispose() override {
        // From here on Proxy() is empty, also while the base class disposes.
        proxy = nullptr;
        BaseNotificationObject::Dispose();
    }

protected:
    // Catches creation through BaseNotificationObject::Create, which would leave the object
    // without a proxy.
    void Setup(IInitialiser&) final { throw InvalidOperationError("Incorrect version of Setup() called."); }
    virtual void Setup(IInitialiser& ownerInitialiser, TProxy& ownerProxy) {
        // The qualified call is needed: the one-argument override above throws.
        BaseNotificationObject::Setup(ownerInitialiser);
        proxy = ownerProxy;
    }
    const Ref<TProxy>& Proxy() const { return proxy; }

private:
    Ref<TProxy> proxy;
};

}
