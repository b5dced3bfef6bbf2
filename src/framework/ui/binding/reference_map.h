#pragma once

#include <vector>

#include "framework/ui/binding/ui_data_storage_node.h"

namespace Zelvoran::Ui {

/// Which copy was made of which template node, so that references within a copied group can follow.
class ReferenceMap {
public:
    /// Throws `ArgumentError` for a template that has a copy already.
    void AddMapping(UiDataStorageNode& originalNode, UiDataStorageNode& remapNode) { map.Add(originalNode, remapNode); }
    /// In the order of their mappings.
    std::vector<Ref<UiDataStorageNode>> RemappedNodes() const { return map.Values(); }

    /// The node's copy, or the node itself when it has none.
    template <class NodeHandle>
    NodeHandle Remap(NodeHandle originalNode) const {
        TryRemap(originalNode);
        return originalNode;
    }

    /// Points a `Ref` or `Shared` at its node's copy. Throws `InvalidCastError` for a copy of another class.
    template <template <class> class Handle, class Node>
    bool TryRemap(Handle<Node>& originalNode) const {
        const Ref<UiDataStorageNode>* copy = originalNode ? map.Find(originalNode) : nullptr;
        if (copy) originalNode = copy->template Cast<Node>();
        return copy;
    }

    template <class NodeHandle>
    void RemapAll(std::vector<NodeHandle>& nodes) const {
        for (NodeHandle& node : nodes) TryRemap(node);
    }

private:
    OrderedMap<Ref<UiDataStorageNode>, Ref<UiDataStorageNode>> map;
};

}
