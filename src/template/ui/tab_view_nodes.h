#pragma once

#include "framework/ui/binding/ui_data_storage_node.h"
#include "framework/ui/populators/ui_populator.h"
#include "template/prelude.h"

namespace Template {

class Badge;
class TabView;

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

/// Shows a badge node's count on a badge.
class UiBadgePopulator : public Ui::UiComponentPopulator<UiDataStorageNodeBadge, Badge> {
public:
    static void Describe(Reflect<UiBadgePopulator>& type);

    void Refresh() override;

protected:
    void Initialise() override;

private:
    Ui::ElementValue<int> count;
};

/// Keeps a tab view showing its node, and reports the player's choice under the view's id.
class UiTabViewPopulator : public Ui::UiComponentPopulator<UiDataStorageNodeTabView, TabView> {
public:
    static void Describe(Reflect<UiTabViewPopulator>& type);

    void Refresh() override;

protected:
    void Initialise() override;

private:
    std::string id;
    Ui::ElementValue<int> current;
    Ui::ElementValue<int> count;
    Ui::ElementValue<bool> minimised;
    int currentValue = -1;
    int countValue = -1;
};

}
