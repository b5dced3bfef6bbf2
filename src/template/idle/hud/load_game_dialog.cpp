/*
 * Puts the choice between a found save and this device's game to the player. The save manager
 * reports a game to `GameFound`, which keeps it and asks at once or at a later change of menu
 * state. Yes leads to `Load`; no leads through `Decline` to a second question, answered by `Load`
 * or `Overwrite`. `End` closes each step and takes off the button handlers.
 */
#include "template/idle/hud/load_game_dialog.h"

#include "framework/ui/binding/all_nodes.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/saving/template_save_game_manager.h"

namespace Template {

LoadGameDialog::LoadGameDialog(MainMenuPanel& panel, IdleTemplateGameManager& gameManager)
    : panel(panel), gameManager(gameManager), nodes(panel.PanelData) {
    gameManager.GetTemplateSaveGameManager()->RegisterGameLoadedAction(Bind(this, &LoadGameDialog::GameFound));
}

void LoadGameDialog::GameFound(Shared<SaveGame> game) {
    foundGame = std::move(game);
    nodes->saveGameName->text.SetValue(foundGame->Name);
    if (AskLoad()) return;
    // A second game found during the wait replaces the first, and must not leave two handlers
    // waiting.
    panel->MenuStateHasChanged.Remove(retryToken);
    retryToken = panel->MenuStateHasChanged.Add(this, [this] {
        if (AskLoad()) panel->MenuStateHasChanged.Remove(retryToken);
    });
}

bool LoadGameDialog::AskLoad() {
    if (panel->DisplayingMenu()) return false;
    panel->SetCurrentMenuState(MenuState::LoadGame);
    auto& [yes, no, load, overwrite] = buttonTokens;
    yes = nodes->loadGameYesButton->pressedAction.Add(this, &LoadGameDialog::Load);
    no = nodes->loadGameNoButton->pressedAction.Add(this, &LoadGameDialog::Decline);
    return true;
}

// The restart with the other save is under way before the dialog closes.
void LoadGameDialog::Load() {
    // Taking the game out leaves null behind, so a further press replaces nothing.
    const Shared<SaveGame> game = std::exchange(foundGame, nullptr);
    if (game) gameManager->GetTemplateSaveGameManager()->ReplaceGame(game);
    End(MenuState::None);
}

void LoadGameDialog::Decline() {
    // Must come before the new handlers are added, since `End` removes the handlers of all four
    // tokens.
    End(MenuState::SaveGame);
    auto& [yes, no, load, overwrite] = buttonTokens;
    load = nodes->saveGameLoadButton->pressedAction.Add(this, &LoadGameDialog::Load);
    overwrite = nodes->saveGameOverwriteButton->pressedAction.Add(this, &LoadGameDialog::Overwrite);
}

void LoadGameDialog::Overwrite() {
    const Shared<SaveGame> game = std::exchange(foundGame, nullptr);
    End(MenuState::None);
    if (game) gameManager->GetTemplateSaveGameManager()->RejectGame(game);
}

void LoadGameDialog::End(MenuState state) {
    panel->SetCurrentMenuState(state);
    auto& [yes, no, load, overwrite] = buttonTokens;
    nodes->loadGameYesButton->pressedAction.Remove(yes);
    nodes->loadGameNoButton->pressedAction.Remove(no);
    nodes->saveGameLoadButton->pressedAction.Remove(load);
    nodes->saveGameOverwriteButton->pressedAction.Remove(overwrite);
}

}
