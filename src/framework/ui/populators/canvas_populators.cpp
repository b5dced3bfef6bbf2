// The populators that switch, fade and sort whole pieces of a panel. Only content names them.

#include <algorithm>

#include "base/reflection.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/binding/nodes/canvas_nodes.h"
#include "framework/ui/binding/nodes/selector_nodes.h"
#include "framework/ui/binding/ui_manager.h"
#include "framework/ui/populators/ui_populator.h"

namespace Zelvoran::Ui {
namespace {

GameObject& TappedObject(const TouchedObjectInfo& tap) {
    return *(tap.IsPressable() ? tap.relatedPressableObject : tap.touchedObject);
}

class UiCanvasPopulator : public UiComponentPopulator<UiDataStorageNodeCanvas, Engine::Canvas> {
public:
    static void Describe(Reflect<UiCanvasPopulator>& type) { DescribeParts(type, "canvasData", "canvas"); }

    void Refresh() override {
        target->GetGameObject().SetActive(!disabled.Value());
        target->SetOverrideSorting(overrideSorting.Value());
        target->SetSortingOrder(sortOrder.Value());
    }

private:
    void Initialise() override {
        disabled = {data->disabled, !target->Enabled()};
        overrideSorting = {data->enableSorting, target->OverrideSorting()};
        sortOrder = {data->sortOrder, target->SortingOrder()};
    }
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

    void Refresh() override {
        target->SetAlpha(NextAlpha());
        target->SetInteractable(interactableValue.Value());
        target->SetBlocksRaycasts(blocksRaycastsValue.Value());
        target->SetIgnoreParentGroups(ignoreParentGroupsValue.Value());
    }

private:
    /// A straight line at one over the duration per second of the UI clock, landing on the target.
    float NextAlpha() const {
        const float duration = alphaChangeDurationValue.Value();
        const float goal = alphaValue.Value();
        if (duration > epsilon) {
            const float current = target->Alpha();
            const float step = 1 / duration * data->GetManager()->DeltaTime();
            if (std::abs(step) < std::abs(goal - current)) return goal - current >= 0 ? current + step : current - step;
        }
        return goal;
    }
    void Initialise() override {
        alphaValue = {data->alpha, target->Alpha()};
        alphaChangeDurationValue = {data->alphaChangeDuration, 0};
        interactableValue = {data->interactable, target->Interactable()};
        blocksRaycastsValue = {data->blocksRaycasts, target->BlocksRaycasts()};
        ignoreParentGroupsValue = {data->ignoreParentGroups, target->IgnoreParentGroups()};
        data->processValidUiTapAction.Add(this, [this](const TouchedObjectInfo& tap, const Action<bool>& answer) {
            answer(Contains(TappedObject(tap)));
        });
    }
    void Shutdown() override { data->processValidUiTapAction.RemoveAll(this); }

    bool Contains(const GameObject& touched) const {
        if (&touched == &GetGameObject()) return true;
        for (Ref<GameObject> above = touched.Parent(); above; above = above->Parent()) {
            const auto group = above->GetComponent<UiCanvasGroupPopulator>();
            if (group && !group->allowTouchTraverse) return false;
            if (above == &GetGameObject()) return true;
        }
        return false;
    }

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
    void Initialise() override {
        data->validTapOnUiObjectEventForPopulator.Add(this, [this](const TouchedObjectInfo& tap) {
            const GameObject& touched = TappedObject(tap);
            bool hit = false;
            // Every group is looked at, up to one that is the tapped object itself.
            for (const Ref<Engine::CanvasGroup>& group : combinedCanvasGroup) {
                if (&touched == &group->GetGameObject()) {
                    hit = true;
                    break;
                }
                if (touched.IsChildOf(group->GetGameObject())) hit = true;
            }
            data->OnValidUiTap(hit);
        });
    }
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
    void RegisterObservers() override {
        enabledSelf.onDataValueSet().Add(this, &UiEnablePopulator::OnSet);
        enabledSelf.onDataValueUnset().Add(this, &UiEnablePopulator::OnUnset);
        RegisterForObservation(enabledSelf);
    }
    void UnregisterObservers() override {
        UnregisterForObservation(enabledSelf);
        enabledSelf.onDataValueUnset().Remove(this, &UiEnablePopulator::OnUnset);
        enabledSelf.onDataValueSet().Remove(this, &UiEnablePopulator::OnSet);
    }
    void OnSet(bool) { Refresh(); }
    void OnUnset() { Refresh(); }

    Ref<GameObject> enableGameObject;
    BooleanValue enabledSelf;
};

REGISTER_TYPE(UiCanvasPopulator);
REGISTER_TYPE(UiCanvasGroupPopulator);
REGISTER_TYPE(UiCanvasGroupCombinedPopulator);
REGISTER_TYPE(UiSortingGroupPopulator);
REGISTER_TYPE(UiEnablePopulator);

}
}
