#include <gmock/gmock.h>

#include <fstream>

#include "base/build_facts.h"
#include "desktop/sqlite_preferences.h"
#include "support/desktop/process.h"

namespace Testing {
namespace {

using testing::HasSubstr;

class PlaytestTest : public testing::Test {
public:
    PlaytestTest() {
        Desktop::SqlitePreferences preferences(folder.Path());
        preferences.Set("TemplateSaveGameManager_Contents", R"({"coins": 1e21, "rank": "chief"})");
        preferences.Commit();
    }

    Process Play(const std::string& script) const {
        const std::string file = folder.Path() / "test.play";
        std::ofstream(file) << script;
        return Process({std::string(Base::BuildFacts::BuildFolder()) + "/playtest", "--data-dir", folder.Path(),
                        "--content", std::string(Base::BuildFacts::SourceFolder()) + "/tests/desktop/playtest/content",
                        file});
    }

    TemporaryFolder folder;
};

TEST_F(PlaytestTest, SeesAndTouchesWhatAPlayerWould) {
    Process run = Play(R"(# A comment.
        expect Open the panel
        expect-no Secret
        tap Hut
        hold "Open the panel" 0.5
        expect Welcome
        expect-no Open
        relaunch 60
        expect-no Welcome
        expect-saved coins > 9
        expect-saved rank == chief
        screen)");
    EXPECT_EQ(run.ExitCode(), 0) << run.Output();
    EXPECT_THAT(run.Output(), HasSubstr("target  270  480  Screen/Open"));
}

TEST_F(PlaytestTest, NamesTheLineThatFailed) {
    const std::pair<std::string, std::string> cases[] = {
        {"tap Open\ntap Screen/Open", ":2: tap Screen/Open: a finger on \"Screen/Open\" hits Screen/Panel"},
        {"tap Open\ntap Hut", "hits Screen/Panel"},
        {"tap Welcome", "there is no \"Welcome\""},
        {"\ntap Broken\nwait 1", ":2: tap Broken: the game caught 1 error"},
        {"expect-saved coins < 9", "it is 1"},
        {"expect-saved gems == 0", "nothing is saved"},
        {"wait soon", "not a number"},
        {"dance", "no such command"}};
    for (const auto& [script, reason] : cases) {
        Process run = Play(script);
        EXPECT_EQ(run.ExitCode(), 1) << script;
        EXPECT_THAT(run.Output(), HasSubstr(reason));
    }
}

}
}
