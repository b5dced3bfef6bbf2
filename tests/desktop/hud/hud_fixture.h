#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "desktop/launch.h"
#include "desktop/launchers.h"
#include "desktop/test_adverts.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "framework/ui/binding/all_nodes.h"
#include "game/world/idle_game_manager.h"
#include "platform/clock.h"
#include "support/platform/temporary_folder.h"
#include "template/idle/hud/main_menu_panel.h"

namespace Game {

/// The whole game with its own content on a simulated clock, seen through its heads-up display. Any caught error fails
/// the test.
class HudTest : public ::testing::Test {
public:
    using MenuState = Template::MenuState;

    /// With some content files replaced, by name and text.
    explicit HudTest(std::vector<std::pair<std::string, std::string>> replaced = {}) : files(std::move(replaced)) {
        Start();
    }

    void Start(Desktop::Locale locale = {}) {
        launch.emplace(Desktop::Settings{.contentFolder = Desktop::Settings::DefaultContentFolder(),
                                         .dataFolder = folder.Path(),
                                         .locale = std::move(locale)},
                       clock, launcher);
        for (const auto& [name, bytes] : files) Engine::Slot<Engine::Content>().Files().Add(name, bytes);
        launch->Start();
        Run(6);
        game = Engine::FindComponent<IdleGameManager>();
        hud = game->GetHud().Cast<Template::MainMenuPanel>();
    }
    void Relaunch(Desktop::Locale locale = {}) {
        launch->Quit();
        launch.reset();
        Start(std::move(locale));
    }
    void Run(double seconds) {
        constexpr double step = 1.0 / 30;
        for (double time = 0; time < seconds && !HasFailure(); time += step) {
            clock->Advance(step);
            launch->GetRuntime().RunFrame();
        }
    }
    /// Pauses, moves both clocks on and resumes.
    void Away(double seconds) {
        launch->GetRuntime().SetPaused(true);
        clock->Advance(seconds);
        launch->GetRuntime().SetPaused(false);
    }
    /// A content file as it is shipped.
    static std::string Shipped(const std::string& name) {
        std::ifstream file(Desktop::Settings::DefaultContentFolder() / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    /// Within `seconds`.
    bool RunUntil(double seconds, const std::function<bool()>& done) {
        for (double time = 0; time < seconds && !HasFailure(); time += 0.1) {
            if (done()) return true;
            Run(0.1);
        }
        return done();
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

    std::vector<std::pair<std::string, std::string>> files;
    CaughtErrorListener listener{
        [](std::string_view where, std::exception_ptr error) { ADD_FAILURE() << where << ": " << MessageOf(error); }};
    Testing::TemporaryFolder folder;
    std::shared_ptr<Platform::SimulatedClock> clock = std::make_shared<Platform::SimulatedClock>();
    std::shared_ptr<Desktop::RecordingLauncher> launcher = std::make_shared<Desktop::RecordingLauncher>();
    std::optional<Desktop::Launch> launch;
    Ref<IdleGameManager> game;
    Ref<Template::MainMenuPanel> hud;
};

}
