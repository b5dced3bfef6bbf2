/*
 * Moves the virtual camera's follow point, rather than the camera itself, and sets the width that
 * the zoom rig aims for. In each late frame the point goes after a followed transform, is dragged
 * by the fingers, or glides on from the last drag. A pan takes the point over and holds those
 * three off until it ends. The component references are taken on waking and starting, so the calls
 * that use them must come later.
 */
#include "game/ui/camera/drag_camera_controller.h"

#include "base/interpolation.h"
#include "base/reflection.h"
#include "engine/camera/camera_selector.h"
#include "engine/input/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"

REGISTER_TYPE(Game::DragCameraController);

namespace Game {

namespace Time = Engine::Time;

namespace {

// Any negative width would do, since `Pan` tests only the sign.
constexpr float keepZoom = -1;
constexpr float slowZoomDamping = 5;
constexpr float standardZoom = 35;
constexpr float standardHeading = 45;
/// The share of its lag that the follow point makes up in a second.
constexpr float followRate = 10;
// Keeps the division in `Zoom` finite when the damping is zero.
constexpr float leastZoomDamping = 0.001f;

// Held outside the controller because `ShowProgressMeters` is static; the last controller to start
// or pinch decides.
struct ProgressMeterVisibility {
    bool show = false;
};

struct EmptyAreaTaps {
    Event<> tapped;
};

}

void DragCameraController::Describe(Reflect<DragCameraController>& type) {
    type.Field("useRaycasting", &DragCameraController::useRaycasting);
    type.Field("touchLayer", &DragCameraController::touchLayer);
    type.Field("minZoomtouchScale", &DragCameraController::minZoomtouchScale);
    type.Field("maxZoomtouchScale", &DragCameraController::maxZoomtouchScale);
    type.Field("pinchSensitivity", &DragCameraController::pinchSensitivity);
    type.Field("maxDistance", &DragCameraController::maxDistance);
    type.Field("inertia", &DragCameraController::inertia);
    type.Field("limitCollider", &DragCameraController::limitCollider);
    type.Field("ProgressMetersHideTreshold", &DragCameraController::ProgressMetersHideTreshold);
    type.Field("currentlyAllowedInput", &DragCameraController::currentlyAllowedInput);
    type.Field("projectMinFOV", &DragCameraController::projectMinFOV);
    type.Field("projectMaxFOV", &DragCameraController::projectMaxFOV);
    type.Field("orthoMinFOV", &DragCameraController::orthoMinFOV);
    type.Field("orthoMaxFOV", &DragCameraController::orthoMaxFOV);
}

Event<>& DragCameraController::OnTapEmptyArea() { return Engine::Slot<EmptyAreaTaps>().tapped; }

bool DragCameraController::ShowProgressMeters() { return Engine::Slot<ProgressMeterVisibility>().show; }

// The game manager may set the camera up in the frame in which the scene arrives, before anything in it has started.
void DragCameraController::OnWake() {
    vCam = GetComponent<Engine::VirtualCamera>();
    zoom = GetComponent<Engine::FollowZoom>();
}

void DragCameraController::OnStart() {
    SetInputEnabled(true);
    mainCam = Engine::Camera::Main();
    brain = mainCam->GetComponent<Engine::CameraSelector>();
    // Dragging over the ground and gliding work without a zoom rig; pans, the zoom setters and
    // `DragByScreen` need one.
    if (!zoom) return;
    zoom->width = vCam->lens.orthographicSize;
    // Remembered for `ResetZoomDamping`, so `SetZoomLevel` must not have replaced it yet.
    initialZoomDamping = zoom->damping;
    Engine::Slot<ProgressMeterVisibility>().show = zoom->width < ProgressMetersHideTreshold;
}

void DragCameraController::OnLateFrame() {
    if (brain->LiveCamera() != vCam) return;
    // With the input off the gesture stays as `SetInputEnabled` emptied it, so the view can still
    // glide or follow.
    if (inputEnabled) gesture.UpdateTouches();

    if (!tracking && followOverride) {
        // Covers a share of the remaining way: a frame of 0.02 s gives 10 * 0.02 = 0.2, so a gap
        // of 5 shrinks to 4. The limits below do not apply to a followed transform.
        MainTransform().SetPosition(Lerp(FollowPosition(), followOverride->Position(), followRate * Time::Delta()));
    } else if (!tracking) {
        if (!gesture.HasTouches()) {
            Glide();
        } else if (const Vector2 delta = gesture.GetAverageTouchDelta(); delta != Vector2()) {
            useRaycasting ? DragOverGround(delta) : DragByScreen(delta);
        }
        if (limitCollider) KeepInLimits();
    }
    if (zoom) Zoom();
}

// Counts even a call that leaves the value as it was, so that `Pan` notices it. Dropping the
// touches keeps a finger already down from carrying on its drag.
void DragCameraController::SetInputEnabled(bool value) {
    inputEnabled = value;
    ++inputChanges;
    gesture.ResetTouches();
}

float DragCameraController::ZoomLevel() const { return zoom->width; }

void DragCameraController::SetZoomWidth(float width) { zoom->width = width; }

void DragCameraController::SetZoomLevel(float zoomLevel) {
    zoom->damping = slowZoomDamping;
    zoom->width = zoomLevel;
}

void DragCameraController::ResetZoomLevel() {
    zoom->width = standardZoom;
    MainTransform().SetEulerAngles({0, standardHeading, 0});
}

void DragCameraController::ResetZoomDamping() { zoom->damping = initialZoomDamping; }

void DragCameraController::SetProjectionMode(bool projection) {
    zoom->minimumFieldOfView = projection ? projectMinFOV : orthoMinFOV;
    zoom->maximumFieldOfView = projection ? projectMaxFOV : orthoMaxFOV;
}

void DragCameraController::SetOrthographic(bool ortho) { mainCam->orthographic = ortho; }

void DragCameraController::SetExperimentValues(float maxFov, float nearClip, float farClip, Vector3 followOffset,
                                               Vector3 followDamping) {
    // Lasts until the next `SetProjectionMode`, which puts a described limit back.
    zoom->maximumFieldOfView = maxFov;
    vCam->lens.nearClip = nearClip;
    vCam->lens.farClip = farClip;
    vCam->followOffset = followOffset;
    vCam->damping = followDamping;
}

void DragCameraController::SetVCamFollow(const Ref<Transform>& follow) { vCam->follow = follow; }

// Needs a follow target on the virtual camera; without one, no movement here can work.
Transform& DragCameraController::MainTransform() const { return *vCam->follow; }

bool DragCameraController::PointOnScreen(Vector3 point) const {
    return mainCam->PixelRect().Contains(Vector2(mainCam->WorldToScreenPoint(point)));
}

void DragCameraController::FollowTransform(const Ref<Transform>& newFollow, bool overwrite) {
    // An empty `newFollow` with `overwrite` ends the following but, unlike `StopFollowing`, keeps
    // the release velocity.
    if (!followOverride || overwrite) followOverride = newFollow;
}

void DragCameraController::FollowTransform(const Ref<Transform>& newFollow, float duration, bool overwrite) {
    if (tracking || (followOverride && !overwrite)) return;
    // The pan aims at where the transform is now; if it moves meanwhile, following makes up the
    // difference afterwards.
    StartRoutine(Pan(newFollow->Position(), duration, keepZoom, newFollow, {}));
}

void DragCameraController::PanToTarget(const Transform& target, float duration, float zoomValue, Action<> onComplete) {
    // A pan refused here never calls `onComplete`. A transform followed before stays followed, so
    // the view returns to it after the pan.
    if (!tracking) StartRoutine(Pan(target.Position(), duration, zoomValue, {}, std::move(onComplete)));
}

void DragCameraController::StopFollowing() {
    followOverride = {};
    // A glide rests while a transform is followed, and its unspent speed would otherwise carry the
    // view off now.
    releaseVelocity = {};
}

bool DragCameraController::Allows(TypeOfInputAllowed kind) const {
    return currentlyAllowedInput == kind || currentlyAllowedInput == TypeOfInputAllowed::All;
}

void DragCameraController::Glide() {
    Translate(releaseVelocity * Time::Delta());
    if (useRaycasting) {
        // The loss is per frame, not per second: at 0.8, a speed of 10 becomes 8, then 6.4.
        releaseVelocity *= inertia;
        return;
    }
    // On a wide screen the product would never let the glide end.
    const float forwardInertia = inertia * mainCam->Aspect();
    // At an inertia of 0.8, an aspect of 0.5 gives 0.4 forwards; an aspect of 2 gives 1.6, so 0.8
    // is used instead.
    releaseVelocity *= Vector3(inertia, 0, forwardInertia < 1 ? forwardInertia : inertia);
}

void DragCameraController::DragOverGround(Vector2 delta) {
    // Counted before the tests below, so a drag that misses the ground or is too long counts as
    // well.
    if (currentlyAllowedInput == TypeOfInputAllowed::Drag) distanceDragged += glm::length(delta);
    const Vector2 position = gesture.GetAverageTouchPosition();
    const std::optional<Vector3> now = GetRaycastPosition(position);
    const std::optional<Vector3> before = GetRaycastPosition(position - delta);
    if (!now || !before) return;

    // Previous minus present, so the view moves against the finger: ground touched at 3 and now at
    // 5 gives a step of -2.
    const Vector3 step = *before - *now;
    if (glm::length(step) >= maxDistance || !Allows(TypeOfInputAllowed::Drag)) return;
    Translate(step);
    SetReleaseVelocity(step);
}

void DragCameraController::DragByScreen(Vector2 delta) {
    const float zoomedOut = InverseLerp(zoom->minimumFieldOfView, zoom->maximumFieldOfView, zoom->width);
    // Both axes are divided by the screen's width. With the default scales, 100 of 1000 pixels
    // sideways moves the view 1.5 units at the closest zoom and 4.8 at the widest.
    const Vector2 scaled = delta / Engine::Screen::Size().x * Lerp(maxZoomtouchScale, minZoomtouchScale, zoomedOut);
    const Vector3 step(-scaled.x, 0, -scaled.y / mainCam->Aspect());
    if (glm::length(step) >= maxDistance) return;
    Translate(MainTransform().Rotation() * step);
    SetReleaseVelocity(step);
}

// An advert holds the time at a standstill while the input is on.
void DragCameraController::SetReleaseVelocity(Vector3 step) {
    releaseVelocity = Time::Delta() > 0 ? step / Time::Delta() : Vector3();
}

void DragCameraController::Translate(Vector3 worldStep) { MainTransform().SetPosition(FollowPosition() + worldStep); }

std::optional<Vector3> DragCameraController::GetRaycastPosition(Vector2 screenPoint) const {
    const Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
    // A finger over the UI counts as a miss, so dragging on a menu leaves the view alone.
    if (events && events->IsPointerOverUi()) return std::nullopt;
    const auto hit = Engine::Physics::Raycast(mainCam->ScreenPointToRay(screenPoint), infinity, touchLayer);
    return hit ? std::optional(hit->point) : std::nullopt;
}

// Measures along the box's own axes, so a turned box limits correctly: with a size of 20, an
// offset of 13 is cut to 10. The offset in height is dropped, which puts the point level with the
// box's centre.
void DragCameraController::KeepInLimits() {
    const Vector3 centre = limitCollider->WorldBounds().centre;
    const Vector3 offset = FollowPosition() - centre;
    const auto along = [&](Vector3 axis, float size) {
        return axis * Clamp(glm::dot(offset, axis), -size / 2, size / 2);
    };
    const Transform& box = limitCollider->GetTransform();
    const Vector3 size = limitCollider->Size();
    MainTransform().SetPosition(centre + along(box.Right(), size.x) + along(box.Forward(), size.z));
}

void DragCameraController::Zoom() {
    const TouchGesture::Pinch pinch = gesture.GetPinchAndRotation();
    // Comes before the permission test, so turning two fingers refreshes the timers whatever input
    // is allowed.
    if (pinch.hasTurned) RefreshProgressTimers();
    if (!Allows(TypeOfInputAllowed::Zoom)) return;

    // A positive closing widens the shot: 100 on a screen 1000 wide, at a sensitivity of 40, adds
    // 4.
    if (pinch.closing != 0) ApplyPinch(pinch.closing * pinchSensitivity / Engine::Screen::Size().x);
    // The rig's zoom acts on the field of view only.
    if (mainCam->orthographic) {
        float& size = vCam->lens.orthographicSize;
        // A frame of 0.02 s at a damping of 0.5 closes 0.04 of the gap, so more damping means a
        // slower zoom.
        size = Lerp(size, zoom->width, Time::UnscaledDelta() / std::max(zoom->damping, leastZoomDamping));
    }
}

void DragCameraController::ApplyPinch(float amount) {
    const bool wasClose = zoom->width < ProgressMetersHideTreshold;
    zoom->width = Clamp(zoom->width + amount, zoom->minimumFieldOfView, zoom->maximumFieldOfView);
    const bool isClose = zoom->width < ProgressMetersHideTreshold;
    Engine::Slot<ProgressMeterVisibility>().show = isClose;
    // Raised after the shared flag is set, so a listener that asks `ShowProgressMeters` gets the
    // new answer.
    if (isClose != wasClose) ZoomLevelChanged();
    // Counts the whole pinch, including what the limits cut off.
    if (currentlyAllowedInput == TypeOfInputAllowed::Zoom) amountZoomed += std::abs(amount);
}

Routine DragCameraController::Pan(Vector3 target, float duration, float targetZoom, Ref<Transform> followAfter,
                                  Action<> onComplete) {
    const Vector3 start = FollowPosition();
    const float startZoom = ZoomLevel();
    const bool wasInputEnabled = inputEnabled;
    // The follow point ends at height zero, whatever the height of the target.
    target.y = 0;
    if (targetZoom < 0) targetZoom = startZoom;
    tracking = true;
    SetInputEnabled(false);
    // Read after the pan's own call, so only a change by someone else makes the count differ.
    const int changes = inputChanges;

    // A duration of zero or less skips the loop and jumps straight to the target.
    for (float time = 0; duration > 0 && time <= duration;) {
        const float eased = SmoothStep(0, 1, time / duration);
        MainTransform().SetPosition(Lerp(start, target, eased));
        zoom->width = Lerp(startZoom, targetZoom, eased);
        time += Time::UnscaledDelta();
        co_await EndOfFrame();
    }

    // The loop can stop short: with a duration of 1 s and frames of 0.3 s, its last step is at 0.9
    // s.
    MainTransform().SetPosition(target);
    zoom->width = targetZoom;
    // A menu that opened or closed during the pan has said what the input is to be since; the old value would
    // freeze the view once that menu has gone.
    SetInputEnabled(inputChanges == changes ? wasInputEnabled : inputEnabled);
    if (followAfter) followOverride = followAfter;
    // An error must not keep the pan from ending, or the view would be frozen for good.
    if (onComplete) CatchAndReport("camera pan", onComplete);
    // `tracking` is still set while the callback runs, so a pan requested there is refused. Speed
    // left from an earlier drag must go, or the view would glide off its target.
    releaseVelocity = {};
    gesture.ResetTouches();
    tracking = false;
}

}
