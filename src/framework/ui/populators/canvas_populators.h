// The populators that switch, fade and sort whole pieces of a panel.

#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/binding/nodes/canvas_nodes.h"
#include "framework/ui/binding/nodes/selector_nodes.h"
#include "framework/ui/populators/ui_populator.h"

namespace Zelvoran::Ui {

class UiCanvasPopulator : public UiComponentPopulator<UiDataStorageNodeCanvas, Engine::Canvas> {
public:
    static void Describe(Reflect<UiCanvasPopulator>& type) { DescribeParts(type, "canvasData", "canvas"); }

    void Refresh() override;

private:
    void Initialise() override;
    bool UseObservers() const override { return true; }
    void RegisterObservers() override { RegisterForObservation(disabled, overrideSorting, sortOrder); }
    void UnregisterObservers() override { UnregisterForObservation(disabled, overrideSorting, sortOrder); }

    BooleanValue disabled, overrideSorting;
    IntegerValue sortOrder;
};

/// Fades in a straight line on the UI clock, and tells the node whether a tap landed inside the group.
class UiCanvasGroupPopulator : public UiComponentPopulator<UiDataStorageNodeCanvasGroup, Engine::CanvasGroup> {
public:
    static void Describe(Reflect<UiCanvasGroupPopulator>& type) {
        DescribeParts(type, "canvasGroupData", "canvasGroup");
        type.Field("allowTouchTraverse", &UiCanvasGroupPopulator::allowTouchTraverse);
    }

    void Refresh() override;

private:
    /// A straight line at one over the duration per second of the UI clock, landing on the target.
    float NextAlpha() const;
    void Initialise() override;
    void Shutdown() override { data->processValidUiTapAction.RemoveAll(this); }

    bool Contains(const GameObject& touched) const;

    bool allowTouchTraverse = true;
    FloatValue alphaValue, alphaChangeDurationValue;
    BooleanValue interactableValue, blocksRaycastsValue, ignoreParentGroupsValue;
};

class UiCanvasGroupCombinedPopulator : public UiPopulatorOf<UiDataStorageNodeCombinedCanvasGroup> {
public:
    static void Describe(Reflect<UiCanvasGroupCombinedPopulator>& type) {
        DescribeNode(type, "canvasGroupCombinedData");
        type.Field("combinedCanvasGroup", &UiCanvasGroupCombinedPopulator::combinedCanvasGroup).Expected();
    }

    void Refresh() override {}

private:
    bool Setup() override { return !combinedCanvasGroup.empty() && UiPopulatorOf::Setup(); }
    void Initialise() override;
    void Shutdown() override { data->validTapOnUiObjectEventForPopulator.RemoveAll(this); }

    std::vector<Ref<Engine::CanvasGroup>> combinedCanvasGroup;
};

class UiSortingGroupPopulator : public UiComponentPopulator<UiDataStorageNodeSortingGroup, Engine::SortingGroup> {
public:
    static void Describe(Reflect<UiSortingGroupPopulator>& type) {
        DescribeParts(type, "sortingGroupData", "sortingGroup");
    }

    void Refresh() override { target->SetSortingOrder(sortingOrder.Value()); }

private:
    void Initialise() override { sortingOrder = {data->sortingOrder, target->SortingOrder()}; }

    IntegerValue sortingOrder;
};

/// Switches an object on and off. It never starts on an object that is authored inactive, so it belongs above its
/// target.
class UiEnablePopulator : public UiPopulatorOf<UiDataStorageNodeEnable> {
public:
    static void Describe(Reflect<UiEnablePopulator>& type) {
        DescribeNode(type, "enableData");
        type.Field("enableGameObject", &UiEnablePopulator::enableGameObject).Expected();
    }

    /// The template's copy may have been switched off by the template's own node, and must start all the same.
    void Register(const Shared<UiDataStorageNode>& node) override {
        UiPopulatorOf::Register(node);
        GetGameObject().SetActive(true);
    }
    void Refresh() override { enableGameObject->SetActive(enabledSelf.Value()); }

private:
    bool Setup() override { return enableGameObject && UiPopulatorOf::Setup(); }
    void Initialise() override { enabledSelf = {data->enabledSelf, enableGameObject->ActiveSelf()}; }
    bool UseObservers() const override { return true; }
    // A first set or an unset may leave the node's own value as it was, and still switch to or from the default.
    void RegisterObservers() override;
    void UnregisterObservers() override;
    void OnSet(bool) { Refresh(); }
    void OnUnset() { Refresh(); }

    Ref<GameObject> enableGameObject;
    BooleanValue enabledSelf;
};

}
