#pragma once

#include "framework/prelude.h"

namespace Engine {
class Camera;
}

namespace Zelvoran::Helper {

/// Keeps the width that the camera on its object sees the same on every shape of screen. Without a camera it disables
/// itself.
class HorizontalFit : public Engine::Component {
public:
    void OnWake() override;
    void OnEnable() override { Refresh(); }
    void OnFrame() override { Refresh(); }

private:
    virtual void Fit(Engine::Camera& camera, float heightPerWidth) const = 0;
    void Refresh();

    Ref<Engine::Camera> targetCamera;
};

/// The fit of a perspective camera.
class HorizontalFov : public HorizontalFit {
public:
    static void Describe(Reflect<HorizontalFov>& type);

    /// From side to side, in degrees.
    float fieldOfView = 45;

private:
    void Fit(Engine::Camera& camera, float heightPerWidth) const override;
};

/// The fit of an orthographic camera.
class HorizontalSize : public HorizontalFit {
public:
    static void Describe(Reflect<HorizontalSize>& type);

    /// Half the width of the view.
    float size = 5;

private:
    void Fit(Engine::Camera& camera, float heightPerWidth) const override;
};

}
