#pragma once

#include "base/colour.h"
#include "game/world/forward.h"

namespace Engine {
class Image;
class RichLabel;
}

namespace Game {

/// The tag of an area on a pop-up: its name, and a tick or a padlock.
class UiAreaPopupDependency : public Engine::Component {
public:
    static void Describe(Reflect<UiAreaPopupDependency>& type);

    void SetArea(const std::string& area, bool locked, Colour color);
    void SetArea(const std::string& area, bool locked) { SetArea(area, locked, locked ? lockedColor : unlockedColor); }

private:
    Ref<Engine::Image> background;
    Ref<Engine::RichLabel> areaName;
    Ref<Engine::Image> check;
    Ref<Engine::Image> padlock;
    Colour lockedColor = Colour::White();
    Colour unlockedColor = Colour::White();
};

}
