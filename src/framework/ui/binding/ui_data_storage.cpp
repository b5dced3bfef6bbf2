/*
 * Keeps a panel's nodes in lists by type name and takes them through loading, initialisation and
 * shutdown. Loading fills the lists from the sub-assets, and copies made at run time join the same
 * lists, so that `Initialise` and `Shutdown` treat both alike. Nodes reach the manager through
 * their asset, which therefore holds it for as long as they may need it.
 */
#include "framework/ui/binding/ui_data_storage.h"

#include <algorithm>

#include "base/reflection.h"
#include "framework/ui/binding/ui_manager.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiDataStorageAsset);
REGISTER_TYPE(UiDataStorage);
REGISTER_TYPE(UiDataStorageLoader);

void UiDataStorageAsset::Describe(Reflect<UiDataStorageAsset>& type) {
    type.Field("nodes", &UiDataStorageAsset::nodes);
    type.Field("globalData", &UiDataStorageAsset::globalData);
    type.Field("persistentData", &UiDataStorageAsset::persistentData);
}

const TypeInfo& UiDataStorageAsset::BaseNodeType() const { return TypeOf<UiDataStorageNode>(); }

void UiDataStorageAsset::OnAfterLoad() {
    if (!nodes.empty() && SubAssets().empty()) throw FormatError("a node asset needs a file of its own");
    // The first pass lists the nodes that others may use while they initialise, and the second
    // lists the rest.
    for (const bool first : {true, false}) {
        for (const Shared<Engine::Asset>& subAsset : SubAssets()) {
            const Shared<UiDataStorageNode> node = subAsset.As<UiDataStorageNode>();
            if (!node || node->InitialisesFirst() != first) continue;
            if (node->identifier.empty()) node->identifier = node->Name();
            DataStorageNodeList& list = nodeMap.GetOrAdd(node->GetType().Name());
            // A node that is in its list already is not added again.
            if (std::find(list.begin(), list.end(), node) == list.end()) list.push_back(node);
        }
    }
    DataStorageAsset::OnAfterLoad();
}

std::vector<Shared<UiDataStorageNode>> UiDataStorageAsset::GetUiDataStorage() const {
    return GetDataStorageList<UiDataStorageNode>();
}

void UiDataStorageAsset::Initialise(UiManager& ownerManager) {
    // Set before the loop, because nodes ask their asset for the manager while they initialise.
    // `Shutdown` clears it after its loop for the same reason.
    uiManager = ownerManager;
    for (const Shared<UiDataStorageNode>& node : GetUiDataStorage()) node->OnInitialise(nullptr);
}

void UiDataStorageAsset::Shutdown() {
    for (const Shared<UiDataStorageNode>& node : GetUiDataStorage()) node->OnShutdown();
    uiManager = nullptr;
}

Shared<UiDataStorageNode> UiDataStorageAsset::AddNode(ReferenceMap& referenceMap, const TypeInfo& nodeType,
                                                      UiDataStorageNode& original,
                                                      const std::string& customIdentifier) {
    const Shared<UiDataStorageNode> node = Engine::Instantiate(original);
    nodeMap.GetOrAdd(nodeType.Name()).push_back(node);
    // The asset must be set before the two hooks below, which may look up the asset or its manager
    // through the node.
    node->asset = this;
    node->customIdentifier = customIdentifier;
    node->OnAddNode(referenceMap);
    node->OnInitialise(original);
    return node;
}

void UiDataStorageAsset::RemoveNode(const TypeInfo& nodeType, UiDataStorageNode& node) {
    // Holds the node through the hooks below, since erasing it from the list may drop the last
    // other owner.
    const Shared<UiDataStorageNode> removed(&node);
    auto& list = nodeMap.At(nodeType.Name());
    std::erase(list, removed);
    if (list.empty()) nodeMap.Remove(nodeType.Name());
    node.OnRemoveNode();
    node.OnShutdown();
    Engine::Destroy(node);
}

const TypeInfo& UiDataStorage::AssetType() const { return TypeOf<UiDataStorageAsset>(); }

UiDataStorageAsset& UiDataStorage::UiAsset() const { return *asset.Cast<UiDataStorageAsset>(); }

void UiDataStorageLoader::Describe(Reflect<UiDataStorageLoader>& type) {
    type.Field("asset", &UiDataStorageLoader::asset).Expected();
}

}
