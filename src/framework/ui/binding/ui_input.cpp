/*
 * Adds two things to the engine's UI input: raycasts that pass through a shared filter, and the
 * detection of taps. When a touch begins, the module records what lies under it by pointer id.
 * When the touch ends, it takes that record out, compares it with what lies under the pointer now,
 * and raises the tap event if the two match.
 */
#include "framework/ui/binding/ui_input.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "framework/ui/binding/ui_panel.h"

namespace Zelvoran::Ui {
namespace {

struct RaycastFilter {
    Action<std::vector<Engine::UiHit>&> filterRaycastArrayDelegate;
};

}

REGISTER_TYPE(GraphicRaycaster);
REGISTER_TYPE(StandaloneInputModuleExtended);

void GraphicRaycaster::Describe(Reflect<GraphicRaycaster>& type) { type.Field("uiPanel", &GraphicRaycaster::uiPanel); }

Action<std::vector<Engine::UiHit>&>& GraphicRaycaster::FilterRaycastArrayDelegate() {
    return Engine::Slot<RaycastFilter>().filterRaycastArrayDelegate;
}

void GraphicRaycaster::Raycast(const Engine::PointerEvent& event, std::vector<Engine::UiHit>& results) {
    CanvasRaycaster::Raycast(event, results);
    if (const auto& filter = FilterRaycastArrayDelegate()) filter(results);
}

void GraphicRaycaster::OnWake() {
    CanvasRaycaster::OnWake();
    // A panel set in the scene takes precedence over the search through the parents.
    if (!uiPanel) uiPanel = GetComponentInParent<UiPanel>(true);
    uiPanel->OnRaycasterAdded(*this);
}

void GraphicRaycaster::OnDestroy() {
    // When the panel is already gone, there is no list left to leave.
    if (uiPanel) uiPanel->OnRaycasterRemoved(*this);
    CanvasRaycaster::OnDestroy();
}

void StandaloneInputModuleExtended::Process() {
    for (const Engine::Touch& touch : Touches()) {
        if (touch.IsOver()) {
            // A failing listener must not keep the release from the control that is being pressed.
            CatchAndReport("UI tap", [&] { OnTouchUp(EventFor(touch)); });
        } else if (touch.phase == Engine::TouchPhase::Began) {
            OnTouchDown(EventFor(touch));
        }
    }
    // Runs after the loop, so tap listeners are called before the base module processes its input.
    InputModule::Process();
}

TouchedObjectInfo StandaloneInputModuleExtended::GetPressedObjectInfo(const Engine::PointerEvent& pointerEvent) {
    const Ref<GameObject>& touched = pointerEvent.hit.object;
    const Ref<Engine::Button> button = touched ? touched->GetComponentInParent<Engine::Button>() : nullptr;
    // A touch on a label inside a button gives the label as touched and the button's object as
    // pressable.
    return {touched, button ? &button->GetGameObject() : nullptr};
}

void StandaloneInputModuleExtended::OnTouchDown(const Engine::PointerEvent& pointerEvent) {
    uiInteractionTouches.push_back({GetPressedObjectInfo(pointerEvent), pointerEvent.pointerId});
}

void StandaloneInputModuleExtended::OnTouchUp(const Engine::PointerEvent& pointerEvent) {
    const auto record =
        std::ranges::find(uiInteractionTouches, pointerEvent.pointerId, &TouchUiInteractionInfo::touchId);
    // A release whose start was not recorded is ignored.
    if (record == uiInteractionTouches.end()) return;
    // Copied because the erase invalidates `record`. Erasing before the event is raised means that
    // a listener that throws leaves no stale record behind.
    const TouchedObjectInfo down = record->OnTouchDownUiObject;
    uiInteractionTouches.erase(record);

    const TouchedObjectInfo up = GetPressedObjectInfo(pointerEvent);
    // The tag can be read without a null check: a match means that both touched objects are the
    // same existing one, or that a button was found above the second.
    if (GetHasTouchedAndLiftedOnSameUiObject(down, up) && up.touchedObject->Tag() != InvisibleUiTag) {
        validTapOnUiObjectEvent(up);
    }
}

bool StandaloneInputModuleExtended::GetHasTouchedAndLiftedOnSameUiObject(const TouchedObjectInfo& down,
                                                                         const TouchedObjectInfo& up) {
    if (!down.HasObject()) return false;
    // Pressing a button's icon and lifting on its label counts. Without the `IsPressable` test,
    // any two objects outside buttons would match, as both have an empty pressable object.
    return down.touchedObject == up.touchedObject ||
           (down.IsPressable() && down.relatedPressableObject == up.relatedPressableObject);
}

}
