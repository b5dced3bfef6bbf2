/*
 * Watches the primary pointer button frame by frame and raises an event for a press or release
 * that ChildPressed does not find on the component's own object or below it.
 */
#include "framework/ui/widgets/anti_button.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(Zelvoran::Ui::AntiButton);

bool AntiButton::ChildPressed() const {
    const Ref<Engine::EventSystem> system = Engine::EventSystem::Current();
    // Without an event system nothing counts as hit.
    if (!system) return false;
    return std::ranges::any_of(system->RaycastAll(Engine::Slot<Engine::Input>().PointerPosition()),
                               [this](const Engine::UiHit& hit) { return hit.object->IsChildOf(GetGameObject()); });
}

void AntiButton::OnFrame() {
    const Engine::Input& input = Engine::Slot<Engine::Input>();
    // Handlers are checked before ChildPressed, which spares the raycast when nobody listens.
    if (input.PrimaryWentDown() && onPressedDown.HasHandlers()) {
        if (!ChildPressed()) onPressedDown();
    } else if (input.PrimaryWentUp() && onPressedUp.HasHandlers() && !ChildPressed()) {
        onPressedUp();
    }
}

}
