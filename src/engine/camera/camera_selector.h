#pragma once

#include "base/easing.h"
#include "engine/camera/virtual_camera.h"

namespace Engine {

/// Makes the camera on its object show the live virtual camera, and blends when another becomes live.
class CameraSelector : public Component {
public:
    static void Describe(Reflect<CameraSelector>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// Empty when no virtual camera is active. During a blend, the one being blended to.
    Ref<VirtualCamera> LiveCamera() const;
    bool IsBlending() const { return blendLeft > 0; }

    /// The rig calls this once the virtual cameras have moved.
    void Advance(float seconds);

private:
    struct Shot {
        Vector3 position;
        Quaternion rotation;
        Lens lens;
    };

    void Show(const Shot& shot);

    float blendSeconds = 1;
    Easing blendEasing = Easing::InOutSine;

    Ref<VirtualCamera> shown;
    std::optional<Shot> lastShot;
    Shot blendStart;
    float blendLeft = 0;
};

}
