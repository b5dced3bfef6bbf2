#pragma once

#include "base/colour.h"
#include "game/world/forward.h"

namespace Zelvoran::Ui {
class ZelvoranImage;
}

namespace Game {

/// Fades the top panel to a colour and back. A new fade takes over from one that is running.
class TopPanelColourChanger : public Engine::Component {
public:
    static void Describe(Reflect<TopPanelColourChanger>& type);
    static constexpr float ChangeSpeed = 2.5f;
    static constexpr float ResetSpeed = 5;

    void OnStart() override { ResetColour(); }
    void ChangeColour(Colour newColour) { FadeTo(newColour, ChangeSpeed); }
    void ResetColour() { FadeTo(defaultColour, ResetSpeed); }

private:
    void FadeTo(Colour end, float speed);
    Routine Fade(Colour start, Colour end, float speed);
    void Paint(Colour colour) const;

    std::vector<Ref<Ui::ZelvoranImage>> images;
    Colour defaultColour = Colour::White();
    RoutineHandle fade;
};

}
