#pragma once

#include "engine/input/on_screen_keyboard.h"
#include "engine/ui/pointer_event.h"

namespace Engine {

class RichLabel;

/// What the player sees of the on-screen keyboard: its text, in a box over everything. A click beside it closes it.
class KeyboardBox : public Component, public IPointerClickHandler {
public:
    /// Makes the box when a keyboard that wants one is open. It goes by itself with that keyboard.
    static void ShowIfWanted();

    void OnPointerClick(const PointerEvent& event) override;
    void OnFrame() override;

private:
    void Build();

    Shared<OnScreenKeyboard> keyboard;
    Ref<RichLabel> label;
};

}
