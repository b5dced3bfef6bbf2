#pragma once

#include "game/world/forward.h"

namespace Engine {
class RichLabel;
}

namespace Game {

/// The badge of the prestige bonus, as a percentage.
class PrestigeHud : public Engine::Component {
public:
    static void Describe(Reflect<PrestigeHud>& type);

    void ShowMultiplier(double multiplier);

private:
    Ref<Engine::RichLabel> multiplierText;
    Ref<Engine::Animator> multiplierAnimator;
};

}
