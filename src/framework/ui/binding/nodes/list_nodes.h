#pragma once

#include <functional>

#include "framework/ui/binding/ui_data_storage_node.h"

namespace Zelvoran::Ui {

class UiDataStorageNodeButton;
class UiDataStorageNodeImage;
class UiDataStorageNodeText;

/// The order in which a list's entries are shown.
class UiDataStorageNodeListOrder : public UiDataStorageNode {
public:
    /// What a sort orders by: `CompareFunction` is negative when the left node comes first.
    struct Comparer {
        std::function<int(UiDataStorageNode& left, UiDataStorageNode& right)> CompareFunction;

        bool operator()(const Ref<UiDataStorageNode>& left, const Ref<UiDataStorageNode>& right) const {
            return CompareFunction(*left, *right) < 0;
        }
    };

    void AddNode(UiDataStorageNode& node);
    void RemoveNode(const Ref<UiDataStorageNode>& node);
    void Sort(decltype(Comparer::CompareFunction) compare);
    /// -1 for a node that is not there.
    int GetIndex(const Ref<UiDataStorageNode>& node) const;
    bool AcquireModified() { return std::exchange(modified, false); }

private:
    std::vector<Ref<UiDataStorageNode>> nodeList;
    bool modified = false;
};

/// Copies of one template element, made by `UiManager::CloneListElement`. They belong to the asset, not to the list.
class UiDataStorageNodeList : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeList>& type);

    Shared<UiDataStorageNode> element;
    Shared<UiDataStorageNodeListOrder> order;

    int Count() const { return static_cast<int>(nodeList.size()); }
    /// Both are live: copy them for a walk during which the list may change.
    const std::vector<Ref<UiDataStorageNode>>& Nodes() const { return nodeList; }
    const OrderedSet<Ref<UiDataStorageNode>>& DisabledNodes() const { return disabledNodeMap; }

    void AddNode(UiDataStorageNode& node, bool disabled = false);
    /// These two leave the copies alive in the asset; `UiManager::RemoveListElement` destroys one.
    void RemoveNode(UiDataStorageNode& node);
    void RemoveAll();
    /// These hide and show an entry, and tell whether that was a change.
    bool DisableNode(UiDataStorageNode& node);
    bool EnableNode(UiDataStorageNode& node);

    /// The live entries, and whether they changed since the last call.
    struct ModifiedList {
        bool modified;
        const std::vector<Ref<UiDataStorageNode>>& nodeList;
    };
    /// The live hidden set, and whether it changed since the last call.
    struct ModifiedDisableMap {
        bool modified;
        const OrderedSet<Ref<UiDataStorageNode>>& disabledNodeMap;
    };
    ModifiedList AcquireModifiedList() { return {std::exchange(dirty, false), nodeList}; }
    ModifiedDisableMap AcquireModifiedDisableMap() { return {std::exchange(disabledDirty, false), disabledNodeMap}; }

private:
    std::vector<Ref<UiDataStorageNode>> nodeList;
    OrderedSet<Ref<UiDataStorageNode>> disabledNodeMap;
    bool dirty = false;
    bool disabledDirty = false;
};

/// The nodes of one list entry, which are copied and removed with it.
class UiDataStorageNodeCell : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeCell>& type);

    std::vector<Shared<UiDataStorageNode>> components;

    /// This cell's own copy of a template's component: the first `Node` with its identifier.
    template <class Node>
    Shared<Node> FindNode(const Base::Detail::Handle<Node>& matching) const {
        return FindNode<Node>(static_cast<const UiDataStorageNode*>(matching.Get()));
    }
    template <class Node>
    Shared<Node> FindNode(const Ref<const UiDataStorageNode>& matching) const {
        return matching ? First(FindNodes<Node>(matching)) : nullptr;
    }
    /// Every `Node` with the identifier of `matching`, or without one every `Node`.
    template <class Node>
    std::vector<Shared<Node>> FindNodes(const Ref<const UiDataStorageNode>& matching = {}) const {
        std::vector<Shared<Node>> found;
        for (const Shared<UiDataStorageNode>& component : components) {
            Shared<Node> node = component.As<Node>();
            if (node && (!matching || component->Matches(*matching))) found.push_back(std::move(node));
        }
        return found;
    }
    template <class Node>
    Shared<Node> FirstComponent() const {
        return First(FindNodes<Node>());
    }
    Shared<UiDataStorageNodeButton> FirstButton() const;
    Shared<UiDataStorageNodeText> FirstText() const;
    Shared<UiDataStorageNodeImage> FirstImage() const;

    void OnAddNode(ReferenceMap& referenceMap) override;
    void OnRemoveNode() override;

private:
    template <class Node>
    static Shared<Node> First(const std::vector<Shared<Node>>& nodes) {
        return nodes.empty() ? nullptr : nodes.front();
    }
};

}
