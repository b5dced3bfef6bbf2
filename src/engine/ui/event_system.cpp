/*
 * Runs the UI's pointer handling once a frame. The pointer phase asks for the system at the front
 * of the enabled list, which picks an input module on its object, lets that process the frame and
 * then gives the keyboard box its turn. The system also gathers raycast hits for its callers and
 * holds the one selected control.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas_raycaster.h"
#include "engine/ui/input_module.h"
#include "engine/ui/keyboard_box.h"
#include "engine/ui/selectable.h"

namespace Engine {
namespace {

/// The enabled event systems, oldest first.
struct EventSystems : Tracked {
    EventSystems() {
        // Both hooks look up the current system when they run, so they follow systems being
        // enabled and disabled. The wheel is claimed wherever at least one UI hit lies under the
        // position.
        Slot<Input>().claimsWheel = [](Vector2 position) {
            const Ref<EventSystem> system = EventSystem::Current();
            return system && !system->RaycastAll(position).empty();
        };
        Runtime::Current().Phase(FramePhase::Pointer).Add(this, [] {
            if (const Ref<EventSystem> system = EventSystem::Current()) system->Process();
        });
    }

    std::vector<Ref<EventSystem>> enabled;
};

}

REGISTER_TYPE(Engine::EventSystem);

Ref<EventSystem> EventSystem::Current() {
    const std::vector<Ref<EventSystem>>& enabled = Slot<EventSystems>().enabled;
    return enabled.empty() ? nullptr : enabled.front();
}

std::vector<UiHit> EventSystem::RaycastAll(const PointerEvent& event) const {
    std::vector<UiHit> hits;
    for (const Ref<CanvasRaycaster>& raycaster : CanvasRaycaster::AllEnabled()) raycaster->Raycast(event, hits);
    // A stable sort leaves hits that tie in the order in which the raycasters reported them.
    std::ranges::stable_sort(hits, UiHit::IsAbove);
    return hits;
}

bool EventSystem::IsPointerOverUi(int pointerId) const { return module && module->IsPointerOverUi(pointerId); }

void EventSystem::SetSelected(const Ref<Selectable>& control) {
    if (selected == control) return;
    if (const Ref<Selectable> previous = std::exchange(selected, control)) previous->OnDeselect();
    // `OnDeselect` may itself select something else. In that case this control is no longer the
    // selected one and must not be told that it is.
    if (control && selected == control) control->OnSelect();
}

void EventSystem::Process() {
    std::vector<Ref<InputModule>> modules = GetComponents<InputModule>();
    // This comes before the disabled modules are dropped, so an object whose modules are all
    // disabled gets no extra one and its pointers stay idle.
    if (modules.empty()) modules.push_back(GetGameObject().AddComponent<InputModule>());
    std::erase_if(modules, [](const Ref<InputModule>& candidate) { return !candidate->Enabled(); });
    UseModule(modules.empty() ? nullptr : modules.back());
    if (module) module->Process();
    KeyboardBox::ShowIfWanted();
}

void EventSystem::OnEnable() { Slot<EventSystems>().enabled.push_back(this); }

void EventSystem::OnDisable() {
    std::erase(Slot<EventSystems>().enabled, this);
    if (!Runtime::Current().IsQuitting()) UseModule({});
}

void EventSystem::UseModule(const Ref<InputModule>& value) {
    if (module == value) return;
    // The new module is in place before the old one cancels, so code that runs during the
    // cancelling already sees the new one.
    if (const Ref<InputModule> previous = std::exchange(module, value)) previous->CancelPointers();
}

}
