/*
 * Runs the playtest program as a separate process on small scripts and checks its exit code and
 * printed text. The fixture first commits saved preferences into a temporary folder. Play then
 * writes a script beside them and starts the program with that folder as its data, so the
 * expect-saved commands have known values to read. The command line test bypasses Play, because it
 * needs to leave out or spoil the arguments that Play fills in.
 */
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

    // The stream is a temporary, so it is flushed and closed at the end of its statement, before
    // the program opens the file. Each call overwrites the script of the one before, while the
    // saved data stays.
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
    // The name given to hold is quoted because a number follows it; expect takes the rest of its
    // line as it is.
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

TEST_F(PlaytestTest, SaysWhatIsWrongWithItsCommandLine) {
    const std::string script = folder.Path() / "test.play";
    std::ofstream(script) << "wait 1";
    const std::string program = std::string(Base::BuildFacts::BuildFolder()) + "/playtest";
    // An empty word after --content and nothing after "--data-dir=" both count as a missing value.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--content", "", script}, "playtest: --content is missing its DIR (see --help)"},
        {{"--data-dir=", script}, "playtest: --data-dir is missing its DIR (see --help)"},
        {{"--seed", "abc", script}, "playtest: --seed: \"abc\" is not a usable N (see --help)"},
        {{"--seed", "1", "--seed", "2", script}, "playtest: --seed is given twice; give it once (see --help)"},
        {{"--size", "10", script}, "playtest: --size: \"10\" is not a usable WxH (see --help)"},
        {{}, "playtest: playtest is missing its SCRIPT (see --help)"},
        {{script, "more"}, "playtest: \"more\" is one word too many for playtest (see --help)"},
        {{folder.Path()}, "playtest: " + folder.Path().string() + " cannot be read"},
    };
    for (const auto& [words, told] : cases) {
        std::vector<std::string> line = {program};
        line.insert(line.end(), words.begin(), words.end());
        Process run(line);
        EXPECT_EQ(run.ExitCode(), 1) << told;
        // The whole output is compared, so a refused command line prints this one line and nothing
        // more.
        EXPECT_EQ(run.Output(), told + "\n");
    }
}

}
}
