/*
 * Binds badges and tab views to data nodes in both directions. Refresh carries a node's values to
 * its component, while a tab view's change event carries the chosen tab back through
 * RegisterInstance. That method ignores a value it already holds, which ends the circle between
 * the two.
 */
#include "template/ui/tab_view_nodes.h"

#include "base/reflection.h"
#include "template/ui/tab_view.h"

namespace Template {

REGISTER_TYPE(UiDataStorageNodeBadge);
REGISTER_TYPE(UiDataStorageNodeTabView);
REGISTER_TYPE(UiBadgePopulator);
REGISTER_TYPE(UiTabViewPopulator);

void UiDataStorageNodeBadge::Describe(Reflect<UiDataStorageNodeBadge>& type) {
    type.Field("count", &UiDataStorageNodeBadge::count);
}

void UiDataStorageNodeTabView::Describe(Reflect<UiDataStorageNodeTabView>& type) {
    type.Field("trackChanges", &UiDataStorageNodeTabView::trackChanges);
    type.Field("current", &UiDataStorageNodeTabView::current);
    type.Field("count", &UiDataStorageNodeTabView::count);
    type.Field("minimised", &UiDataStorageNodeTabView::minimised);
}

void UiDataStorageNodeTabView::RegisterInstance(const std::string& id, int value) {
    if (id.empty()) return;
    // A new entry starts at -1. A first report of 2 therefore raises both events, while a first
    // report of -1 raises only the registration.
    if (instanceMap.TryAdd(id, {})) InstanceHasRegistered(id);
    if (std::exchange(instanceMap.At(id).current, value) == value) return;
    // The value is set before the event, so listeners that read `current` find the new choice.
    if (trackChanges) current.SetValue(value);
    InstanceCurrentHasChanged(id);
}

const UiDataStorageNodeTabView::Instance& UiDataStorageNodeTabView::FirstInstance() const {
    if (instanceMap.empty()) throw InvalidOperationError("No tab view has registered");
    return instanceMap.begin()->second;
}

void UiBadgePopulator::Describe(Reflect<UiBadgePopulator>& type) { DescribeParts(type, "badgeData", "badge"); }

void UiBadgePopulator::Initialise() { count = {data->count, target->Count()}; }

void UiBadgePopulator::Refresh() { target->SetCount(count.Value()); }

void UiTabViewPopulator::Describe(Reflect<UiTabViewPopulator>& type) {
    DescribeParts(type, "tabViewData", "tabView");
    type.Field("id", &UiTabViewPopulator::id);
}

void UiTabViewPopulator::Initialise() {
    current = {data->current, target->Current()};
    count = {data->count, target->EnabledCount()};
    minimised = {data->minimised, target->Minimised()};
    target->CurrentHasChanged.Add(this, [this](int value) { data->RegisterInstance(id, value); });
}

void UiTabViewPopulator::Refresh() {
    if (target->Count() == 0) return;
    // Compares the node's value with the one from the last refresh, not with the view's tab. With
    // trackChanges off, a player's choice thus stays on screen until the node's own value changes.
    if (std::exchange(currentValue, current.Value()) != current.Value()) target->SetCurrent(currentValue);
    if (std::exchange(countValue, count.Value()) != count.Value()) target->SetEnabledCount(countValue);
    // Needs no remembered value, as the view itself ignores an unchanged state.
    target->SetMinimised(minimised.Value());
    data->RegisterInstance(id, currentValue);
    // Setting a count on the node only stores it; it reaches the badge here. The view must have
    // woken by now, because its tab list is looked up with a bounds check.
    for (int index = 0; index < target->Count(); ++index) target->SetBadgeCount(index, data->GetBadgeCount(index));
}

}
