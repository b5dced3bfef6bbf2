/*
 * Shows each stage of the crime cycle on one overlay and passes the player's choices back to
 * CrimeSceneManager. The manager calls the Show methods and the progress updates, while the button
 * handlers call the manager, which then changes the state. CloseAllUi is the common ground state:
 * it hides each panel and stops the overlay from taking input. A method that opens a panel for
 * input therefore has to switch input on again.
 */
#include "game/world/crime/crime_scene_ui.h"

#include <cmath>

#include "base/reflection.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/text/rich_label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "framework/ui/binding/ui_manager.h"
#include "game/world/crime/crime.h"
#include "game/world/crime/crime_scene_manager.h"
#include "game/world/idle_game_manager.h"

REGISTER_TYPE(Game::CrimeSceneUi);

namespace Game {

// Binds scene data to members by these strings, so renaming one breaks the link to the fields and
// buttons set up under it. Fields that are not marked Required may be missing.
void CrimeSceneUi::Describe(Reflect<CrimeSceneUi>& type) {
    type.Field("rewardTexts", &CrimeSceneUi::rewardTexts);
    type.Field("breachButton", &CrimeSceneUi::breachButton).Required();
    type.Field("missionPercentageSlider", &CrimeSceneUi::missionPercentageSlider).Required();
    type.Field("inCrimeUi", &CrimeSceneUi::inCrimeUi).Required();
    type.Field("bannerSpacer", &CrimeSceneUi::bannerSpacer);
    type.Field("thisCanvasGroup", &CrimeSceneUi::thisCanvasGroup).Required();
    type.Field("notificationAnimator", &CrimeSceneUi::notificationAnimator).Required();
    type.Field("rackupAnimator", &CrimeSceneUi::rackupAnimator).Required();
    type.Field("slideInAnimator", &CrimeSceneUi::slideInAnimator).Required();
    type.Field("slideInTimer", &CrimeSceneUi::slideInTimer).Required();
    type.Field("popupText", &CrimeSceneUi::popupText).Required();
    type.Field("titleText", &CrimeSceneUi::titleText).Required();
    type.Method("ShowPopup", &CrimeSceneUi::ShowPopup);
    type.Method("IgnoreCrime", &CrimeSceneUi::IgnoreCrime);
    type.Method("DeployPressed", &CrimeSceneUi::DeployPressed);
    type.Method("BreachPressed", &CrimeSceneUi::BreachPressed);
    type.Method("RackupPressed", &CrimeSceneUi::RackupPressed);
}

void CrimeSceneUi::Initialise(CrimeSceneManager& manager) {
    crimeSceneManager = manager;
    inCrimeUi->SetActive(false);
    IdleGameManager& game = manager.GameManager();
    // The spacer is optional. It takes the banner's present visibility first and then follows the
    // changes.
    if (bannerSpacer) {
        bannerSpacer->SetActive(game.BannerVisible());
        game.BannerVisibilityHasChanged.Add(this, [this](bool visible) { bannerSpacer->SetActive(visible); });
    }
    Interactive(false);
}

// Both switches go together: an overlay that ignored presses but still blocked raycasts would
// swallow the taps meant for what lies beneath it.
void CrimeSceneUi::Interactive(bool value) {
    thisCanvasGroup->SetInteractable(value);
    thisCanvasGroup->SetBlocksRaycasts(value);
}

void CrimeSceneUi::ShowSlideIn() { slideInAnimator->SetBool("appear", true); }

// A started second still counts, so the card never reads 00:00 while it can be tapped.
void CrimeSceneUi::UpdateSlideInTimer(float timeLeft) {
    // With 17.2 seconds left the card shows 00:18. A frame that overshoots the limit gives a
    // negative rest, which is raised to 0 and shows 00:00.
    slideInTimer->SetText(Ui::UiManager::FormatTime(std::ceil(std::max(timeLeft, 0.0f)), "mm\\:ss"));
}

void CrimeSceneUi::ShowPopup() {
    // Leaves NotificationDisplayed, so the manager stops counting down and the player can take any
    // time to decide.
    crimeSceneManager->ChangeState(CrimeState::PopupOpened);
    IdleGameManager& game = crimeSceneManager->GameManager();
    const std::string reward =
        game.GetWorldCurrencyPrefix(0) + Ui::UiManager::ShortValue(crimeSceneManager->CurrentCrimeReward(), "0");
    for (const Ref<Engine::RichLabel>& label : rewardTexts) label->SetText(reward);
    // The lower-case enum name is part of the text key. An environment named Bank would look up
    // "crime_bank_popup" here and "crime_bank" for the title in ShowInCrimeUi.
    const std::string environment = ToLowerAscii(EnumName(crimeSceneManager->CurrentCrime()->EnvironmentType()));
    popupText->SetText(game.Localise("crime_" + environment + "_popup", "idle"));
    Interactive(true);
    inCrimeUi->SetActive(false);
    notificationAnimator->SetBool("appear", true);
}

// Turning a report down ends the round like a timeout does, and the normal wait starts.
void CrimeSceneUi::IgnoreCrime() { crimeSceneManager->MissionOver(); }
void CrimeSceneUi::DeployPressed() { crimeSceneManager->Deploy(); }

void CrimeSceneUi::BreachPressed() {
    crimeSceneManager->Breach();
    // Switched off after the press, so one deployment cannot be breached twice from this button.
    breachButton->SetInteractable(false);
}

void CrimeSceneUi::RackupPressed() { crimeSceneManager->RackupPressed(); }

void CrimeSceneUi::ShowInCrimeUi() {
    // Has to come first, because it hides inCrimeUi and switches input off, both of which are
    // undone below.
    CloseAllUi();
    const std::string environment = ToLowerAscii(EnumName(crimeSceneManager->CurrentCrime()->EnvironmentType()));
    titleText->SetText(crimeSceneManager->GameManager().Localise("crime_" + environment, "idle"));
    inCrimeUi->SetActive(true);
    // Stays off until DeploymentArrived, so a breach cannot be ordered while the deployment is
    // still on its way.
    breachButton->SetInteractable(false);
    missionPercentageSlider->SetValue(0);
    Interactive(true);
}

void CrimeSceneUi::DeploymentArrived() { breachButton->SetInteractable(true); }

void CrimeSceneUi::SetPercentageComplete(float fraction) { missionPercentageSlider->SetValue(fraction); }

// Swaps the mission panel for the reward panel. Input must be on here, as the round ends when the
// player collects.
void CrimeSceneUi::ShowRackup() {
    inCrimeUi->SetActive(false);
    rackupAnimator->SetBool("appear", true);
    Interactive(true);
}

void CrimeSceneUi::CloseAllUi() {
    inCrimeUi->SetActive(false);
    notificationAnimator->SetBool("appear", false);
    rackupAnimator->SetBool("appear", false);
    slideInAnimator->SetBool("appear", false);
    Interactive(false);
}

}
