#include <gmock/gmock.h>

#include "desktop/files.h"
#include "support/desktop/game_fixture.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A launch that stops at start-up, and is then closed by the player.
class StoppedLaunchTest : public GameTest {
public:
    StoppedLaunchTest() : GameTest(1.0 / 30) {}

    std::string SavedBytes() const { return Desktop::ReadFile(folder.Path() / "preferences.db").value_or(""); }
};

TEST_F(StoppedLaunchTest, LeavesTheSaveAsItWasAndTellsOnlyTheFirstError) {
    struct Case {
        const char* what;
        ContentFiles content;
        bool dataIsAFile = false;
        const char* told;
    };
    const Case cases[] = {
        {"a damaged configuration",
         {{"Configuration/AppConfig.json", R"({"CurrentPlatform": )"}},
         false,
         "AppConfig.json"},
        {"a configuration of the wrong shape", {{"Configuration/AppConfig.json", "[1, 2]"}}, false, "AppConfig.json"},
        {"a file where a folder belongs", {}, true, "Data"},
        // Only the scene's assets need it, so the store has opened and asked for a save before it stops the launch.
        {"a damaged panel", {{"ui/menus/elite_cell.template.json", ""}}, false, "elite_cell"},
        // The station cannot be played without its display, whichever of its files is damaged.
        {"a damaged display", {{"ui/hud/uiscene_idle.scene.json", "{"}}, false, "uiscene_idle"},
        // Nor without its station, whichever of the station's files is damaged.
        {"a damaged area of the station", {{"world/areas/dogs.template.json", ""}}, false, "dogs"},
        {"a damaged sound of the station", {{"sounds/station_theme.ogg", "not a sound"}}, false, "station_theme"},
    };
    Launch();
    ASSERT_TRUE(game);
    Run(5);
    Quit();
    for (const Case& stop : cases) {
        SCOPED_TRACE(stop.what);
        const auto data = folder.Path() / "Data";
        if (stop.dataIsAFile) {
            std::filesystem::remove_all(data);
            Desktop::ReplaceFile(data, "not a folder");
        }
        const std::string before = SavedBytes();
        std::vector<std::string> errors;
        {
            const CaughtErrorListener caught(
                [&](std::string_view, std::exception_ptr error) { errors.push_back(MessageOf(error)); });
            replacedContent = stop.content;
            Launch();
            EXPECT_TRUE(!game || !game->LoadingComplete()) << "the start-up went on";
            Away(60);
            Run(5);
            Quit();
        }
        ASSERT_THAT(errors, ElementsAre(HasSubstr(stop.told)));
        EXPECT_TRUE(SavedBytes() == before) << "the save was written";
        if (stop.dataIsAFile) std::filesystem::remove(data);
    }
    replacedContent = {};
    Launch();
    EXPECT_TRUE(game) << "the game no longer starts";
    Quit();
}

}
}
