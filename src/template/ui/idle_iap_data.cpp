/*
 * Describes the store panel and the two sale panels to the reflection system, and builds their
 * lookup maps after loading. The authored data arrives as lists; each panel's `OnAfterLoad` lets
 * the base finish first and then indexes its entries by product or event key. The maps are not
 * described as fields, as they derive wholly from the lists.
 */
#include "template/ui/idle_iap_data.h"

#include "framework/ui/binding/all_nodes.h"
#include "template/ui/bounce.h"

namespace Template {

REGISTER_TYPE(UiDataPanelIdleIap);
REGISTER_TYPE(UiDataPanelIdleIapSale);
REGISTER_TYPE(UiDataPanelIdleMainMenuSale);

void UiDataPanelIdleIap::Iap::Describe(Reflect<Iap>& type) {
    // The same list declares the tile's nodes in the header, so a node added there is described
    // here as well. The id is not a node and needs its own line.
    STORE_TILE_NODES(DESCRIBE_NODES);
    type.Field("id", &Iap::id);
}

void UiDataPanelIdleIap::DialogText::Describe(Reflect<DialogText>& type) {
    type.Field("title", &DialogText::title);
    type.Field("body", &DialogText::body);
    type.Field("button", &DialogText::button);
}

// Replaces all three texts together, so nothing of the previous dialog remains; an empty key is
// written like any other. The panel's three dialog nodes must exist, as they are used without a
// test.
void UiDataPanelIdleIap::DialogText::Apply(UiDataPanelIdleIap& panelData) const {
    panelData.dialogTitle->text.SetValue(title);
    panelData.dialogBody->text.SetValue(body);
    panelData.dialogButtonText->text.SetValue(button);
}

void UiDataPanelIdleIap::Describe(Reflect<UiDataPanelIdleIap>& type) {
    STORE_NODES(DESCRIBE_NODES);
    type.Field("iapList", &UiDataPanelIdleIap::iapList);
    type.Field("retryText", &UiDataPanelIdleIap::retryText);
    type.Field("failedText", &UiDataPanelIdleIap::failedText);
    type.Field("managerFailedText", &UiDataPanelIdleIap::managerFailedText);
}

void UiDataPanelIdleIap::OnAfterLoad() {
    UiDataStorageNodePanel::OnAfterLoad();
    // `Add` rejects a key that is already there: two tiles with the id "gems" make loading fail
    // instead of one hiding the other.
    for (const Iap& tile : iapList) IapMap.Add(tile.id, tile);
}

void UiDataPanelIdleIapSale::IapPrefab::Describe(Reflect<IapPrefab>& type) {
    type.Field("big", &IapPrefab::big);
    // Only the node is marked to be made when absent. The prefabs of an `Event` carry no such
    // mark.
    type.Field("data", &IapPrefab::data).MadeWhenAbsent();
}

void UiDataPanelIdleIapSale::NonConsumablePrefab::Describe(Reflect<NonConsumablePrefab>& type) {
    type.Field("id", &NonConsumablePrefab::id);
    type.Field("data", &NonConsumablePrefab::data).MadeWhenAbsent();
}

void UiDataPanelIdleIapSale::Event::Describe(Reflect<Event>& type) {
    type.Field("key", &Event::key);
    type.Field("timerPrefab", &Event::timerPrefab);
    type.Field("bannerPrefab", &Event::bannerPrefab);
    type.Field("smallPrefab", &Event::smallPrefab);
    type.Field("bigPrefab", &Event::bigPrefab);
    type.Field("upgradePrefab", &Event::upgradePrefab);
    type.Field("specialEventPrefab", &Event::specialEventPrefab);
}

void UiDataPanelIdleIapSale::Describe(Reflect<UiDataPanelIdleIapSale>& type) {
    STORE_SALE_NODES(DESCRIBE_NODES);
    type.Field("specialEventTimerPrefabObject", &UiDataPanelIdleIapSale::specialEventTimerPrefabObject);
    type.Field("iapPrefabList", &UiDataPanelIdleIapSale::iapPrefabList);
    type.Field("nonConsumablePrefabList", &UiDataPanelIdleIapSale::nonConsumablePrefabList);
    type.Field("eventList", &UiDataPanelIdleIapSale::eventList);
}

void UiDataPanelIdleIapSale::OnAfterLoad() {
    UiDataStorageNodePanel::OnAfterLoad();
    // `Set` replaces an earlier entry, so for two events keyed "spring" the second one is found.
    // The list still holds both.
    for (const Event& event : eventList) EventMap.Set(event.key, event);
    for (const NonConsumablePrefab& entry : nonConsumablePrefabList) NonConsumableMap.Set(entry.id, entry.data);
}

void UiDataPanelIdleMainMenuSale::Event::Describe(Reflect<Event>& type) {
    type.Field("key", &Event::key);
    type.Field("badgePrefab", &Event::badgePrefab);
    type.Field("specialEventPrefab", &Event::specialEventPrefab);
}

void UiDataPanelIdleMainMenuSale::Describe(Reflect<UiDataPanelIdleMainMenuSale>& type) {
    MAIN_MENU_SALE_NODES(DESCRIBE_NODES);
    type.Field("specialEventTimerPrefabObject", &UiDataPanelIdleMainMenuSale::specialEventTimerPrefabObject);
    type.Field("eventList", &UiDataPanelIdleMainMenuSale::eventList);
}

void UiDataPanelIdleMainMenuSale::OnAfterLoad() {
    UiDataStorageNodePanel::OnAfterLoad();
    for (const Event& event : eventList) EventMap.Set(event.key, event);
}

}
