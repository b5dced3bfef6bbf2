#pragma once

#include "game/world/forward.h"

namespace Engine {
class Image;
}

namespace Game {

/// A ring that fills with a progress and shows its "Active" state only while it is not empty.
class RadialTimer : public Engine::Component {
public:
    static void Describe(Reflect<RadialTimer>& type);

    void OnWake() override;
    void UpdateTimer(float progress, bool show);
    float FillAmmount() const { return fillAmmount; }

private:
    Ref<Engine::Image> radialImage;
    Ref<Engine::Animator> animator;
    bool dontLookAtCam = false;

    int animActive = 0;
    Ref<Engine::Camera> cam;
    bool toggleShow = false;
    float fillAmmount = 0;
};

}
