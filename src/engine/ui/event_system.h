#pragma once

#include "engine/ui/pointer_event.h"

namespace Engine {

class InputModule;
class Selectable;

/// Turns touches into pointer events, through the last enabled `InputModule` on its object, or else a standard one.
class EventSystem : public Component {
public:
    /// The one that has been enabled longest; the others do nothing.
    static Ref<EventSystem> Current();

    /// The hits of every enabled raycaster, topmost first.
    std::vector<UiHit> RaycastAll(const PointerEvent& event) const;
    std::vector<UiHit> RaycastAll(Vector2 position) const { return RaycastAll(PointerEvent{.position = position}); }
    /// Whether that finger, or for a negative id any finger, is on a graphic. Still true in the frame in which it
    /// lifts.
    bool IsPointerOverUi(int pointerId = -1) const;

    /// The control that was pressed last, until a press lands elsewhere.
    const Ref<Selectable>& Selected() const { return selected; }
    void SetSelected(const Ref<Selectable>& control);

    /// The step of one frame.
    void Process();

    void OnEnable() override;
    void OnDisable() override;

private:
    void UseModule(const Ref<InputModule>& value);

    Ref<InputModule> module;
    Ref<Selectable> selected;
};

}
