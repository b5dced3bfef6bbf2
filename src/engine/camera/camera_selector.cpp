/*
 * Copies the live virtual camera's place and lens to its own object in each step, easing over from
 * the previous view when the live one changes. What was last shown is kept as the start of the
 * next blend, and a countdown tells how much of the current one is left. Without a live camera
 * both are dropped and the object stays where it is.
 */
#include "engine/camera/camera_selector.h"

#include "base/reflection.h"
#include "engine/camera/camera_rig.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"

REGISTER_TYPE(Engine::CameraSelector);

namespace Engine {
namespace {

Lens Blend(const Lens& from, const Lens& to, float share) {
    return {Lerp(from.fieldOfView, to.fieldOfView, share), Lerp(from.orthographicSize, to.orthographicSize, share),
            Lerp(from.nearClip, to.nearClip, share), Lerp(from.farClip, to.farClip, share)};
}

}

void CameraSelector::Describe(Reflect<CameraSelector>& type) {
    type.Field("blendSeconds", &CameraSelector::blendSeconds);
    type.Field("blendEasing", &CameraSelector::blendEasing);
}

void CameraSelector::OnEnable() { Slot<CameraRig>().selectors.push_back(this); }

void CameraSelector::OnDisable() {
    std::erase(Slot<CameraRig>().selectors, this);
    // With no last shot the next one appears at once, so enabling again does not blend from an old
    // view.
    lastShot.reset();
    blendLeft = 0;
}

Ref<VirtualCamera> CameraSelector::LiveCamera() const { return Slot<CameraRig>().Live(); }

void CameraSelector::Advance(float seconds) {
    const Ref<VirtualCamera> live = LiveCamera();
    if (!live) {
        lastShot.reset();
        blendLeft = 0;
        return;
    }
    // A blend starts from what is on screen, so one that interrupts another does not jump.
    if (const Ref<VirtualCamera> before = std::exchange(shown, live); before != live && lastShot) {
        // Either side can ask for a cut. The camera before may be gone by now, hence the test.
        const bool cut = live->cuts || (before && before->cuts);
        blendStart = *lastShot;
        blendLeft = cut ? 0 : blendSeconds;
    }

    Shot shot{live->GetTransform().Position(), live->GetTransform().Rotation(), live->lens};
    // The step counts in the very frame of the switch: with `blendSeconds` 1 and a step of 0.25,
    // 0.75 is left and the easing gets 0.25.
    blendLeft = std::max(blendLeft - seconds, 0.0f);
    if (IsBlending()) {
        const float share = Ease(blendEasing, 1 - blendLeft / blendSeconds);
        // The start stays fixed while the end is read anew in each step, so the blend arrives on a
        // moving camera without a jump.
        shot = {Lerp(blendStart.position, shot.position, share), glm::slerp(blendStart.rotation, shot.rotation, share),
                Blend(blendStart.lens, shot.lens, share)};
    }
    Show(shot);
}

void CameraSelector::Show(const Shot& shot) {
    lastShot = shot;
    GetTransform().SetPosition(shot.position);
    GetTransform().SetRotation(shot.rotation);
    if (const Ref<Camera> camera = GetComponent<Camera>()) {
        camera->fieldOfView = shot.lens.fieldOfView;
        camera->orthographicSize = shot.lens.orthographicSize;
        camera->nearClip = shot.lens.nearClip;
        camera->farClip = shot.lens.farClip;
    }
}

}
