/*
 * Passes a click that AcceptsInput lets through to the authored listeners first and to the Clicked
 * event after them.
 */
#include "engine/ui/button.h"

#include "base/reflection.h"

namespace Engine {

REGISTER_TYPE(Engine::Button);

void Button::Describe(Reflect<Button>& type) {
    type.Field("onClick", &Button::onClick);
    type.Shorthand(SingleListenerShorthand("onClick"));
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (!AcceptsInput(event)) return;
    CallListeners(onClick);
    Clicked();
}

}
