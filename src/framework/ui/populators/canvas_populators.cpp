// The populators that switch, fade and sort whole pieces of a panel.

#include "framework/ui/populators/canvas_populators.h"

#include <algorithm>
#include "base/reflection.h"
#include "framework/ui/binding/ui_manager.h"

namespace Zelvoran::Ui {

namespace {

// Applies node values to canvases, canvas groups and switched objects, and answers whether a tap
// landed inside a group. `Initialise` pairs each node value with what the component shows at that
// moment, and `Refresh` writes whichever of the two applies. Both tap tests judge the pressable
// object related to the tap when there is one, and otherwise the touched object itself.
GameObject& TappedObject(const TouchedObjectInfo& tap) {
    return *(tap.IsPressable() ? tap.relatedPressableObject : tap.touchedObject);
}

}

void UiCanvasPopulator::Refresh() {
    target->GetGameObject().SetActive(!disabled.Value());
    target->SetOverrideSorting(overrideSorting.Value());
    target->SetSortingOrder(sortOrder.Value());
}

void UiCanvasPopulator::Initialise() {
    // Inverted, because the node says disabled where the canvas says enabled: a canvas that starts
    // enabled defaults to false and its object stays active.
    disabled = {data->disabled, !target->Enabled()};
    overrideSorting = {data->enableSorting, target->OverrideSorting()};
    sortOrder = {data->sortOrder, target->SortingOrder()};
}

void UiCanvasGroupPopulator::Refresh() {
    target->SetAlpha(NextAlpha());
    target->SetInteractable(interactableValue.Value());
    target->SetBlocksRaycasts(blocksRaycastsValue.Value());
    target->SetIgnoreParentGroups(ignoreParentGroupsValue.Value());
}

// With a duration of 0.5 and a frame of 0.1 the step is 0.2, so alpha goes 0, 0.2, 0.4 and on to
// 1. The duration is for a full change of 1; half the distance takes half the time. A step that
// would reach or pass the goal returns the goal, and a duration near zero jumps there without
// dividing.
float UiCanvasGroupPopulator::NextAlpha() const {
    const float duration = alphaChangeDurationValue.Value();
    const float goal = alphaValue.Value();
    if (duration > epsilon) {
        const float current = target->Alpha();
        const float step = 1 / duration * data->GetManager()->DeltaTime();
        if (std::abs(step) < std::abs(goal - current)) return goal - current >= 0 ? current + step : current - step;
    }
    return goal;
}

void UiCanvasGroupPopulator::Initialise() {
    alphaValue = {data->alpha, target->Alpha()};
    alphaChangeDurationValue = {data->alphaChangeDuration, 0};
    interactableValue = {data->interactable, target->Interactable()};
    blocksRaycastsValue = {data->blocksRaycasts, target->BlocksRaycasts()};
    ignoreParentGroupsValue = {data->ignoreParentGroups, target->IgnoreParentGroups()};
    // The handler captures this populator, so `Shutdown` has to remove it from the node.
    data->processValidUiTapAction.Add(this, [this](const TouchedObjectInfo& tap, const Action<bool>& answer) {
        answer(Contains(TappedObject(tap)));
    });
}

bool UiCanvasGroupPopulator::Contains(const GameObject& touched) const {
    if (&touched == &GetGameObject()) return true;
    for (Ref<GameObject> above = touched.Parent(); above; above = above->Parent()) {
        const auto group = above->GetComponent<UiCanvasGroupPopulator>();
        // Tested before the match below, so a group that forbids traversal also rejects taps on
        // its own descendants and accepts only its own object.
        if (group && !group->allowTouchTraverse) return false;
        if (above == &GetGameObject()) return true;
    }
    return false;
}

// Reports one result per tap, true when the object is, or lies under, any listed group. Unlike
// `Contains`, it does not consult `allowTouchTraverse`.
void UiCanvasGroupCombinedPopulator::Initialise() {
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

// The set and unset handlers sit on the node's own value, so `UnregisterObservers` must remove the
// same pair or the node would go on calling this populator.
void UiEnablePopulator::RegisterObservers() {
    enabledSelf.onDataValueSet().Add(this, &UiEnablePopulator::OnSet);
    enabledSelf.onDataValueUnset().Add(this, &UiEnablePopulator::OnUnset);
    RegisterForObservation(enabledSelf);
}

void UiEnablePopulator::UnregisterObservers() {
    UnregisterForObservation(enabledSelf);
    enabledSelf.onDataValueUnset().Remove(this, &UiEnablePopulator::OnUnset);
    enabledSelf.onDataValueSet().Remove(this, &UiEnablePopulator::OnSet);
}

REGISTER_TYPE(UiCanvasPopulator);
REGISTER_TYPE(UiCanvasGroupPopulator);
REGISTER_TYPE(UiCanvasGroupCombinedPopulator);
REGISTER_TYPE(UiSortingGroupPopulator);
REGISTER_TYPE(UiEnablePopulator);
}
