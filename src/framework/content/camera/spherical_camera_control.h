#pragma once

#include "engine/render/camera.h"
#include "framework/core/pattern/controller.h"
#include "framework/core/vantor_behaviour.h"
#include "framework/foundation/maths/angle.h"
#include "framework/foundation/maths/normal.h"

namespace Engine {
class Animator;
class AnimatorController;
}

namespace Zelvoran::CameraManagement {

using Maths::Angle;
using Maths::Normal;
using Pattern::IProxy;

/// A camera as a controller sees it: where it is and how it projects.
class ICameraProxy : public IProxy {
public:
    virtual ~ICameraProxy() = default;

    virtual Ref<Engine::Camera> cameraComponent() const = 0;
    virtual Vector3 cameraPosition() const = 0;
    virtual Quaternion cameraRotation() const = 0;
    virtual Angle cameraFieldOfView() const = 0;
    virtual void CopyFromCamera(const Engine::Camera& otherCamera) = 0;
    virtual Vector3 WorldToViewportPoint(Vector3 worldSpace) const = 0;
    virtual Vector3 ViewportToWorldPoint(Vector3 viewportSpace) const = 0;
    virtual Vector3 WorldSpaceToLocalSpace(Vector3 worldSpace) const = 0;
    virtual Vector3 LocalSpaceToWorldSpace(Vector3 localSpace) const = 0;
    virtual Vector3 WorldSpaceToScreenSpace(Vector3 worldSpace) const = 0;
    virtual Vector3 ScreenSpaceToWorldSpace(Vector3 screenSpace) const = 0;
    virtual Normal WorldSpaceToLocalSpace(Normal worldSpace) const = 0;
    virtual Normal LocalSpaceToWorldSpace(Normal localSpace) const = 0;
    virtual Ray ScreenPointToRay(Vector2 screenSpace) const = 0;
};

/// A camera that a controller places.
class ICameraControlProxy : public ICameraProxy {
public:
    virtual void UpdateCamera(Vector3 position, Quaternion rotation) = 0;
    virtual void UpdateCamera(Vector3 position, Quaternion rotation, Angle fieldOfView) = 0;
};

/// A camera placed on a sphere around what it looks at.
class ISphericalCameraControlProxy : public ICameraControlProxy {
public:
    using ICameraControlProxy::UpdateCamera;
    virtual void UpdateCamera(Vector3 pivotPosition, Normal lookAtDirection, float sphereRadius) = 0;
    virtual void UpdateCamera(Vector3 pivotPosition, Normal lookAtDirection, float sphereRadius, Angle fieldOfview) = 0;
};

/// A camera whose object runs an animation controller, its parameters addressed by their hashes.
class IAnimatableCameraProxy : public IProxy {
public:
    virtual ~IAnimatableCameraProxy() = default;

    virtual void SetRuntimeAnimatorController(const Shared<Engine::AnimatorController>& controller) = 0;
    virtual void SetAnimationTrigger(int id) = 0;
    virtual void SetAnimationValue(int id, bool value) = 0;
    virtual void SetAnimationValue(int id, float value) = 0;
    virtual void SetAnimationValue(int id, int value) = 0;
};

/// The rig of one camera, on the rig object or below it. It does nothing by itself: a controller places it whenever
/// the view changes, and keeps any smoothing or limits to itself.
class SphericalCameraControl : public VantorBehaviour,
                               public ISphericalCameraControlProxy,
                               public IAnimatableCameraProxy {
public:
    static void Describe(Reflect<SphericalCameraControl>& type);

    /// Takes the first camera on or below the rig, or makes one on a child "main_camera".
    void OnWake() override;

    /// The point `sphereRadius` behind the pivot along the viewing direction.
    static Vector3 CalculatePositionOnSphere(Vector3 pivotPosition, Normal lookAtDirection, float sphereRadius) {
        return pivotPosition - lookAtDirection * sphereRadius;
    }

    void UpdateCamera(Vector3 pivotPosition, Normal lookAtDirection, float sphereRadius) override;
    void UpdateCamera(Vector3 pivotPosition, Normal lookAtDirection, float sphereRadius, Angle fieldOfview) override;
    void UpdateCamera(Vector3 position, Quaternion rotation) override;
    void UpdateCamera(Vector3 position, Quaternion rotation, Angle fieldOfView) override;

    Ref<Engine::Camera> cameraComponent() const override { return mainCamera; }
    /// Of the rig, which the camera may be offset from.
    Vector3 cameraPosition() const override;
    Quaternion cameraRotation() const override;
    Angle cameraFieldOfView() const override { return Angle::FromDegrees(mainCamera->fieldOfView); }
    void CopyFromCamera(const Engine::Camera& otherCamera) override;
    Vector3 WorldToViewportPoint(Vector3 worldSpace) const override;
    Vector3 ViewportToWorldPoint(Vector3 viewportSpace) const override;
    Vector3 WorldSpaceToLocalSpace(Vector3 worldSpace) const override;
    Vector3 LocalSpaceToWorldSpace(Vector3 localSpace) const override;
    Vector3 WorldSpaceToScreenSpace(Vector3 worldSpace) const override;
    Vector3 ScreenSpaceToWorldSpace(Vector3 screenSpace) const override;
    /// Rotation only. Throws `ArgumentOutOfRangeError` for the zero normal.
    Normal WorldSpaceToLocalSpace(Normal worldSpace) const override;
    Normal LocalSpaceToWorldSpace(Normal localSpace) const override;
    Ray ScreenPointToRay(Vector2 screenSpace) const override;

    void MarkAsMain();
    void SetHDREnabled(bool enabled) { mainCamera->allowHDR = enabled; }
    void SetMSAAEnabled(bool enabled) { mainCamera->allowMSAA = enabled; }
    void SetOcclusionCullingEnabled(bool enabled) { mainCamera->useOcclusionCulling = enabled; }
    Engine::DepthTextureMode depthTextureMode() const { return mainCamera->depthTextureMode; }
    void SetDepthTextureMode(Engine::DepthTextureMode value) { mainCamera->depthTextureMode = value; }

    /// Adds an animation controller to the camera's object, whether it has one or not. The animation operations need
    /// one, found at wake-up or added here.
    void MarkAsAnimatable();
    void SetRuntimeAnimatorController(const Shared<Engine::AnimatorController>& controller) override;
    void SetAnimationTrigger(int id) override;
    void SetAnimationValue(int id, bool value) override;
    void SetAnimationValue(int id, float value) override;
    void SetAnimationValue(int id, int value) override;

private:
    Engine::Transform& CameraTransform() const;

    Ref<Engine::Camera> mainCamera;
    Ref<Engine::Animator> animator;
};

}
