#pragma once

#include "engine/ui/listeners.h"
#include "engine/ui/selectable.h"

namespace Engine {

class ToggleGroup;

/// A control that a click switches on or off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Reflect<Toggle>& type);

    /// Raised at once for a different value, also one set from code.
    Event<bool> ValueChanged;

    bool IsOn() const { return isOn; }
    /// The last one on in a group that forbids switching off stays on.
    void SetIsOn(bool value);
    const Ref<ToggleGroup>& Group() const { return group; }
    void SetGroup(const Ref<ToggleGroup>& value);

    void OnPointerClick(const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Join();
    void Leave();
    void ShowMark();

    bool isOn = false;
    /// Shown while it is on.
    Ref<Graphic> mark;
    Ref<ToggleGroup> group;
    std::vector<Listener> onChange;
};

/// Lets at most one of its enabled toggles be on.
class ToggleGroup : public Component {
public:
    static void Describe(Reflect<ToggleGroup>& type);

    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }
    /// Empty when none is on.
    Ref<Toggle> ActiveToggle() const;

private:
    friend class Toggle;

    void SwitchOffOthers(const Toggle& kept);

    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> toggles;
};

}
