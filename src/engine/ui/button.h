#pragma once

#include "engine/ui/listeners.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// A control that is clicked.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Reflect<Button>& type);

    /// Raised after the authored listeners, and only while it is interactable.
    Event<> Clicked;

    void OnPointerClick(const PointerEvent& event) override;

private:
    std::vector<Listener> onClick;
};

}
