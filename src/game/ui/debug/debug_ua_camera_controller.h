#pragma once

#include <array>

#include "framework/core/managed/managed_object.h"
#include "game/prelude.h"
#include "template/data/idle_enumerations.h"

namespace Engine {
class Camera;
class DollyCart;
class VirtualCamera;
}
namespace Zelvoran {
class DebugManager;
}

namespace Game {

class IdleGameManager;
class TrackRotate;

/// A camera that rides a dolly path through one area.
struct CamDollyPair {
    static void Describe(Reflect<CamDollyPair>& type);

    AreaId internalAreaID = AreaId::Area_Null;
    Ref<Engine::DollyCart> dolly;
    Ref<GameObject> cam;
};

/// A camera that orbits one area.
struct RotateCamPair {
    static void Describe(Reflect<RotateCamPair>& type);

    AreaId internalAreaID = AreaId::Area_Null;
    Ref<GameObject> cam;
    Ref<TrackRotate> lookAt;
};

/// Shots for showing the station off, chosen from the debug menu: a fly-through or an orbit of one area, four fixed
/// views, and a camera that follows a tapped recruit.
class DebugUACameraController : public ManagedBehaviour<IdleGameManager> {
public:
    static void Describe(Reflect<DebugUACameraController>& type);

    void OnInitialise(IdleGameManager& ownerManager) override;

    Ref<IdleGameManager> GameManager() const { return GetManager(); }
    Ref<DebugManager> GetDebugManager() const;

    /// True is a perspective view, with the drag camera's perspective zoom limits.
    bool Orthographic() const;
    void SetOrthographic(bool value);
    float ScrollSpeed() const { return scrollSpeed; }
    void SetScrollSpeed(float value) { scrollSpeed = value; }
    /// Setting it runs the area's cameras.
    AreaId GetAreaId() const { return currentAreaID; }
    void SetAreaId(AreaId value);
    bool FolllowActive() const { return followActive; }
    void SetFolllowActive(bool value);

    /// Each shows its fixed view instead of the main camera, or hands back to the main camera.
    bool ToggleStaticCam1() const { return rappelGroundActive; }
    void SetToggleStaticCam1(bool value) { ToggleStaticCam(0, rappelGroundActive, value); }
    bool ToggleStaticCam2() const { return negotiatorActive; }
    void SetToggleStaticCam2(bool value) { ToggleStaticCam(1, negotiatorActive, value); }
    bool ToggleStaticCam3() const { return sniperActive; }
    void SetToggleStaticCam3(bool value) { ToggleStaticCam(2, sniperActive, value); }
    bool ToggleStaticCam4() const { return receptionActive; }
    void SetToggleStaticCam4(bool value) { ToggleStaticCam(3, receptionActive, value); }

    /// Leaves the other views' flags as they are.
    void HideOtherStaticCams(int index);
    /// Parks every dolly camera at the start of its path and hides every area camera.
    void ResetCams();
    /// Turns the follow view by the direction of the drag, a degree at most.
    void RotateFollowCam(Vector2 touchCurrentPos);
    /// Chooses the recruit at that point of the screen, if there is one.
    void Tap(Vector2 position);

    /// Holds the area's cameras still for `delayTime`, then sets them going.
    Routine RunCamera(AreaId area);
    /// These two reset the cameras half a second after the current cart reaches its path's end, or the current orbit
    /// has turned 370 degrees.
    Routine DisableCameraOnFinish();
    Routine DisableRotCameraOnFinish();
    /// Waits for a tapped recruit, then keeps the follow view on it until following is switched off.
    Routine FollowCharacter();

private:
    void ToggleStaticCam(int index, bool& flag, bool value);

    float scrollSpeed = 5;
    AreaId currentAreaID = AreaId::Area_Null;
    CamDollyPair currentDollyPair;
    RotateCamPair currentRotatePair;
    std::vector<CamDollyPair> dollyPairs;
    std::vector<RotateCamPair> rotatePairs;
    std::array<Ref<Engine::Camera>, 4> staticCameras;
    Ref<Engine::Camera> mainCam;
    bool followActive = false;
    Ref<Engine::VirtualCamera> followCam;
    /// The point that the follow view tracks.
    Ref<Transform> camFollow;
    Ref<Transform> currentCharacter;
    bool rappelGroundActive = false;
    bool negotiatorActive = false;
    bool sniperActive = false;
    bool receptionActive = false;
    /// Seconds for which an area's cameras hold still before they move.
    float delayTime = 3;
    AreaId currentArea = AreaId::Area_Null;
    Vector2 touchStartPos;

    RoutineHandle areaRun;
    /// Those of `DisableCameraOnFinish`, which a new run stops.
    std::vector<RoutineHandle> dollyWatches;
};

}
