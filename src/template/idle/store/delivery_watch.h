#pragma once

#include "template/prelude.h"

namespace Template {

class TemplateIapManager;

/// Tells whether one product was delivered while it watched. Deliveries of other products go by unnoticed, so a
/// purchase that someone else's delivery overtakes still counts as a success.
class DeliveryWatch {
public:
    /// Its handlers belong to `owner`, and end with it.
    DeliveryWatch(TemplateIapManager& iapManager, std::string productId, Tracked& owner);

    bool Delivered() const { return *delivered; }
    /// Stops watching. Calling it again does nothing.
    void Stop();

private:
    Ref<TemplateIapManager> iapManager;
    std::string productId;
    std::shared_ptr<bool> delivered = std::make_shared<bool>(false);
    EventToken consumable;
    EventToken nonConsumable;
};

}
