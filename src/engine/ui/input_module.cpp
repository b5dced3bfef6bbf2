/*
 * Turns a frame's touches into enter, exit, down, up, click, drag and wheel calls on UI objects.
 * `Process` keeps one `Pointer` per followed finger, and `Follow` takes it through a fixed order:
 * refresh the event, update the hover, then press on the first frame, or drag and release on later
 * ones. Handlers run in the middle of these steps and may come back into the module, so members
 * such as `pressed` are emptied before the call that reports them.
 */
#include "engine/ui/input_module.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/input/screen.h"
#include "engine/scene/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace Engine {
namespace {

bool Has(const std::vector<Ref<GameObject>>& objects, const Ref<GameObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}

REGISTER_TYPE(Engine::InputModule);

void InputModule::Describe(Reflect<InputModule>& type) { type.Field("dragThreshold", &InputModule::dragThreshold); }

void InputModule::Process() {
    // A released pointer stays in the map until the next frame, so `IsPointerOverUi` still answers
    // for a finger that was lifted in this one.
    std::erase_if(pointers, [](const auto& entry) { return entry.second->isOver; });
    for (const Touch& touch : Touches()) {
        if (touch.phase == TouchPhase::Began) pointers[touch.fingerId] = MakeShared<Pointer>();
        // A finger that landed before this module took over is not followed.
        const auto found = pointers.find(touch.fingerId);
        // The local copy keeps the pointer alive when a handler calls `CancelPointers`, which
        // empties the map.
        if (found != pointers.end()) Follow(*Shared(found->second), touch);
    }

    const Input& input = Slot<Input>();
    if (input.WheelNotches() != 0) {
        // The wheel has no pointer of its own: the event is built just for its hit and then
        // dropped.
        const UiHit hit = EventFor({.fingerId = -1, .position = input.PointerPosition()}).hit;
        SendEventUpwards(hit.object, &IWheelHandler::OnWheel, input.WheelNotches());
    }
}

// A negative id asks about all pointers, so -1 is true as soon as one finger is on the UI, while 2
// looks at finger 2 alone.
bool InputModule::IsPointerOverUi(int pointerId) const {
    return std::ranges::any_of(pointers, [&](const auto& entry) {
        return (pointerId < 0 || entry.first == pointerId) && entry.second->isOnUi;
    });
}

void InputModule::CancelPointers() {
    // The map is emptied before the first handler runs, so a nested call finds nothing to release
    // and cannot disturb this loop.
    for (const auto& [id, pointer] : std::exchange(pointers, {})) {
        if (!pointer->isOver) Release(*pointer, true);
    }
}

std::vector<Touch> InputModule::Touches() const {
    std::vector<Touch> touches = Slot<Input>().Touches();
    std::erase_if(touches, [](const Touch& touch) { return touch.isWheelPinch; });
    return touches;
}

PointerEvent InputModule::EventFor(const Touch& touch) const {
    const auto known = pointers.find(touch.fingerId);
    const bool isNew = touch.phase == TouchPhase::Began || known == pointers.end();
    // Later frames start from the previous event, which is how the press position, the press hit
    // and `isDragging` last for the whole touch.
    PointerEvent event = isNew ? PointerEvent() : known->second->event;
    event.pointerId = touch.fingerId;
    event.position = touch.position;
    event.delta = touch.delta;
    const std::vector<UiHit> hits = System().RaycastAll(event);
    event.hit = hits.empty() ? UiHit() : hits.front();
    if (isNew) {
        event.pressPosition = event.position;
        event.pressHit = event.hit;
    }
    return event;
}

EventSystem& InputModule::System() const { return *GetComponent<EventSystem>(); }

void InputModule::Follow(Pointer& pointer, const Touch& touch) {
    pointer.event = EventFor(touch);
    pointer.isOnUi = static_cast<bool>(pointer.event.hit.object);
    // Hover comes before the press, so a control hears of the enter before the down. Once a drag
    // has taken the pointer, objects it passes over are no longer entered.
    if (!pointer.wasTakenByDrag) Hover(pointer, pointer.event.hit.object);
    if (touch.phase == TouchPhase::Began) return Press(pointer);

    // A button that was deactivated under the finger would otherwise take its next press for this one.
    if (pointer.pressed && !pointer.pressed->ActiveInScene()) CancelPress(pointer);
    // A resting finger has no delta and sends no drag. On its last frame a finger may still drag
    // before it is released.
    if (touch.delta != Vector2() && touch.phase != TouchPhase::Cancelled) Drag(pointer);
    if (touch.IsOver()) Release(pointer, touch.phase == TouchPhase::Cancelled);
}

// Compares the old and new chains from object to root. Going from button A to its sibling B in
// panel P exits A and enters B, while P, being in both chains, hears nothing. An empty object
// exits the whole chain.
void InputModule::Hover(Pointer& pointer, const Ref<GameObject>& object) {
    std::vector<Ref<GameObject>> now;
    for (Ref<GameObject> link = object; link; link = link->Parent()) now.push_back(link);
    const std::vector<Ref<GameObject>> before = std::exchange(pointer.entered, now);
    for (const Ref<GameObject>& left : before) {
        if (!Has(now, left)) SendEvent(left, &IPointerExitHandler::OnPointerExit, pointer.event);
    }
    for (const Ref<GameObject>& reached : now) {
        if (!Has(before, reached)) SendEvent(reached, &IPointerEnterHandler::OnPointerEnter, pointer.event);
    }
}

void InputModule::Press(Pointer& pointer) {
    const Ref<GameObject> hit = pointer.event.hit.object;
    const Ref<Selectable> control = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
    // Pressing the selected control, or a child of it, keeps the selection; pressing anything
    // else, or nothing, clears it.
    if (System().Selected() != control) System().SetSelected({});

    pointer.clickable = FindHandler<IPointerClickHandler>(hit);
    pointer.pressed = FindHandler<IPointerDownHandler>(hit);
    // An object that handles clicks but not downs still counts as pressed, so that its
    // deactivation or a drag can cancel the click.
    if (!pointer.pressed) pointer.pressed = pointer.clickable;
    SendEvent(pointer.pressed, &IPointerDownHandler::OnPointerDown, pointer.event);
    SendEventUpwards(hit, &IDragHandler::OnDragPossible, pointer.event);
}

void InputModule::Drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (!event.isDragging) {
        // The factor is never below 1: with a threshold of 10, a 320 dpi screen needs 20 pixels
        // and a 96 dpi one still 10.
        const float threshold = dragThreshold * std::max(Screen::Dpi() / 160, 1.0f);
        if (glm::distance(event.position, event.pressPosition) < threshold) return;
        // Looked for only now, so that a scroll view that was disabled since the press leaves that press alone.
        pointer.dragged = FindHandler<IDragHandler>(event.pressHit.object);
        // With no drag handler the press stays intact, and the search is repeated at the next
        // move.
        if (!pointer.dragged) return;
        event.isDragging = true;
        SendEvent(pointer.dragged, &IDragHandler::OnBeginDrag, event);
        // An object that handles both press and drag keeps its press; any other loses it to the
        // drag.
        if (pointer.pressed && pointer.pressed != pointer.dragged) {
            pointer.wasTakenByDrag = true;
            CancelPress(pointer);
        }
    }
    if (pointer.dragged && pointer.dragged->ActiveInScene()) SendEvent(pointer.dragged, &IDragHandler::OnDrag, event);
}

void InputModule::CancelPress(Pointer& pointer) {
    // Leaving first is what tells a button that this up does not complete its press.
    Hover(pointer, {});
    pointer.clickable = nullptr;
    SendEvent(std::exchange(pointer.pressed, nullptr), &IPointerUpHandler::OnPointerUp, pointer.event);
}

void InputModule::Release(Pointer& pointer, bool cancelled) {
    pointer.isOver = true;
    // Cancelling clears `pressed` and `clickable`, so the up and the click below then reach
    // nobody, while the drag still gets its end.
    if (cancelled) CancelPress(pointer);
    SendEvent(std::exchange(pointer.pressed, nullptr), &IPointerUpHandler::OnPointerUp, pointer.event);
    // The click needs the same handler at press and release, not the same hit: sliding from a
    // button's icon to its caption still clicks.
    if (pointer.clickable && pointer.clickable == FindHandler<IPointerClickHandler>(pointer.event.hit.object)) {
        SendEvent(pointer.clickable, &IPointerClickHandler::OnPointerClick, pointer.event);
    }
    SendEvent(std::exchange(pointer.dragged, nullptr), &IDragHandler::OnEndDrag, pointer.event);
    Hover(pointer, {});
}

}
