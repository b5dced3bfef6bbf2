#pragma once

#include "template/saving/save_game.h"
#include "template/ui/idle_main_menu_data.h"

namespace Template {

class IdleTemplateGameManager;
class MainMenuPanel;

/// Offers a game found in the cloud copy: load it, or keep this device's game, which is asked twice. A game found while
/// another dialog is open waits until the display is free.
class LoadGameDialog : public Tracked {
public:
    LoadGameDialog(MainMenuPanel& panel, IdleTemplateGameManager& gameManager);

private:
    void GameFound(Shared<SaveGame> game);
    bool AskLoad();
    void Load();
    void Decline();
    void Overwrite();
    void End(MenuState state);

    Ref<MainMenuPanel> panel;
    Ref<IdleTemplateGameManager> gameManager;
    Shared<UiDataPanelIdleMainMenu> nodes;
    Shared<SaveGame> foundGame;
    EventToken retryToken;
    std::array<EventToken, 4> buttonTokens;
};

}
