/*
 * Turns a list node into copies of a template, keeps them in order and binds each copy's parts to
 * its own cell. A list refresh first adds and removes copies, then switches them on or off, so a
 * new copy stays hidden until the node's disabled set has been applied. Copies are also entered in
 * the optional order populator, whose map has to stay in step with the list's, since its size
 * decides which positions are valid.
 */
#include "framework/ui/populators/list_populators.h"

#include <algorithm>

#include "base/reflection.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiListOrderPopulator);
REGISTER_TYPE(UiListPopulator);
REGISTER_TYPE(UiCellPopulator);
REGISTER_TYPE(UiLocatorContainerPopulator);

void UiListOrderPopulator::Describe(Reflect<UiListOrderPopulator>& type) { DescribeNode(type, "orderData"); }

void UiListOrderPopulator::Add(const Shared<UiDataStorageNode>& node, UiPopulator& populator) {
    map.Add(node, populator);
}

void UiListOrderPopulator::Remove(const Shared<UiDataStorageNode>& node) { map.Remove(node); }

// Only marks the sort as due when the populator is not set up or not active; a later refresh then
// does it.
void UiListOrderPopulator::RestoreOrder() {
    modified = true;
    if (WasSetup() && IsActiveAndEnabled()) Refresh();
}

void UiListOrderPopulator::Refresh() {
    if (data->AcquireModified()) modified = true;
    if (!modified) return;
    Reorder();
    // Not reached when Reorder throws, which is what keeps the sort pending.
    modified = false;
}

// Throws, with nothing moved, in a frame in which the list's populator has not yet caught up with its node; the sort
// is still pending then, and the next refresh tries again.
void UiListOrderPopulator::Reorder() const {
    // Every position is checked here before an object moves. With three copies, positions 2, 0 and
    // 1 are valid, while -1 or 3 throws. Positions must differ, as two copies in one slot would
    // leave another slot empty.
    std::vector<Ref<UiPopulator>> slots(map.size());
    for (const auto& [node, populator] : map) {
        const int position = data->GetIndex(node);
        if (position < 0 || position >= std::ssize(slots))
            throw ArgumentOutOfRangeError("position " + std::to_string(position) + " of " +
                                          std::to_string(slots.size()) + " sorted entries");
        slots[position] = populator;
    }
    // Goes upwards, so that each move shifts only the siblings behind those already placed.
    for (int position = 0; position < std::ssize(slots); ++position)
        slots[position]->GetGameObject().SetSiblingIndex(position);
}

void UiListPopulator::Describe(Reflect<UiListPopulator>& type) {
    DescribeNode(type, "listData");
    type.Field("element", &UiListPopulator::element).Expected();
    type.Field("order", &UiListPopulator::order);
    type.Field("orderAfterElement", &UiListPopulator::orderAfterElement);
}

// The map comes first, because the disabled set is applied only to nodes that already have a copy.
// Both steps work on their own copies of the node's collections.
void UiListPopulator::Refresh() {
    if (const auto [modified, nodeList] = data->AcquireModifiedList(); modified) UpdateMap(std::vector(nodeList));
    if (const auto [modified, disabledNodeMap] = data->AcquireModifiedDisableMap(); modified)
        UpdateDisableMap(OrderedSet(disabledNodeMap));
}

UiLocatorMap UiListPopulator::GetLocators() const {
    UiLocatorMap locators;
    for (const auto& [node, populator] : elementMap) {
        const auto locator = populator.As<IUiLocator>();
        if (locator && !locator->Id().empty()) locators.Set(locator->Id(), locator);
    }
    return locators;
}

void UiListPopulator::UpdateMap(const std::vector<Ref<UiDataStorageNode>>& list) {
    GameObject& model = element->GetGameObject();
    OrderedSet<Ref<UiDataStorageNode>> listed;
    for (const Ref<UiDataStorageNode>& node : list) {
        listed.Add(node);
        if (elementMap.Contains(node)) continue;
        const Ref<UiPopulator> copy = Engine::Instantiate(*element, {.parent = model.Parent()});
        copy->Register(node);
        // An enable populator switches its own object on when it is registered.
        copy->GetGameObject().SetActive(false);
        elementMap.Add(node, copy);
        // Matches the inactive object. Without this entry UpdateDisableMap would find nothing to
        // remove and would never switch the copy on.
        disabledElementMap.Add(node);
        if (order) order->Add(node, *copy);
    }
    for (const Shared<UiDataStorageNode>& node : elementMap.Keys()) {
        if (listed.Contains(node)) continue;
        Engine::Destroy(elementMap.At(node)->GetGameObject());
        elementMap.Remove(node);
        disabledElementMap.Remove(node);
        if (order) order->Remove(node);
    }

    // With the template at sibling 2, three copies go to 3, 4 and 5 when they follow it, and to 0,
    // 1 and 2 otherwise.
    int index = orderAfterElement ? model.SiblingIndex() + 1 : 0;
    for (const Ref<UiDataStorageNode>& node : list) elementMap.At(node)->GetGameObject().SetSiblingIndex(index++);
    if (order) order->RestoreOrder();
}

// Hides before it shows, so entries that swap in one refresh are not active together. Add and
// Remove tell whether the set changed, so only objects whose state differs are switched.
void UiListPopulator::UpdateDisableMap(const OrderedSet<Ref<UiDataStorageNode>>& disabled) {
    for (const auto& [node, populator] : elementMap) {
        if (disabled.Contains(node) && disabledElementMap.Add(node)) populator->GetGameObject().SetActive(false);
    }
    for (const auto& [node, populator] : elementMap) {
        if (!disabled.Contains(node) && disabledElementMap.Remove(node)) populator->GetGameObject().SetActive(true);
    }
}

void UiCellPopulator::Describe(Reflect<UiCellPopulator>& type) {
    DescribeNode(type, "cellData");
    type.Field("cellElementList", &UiCellPopulator::cellElementList).Expected();
}

void UiCellPopulator::OnAfterLoad() {
    for (const Ref<UiPopulator>& part : cellElementList.value_or(std::vector<Ref<UiPopulator>>())) {
        if (part && !part->Node()) NoteGap("has a part on '" + part->GetGameObject().Name() + "' without a node");
    }
}

void UiCellPopulator::Register(const Shared<UiDataStorageNode>& node) {
    // Comes first, because the search below reads the cell node from data.
    UiPopulatorOf::Register(node);
    if (!cellElementList) return;
    for (const Ref<UiPopulator>& part : *cellElementList) {
        const Shared<UiDataStorageNode> current = part->Node();
        if (!current) continue;
        // The node that a part has now serves as the pattern: the first of this cell's components
        // that matches it takes its place. Without a match the part keeps its node.
        const auto own =
            std::ranges::find_if(data->components, [&](const auto& each) { return each->Matches(*current); });
        if (own != data->components.end()) part->Register(*own);
    }
}

void UiCellPopulator::Dereference(const OrderedSet<Ref<UiPopulator>>& populatorSet) {
    if (!cellElementList) return;
    // Being a set, it also reduces a part listed twice to one.
    OrderedSet<Ref<UiPopulator>> remaining;
    for (const Ref<UiPopulator>& part : *cellElementList) {
        if (!populatorSet.Contains(part)) remaining.Add(part);
    }
    cellElementList = remaining.ToList();
}

}
