#pragma once

#include "framework/ui/binding/ui_data_storage_node.h"
#include "template/prelude.h"

namespace Template {

class UiDataStorageNodeBadge : public Ui::UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeBadge>& type);

    IntegerValue count;
};

/// The state of one or more tab views, each of which reports its current tab under an id.
class UiDataStorageNodeTabView : public Ui::UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeTabView>& type);

    Event<const std::string&> InstanceHasRegistered;
    Event<const std::string&> InstanceCurrentHasChanged;

    /// Whether the player's choice in a view becomes `current`.
    bool trackChanges = true;
    IntegerValue current;
    IntegerValue count;
    BooleanValue minimised;

    /// An empty id is ignored.
    void RegisterInstance(const std::string& id, int value);
    void UnregisterInstance(const std::string& id) { instanceMap.Remove(id); }
    /// The id of the first view, and its current tab; both throw when none has registered.
    std::string FirstInstance() const { return instanceMap.Keys().at(0); }
    int FirstInstanceCurrent() const { return instanceMap.Values().at(0); }
    void SetBadgeCount(int index, int badgeCount) { badgeCountMap.Set(index, badgeCount); }
    int GetBadgeCount(int index) const { return badgeCountMap.GetOr(index); }

private:
    OrderedMap<int, int> badgeCountMap;
    OrderedMap<std::string, int> instanceMap;
};

}
