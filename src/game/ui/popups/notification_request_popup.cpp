/*
 * Asks whether notifications may be shown, stores the answer in the game manager and logs it. The
 * buy button leads to `OnEnableClicked` and the close button to `DisableNotifications`, both
 * attached in `Setup`. `SetText` gives the popup its words and the id that `BuyPressed` logs, so
 * it has to come before a press.
 */
#include "game/ui/popups/notification_request_popup.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/text/rich_label.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::NotificationRequestPopUp);

namespace Game {

void NotificationRequestPopUp::Describe(Reflect<NotificationRequestPopUp>& type) {
    type.Field("buyText", &NotificationRequestPopUp::buyText).Required();
    type.Field("buyButton", &NotificationRequestPopUp::buyButton).Required();
}

// The close button's own `Close` comes first, then the refusal.
void NotificationRequestPopUp::Setup(IdleTemplateGameManager& idleGameManager) {
    // The base comes first: the handlers below rely on `gameManager`.
    BaseFullscreenMenu::Setup(idleGameManager);
    animator = GetComponent<Engine::Animator>();
    buyButton->Clicked.Add(this, &NotificationRequestPopUp::OnEnableClicked);
    CloseButton()->Clicked.Add(this, &NotificationRequestPopUp::DisableNotifications);
}

void NotificationRequestPopUp::SetText(const std::string& titleKey, const std::string& bodyKey,
                                       const std::string& buyKey, const std::string& sheet) {
    // The id is the key and not the translated title, so the log reads the same in every language.
    // It is replaced even by an empty key, which leaves the label alone.
    id = titleKey;
    const auto show = [&](const Ref<Engine::RichLabel>& label, const std::string& key) {
        if (!key.empty()) label->SetText(Localise(key, sheet));
    };
    show(titleText, titleKey);
    show(descriptionText, bodyKey);
    show(buyText, buyKey);
}

void NotificationRequestPopUp::OnEnableClicked() {
    gameManager->SetNotificationsEnabled(true);
    gameManager->LogDesignAnalytics(0, {"Building Notifications", "Enabled", "In PopUp"});
    // Closes directly and not through the close button, whose `Clicked` event would run the
    // refusal and undo the consent.
    Close();
}

void NotificationRequestPopUp::DisableNotifications() {
    gameManager->SetNotificationsEnabled(false);
    gameManager->LogDesignAnalytics(0, {"Building Notifications", "Disabled", "In PopUp"});
}

bool NotificationRequestPopUp::BuyPressed(UpgradeCell& cell, Vector2 position, IdleUpgrade idleUpgrade) {
    gameManager->LogDesignAnalytics(0, {"EnableNotifications", id});
    return BaseFullscreenMenu::BuyPressed(cell, position, idleUpgrade);
}

}
