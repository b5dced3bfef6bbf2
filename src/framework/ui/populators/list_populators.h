#pragma once

#include "framework/ui/binding/nodes/list_nodes.h"
#include "framework/ui/populators/ui_populator.h"
#include "framework/ui/widgets/ui_locator.h"

namespace Zelvoran::Ui {

/// Sorts a list's copies by an order node. They go first among their siblings.
class UiListOrderPopulator : public UiPopulatorOf<UiDataStorageNodeListOrder> {
public:
    static void Describe(Reflect<UiListOrderPopulator>& type);

    void Add(const Shared<UiDataStorageNode>& node, UiPopulator& populator);
    void Remove(const Shared<UiDataStorageNode>& node);
    /// For a list that has just put its copies back in its own order: sorts them again before they are drawn.
    void RestoreOrder();
    void Refresh() override;

private:
    void Reorder() const;

    OrderedMap<Shared<UiDataStorageNode>, Ref<UiPopulator>> map;
    bool modified = false;
};

class UiLocatorContainerPopulator : public UiPopulator, public IUiLocatorContainer {};

/// Shows each entry of a list node as a copy of the template object that `element` is on.
class UiListPopulator : public UiPopulatorOf<UiDataStorageNodeList, UiLocatorContainerPopulator> {
public:
    static void Describe(Reflect<UiListPopulator>& type);

    void Refresh() override;
    UiLocatorMap GetLocators() const override;

private:
    bool Setup() override { return element && UiPopulatorOf::Setup(); }
    void Initialise() override { element->GetGameObject().SetActive(false); }
    void UpdateMap(const std::vector<Ref<UiDataStorageNode>>& list);
    void UpdateDisableMap(const OrderedSet<Ref<UiDataStorageNode>>& disabled);

    Ref<UiPopulator> element;
    Ref<UiListOrderPopulator> order;
    bool orderAfterElement = false;

    /// The keys own their nodes, so that a removed one is still there for its copy's last calls.
    OrderedMap<Shared<UiDataStorageNode>, Ref<UiPopulator>> elementMap;
    OrderedSet<Ref<UiDataStorageNode>> disabledElementMap;
};

/// On a list's template, binds the populators of a copy's parts to the nodes of that copy's own cell.
class UiCellPopulator : public UiPopulatorOf<UiDataStorageNodeCell>, public IUiLocator {
public:
    static void Describe(Reflect<UiCellPopulator>& type);

    void OnAfterLoad() override;
    void Register(const Shared<UiDataStorageNode>& node) override;
    void Refresh() override {}
    /// Forgets parts that are about to be destroyed.
    void Dereference(const OrderedSet<Ref<UiPopulator>>& populatorSet);

    std::string Id() const override { return data->customIdentifier; }
    Vector2 Position() const override { return GetTransform().LocalPosition(); }
    bool Active() const override { return IsActiveAndEnabled(); }

private:
    bool Setup() override { return cellElementList && UiPopulatorOf::Setup(); }

    /// Left out, the cell binds nothing and is not set up; empty, it binds nothing.
    std::optional<std::vector<Ref<UiPopulator>>> cellElementList;
};

}
