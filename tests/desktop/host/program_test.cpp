/*
 * Runs the built game as a separate process and judges it from outside, by its exit code, its
 * output, its window and the files it saves. `Game` and `Offscreen` put together the environment
 * and the command line, and each test starts a process from them. Data goes to a temporary folder,
 * so the tests leave a player's own saved game alone.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sqlite3.h>

#include <thread>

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
        // These are arguments in the form `env` takes: settings first, then the program, then its
        // options. Clearing the two variables and setting `DISPLAY` keeps the game off the desktop
        // that the tests run on.
        Arguments arguments{"--unset=WAYLAND_DISPLAY", "--unset=SDL_VIDEODRIVER", "DISPLAY=" + display,
                            "ALSOFT_DRIVERS=null",
                            // The graphics drivers keep memory until the process ends.
                            "ASAN_OPTIONS=detect_leaks=0", "XDG_DATA_HOME=" + folder.Path().string(),
                            std::string(Base::BuildFacts::BuildFolder()) + "/stationhouse"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return arguments;
    }

    /// The game on no display at all, with its data in the test's folder.
    Arguments Offscreen(const Arguments& options = {}) const {
        Arguments arguments = Game({"--size", "270x480", "--data-dir", data.string()});
        // They go in front because `env` stops reading options at the first NAME=value, so the
        // later `--unset=SDL_VIDEODRIVER` does not undo the offscreen driver.
        arguments.insert(arguments.begin(), {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
        arguments.insert(arguments.end(), options.begin(), options.end());
        return arguments;
    }

    // Must stay the first of these members, as the two paths below are built from it in order of
    // declaration.
    TemporaryFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const std::filesystem::path database = data / "preferences.db";
};

/// Another program that has the saved game open, as a backup or a database browser has it.
class Reader {
public:
    explicit Reader(const std::filesystem::path& file) {
        // Opened read-only, so that reading can neither create the file nor change it.
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    }
    ~Reader() { sqlite3_close(database); }

    bool Run(const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    /// What the game has saved, in one text.
    std::string Saved() {
        std::string all;
        // SQLite takes a plain function pointer, so the lambda captures nothing and gets the
        // string through `into`. A null column arrives as a null pointer and is added as empty
        // text.
        const auto add = [](void* into, int, char** values, char**) {
            *static_cast<std::string*>(into) += std::string(values[0] ? values[0] : "") + "\n";
            // Any other result would make SQLite abandon the query.
            return 0;
        };
        // The fixed order lets two readings be compared as plain text.
        sqlite3_exec(database, "SELECT key || '=' || value FROM preferences ORDER BY key", add, &all, nullptr);
        return all;
    }

private:
    sqlite3* database = nullptr;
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

TEST_F(ProgramTest, SavesTheSittingAtQuitWhileAnotherProgramReadsTheFile) {
    Process game(Offscreen());
    // The database can exist before anything is in it, so wait for a saved entry as well.
    ASSERT_TRUE(Eventually([&] {
        return exists(database) && Reader(database).Saved().find("_Contents=") != std::string::npos;
    })) << game.Output();
    Reader reader(database);
    const std::string before = reader.Saved();
    // `BEGIN` alone takes no lock. The `SELECT` starts the read, which then stays open until
    // `COMMIT`, across the whole time in which the game tries to save and quit.
    ASSERT_TRUE(reader.Run("BEGIN; SELECT count(*) FROM preferences"));
    game.Signal(SIGTERM);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ASSERT_TRUE(reader.Run("COMMIT"));
    EXPECT_EQ(game.ExitCode(), 0) << game.Output();
    EXPECT_THAT(game.Output(), testing::Not(HasSubstr("Cannot save")));
    EXPECT_NE(reader.Saved(), before);
}

TEST_F(ProgramTest, SaysSoWhenItMayNotWriteAFileSoLarge) {
    // The shell sets the limit and `exec` hands it on to the game. The last "sh" becomes `$0`, so
    // that `$@` starts with the game's first argument. Writing past the limit raises SIGXFSZ,
    // which ends a process by default, so an exit code of 1 with a message shows that the game
    // outlives it.
    Arguments limited{"sh", "-c", "ulimit -f 8 && exec env \"$@\"", "sh"};
    for (std::string& argument : Offscreen()) limited.push_back(argument);
    Process game(limited);
    EXPECT_EQ(game.ExitCode(), 1) << game.Output();
    EXPECT_THAT(game.Output(), HasSubstr(database.string() + ": File too large"));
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
    // Xvfb picks a free display and writes its number to its output, where the loop below finds
    // it. `-noreset` keeps the server as it is when the last client leaves, as happens between the
    // rounds.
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
        // Left from the round before, the file would make the wait below end before this game is
        // up.
        remove(identifier);
        Process game(Game({"--verbose", "--size", "270x480"}, display));
        ASSERT_TRUE(Eventually([&] { return exists(identifier); })) << game.Output();
        EXPECT_EQ(Process({"DISPLAY=" + display, "xdotool", "search", "--name", "^Stationhouse$"}).ExitCode(), 0);

        // It shares the first game's data folder, which is why it is turned away.
        Process second(Game({}, display));
        EXPECT_EQ(second.ExitCode(), 1);
        EXPECT_THAT(second.Output(), HasSubstr("Another game"));

        game.Signal(signal);
        EXPECT_EQ(game.ExitCode(), 0) << game.Output();
    }
}

}
}
