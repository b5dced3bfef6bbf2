/*
 * Shows progress above characters with meters that are gathered under one world canvas and reused.
 * `ProgressMeters` takes a meter from its pool or instantiates one, ties it to a character and
 * hides it again on release. The meter itself follows that character each late frame and turns
 * with the drag camera. `ProgressMeterParent` watches the canvas's children and initialises new
 * meters once it has a manager. The canvas and the camera are looked up once and shared through an
 * engine slot.
 */
#include "game/world/buildings/progress_meter.h"

#include "base/reflection.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/ui/camera/drag_camera_controller.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "game/world/idle_game_manager.h"

namespace Game {
namespace {

struct MeterSurroundings {
    Ref<GameObject> progressRoot;
    Ref<DragCameraController> dragCameraController;
};

GameObject& ProgressRoot() {
    constexpr const char* name = "Progress Meters";
    Ref<GameObject>& root = Engine::Slot<MeterSurroundings>().progressRoot;
    // A root that is already in the scene is used as it stands; layer, canvas and parent component
    // are set up only on one created here.
    if (!root) root = Engine::FindObject(name);
    if (!root) {
        root = GameObject::Create(name);
        root->SetLayer(Engine::Layers::ui);
        root->AddComponent<Engine::Canvas>()->SetMode(Engine::Canvas::Mode::World);
        root->AddComponent<ProgressMeterParent>();
    }
    return *root;
}

}

REGISTER_TYPE(Game::ProgressMeter);
REGISTER_TYPE(Game::ProgressMeterParent);

void ProgressMeter::Describe(Reflect<ProgressMeter>& type) {
    type.Field("background", &ProgressMeter::background).Required();
    type.Field("progressImage", &ProgressMeter::progressImage).Required();
    type.Field("waitingObject", &ProgressMeter::waitingObject);
}

void ProgressMeter::ToggleProgressHolder(bool toggle) { ProgressRoot().SetActive(toggle); }

void ProgressMeter::OnWake() {
    // Must be read before the move to the shared root, since a local position is relative to the
    // parent. It becomes the height above the followed transform.
    height = GetTransform().LocalPosition().y;
    GetGameObject().SetParent(ProgressRoot());
    // A new meter stays hidden until its first `SetProgress`.
    SetActive(false);
    ToggleWaitingObject(false);
}

void ProgressMeter::OnEnable() {
    progressImage->SetFillAmount(0);
    RefreshRotation();
}

void ProgressMeter::OnLateFrame() {
    // Without a transform to follow, the meter stays where it was last put.
    if (parentTransform)
        GetTransform().SetPosition(parentTransform->Position() + Direction::up * (height + extraOffset));
}

void ProgressMeter::OnDestroy() {
    // The camera's event would otherwise still call this meter after its destruction.
    if (const auto& camera = Engine::Slot<MeterSurroundings>().dragCameraController)
        camera->RefreshProgressTimers.Remove(this, &ProgressMeter::RefreshRotation);
}

void ProgressMeter::OnInitialise(IdleGameManager&) {
    Ref<DragCameraController>& camera = Engine::Slot<MeterSurroundings>().dragCameraController;
    // Only searched for while the slot is empty, so later meters reuse the camera that an earlier
    // one found.
    if (!camera) camera = Engine::FindComponent<DragCameraController>();
    if (camera) camera->RefreshProgressTimers.Add(this, &ProgressMeter::RefreshRotation);
    RefreshRotation();
}

void ProgressMeter::RefreshRotation() {
    if (const auto& camera = Engine::Slot<MeterSurroundings>().dragCameraController) {
        GetTransform().SetRotation(LookRotation(camera->GetTransform().Forward()));
    }
}

float ProgressMeter::Progress() const { return progressImage->FillAmount(); }

void ProgressMeter::SetProgress(float value) {
    progressImage->SetFillAmount(value);
    if (!active) SetActive(true);
    // At zero the meter is active but its background is hidden.
    background->SetActive(value > 0);
}

void ProgressMeter::SetParentTransform(const Ref<Transform>& value) {
    parentTransform = value;
    // Places the meter at once, so it is not seen at its previous owner's position until the next
    // late frame.
    OnLateFrame();
}

void ProgressMeter::SetActive(bool value) {
    active = value;
    // The object shows only if both flags are set. A released meter has `visible` off but keeps
    // `active`, so progress set on it meanwhile does not bring it back.
    GetGameObject().SetActive(active && visible);
}

void ProgressMeter::SetVisible(bool value) {
    visible = value;
    GetGameObject().SetActive(active && visible);
}

void ProgressMeter::ToggleWaitingObject(bool toggle) {
    if (waitingObject) waitingObject->SetActive(toggle);
}

void ProgressMeterParent::OnInitialise(IdleGameManager& idleGameManager) {
    manager = idleGameManager;
    // Forgetting the known meters makes all present children count as new below, so those added
    // before the manager was known are initialised now.
    progressMeterSet.Clear();
    OnChildrenChanged();
}

void ProgressMeterParent::OnChildrenChanged() {
    // Every known meter is first presumed gone, and each child found is then struck off. With A
    // and B known and B and C present, C is added and A is left over to be removed.
    for (const Ref<ProgressMeter>& meter : progressMeterSet) removedProgressMeterSet.Add(meter);
    for (const Shared<GameObject>& child : GetGameObject().Children()) {
        const auto meter = child->GetComponent<ProgressMeter>();
        if (!meter) continue;
        if (progressMeterSet.Add(meter) && manager) meter->OnInitialise(*manager);
        removedProgressMeterSet.Remove(meter);
    }
    for (const Ref<ProgressMeter>& gone : removedProgressMeterSet) progressMeterSet.Remove(gone);
    removedProgressMeterSet.Clear();
}

void ProgressMeters::Attach(const Character& character, const BuildingsController& controller) {
    const Ref<ProgressMeter> meter = GetProgressMeter(controller);
    // This also activates a newly instantiated meter, and clears what a reused one showed last.
    meter->SetProgress(0);
    meter->SetParentTransform(character.GetTransform());
    progressMeters.push_back(meter);
}

void ProgressMeters::Show(float progress) const {
    for (const Ref<ProgressMeter>& meter : progressMeters) meter->SetProgress(Clamp01(progress));
}

void ProgressMeters::ToggleWaitingObjects(bool toggle) const {
    for (const Ref<ProgressMeter>& meter : progressMeters) meter->ToggleWaitingObject(toggle);
}

void ProgressMeters::ReleaseAll() {
    // The list is emptied first, so a second release finds nothing and cannot put a meter into the
    // pool twice. Meters destroyed in the meantime are left out of the pool.
    for (const Ref<ProgressMeter>& meter : std::exchange(progressMeters, {})) {
        if (!meter) continue;
        meter->SetVisible(false);
        progressMetersPool.push_back(meter);
    }
}

Ref<ProgressMeter> ProgressMeters::GetProgressMeter(const BuildingsController& controller) {
    if (progressMetersPool.empty()) return Engine::Instantiate(*controller.ProgressMeterPrefab());
    // The meter that has been in the pool longest is taken first.
    const Ref<ProgressMeter> meter = progressMetersPool.front();
    progressMetersPool.erase(progressMetersPool.begin());
    meter->SetVisible(true);
    return meter;
}

}
