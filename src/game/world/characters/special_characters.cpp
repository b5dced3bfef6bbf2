/*
 * Defines a character that holds the camera and one that plays an action graph. The first borrows
 * the camera's zoom settings at its start, switches the width as activities begin and end, and
 * gives the damping back when destroyed. The second finds its surroundings on waking and drives
 * its graph from OnFrame.
 */
#include "game/world/characters/special_characters.h"

#include "base/reflection.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/scene.h"
#include "game/ui/camera/drag_camera_controller.h"
#include "game/world/actions/action_data_graph.h"
#include "game/world/buildings/activity.h"
#include "game/world/buildings/building.h"

namespace Game {

REGISTER_TYPE(Game::VIPCharacter);
REGISTER_TYPE(Game::ActionGraphPlayer);

void VIPCharacter::Describe(Reflect<VIPCharacter>& type) {
    type.Field("walkZoom", &VIPCharacter::walkZoom);
    type.Field("activityZoom", &VIPCharacter::activityZoom);
    type.Field("zoomDamping", &VIPCharacter::zoomDamping);
}

void VIPCharacter::OnStart() {
    cameraController = Engine::FindComponent<DragCameraController>();
    zoom = cameraController->GetComponent<Engine::FollowZoom>();
    // The camera's own damping is kept here for OnDestroy to put back.
    oldZoomDamping = std::exchange(zoom->damping, zoomDamping);
    cameraController->FollowTransform(GetTransform(), false);
    zoom->width = walkZoom;
}

void VIPCharacter::OnDestroy() {
    Character::OnDestroy();
    // When the scene goes, the camera may have gone first.
    if (zoom) zoom->damping = oldZoomDamping;
    // The reference is also empty if OnStart never ran, so the check covers that case too.
    if (cameraController) cameraController->StopFollowing();
}

void VIPCharacter::StartActivity(Activity& started) {
    Character::StartActivity(started);
    zoom->width = activityZoom;
}

void VIPCharacter::FinishedActivity(Building& building, Activity& finished) {
    Character::FinishedActivity(building, finished);
    zoom->width = walkZoom;
}

void ActionGraphPlayer::Describe(Reflect<ActionGraphPlayer>& type) {
    type.Field("actions", &ActionGraphPlayer::actions);
}

void ActionGraphPlayer::OnWake() {
    activity = GetComponentInParent<Activity>(true);
    if (activity) building = activity->GetBuilding();
    // At waking, an activity has seldom been told its building yet.
    if (!building) building = GetComponentInParent<Building>(true);
    // Only the graph's player is made here; OnFrame loads the actions, once building and activity
    // have been looked up.
    actionGraph.emplace(this);
}

void ActionGraphPlayer::OnFrame() {
    // Without actions the component turns itself off instead of checking again on every frame.
    if (!actions) return SetEnabled(false);
    // One test serves both the first load and the repeat after the graph has run out.
    if (actionGraph->Empty()) actionGraph->LoadGraph(actions, building, activity);
    actionGraph->Update();
}

}
