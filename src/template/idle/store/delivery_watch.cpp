/*
 * Notes whether a given product has been delivered, by listening to the store's two purchase
 * events until Stop.
 */
#include "template/idle/store/delivery_watch.h"

#include "template/store/template_iap_manager.h"

namespace Template {

DeliveryWatch::DeliveryWatch(TemplateIapManager& iapManager, std::string productId, Tracked& owner)
    : iapManager(iapManager), productId(std::move(productId)) {
    // Copies the id and the delivered handle instead of capturing this. The plain name productId
    // means the parameter here, which has already been moved from.
    const auto watch = [id = this->productId, delivered = delivered](const TemplateIapManager::Purchase& purchase) {
        if (purchase.Iap == id) *delivered = true;
    };
    consumable = iapManager.OnCustomConsumablePurchased.Add(&owner, Action<const TemplateIapManager::Purchase&>(watch));
    nonConsumable =
        iapManager.OnCustomNonConsumablePurchased.Add(&owner, Action<const TemplateIapManager::Purchase&>(watch));
}

void DeliveryWatch::Stop() {
    if (!iapManager) return;
    iapManager->OnCustomConsumablePurchased.Remove(consumable);
    iapManager->OnCustomNonConsumablePurchased.Remove(nonConsumable);
}

}
