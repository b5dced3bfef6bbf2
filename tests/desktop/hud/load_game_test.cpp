/*
 * Plays one player's game on two devices in turn, each with its own data folder and both with the
 * same cloud folder, and checks what is left after the second takes over the first one's save.
 * StartDevice swaps the running launch for a new one, and Attach then points the fixture's game
 * and hud at what now runs. State, Nodes and Press work through hud, so it has to be renewed after
 * a restart.
 */
#include "desktop/files.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "hud_fixture.h"
#include "template/saving/template_save_game_manager.h"

namespace Game {
namespace {

/// Two devices of one player, whose cloud saves are a shared folder.
class LoadGameTest : public HudTest {
public:
    void StartDevice(const std::filesystem::path& dataFolder) {
        launch->Quit();
        launch.reset();
        launch.emplace(Desktop::Settings{.contentFolder = Desktop::Settings::DefaultContentFolder(),
                                         .dataFolder = dataFolder,
                                         .cloudFolder = cloud.Path()},
                       clock, launcher);
        launch->Start();
        Run(6);
        Attach();
    }
    void Attach() {
        game = Engine::FindComponent<IdleGameManager>();
        // The wait in the test calls this on each poll, also while one game has gone and the next
        // is not there yet; hud is then null.
        hud = game ? game->GetHud().Cast<Template::MainMenuPanel>() : nullptr;
    }
    Building& Area(AreaId area) const { return *Engine::FindComponent<BuildingsController>()->GetBuildingById(area); }
    // The -1 tells a key that was never saved from a saved zero.
    double Saved(const std::string& key) const { return game->GetTemplateSaveGameManager()->GetDouble(key, -1); }

    Testing::TemporaryFolder otherDevice;
    Testing::TemporaryFolder cloud;
};

TEST_F(LoadGameTest, AnAdoptedCloudGameRestartsWithNothingOfTheGameItReplaced) {
    constexpr const char* onlineKey = "Analytics_TotalOnlineSeconds";
    StartDevice(folder.Path());
    game->SetCurrency(1e6);
    game->UnlockArea("Area_CQC_01");
    Run(20);
    launch->Quit();
    const std::optional<std::string> inCloud = Desktop::ReadFile(cloud.Path() / "SaveGame.save");
    ASSERT_TRUE(inCloud);
    // The game's text begins after the first line of the file. Without a line break, npos + 1
    // wraps to 0 and the whole text is read.
    const Shared<Template::SaveGame> there = Template::SaveGame::FromText(inCloud->substr(inCloud->find('\n') + 1));
    const double currencyThere = there->GetDouble("IdleGameManager_SoftCurrency_0", 0);
    ASSERT_GT(currencyThere, 9e5) << "the save made on quitting reaches it";
    const double onlineThere = there->GetDouble(onlineKey, -1);

    StartDevice(otherDevice.Path());
    ASSERT_TRUE(RunUntil(20, [&] { return State() == MenuState::LoadGame; }));
    game->SetCurrency(3e5);
    game->UnlockArea("Area_Dogs_01");
    // The area must be fully built here, or finding it locked at the end would prove little.
    Run(60);
    ASSERT_EQ(Area(AreaId::Area_Dogs_01).BuildState(), BuildingState::Built);

    const Ref<IdleGameManager> replaced = game;
    Press(*Nodes().loadGameYesButton);
    ASSERT_TRUE(RunUntil(20, [&] {
        Attach();
        return game && game != replaced && game->LoadingComplete();
    }));
    EXPECT_FALSE(replaced) << "in one process, the old game has gone";
    EXPECT_GE(game->Currency(), currencyThere);
    // The margin leaves room for income since the restart, yet is far below the 3e5 set on this
    // device, so adding the two balances together would fail.
    EXPECT_LT(game->Currency(), currencyThere + 1e4);
    EXPECT_TRUE(game->GetAreaUnlocked(AreaId::Area_CQC_01));
    EXPECT_FALSE(game->GetAreaUnlocked(AreaId::Area_Dogs_01));
    EXPECT_EQ(Area(AreaId::Area_Dogs_01).BuildState(), BuildingState::Locked);
    EXPECT_EQ(Saved(onlineKey), onlineThere) << "the replaced game's playing time stays out";
}

}
}
