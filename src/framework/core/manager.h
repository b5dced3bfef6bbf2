#pragma once

#include "framework/core/base_manager.h"
#include "framework/core/hierarchy/initialiser.h"
#include "framework/core/notifications/listen_and_notify.h"

namespace Zelvoran {

/// A manager with access to its initialiser's event bus. Its own registrations end when it shuts down.
class Manager : public BaseManager, public NotificationManagement::NotificationForwarder {
protected:
    void OnShutdown() override;

private:
    Ref<IListenAndNotify> Bus() const final;
};

}
