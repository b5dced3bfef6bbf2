#pragma once

#include "game/ui/menus/game_menu.h"

namespace Engine {
class Animator;
}
namespace Zelvoran::Ui {
class ZelvoranButton;
}

namespace Game {

/// Asks the player to allow notifications. Its texts are keys that the caller passes; both answers are logged.
class NotificationRequestPopUp : public BaseFullscreenMenu {
public:
    static void Describe(Reflect<NotificationRequestPopUp>& type);

    void Setup(IdleTemplateGameManager& idleGameManager) override;
    void Close() override { BaseFullscreenMenu::Close(); }

    /// An empty key leaves its label as it was.
    void SetText(const std::string& titleKey, const std::string& bodyKey, const std::string& buyKey,
                 const std::string& sheet);
    void OnEnableClicked();
    void DisableNotifications();
    /// Logs the request by its title, then the menu's burst and tap.
    bool BuyPressed(UpgradeCell& cell, Vector2 position, IdleUpgrade idleUpgrade) override;
    void Hide() {}
    const std::string& Id() const { return id; }

private:
    Ref<Engine::RichLabel> buyText;
    Ref<Zelvoran::Ui::ZelvoranButton> buyButton;

    Ref<Engine::Animator> animator;
    std::string id;
};

}
