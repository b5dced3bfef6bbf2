/*
 * Places a virtual camera by its targets, in an order that matters: it follows, then turns to
 * look, then zooms by the distance that results. Following and zooming close a share of the
 * remaining lag per step, while turning is immediate. The zoom settings sit in a component beside
 * the camera, and their result is written into the camera's own lens.
 */
#include "engine/camera/virtual_camera.h"

#include "base/reflection.h"
#include "engine/camera/camera_rig.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"

REGISTER_TYPE(Engine::VirtualCamera);
REGISTER_TYPE(Engine::FollowZoom);

namespace Engine {
namespace {

/// The share of a lag that is made up in one step, when a hundredth is left after `damping` seconds.
float CatchUp(float damping, float seconds) { return damping > 0 ? 1 - std::pow(0.01f, seconds / damping) : 1; }

}

void Lens::Describe(Reflect<Lens>& type) {
    type.Field("fieldOfView", &Lens::fieldOfView);
    type.Field("orthographicSize", &Lens::orthographicSize);
    type.Field("nearClip", &Lens::nearClip);
    type.Field("farClip", &Lens::farClip);
}

void FollowZoom::Describe(Reflect<FollowZoom>& type) {
    type.Field("width", &FollowZoom::width);
    type.Field("damping", &FollowZoom::damping);
    type.Field("minimumFieldOfView", &FollowZoom::minimumFieldOfView);
    type.Field("maximumFieldOfView", &FollowZoom::maximumFieldOfView);
}

void VirtualCamera::Describe(Reflect<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority);
    type.Field("lens", &VirtualCamera::lens);
    type.Field("follow", &VirtualCamera::follow);
    type.Field("followOffset", &VirtualCamera::followOffset);
    type.Field("turnsWithTarget", &VirtualCamera::turnsWithTarget);
    type.Field("damping", &VirtualCamera::damping);
    type.Field("lookAt", &VirtualCamera::lookAt);
    type.Field("lookAtOffset", &VirtualCamera::lookAtOffset);
    type.Field("cuts", &VirtualCamera::cuts);
}

void VirtualCamera::OnEnable() {
    hasSettled = false;
    Slot<CameraRig>().cameras.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(Slot<CameraRig>().cameras, this); }

void VirtualCamera::Advance(float seconds) {
    // An infinite step makes `CatchUp` return 1 whatever the damping, so a camera just enabled
    // starts at its goal and does not drift in from its old place.
    if (!std::exchange(hasSettled, true)) seconds = infinity;
    if (follow) Follow(seconds);
    if (lookAt) GetTransform().LookAt(lookAt->Position() + lookAtOffset);
    Zoom(seconds);
}

void VirtualCamera::Follow(float seconds) {
    const Quaternion axes = turnsWithTarget ? follow->Rotation() : Quaternion();
    const Vector3 position = GetTransform().Position();
    // The lag is measured along the chosen axes so that each can have its own damping. With the
    // target at 10, the camera at 0 and an offset of -4 the lag is 6; a damping of 1 and a step of
    // 0.5 make up 0.9 of it, or 5.4.
    Vector3 lag = glm::inverse(axes) * (follow->Position() - position) + followOffset;
    for (int axis = 0; axis < 3; ++axis) lag[axis] *= CatchUp(damping[axis], seconds);
    GetTransform().SetPosition(position + axes * lag);
}

void VirtualCamera::Zoom(float seconds) {
    const Ref<FollowZoom> zoom = GetComponent<FollowZoom>();
    const Ref<Transform>& target = lookAt ? lookAt : follow;
    if (!zoom || !zoom->Enabled() || !target) return;

    const float distance = glm::distance(GetTransform().Position(), target->Position());
    // A width of 10 seen from 5 away needs 90 degrees, which the default maximum cuts to 60.
    // `atan2` also copes with a distance of 0, giving 180 before the limits apply.
    const float spanning = 2 * std::atan2(zoom->width / 2, distance) * radiansToDegrees;
    const float wanted = Clamp(spanning, zoom->minimumFieldOfView, zoom->maximumFieldOfView);
    lens.fieldOfView = Lerp(lens.fieldOfView, wanted, CatchUp(zoom->damping, seconds));
}

}
