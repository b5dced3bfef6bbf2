#pragma once

#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_component.h"

namespace Engine {

/// Makes the graphics of the canvas on its object hittable, with those of nested canvases that have no raycaster.
/// Disabling it blocks all input to them.
class CanvasRaycaster : public UiComponent {
public:
    static std::vector<Ref<CanvasRaycaster>> AllEnabled();

    /// Appends the hits at the event's position, topmost first.
    virtual void Raycast(const PointerEvent& event, std::vector<UiHit>& results);

    void OnEnable() override;
    void OnDisable() override;
};

}
