/*
 * Places one camera and answers questions about its view, through the rig object that carries this
 * component. OnWake finds or makes the camera, and the projection, conversion and field of view
 * calls use that handle untested, so it has to run first. The placing overloads move the rig's
 * transform, while the conversions read the camera's own, so a camera offset below the rig
 * converts from where it really stands. The animation calls pass through a second handle, filled
 * at wake-up or by MarkAsAnimatable.
 */
#include "framework/content/camera/spherical_camera_control.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/scene/transform.h"
#include "framework/core/hierarchy/hierarchy_helper.h"

REGISTER_TYPE(Zelvoran::CameraManagement::SphericalCameraControl);

namespace Zelvoran::CameraManagement {

using Engine::Animator;
using Engine::Camera;

void SphericalCameraControl::Describe(Reflect<SphericalCameraControl>&) {}

void SphericalCameraControl::OnWake() {
    VantorBehaviour::OnWake();
    mainCamera = GetComponentInChildren<Camera>();
    if (mainCamera) {
        animator = mainCamera->GetComponent<Animator>();
        return;
    }
    // The camera made here gets no animator, so after this path the animation calls need
    // MarkAsAnimatable first.
    mainCamera =
        Hierarchy::HierarchyHelper::CreateGameObject("main_camera", Ref(&GetGameObject()))->AddComponent<Camera>();
}

void SphericalCameraControl::UpdateCamera(Vector3 pivotPosition, Normal lookAtDirection, float sphereRadius) {
    // Both steps use the same direction, which puts the pivot straight ahead of the rig. With
    // pivot (0, 1, 0), direction (0, 0, 1) and radius 5, the rig stands at (0, 1, -5) and looks
    // along +z.
    GetTransform().SetRotation(LookRotation(lookAtDirection, Direction::up));
    GetTransform().SetPosition(CalculatePositionOnSphere(pivotPosition, lookAtDirection, sphereRadius));
}

void SphericalCameraControl::UpdateCamera(Vector3 pivotPosition, Normal lookAtDirection, float sphereRadius,
                                          Angle fieldOfview) {
    UpdateCamera(pivotPosition, lookAtDirection, sphereRadius);
    // The pose went to the rig, but the field of view belongs to the camera component, which keeps
    // it in degrees.
    mainCamera->fieldOfView = fieldOfview.ToDegrees();
}

void SphericalCameraControl::UpdateCamera(Vector3 position, Quaternion rotation) {
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(rotation);
}

void SphericalCameraControl::UpdateCamera(Vector3 position, Quaternion rotation, Angle fieldOfView) {
    UpdateCamera(position, rotation);
    mainCamera->fieldOfView = fieldOfView.ToDegrees();
}

Vector3 SphericalCameraControl::cameraPosition() const { return GetTransform().Position(); }
Quaternion SphericalCameraControl::cameraRotation() const { return GetTransform().Rotation(); }

void SphericalCameraControl::CopyFromCamera(const Camera& otherCamera) {
    // Takes over pose and field of view and no other setting. The pose lands on the rig, so the
    // two views coincide when this camera has no offset from its rig.
    const Angle fieldOfView = Angle::FromDegrees(otherCamera.fieldOfView);
    UpdateCamera(otherCamera.GetTransform().Position(), otherCamera.GetTransform().Rotation(), fieldOfView);
}

Engine::Transform& SphericalCameraControl::CameraTransform() const { return mainCamera->GetTransform(); }

Vector3 SphericalCameraControl::WorldToViewportPoint(Vector3 worldSpace) const {
    return mainCamera->WorldToViewportPoint(worldSpace);
}
Vector3 SphericalCameraControl::ViewportToWorldPoint(Vector3 viewportSpace) const {
    return mainCamera->ViewportToWorldPoint(viewportSpace);
}
Vector3 SphericalCameraControl::WorldSpaceToLocalSpace(Vector3 worldSpace) const {
    return CameraTransform().InverseTransformPoint(worldSpace);
}
Vector3 SphericalCameraControl::LocalSpaceToWorldSpace(Vector3 localSpace) const {
    return CameraTransform().TransformPoint(localSpace);
}
Vector3 SphericalCameraControl::WorldSpaceToScreenSpace(Vector3 worldSpace) const {
    return mainCamera->WorldToScreenPoint(worldSpace);
}
Vector3 SphericalCameraControl::ScreenSpaceToWorldSpace(Vector3 screenSpace) const {
    return mainCamera->ScreenToWorldPoint(screenSpace);
}
Normal SphericalCameraControl::WorldSpaceToLocalSpace(Normal worldSpace) const {
    // The inverse rotation alone is applied, so unlike the point overload this ignores the
    // camera's position. A rotation keeps lengths, so a unit vector stays one and needs no
    // normalising.
    return Normal::FromNormalisedVector(glm::inverse(CameraTransform().Rotation()) * worldSpace.ToVector3());
}
Normal SphericalCameraControl::LocalSpaceToWorldSpace(Normal localSpace) const {
    return Normal::FromNormalisedVector(CameraTransform().Rotation() * localSpace.ToVector3());
}
Ray SphericalCameraControl::ScreenPointToRay(Vector2 screenSpace) const {
    return mainCamera->ScreenPointToRay(screenSpace);
}

void SphericalCameraControl::MarkAsMain() { mainCamera->GetGameObject().SetTag("MainCamera"); }

// The new component replaces any handle found at wake-up, so later animation calls go to this one.
void SphericalCameraControl::MarkAsAnimatable() { animator = mainCamera->GetGameObject().AddComponent<Animator>(); }
void SphericalCameraControl::SetRuntimeAnimatorController(const Shared<Engine::AnimatorController>& controller) {
    animator->SetController(controller);
}
void SphericalCameraControl::SetAnimationTrigger(int id) { animator->SetTrigger(id); }
// The argument's type picks the kind of parameter: true sets a bool, 1 an integer and 1.0f a
// float. A plain 1.0 is ambiguous between the three and does not compile.
void SphericalCameraControl::SetAnimationValue(int id, bool value) { animator->SetBool(id, value); }
void SphericalCameraControl::SetAnimationValue(int id, float value) { animator->SetFloat(id, value); }
void SphericalCameraControl::SetAnimationValue(int id, int value) { animator->SetInteger(id, value); }

}
