#include <gmock/gmock.h>
#include <signal.h>

#include "base/build_facts.h"
#include "base/text.h"
#include "desktop/files.h"
#include "support/desktop/process.h"

namespace Testing {
namespace {

using Arguments = std::vector<std::string>;
using testing::HasSubstr;

class ProgramTest : public testing::Test {
public:
    /// The game with no display but the one named.
    Arguments Game(const Arguments& options, const std::string& display = "") const {
        Arguments arguments{"--unset=WAYLAND_DISPLAY", "--unset=SDL_VIDEODRIVER", "DISPLAY=" + display,
                            "ALSOFT_DRIVERS=null",
                            // The graphics drivers keep memory until the process ends.
                            "ASAN_OPTIONS=detect_leaks=0", "XDG_DATA_HOME=" + folder.Path().string(),
                            std::string(Base::BuildFacts::BuildFolder()) + "/stationhouse"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return arguments;
    }

    TemporaryFolder folder;
};

TEST_F(ProgramTest, SaysInOneLineWhyItCannotStart) {
    const std::pair<Arguments, std::string> cases[] = {
        {{}, "display"},
        {{"--fly"}, "--fly"},
        {{"--size", "540"}, "--size"},
        {{"--locale", "english"}, "--locale"},
        {{"--check-content", "--content", folder.Path()}, "no game content"}};
    for (const auto& [options, reason] : cases) {
        Process game(Game(options));
        EXPECT_EQ(game.ExitCode(), 1);
        EXPECT_THAT(game.Output(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }
}

TEST_F(ProgramTest, TheShippedContentHasNoFaults) {
    Process check(Game({"--check-content"}));
    EXPECT_EQ(check.ExitCode(), 0);
    EXPECT_EQ(check.Output(), "");
}

TEST_F(ProgramTest, TheContentCheckNamesTheFileAndTheFault) {
    Desktop::ReplaceFile(folder.Path() / "boot.scene.json", R"({"objects": [{"NoSuchComponent": {}}]})");
    Process check(Game({"--check-content", "--content", folder.Path()}));
    EXPECT_EQ(check.ExitCode(), 1);
    EXPECT_THAT(check.Output(), testing::ContainsRegex("boot.scene.json.*NoSuchComponent"));
}

TEST_F(ProgramTest, OpensAWindowKeepsOthersOutAndEndsCleanlyOnASignal) {
    Process server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "640x1024x24"});
    std::string display;
    ASSERT_TRUE(Eventually([&] {
        for (const std::string& line : Base::Split(server.Output(), "\n")) {
            if (!line.empty() && std::ranges::all_of(line, ::isdigit)) display = ":" + line;
        }
        return !display.empty();
    }));

    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const auto identifier = folder.Path() / "stationhouse/device_id";
        remove(identifier);
        Process game(Game({"--verbose", "--size", "270x480"}, display));
        ASSERT_TRUE(Eventually([&] { return exists(identifier); })) << game.Output();
        EXPECT_EQ(Process({"DISPLAY=" + display, "xdotool", "search", "--name", "^Stationhouse$"}).ExitCode(), 0);

        Process second(Game({}, display));
        EXPECT_EQ(second.ExitCode(), 1);
        EXPECT_THAT(second.Output(), HasSubstr("Another game"));

        game.Signal(signal);
        EXPECT_EQ(game.ExitCode(), 0) << game.Output();
    }
}

}
}
