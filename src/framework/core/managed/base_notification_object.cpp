/*
 * Connects an asset to the event bus of an initialiser, and ends its registrations on reset and on
 * disposal.
 */
#include "framework/core/managed/base_notification_object.h"

#include "framework/core/notifications/notification_manager.h"

namespace Zelvoran::VantorWrapper {

void BaseNotificationObject::Reset() {
    VantorScriptableObject::Reset();
    StopListener(this);
}

void BaseNotificationObject::Dispose() {
    StopListener(this);
    VantorScriptableObject::Dispose();
}

void BaseNotificationObject::Setup(IInitialiser& ownerInitialiser) {
    initialiser = ownerInitialiser;
    // Looked up once and kept, so the initialiser must already have its notification manager when
    // this runs.
    notificationManager = initialiser->GetManager<NotificationManager>();
}

Ref<IListenAndNotify> BaseNotificationObject::Bus() const { return notificationManager; }

}
