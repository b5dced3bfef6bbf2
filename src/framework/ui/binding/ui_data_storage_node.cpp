/*
 * The behaviour that all nodes share: display names, access to the asset and manager, and
 * registration with animators. `OnInitialise` registers the node and notes with whom, and
 * `OnShutdown` undoes exactly that.
 */
#include "framework/ui/binding/ui_data_storage_node.h"

#include "base/reflection.h"
#include "framework/ui/binding/nodes/animate_nodes.h"
#include "framework/ui/binding/reference_map.h"
#include "framework/ui/binding/ui_data_storage.h"
#include "framework/ui/binding/ui_manager.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiDataStorageNode);

void UiDataStorageNode::Describe(Reflect<UiDataStorageNode>& type) {
    type.Field("identifier", &UiDataStorageNode::identifier);
    type.Field("animatorList", &UiDataStorageNode::animatorList);
}

std::string UiDataStorageNode::GetDisplayName(int, const DataStorageNodeList&) const {
    // The second copy of a node "row" might show as "row[2]", while a template shows as "row".
    return customIdentifier.empty() ? StorageIdentifier() : StorageIdentifier() + "[" + customIdentifier + "]";
}

UiDataStorageAsset& UiDataStorageNode::GetDataStorageAsset() const { return *asset.Cast<UiDataStorageAsset>(); }

Ref<UiManager> UiDataStorageNode::GetManager() const {
    return asset.HasObject() ? GetDataStorageAsset().GetManager() : nullptr;
}

Ref<ILocalisationConverter> UiDataStorageNode::LocalisationConverter() const {
    return GetManager()->LocalisationConverter();
}

bool UiDataStorageNode::AllowPrefabReferences() const { return GetDataStorageAsset().AllowPrefabReferences(); }

void UiDataStorageNode::OnInitialise(const Ref<UiDataStorageNode>&) {
    for (const Shared<UiDataStorageNodeAnimate>& animator : animatorList) {
        animator->RegisterAffectedNode(*this);
        registeredAnimators.push_back(animator);
    }
}

void UiDataStorageNode::OnShutdown() {
    // Goes by the animators that were registered with, as `animatorList` may have been remapped
    // since. Emptying the list first means that a second shutdown unregisters nothing.
    for (const Ref<UiDataStorageNodeAnimate>& animator : std::exchange(registeredAnimators, {})) {
        if (animator) animator->UnregisterAffectedNode(*this);
    }
    shutdownEvent();
    // Dropping the listeners keeps a later shutdown from calling them again.
    shutdownEvent.Clear();
}

void UiDataStorageNode::RemapReferences(const ReferenceMap& referenceMap) { referenceMap.RemapAll(animatorList); }

}
