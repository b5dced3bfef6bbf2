/*
 * Runs the tutorial by choosing a phase, advancing it once a frame and passing its lines, arrow
 * and blocker on to the scene objects. Setup must come first, since it supplies the game manager
 * that choosing and running a phase need. After that, a currency change starts a phase when none
 * is active, and OnLateFrame advances it until no step is left and then disables the component.
 * The enabled flag tells whether this object is at work. A launch-wide activity flag copies it at
 * the end of each pass, so that a difference between the two marks a change.
 */
#include "game/ui/tutorial/tutorial_controller.h"

#include "base/format.h"
#include "base/reflection.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/text/rich_label.h"
#include "framework/content/localisation/localisation_helper.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "game/ui/camera/drag_camera_controller.h"
#include "game/ui/menus/game_menu_controller.h"
#include "game/ui/tutorial/tutorial_phase.h"
#include "game/ui/tutorial/ui_blocker.h"
#include "template/data/economy_rows.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::TutorialController);

namespace Game {

namespace {

/// Whether a tutorial is running, for the whole launch.
struct TutorialActivity {
    // Lives in a slot and not in the controller, so that the static Active can be asked without a
    // controller at hand.
    bool active = false;
};

/// A tap in a step's first seconds leaves its bubble up, so that a tap meant for the last step does not hide it.
constexpr double bubbleHoldSeconds = 2;

}

void TutorialController::Describe(Reflect<TutorialController>& type) {
    type.Field("tutorialCharacter", &TutorialController::tutorialCharacter).Required();
    type.Field("tutorialText", &TutorialController::tutorialText).Required();
    type.Field("uiBlocker", &TutorialController::uiBlocker).Required();
    type.Field("arrow", &TutorialController::arrow).Required();
    type.Field("tutorialNode", &TutorialController::tutorialNode).Required();
    type.Field("canvasListener", &TutorialController::canvasListener).Required();
}

bool TutorialController::Active() { return Engine::Slot<TutorialActivity>().active; }

void TutorialController::SetActive(bool value) { Engine::Slot<TutorialActivity>().active = value; }

void TutorialController::OnWake() {
    tutorialNode->SetActive(false);
    // OnLateFrame uses gameManager, which is empty until Setup, so it must not run before then.
    SetEnabled(false);
}

void TutorialController::OnDestroy() {
    // When Setup never ran there is no manager and no handler to remove.
    if (gameManager) gameManager->CurrencyHasChanged.Remove(this, &TutorialController::CurrencyHasChanged);
}

void TutorialController::Setup(IdleTemplateGameManager& idleGameManager) {
    gameManager = &idleGameManager;
    gameManager->CurrencyHasChanged.Add(this, &TutorialController::CurrencyHasChanged);
    tutorialPhases = GetComponents<TutorialPhase>();
    // Each phase needs its controller before GetNextPhase asks whether it is complete, because
    // that answer is read from the save through the controller.
    for (const Ref<TutorialPhase>& phase : tutorialPhases) phase->Setup(*this);
    GetNextPhase();
}

void TutorialController::CurrencyHasChanged(double /*previous*/, double /*current*/) {
    // A change during a running phase is ignored, as when an action of a step alters the balance.
    // OnLateFrame alone moves such a phase on.
    if (!Active()) GetNextPhase();
}

void TutorialController::GetNextPhase() {
    if (currentPhase && !currentPhase->Complete()) return;
    currentPhase = nullptr;
    for (const Ref<TutorialPhase>& phase : tutorialPhases) {
        // A phase that fails the first two tests keeps its place in its steps.
        if (!phase->Complete() && phase->ConditionsMet() && phase->GetNextState()) {
            currentPhase = phase;
            break;
        }
    }
    SetEnabled(static_cast<bool>(currentPhase));
    // CheckUI compares the new enabled flag with the activity flag of the last pass, so SetActive
    // has to follow it. In the other order the two would be equal and the settings button would
    // never switch.
    CheckUI();
    SetActive(Enabled());
}

void TutorialController::OnLateFrame() {
    // For a step that started at 30, a touch hides the bubble only once the clock is past 32.
    if (tutorialNode->ActiveInScene() && Engine::Slot<Engine::Input>().TouchCount() > 0 &&
        Engine::Time::Now() - stateTime > bubbleHoldSeconds) {
        canvasListener->Hide();
    }
    const bool running = currentPhase && currentPhase->UpdatePhase();
    SetEnabled(running);
    // Input goes back on whatever the last step had set. currentPhase still holds the finished
    // phase here, and GetNextPhase drops it at the next currency change because it is then saved
    // as complete.
    if (!running) {
        gameManager->SetInputEnabled(true);
        arrow->SetActive(false);
        tutorialNode->SetActive(false);
    }
    CheckUI();
    SetActive(Enabled());
}

void TutorialController::CheckUI() {
    if (Enabled() != Active()) gameManager->SetSettingsButtonEnabled(!Enabled());
}

void TutorialController::SetText(const std::string& textId) {
    const std::string text = gameManager->Localise(textId, "ftue");
    // The sheet answers with the formatted key when it has no line.
    if (text == LocalisationHelper::FormatLocalisationKey("ftue", textId)) {
        canvasListener->Hide();
        return;
    }
    const std::string worldName = gameManager->Localise(gameManager->GetWorld(gameManager->World())->id, "worlds");
    tutorialText->SetText(Substitute(text, worldName));
    tutorialNode->SetActive(true);
    canvasListener->Show();
}

void TutorialController::SetCharacterTrigger(TutorialCharacter::Trigger trigger) {
    tutorialCharacter->SetTrigger(trigger);
}

void TutorialController::ShowWorld3DArrow(const Ref<Transform>& location) {
    // The position is taken once, so the arrow does not follow a target that moves afterwards.
    if (location) arrow->GetTransform().SetPosition(location->Position());
    arrow->SetActive(static_cast<bool>(location));
}

void TutorialController::ShowBlocker(Engine::RectTransform& rect) { uiBlocker->Show(rect); }

void TutorialController::ShowBlocker(Engine::Canvas& parent, const Rect& rect, Vector2 handPosition,
                                     float handRotation) {
    uiBlocker->Show(parent, rect, handPosition, handRotation);
}

void TutorialController::ShowBlocker(Engine::Canvas& canvas) { uiBlocker->Show(canvas); }

void TutorialController::HideBlocker() { uiBlocker->Hide(); }

bool TutorialController::IsFirstPhase() const {
    // Enabled is tested because currentPhase can still hold the first phase for a while after it
    // has ended.
    return Enabled() && !tutorialPhases.empty() && currentPhase == tutorialPhases.front();
}

Zelvoran::SaveGameManager& TutorialController::SaveGameManager() const { return *gameManager->GetSaveGameManager(); }

Ref<GameMenuController> TutorialController::MenuController() const {
    return gameManager->GetGameMenuController().Cast<GameMenuController>();
}

Ref<DragCameraController> TutorialController::CameraController() const {
    return gameManager->CameraController().Cast<DragCameraController>();
}

}
