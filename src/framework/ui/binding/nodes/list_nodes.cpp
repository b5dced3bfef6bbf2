#include "framework/ui/binding/nodes/list_nodes.h"

#include <algorithm>

#include "base/reflection.h"
#include "framework/ui/binding/nodes/button_nodes.h"
#include "framework/ui/binding/nodes/image_nodes.h"
#include "framework/ui/binding/nodes/text_nodes.h"
#include "framework/ui/binding/reference_map.h"
#include "framework/ui/binding/ui_data_storage.h"

namespace Zelvoran::Ui {
namespace {

void EraseFirst(std::vector<Ref<UiDataStorageNode>>& nodes, const Ref<UiDataStorageNode>& node) {
    const auto found = std::find(nodes.begin(), nodes.end(), node);
    if (found != nodes.end()) nodes.erase(found);
}

/// Makes an inline element a cell unless it names another class.
Json DefaultElementToCell(const Json& written) {
    Json list = written;
    Json* element = list.Find("element");
    if (element && element->IsObject() && !element->Find("type")) element->Set("type", "UiDataStorageNodeCell");
    return list;
}

}

REGISTER_TYPE(UiDataStorageNodeListOrder);
REGISTER_TYPE(UiDataStorageNodeList);
REGISTER_TYPE(UiDataStorageNodeCell);

void UiDataStorageNodeListOrder::AddNode(UiDataStorageNode& node) {
    nodeList.push_back(node);
    modified = true;
}

void UiDataStorageNodeListOrder::RemoveNode(const Ref<UiDataStorageNode>& node) {
    EraseFirst(nodeList, node);
    modified = true;
}

void UiDataStorageNodeListOrder::Sort(decltype(Comparer::CompareFunction) compare) {
    // A copy, so that a comparison that throws leaves every entry in the order. A stable sort never reads past
    // the ends, also for a comparison that is not a strict order.
    std::vector<Ref<UiDataStorageNode>> sorted = nodeList;
    std::stable_sort(sorted.begin(), sorted.end(), Comparer{std::move(compare)});
    nodeList = std::move(sorted);
    modified = true;
}

int UiDataStorageNodeListOrder::GetIndex(const Ref<UiDataStorageNode>& node) const {
    const auto found = std::find(nodeList.begin(), nodeList.end(), node);
    return found == nodeList.end() ? -1 : static_cast<int>(found - nodeList.begin());
}

void UiDataStorageNodeList::Describe(Reflect<UiDataStorageNodeList>& type) {
    type.Shorthand(DefaultElementToCell);
    type.Field("element", &UiDataStorageNodeList::element);
    type.Field("order", &UiDataStorageNodeList::order);
}

void UiDataStorageNodeList::AddNode(UiDataStorageNode& node, bool disabled) {
    nodeList.push_back(node);
    dirty = disabledDirty = true;
    if (disabled) DisableNode(node);
    if (order) order->AddNode(node);
}

void UiDataStorageNodeList::RemoveNode(UiDataStorageNode& node) {
    if (order) order->RemoveNode(node);
    EnableNode(node);
    EraseFirst(nodeList, node);
    dirty = true;
}

void UiDataStorageNodeList::RemoveAll() {
    for (const Ref<UiDataStorageNode>& node : std::exchange(nodeList, {})) {
        if (order) order->RemoveNode(node);
    }
    disabledNodeMap.Clear();
    dirty = disabledDirty = true;
}

bool UiDataStorageNodeList::DisableNode(UiDataStorageNode& node) {
    const bool hasChanged = disabledNodeMap.Add(node);
    disabledDirty |= hasChanged;
    return hasChanged;
}

bool UiDataStorageNodeList::EnableNode(UiDataStorageNode& node) {
    const bool hasChanged = disabledNodeMap.Remove(node);
    disabledDirty |= hasChanged;
    return hasChanged;
}

void UiDataStorageNodeCell::Describe(Reflect<UiDataStorageNodeCell>& type) {
    type.Field("components", &UiDataStorageNodeCell::components);
}

Shared<UiDataStorageNodeButton> UiDataStorageNodeCell::FirstButton() const {
    return FirstComponent<UiDataStorageNodeButton>();
}

Shared<UiDataStorageNodeText> UiDataStorageNodeCell::FirstText() const {
    return FirstComponent<UiDataStorageNodeText>();
}

Shared<UiDataStorageNodeImage> UiDataStorageNodeCell::FirstImage() const {
    return FirstComponent<UiDataStorageNodeImage>();
}

void UiDataStorageNodeCell::OnAddNode(ReferenceMap& referenceMap) {
    UiDataStorageNode::OnAddNode(referenceMap);
    for (Shared<UiDataStorageNode>& component : components) {
        const auto copy =
            GetDataStorageAsset().AddNode(referenceMap, component->GetType(), *component, customIdentifier);
        referenceMap.AddMapping(*component, *copy);
        component = copy;
    }
    for (const Ref<UiDataStorageNode>& copy : referenceMap.RemappedNodes()) copy->RemapReferences(referenceMap);
}

void UiDataStorageNodeCell::OnRemoveNode() {
    UiDataStorageNode::OnRemoveNode();
    for (const Shared<UiDataStorageNode>& component : components) {
        GetDataStorageAsset().RemoveNode(component->GetType(), *component);
    }
}

}
