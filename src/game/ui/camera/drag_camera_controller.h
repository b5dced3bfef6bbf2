#pragma once

#include "engine/scene/layers.h"
#include "game/ui/camera/touch_gesture.h"
#include "template/idle/world_interfaces.h"

namespace Engine {
class BoxCollider;
class Camera;
class CameraSelector;
class FollowZoom;
class VirtualCamera;
}

namespace Game {

enum class TypeOfInputAllowed { None, Drag, Zoom, All };
DESCRIBE_ENUM(TypeOfInputAllowed, None, Drag, Zoom, All)

/// Lets the player drag, fling and pinch the view, by moving the follow point of the virtual camera on its object.
class DragCameraController : public Engine::Component, public IDragCameraController {
public:
    using TapAction = Action<>;

    static void Describe(Reflect<DragCameraController>& type);

    /// For a tap on nothing at all, shared by every controller. Nothing raises it yet.
    static Event<>& OnTapEmptyArea();

    /// Whether the view was closer than `ProgressMetersHideTreshold` at the start or after the last pinch.
    static bool ShowProgressMeters();

    /// Raised while two fingers turn.
    Event<> RefreshProgressTimers;
    /// Raised when a pinch crosses `ProgressMetersHideTreshold`.
    Event<> ZoomLevelChanged;

    /// Pixels dragged while only dragging was allowed, and the amount pinched while only zooming was.
    float distanceDragged = 0;
    float amountZoomed = 0;

    void OnWake() override;
    void OnStart() override;
    void OnLateFrame() override;

    bool InputEnabled() const { return inputEnabled; }
    void SetInputEnabled(bool value) override;
    void SetAllowedInput(TypeOfInputAllowed newType) { currentlyAllowedInput = newType; }

    /// The width of the shot in world units. Only a pinch keeps it within the limits.
    float ZoomLevel() const override;
    void SetZoomWidth(float width);
    /// Also slows the zoom down, until `ResetZoomDamping`.
    void SetZoomLevel(float zoomLevel);
    void ResetZoomLevel();
    void ResetZoomDamping();
    /// Chooses the zoom limits: those for a perspective, or those for an orthographic view.
    void SetProjectionMode(bool projection);
    void SetOrthographic(bool ortho);
    void SetExperimentValues(float maxFov, float nearClip, float farClip, Vector3 followOffset,
                             Vector3 followDamping) override;

    void SetVCamFollow(const Ref<Transform>& follow);
    Transform& MainTransform() const;
    Vector3 FollowPosition() const { return MainTransform().Position(); }
    bool PointOnScreen(Vector3 point) const;

    /// Without `overwrite`, a transform that is being followed is kept.
    void FollowTransform(const Ref<Transform>& newFollow, bool overwrite);
    /// Pans there first. Ignored during a pan.
    void FollowTransform(const Ref<Transform>& newFollow, float duration, bool overwrite);
    /// In unscaled time, with the input off. A negative zoom keeps the present one. Ignored during a pan.
    void PanToTarget(const Transform& target, float duration, float zoomValue, Action<> onComplete) override;
    void StopFollowing();

private:
    bool Allows(TypeOfInputAllowed kind) const;
    void Glide();
    void DragOverGround(Vector2 delta);
    void DragByScreen(Vector2 delta);
    void SetReleaseVelocity(Vector3 step);
    void Translate(Vector3 worldStep);
    std::optional<Vector3> GetRaycastPosition(Vector2 screenPoint) const;
    void KeepInLimits();
    void Zoom();
    void ApplyPinch(float amount);
    Routine Pan(Vector3 target, float duration, float targetZoom, Ref<Transform> followAfter, Action<> onComplete);

    /// Keeps the touched ground under the finger; otherwise a drag is scaled by the screen and the zoom.
    bool useRaycasting = true;
    Engine::LayerMask touchLayer = Engine::LayerMask::Of(Engine::Layers::ground);
    float minZoomtouchScale = 48;
    float maxZoomtouchScale = 15;
    float pinchSensitivity = 40;
    /// A longer step within one frame is dropped.
    float maxDistance = 10;
    /// What is left of a glide after each frame.
    float inertia = 0.8f;
    Ref<Engine::BoxCollider> limitCollider;
    float ProgressMetersHideTreshold = 70;
    TypeOfInputAllowed currentlyAllowedInput = TypeOfInputAllowed::All;
    float projectMinFOV = 25;
    float projectMaxFOV = 65;
    float orthoMinFOV = 4;
    float orthoMaxFOV = 40;

    Ref<Engine::Camera> mainCam;
    Ref<Engine::CameraSelector> brain;
    Ref<Engine::VirtualCamera> vCam;
    Ref<Engine::FollowZoom> zoom;
    float initialZoomDamping = 0;

    bool inputEnabled = false;
    /// Counts the changes of `inputEnabled`, so that a pan knows whether someone else changed it meanwhile.
    int inputChanges = 0;
    TouchGesture gesture;
    Vector3 releaseVelocity;
    Ref<Transform> followOverride;
    bool tracking = false;
};

}
