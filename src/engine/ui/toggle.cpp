/*
 * Switches a mark on and off and lets a group keep its toggles exclusive. Clicks and code both go
 * through `SetIsOn`, which settles the matter with the group before it shows the mark and tells
 * the listeners. Toggles are in their group's list only while enabled, so a disabled one neither
 * blocks the others nor is switched off by them.
 */
#include "engine/ui/toggle.h"

#include "base/reflection.h"
#include "engine/ui/graphic.h"

namespace Engine {

REGISTER_TYPE(Engine::Toggle);
REGISTER_TYPE(Engine::ToggleGroup);

void Toggle::Describe(Reflect<Toggle>& type) {
    type.Field("isOn", &Toggle::isOn);
    type.Field("mark", &Toggle::mark);
    type.Field("group", &Toggle::group);
    type.Field("onChange", &Toggle::onChange);
    type.Shorthand(SingleListenerShorthand("onChange"));
}

void Toggle::SetIsOn(bool value) {
    // Stored before the group is asked: the others may go off because `ActiveToggle` already finds
    // this one, and a last one going off is found missing and put back.
    if (!Assign(isOn, value)) return;
    if (group && IsActiveAndEnabled()) {
        if (value) {
            group->SwitchOffOthers(*this);
        } else if (!group->AllowSwitchOff() && !group->ActiveToggle()) {
            isOn = true;
            return;
        }
    }
    ShowMark();
    CallListeners(onChange, isOn);
    ValueChanged(isOn);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& value) {
    if (group == value) return;
    Leave();
    group = value;
    if (IsActiveAndEnabled()) Join();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (AcceptsInput(event)) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Join();
    ShowMark();
}

void Toggle::OnDisable() {
    Leave();
    Selectable::OnDisable();
}

void Toggle::Join() {
    if (!group) return;
    group->toggles.push_back(this);
    // The toggle enabled last wins over one already on.
    if (isOn) group->SwitchOffOthers(*this);
}

void Toggle::Leave() {
    if (group) std::erase(group->toggles, this);
}

void Toggle::ShowMark() {
    if (mark) mark->GetCanvasRenderer().SetAlpha(isOn ? 1 : 0);
}

void ToggleGroup::Describe(Reflect<ToggleGroup>& type) { type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : toggles) {
        if (toggle->IsOn()) return toggle;
    }
    return {};
}

void ToggleGroup::SwitchOffOthers(const Toggle& kept) {
    // A copy, since listeners may enable, disable or regroup toggles during the loop.
    for (const Ref<Toggle>& toggle : std::vector(toggles)) {
        if (toggle && toggle != &kept) toggle->SetIsOn(false);
    }
}

}
