/*
 * Runs the survey dialog in two phases: at first its button opens the survey in a web view, and
 * once the reward arrives the same button collects the gems. The stored event tokens let a later
 * step detach the handlers of an earlier one. A reward waits in `reward` until it is collected,
 * the menu state changes, or another reward takes its place. In all three cases it is released, so
 * leaving the dialog does not lose the gems.
 */
#include "template/idle/hud/survey_dialog.h"

#include "framework/content/localisation/localisation_helper.h"
#include "framework/foundation/helper/text_helpers.h"
#include "framework/ui/binding/all_nodes.h"
#include "platform/product.h"
#include "template/data/economy_rows.h"
#include "template/idle/deferred_change.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/startup/runtime_configuration.h"
#include "template/ui/web_view.h"

namespace Template {

SurveyDialog::SurveyDialog(MainMenuPanel& panel, IdleTemplateGameManager& gameManager)
    : panel(panel), gameManager(gameManager), nodes(panel.PanelData) {
    // With the reward already given, the button gets no handler and no later reward is listened
    // for.
    if (gameManager.SurveyRewardGiven()) return;
    SetTexts("survey_title", "survey_body", "survey_button");
    openToken = nodes->surveyButton->pressedAction.Add(this, &SurveyDialog::OpenSurvey);
    gameManager.SurveyRewardHasCompleted.Add(this, &SurveyDialog::RewardReady);
}

bool SurveyDialog::Show() {
    if (panel->DisplayingMenu()) return false;
    panel->SetCurrentMenuState(MenuState::Survey);
    return true;
}

void SurveyDialog::SetTexts(const char* title, const char* body, const char* button) {
    nodes->surveyRewardText->SetNumber(gameManager->Globals()->surveyHardCurrencyReward);
    nodes->surveyTitleText->text.SetValue(LocalisationHelper::FormatLocalisationKey("idle", title));
    nodes->surveyBodyText->text.SetValue(LocalisationHelper::FormatLocalisationKey("idle", body));
    nodes->surveyButtonText->text.SetValue(LocalisationHelper::FormatLocalisationKey("idle", button));
}

void SurveyDialog::OpenSurvey() {
    const Shared<RuntimeConfiguration> configuration = gameManager->GetRuntimeConfiguration();
    // Without an address there is nothing to open, and no address to build.
    if (configuration->SurveyUrl().empty()) return;
    Uri address(configuration->SurveyUrl());
    UriBuilderExtensions::AppendQuery(address, "playerid", gameManager->PlayerId());
    surveyView = WebView::OpenWebView(address.AbsoluteUri(), ::Platform::productName, "Close", false, true, -1, false,
                                      configuration->DeepLinkScheme());
    if (surveyView) {
        // The earlier token goes first, so a second opening that returns the same view does not
        // end with two close handlers.
        surveyView->HasClosed.Remove(closedToken);
        closedToken = surveyView->HasClosed.Add(this, [this](const std::string&) { SurveyClosed(); });
    }
    gameManager->SurveyRewardHasCompleted.Remove(doneToken);
    doneToken = gameManager->SurveyRewardHasCompleted.Add(this, &SurveyDialog::SurveyDone);
    panel->SetCurrentMenuState(MenuState::None);
    gameManager->LogDesignAnalytics(static_cast<float>(gameManager->DaysPlayed()), {"Survey", "Open"});
}

void SurveyDialog::SurveyDone(const Shared<DeferredHardCurrencyChange>&) {
    nodes->surveyButton->pressedAction.Remove(openToken);
    if (surveyView) surveyView->Close();
}

void SurveyDialog::SurveyClosed() {
    gameManager->SurveyRewardHasCompleted.Remove(doneToken);
    if (surveyView) surveyView->HasClosed.Remove(closedToken);
    surveyView = {};
}

// A reward that arrives over another dialog is paid at once, without one of its own.
void SurveyDialog::RewardReady(const Shared<DeferredHardCurrencyChange>& change) {
    if (panel->DisplayingMenu()) {
        change->Release(CurrencyAwardEffect::None);
        return;
    }
    // There is room for one waiting reward, so an earlier one is released before it is replaced.
    if (reward) reward->Release(CurrencyAwardEffect::None);
    reward = change;
    // The survey is over, wherever it was answered: the button only collects now.
    nodes->surveyButton->pressedAction.Remove(openToken);
    // The state changes before the listener is added. The other way round, opening this dialog
    // could itself count as leaving it and release the reward before the player pressed anything.
    panel->SetCurrentMenuState(MenuState::Survey);
    panel->MenuStateHasChanged.Remove(leftToken);
    leftToken = panel->MenuStateHasChanged.Add(this, &SurveyDialog::RewardDialogLeft);
    SetTexts("survey_collect_title", "survey_collect_body", "survey_collect_button");
    nodes->surveyButton->pressedAction.Remove(collectToken);
    collectToken = nodes->surveyButton->pressedAction.Add(this, &SurveyDialog::CollectSurvey);
}

void SurveyDialog::CollectSurvey() {
    // The reward is taken out before the state changes. That change leads to `RewardDialogLeft`,
    // which then finds nothing left to pay a second time.
    if (const Shared<DeferredHardCurrencyChange> paid = std::exchange(reward, nullptr))
        paid->Release(CurrencyAwardEffect::Burst);
    panel->SetCurrentMenuState(MenuState::None);
}

// Runs on the first change of menu state after the reward dialog opened, whether the player
// collected or went elsewhere, and then detaches itself.
void SurveyDialog::RewardDialogLeft() {
    panel->MenuStateHasChanged.Remove(leftToken);
    nodes->surveyButton->pressedAction.Remove(collectToken);
    if (const Shared<DeferredHardCurrencyChange> unpaid = std::exchange(reward, nullptr))
        unpaid->Release(CurrencyAwardEffect::None);
}

}
