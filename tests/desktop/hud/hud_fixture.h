#pragma once

#include "desktop/test_adverts.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "framework/ui/binding/all_nodes.h"
#include "support/desktop/game_fixture.h"
#include "template/idle/hud/main_menu_panel.h"

namespace Game {

/// The whole game with its own content on a simulated clock at 30 frames a second, seen through its heads-up display.
class HudTest : public GameTest {
public:
    using MenuState = Template::MenuState;

    /// With some content files replaced, by name and text.
    explicit HudTest(ContentFiles replaced = {}) : GameTest(1.0 / 30, std::move(replaced)) { Start(); }

    void Start(Desktop::Locale locale = {}) {
        Launch(std::move(locale));
        hud = game->GetHud().Cast<Template::MainMenuPanel>();
    }
    void Relaunch(Desktop::Locale locale = {}) {
        Quit();
        Start(std::move(locale));
    }
    /// As a finger would: only a button that is switched on, and one press a frame.
    void Press(Ui::UiDataStorageNodeButton& button) {
        ASSERT_TRUE(button.pressEnabled.ValueOr(true)) << button.identifier << " is switched off";
        button.OnPressed();
        Run(1.0 / 30);
    }
    void NextAdvert(Desktop::TestAdverts::Outcome outcome) {
        dynamic_cast<Desktop::TestAdverts&>(launch->GetServices().Get<Platform::AdvertNetwork>()).nextOutcome = outcome;
    }
    MenuState State() const { return hud->CurrentMenuState(); }
    Template::UiDataPanelIdleMainMenu& Nodes() const { return *hud->PanelData; }
    Template::UiDataPanelIdleMainMenuSpin& Spin() const { return *hud->SpinData; }

    Ref<Template::MainMenuPanel> hud;
};

}
