#pragma once

#include "base/colour.h"
#include "engine/scene/component.h"

namespace Engine {

/// The sun, which shines along its object's forward axis, with the light of sky and ground. The first enabled one
/// lights everything; without any, a scene gets these defaults from over the camera's left shoulder.
class Light : public Component {
public:
    static constexpr float defaultShadowDistance = 300;

    static void Describe(Reflect<Light>& type);

    Colour colour{1, 0.93f, 0.72f};
    float intensity = 1;
    /// What faces that point up and down get without the sun.
    Colour skyColour{0.71f, 0.74f, 0.83f};
    Colour groundColour{0.76f, 0.74f, 0.76f};
    /// How much of the sun a shadow takes away; 0 switches shadows off.
    float shadowStrength = 1;
    /// Shadows end this far from the camera.
    float shadowDistance = defaultShadowDistance;

    void OnEnable() override;
    void OnDisable() override;
};

}
