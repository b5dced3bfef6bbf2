/*
 * Offers the review dialog until the player accepts it. The button's press stores that acceptance
 * in the panel, which ShowReview reads before it does anything else.
 */
#include "template/idle/hud/review_dialog.h"

#include "framework/ui/binding/all_nodes.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/idle/idle_template_game_manager.h"

namespace Template {

ReviewDialog::ReviewDialog(MainMenuPanel& panel, IdleTemplateGameManager& gameManager)
    : panel(panel), gameManager(gameManager) {
    panel.PanelData->reviewButton->pressedAction.Add(this, [this] {
        this->panel->SetAcceptedReview(true);
        this->panel->CloseAll();
    });
}

bool ReviewDialog::ShowReview() {
    // Tested before the platform call, so neither prompt appears over an open menu.
    if (panel->DisplayingMenu() || panel->AcceptedReview()) return false;
    // The store's own prompt opens no dialog of ours.
    if (gameManager->ShowPlatformReview()) return false;
    panel->SetCurrentMenuState(MenuState::Review);
    return true;
}

}
