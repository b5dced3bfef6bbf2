/*
 * Gives a manager the bus of its initialiser, and ends its registrations before the base shuts
 * down.
 */
#include "framework/core/manager.h"

#include "framework/core/notifications/notification_manager.h"

REGISTER_TYPE(Zelvoran::Manager);

namespace Zelvoran {

void Manager::OnShutdown() {
    StopListener(this);
    BaseManager::OnShutdown();
}

Ref<IListenAndNotify> Manager::Bus() const { return GetInitialiser()->GetNotificationManager(); }

}
