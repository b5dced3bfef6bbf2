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

    /// What one view has reported.
    struct Instance {
        int current = -1;
    };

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
    /// The view that registered first, and its current tab; both throw when none has registered.
    const Instance& FirstInstance() const;
    int FirstInstanceCurrent() const { return FirstInstance().current; }
    void SetBadgeCount(int index, int badgeCount) { badgeCountMap.Set(index, badgeCount); }
    int GetBadgeCount(int index) const { return badgeCountMap.GetOr(index); }

private:
    OrderedMap<int, int> badgeCountMap;
    OrderedMap<std::string, Instance> instanceMap;
};

}
