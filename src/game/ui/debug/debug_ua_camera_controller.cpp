/*
 * Drives debug shots that are switched by setters bound to menu options. Choosing an area starts
 * RunCamera, which shows that area's cameras at rest, waits, sets them moving and starts watchers
 * that hide them again at the end. Fixed views swap one static camera with the main one. Following
 * runs a routine that waits for a tap on a character, then moves a target point along with it each
 * frame. Setters and routines share their state through members such as followActive and the
 * current pairs.
 */
#include "game/ui/debug/debug_ua_camera_controller.h"

#include "base/reflection.h"
#include "engine/camera/bezier_path.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "framework/foundation/debug_manager.h"
#include "game/ui/camera/drag_camera_controller.h"
#include "game/ui/utilities/rotators.h"
#include "game/world/characters/character.h"
#include "game/world/idle_game_manager.h"

REGISTER_TYPE(Game::DebugUACameraController);

namespace Game {

namespace {

using Option = DebugManager::OptionAttribute;

constexpr float followZoom = 6.1f;
/// An orbit ends a little past a whole turn, so that it closes on the view where it began.
constexpr float orbitDegrees = 370;
constexpr float lingerSeconds = 0.5f;
// Shorter drags count as none, because normalising a vector of zero length divides by zero.
constexpr float stillDrag = 1e-5f;

}

void CamDollyPair::Describe(Reflect<CamDollyPair>& type) {
    type.Field("internalAreaID", &CamDollyPair::internalAreaID);
    type.Field("dolly", &CamDollyPair::dolly);
    type.Field("cam", &CamDollyPair::cam);
}

void RotateCamPair::Describe(Reflect<RotateCamPair>& type) {
    type.Field("internalAreaID", &RotateCamPair::internalAreaID);
    type.Field("cam", &RotateCamPair::cam);
    type.Field("lookAt", &RotateCamPair::lookAt);
}

void DebugUACameraController::Describe(Reflect<DebugUACameraController>& type) {
    type.Field("scrollSpeed", &DebugUACameraController::scrollSpeed);
    type.Field("dollyPairs", &DebugUACameraController::dollyPairs);
    type.Field("rotatePairs", &DebugUACameraController::rotatePairs);
    type.Field("staticCameras", &DebugUACameraController::staticCameras);
    type.Field("followCam", &DebugUACameraController::followCam);
    type.Field("camFollow", &DebugUACameraController::camFollow);
    type.Field("delayTime", &DebugUACameraController::delayTime);

    type.Method("Orthographic", &DebugUACameraController::SetOrthographic).With(Option{"UA/Projection Mode"});
    type.Method("ScrollSpeed", &DebugUACameraController::SetScrollSpeed).With(Option{"UA/Cam Speed"});
    type.Method("AreaId", &DebugUACameraController::SetAreaId).With(Option{"UA/Run Area Cam"});
    type.Method("FolllowActive", &DebugUACameraController::SetFolllowActive).With(Option{"UA/Toggle Follow Cam"});
    type.Method("ToggleStaticCam1", &DebugUACameraController::SetToggleStaticCam1)
        .With(Option{"UA/Toggle Static Cam - RappelGround"});
    type.Method("ToggleStaticCam2", &DebugUACameraController::SetToggleStaticCam2)
        .With(Option{"UA/Toggle Static Cam - Negotiator"});
    type.Method("ToggleStaticCam3", &DebugUACameraController::SetToggleStaticCam3)
        .With(Option{"UA/Toggle Static Cam - Sniper"});
    type.Method("ToggleStaticCam4", &DebugUACameraController::SetToggleStaticCam4)
        .With(Option{"UA/Toggle Static Cam - Reception"});
}

void DebugUACameraController::OnInitialise(IdleGameManager& ownerManager) {
    ManagedBehaviour::OnInitialise(ownerManager);
    // The projection switch, the fixed views and the tap ray all use this camera, so they need
    // this call first.
    mainCam = Engine::Camera::Main();
}

Ref<DebugManager> DebugUACameraController::GetDebugManager() const { return GetManager()->GetDebugManager(); }

bool DebugUACameraController::Orthographic() const { return !mainCam->orthographic; }

void DebugUACameraController::SetOrthographic(bool value) {
    // The drag camera is optional; the projection changes without it too.
    if (const auto dragCamera = Engine::FindComponent<DragCameraController>()) dragCamera->SetProjectionMode(value);
    mainCam->orthographic = !value;
}

// A run still in its delay is stopped as well, or once its delay was out it would show its own area's cameras beside
// those of the area chosen since.
void DebugUACameraController::SetAreaId(AreaId value) {
    currentAreaID = value;
    areaRun.Stop();
    for (const RoutineHandle& watch : std::exchange(dollyWatches, {})) watch.Stop();
    areaRun = StartRoutine(RunCamera(value));
}

Routine DebugUACameraController::RunCamera(AreaId area) {
    // Clears whatever the previous area left showing before this one's cameras come on.
    ResetCams();
    currentArea = area;
    for (const CamDollyPair& pair : dollyPairs) {
        if (pair.internalAreaID != area) continue;
        pair.dolly->position = 0;
        pair.dolly->speed = 0;
        pair.cam->SetActive(true);
        currentDollyPair = pair;
    }
    for (const RotateCamPair& pair : rotatePairs) {
        if (pair.internalAreaID != area) continue;
        pair.cam->SetActive(true);
        // ResetCams halts carts but not orbits, so the orbit is held still here.
        pair.lookAt->SetSpeed(0);
        currentRotatePair = pair;
    }

    co_await Seconds(delayTime);

    for (const CamDollyPair& pair : dollyPairs) {
        if (pair.internalAreaID != area) continue;
        pair.dolly->position = 0;
        pair.cam->SetActive(true);
        // The speed is read after the delay, so a change made while waiting still counts; a cart
        // already moving keeps the speed it was given.
        pair.dolly->speed = scrollSpeed;
        currentDollyPair = pair;
        // The watcher takes no pair and reads currentDollyPair instead, so where several carts
        // share an area the last one listed decides when the shot ends.
        dollyWatches.push_back(StartRoutine(DisableCameraOnFinish()));
    }
    for (const RotateCamPair& pair : rotatePairs) {
        if (pair.internalAreaID != area) continue;
        pair.cam->SetActive(true);
        pair.lookAt->SetSpeed(scrollSpeed);
        currentRotatePair = pair;
        StartRoutine(DisableRotCameraOnFinish());
    }
    co_await NextFrame();
}

Routine DebugUACameraController::DisableCameraOnFinish() {
    while (currentDollyPair.dolly->position < currentDollyPair.dolly->path->Length()) co_await NextFrame();
    co_await Seconds(lingerSeconds);
    ResetCams();
}

// Polls the orbit that RunCamera stored last, so a pair must be set before this starts. With the
// end at 370, a reading of 360 still waits and one of 371 goes on to the pause.
Routine DebugUACameraController::DisableRotCameraOnFinish() {
    while (currentRotatePair.lookAt->GetRotation() < orbitDegrees) co_await NextFrame();
    co_await Seconds(lingerSeconds);
    ResetCams();
}

// Runs over every pair, whatever its area, so no record of what is showing is needed.
void DebugUACameraController::ResetCams() {
    for (const CamDollyPair& pair : dollyPairs) {
        pair.dolly->position = 0;
        pair.cam->SetActive(false);
        pair.dolly->speed = 0;
    }
    for (const RotateCamPair& pair : rotatePairs) pair.cam->SetActive(false);
}

void DebugUACameraController::ToggleStaticCam(int index, bool& flag, bool value) {
    flag = value;
    staticCameras[index]->SetEnabled(value);
    if (value) HideOtherStaticCams(index);
    // The main camera takes the opposite state, so a fixed view replaces it instead of drawing
    // beside it.
    mainCam->SetEnabled(!value);
}

void DebugUACameraController::HideOtherStaticCams(int index) {
    for (int other = 0; other < static_cast<int>(staticCameras.size()); ++other) {
        if (other != index) staticCameras[other]->SetEnabled(false);
    }
}

void DebugUACameraController::SetFolllowActive(bool value) {
    followActive = value;
    // Dropping the character makes a new follow wait for a new tap instead of going back to the
    // last one.
    currentCharacter = nullptr;
    if (!value) {
        followCam->SetEnabled(false);
        return;
    }
    followCam->lens.orthographicSize = followZoom;
    StartRoutine(FollowCharacter());
}

// Each step ends the routine once following is off, also while it still waits for a tap.
Routine DebugUACameraController::FollowCharacter() {
    const Engine::Input& input = Engine::Slot<Engine::Input>();
    while (followActive && !currentCharacter) {
        followCam->SetEnabled(false);
        if (input.TouchCount() > 0 && input.GetTouch(0).phase == Engine::TouchPhase::Began) {
            Tap(input.GetTouch(0).position);
        }
        co_await NextFrame();
    }
    while (followActive && currentCharacter) {
        followCam->SetEnabled(true);
        const Vector3 character = currentCharacter->Position();
        // The height is set to 0, so the view does not bob when the character climbs or drops.
        camFollow->SetPosition({character.x, 0, character.z});
        // The press resets the start point; otherwise the first drag would be measured from where
        // the previous one ended.
        if (input.PrimaryWentDown()) touchStartPos = input.PointerPosition();
        if (input.PrimaryIsDown()) RotateFollowCam(input.PointerPosition());
        co_await NextFrame();
    }
    co_await NextFrame();
}

void DebugUACameraController::Tap(Vector2 position) {
    const Engine::LayerMask characters = Engine::LayerMask::Of(Engine::Layers::character);
    const auto hit = Engine::Physics::Raycast(mainCam->ScreenPointToRay(position), infinity, characters);
    // A collider on the character layer is not enough: it must belong to a Character, else the tap
    // changes nothing and the wait goes on.
    if (!hit || !hit->collider->GetComponentInParent<Character>()) return;
    currentCharacter = hit->transform;
    const Vector3 character = currentCharacter->Position();
    camFollow->SetPosition({character.x, 0, character.z});
}

void DebugUACameraController::RotateFollowCam(Vector2 touchCurrentPos) {
    const Vector2 drag = touchCurrentPos - touchStartPos;
    const Vector2 direction = glm::length(drag) > stillDrag ? glm::normalize(drag) : Vector2();
    // The normalised drag makes the turn depend on direction, not on length: a drag of (3, 4)
    // gives x = 0.6, so 0.6 degrees about the point's own vertical axis this frame.
    camFollow->SetLocalRotation(camFollow->LocalRotation() * FromEuler({0, direction.x, 0}));
    // Moving the start along makes the next drag the movement of one frame, so a resting finger
    // stops the turn.
    touchStartPos = touchCurrentPos;
}

}
