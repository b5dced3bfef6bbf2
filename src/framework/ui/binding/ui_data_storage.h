#pragma once

#include <string>
#include <vector>

#include "framework/content/data/data_storage.h"
#include "framework/ui/binding/ui_data_storage_node.h"

namespace Zelvoran::Ui {

/// The nodes of one panel, and the copies made of them at run time. docs/panels.md explains its file.
class UiDataStorageAsset : public DataStorageAsset, public ExtendedSerialisationBehaviour::ISerialisationControl {
public:
    static void Describe(Reflect<UiDataStorageAsset>& type);

    bool AllowPrefabReferences() const override { return globalData; }
    bool AllowNodeReferences() const { return globalData; }
    /// Whether a shared asset stays initialised from scene to scene.
    bool Persistent() const { return persistentData; }
    const Ref<UiManager>& GetManager() const { return uiManager; }
    /// Every node, copies included.
    std::vector<Shared<UiDataStorageNode>> GetUiDataStorage() const;

    virtual void Initialise(UiManager& ownerManager);
    virtual void Shutdown();

    /// Adds and initialises a copy of `original`. The caller records the mapping and remaps the copy's references.
    Shared<UiDataStorageNode> AddNode(ReferenceMap& referenceMap, const TypeInfo& nodeType, UiDataStorageNode& original,
                                      const std::string& customIdentifier);
    template <class Node>
    Shared<Node> AddNode(ReferenceMap& referenceMap, Node& original, const std::string& customIdentifier) {
        return AddNode(referenceMap, TypeOf<Node>(), original, customIdentifier).template Cast<Node>();
    }
    /// Shuts down and destroys a copy. `nodeType` is the one under which it was added.
    void RemoveNode(const TypeInfo& nodeType, UiDataStorageNode& node);

    const TypeInfo& BaseNodeType() const override;
    std::vector<std::string> NamePrefixList() const override { return {"DataStorage", "UiDataStorageNode", "UiData"}; }
    void OnAfterLoad() override;

private:
    std::vector<Shared<UiDataStorageNode>> nodes;
    bool globalData = false;
    bool persistentData = false;
    Ref<UiManager> uiManager;
};

/// Points a panel's scene at a node asset.
class UiDataStorage : public DataStorage {
public:
    const TypeInfo& AssetType() const override;
    UiDataStorageAsset& UiAsset() const;

    void Initialise(UiManager& manager) { UiAsset().Initialise(manager); }
    void Shutdown() { UiAsset().Shutdown(); }
};

/// Keeps a node asset loaded for as long as its scene is.
class UiDataStorageLoader : public VantorBehaviour {
public:
    static void Describe(Reflect<UiDataStorageLoader>& type);

    const Shared<UiDataStorageAsset>& UiAsset() const { return asset; }

private:
    Shared<UiDataStorageAsset> asset;
};

}
