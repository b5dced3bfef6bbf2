/*
 * Starts the game on folders where something of the wrong kind stands in the way, and checks that
 * the errors name the file and the reason. Errors that the game catches and one that escapes from
 * it end up in the same list, so a case need not know which way its error comes out.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "desktop/files.h"
#include "desktop/launch.h"
#include "desktop/launchers.h"
#include "platform/clock.h"
#include "support/platform/temporary_folder.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::StartsWith;

/// Plays a little on a data folder with something in the way, and gives every error that the game told.
std::vector<std::string> ErrorsOfAGameOn(const std::filesystem::path& data, const std::filesystem::path& cloud) {
    std::vector<std::string> errors;
    // Set up before the launch, so errors caught during its making and its destruction are heard
    // as well.
    const Base::CaughtErrorListener caught(
        [&](std::string_view, std::exception_ptr error) { errors.push_back(Base::MessageOf(error)); });
    try {
        const auto clock = std::make_shared<Platform::SimulatedClock>();
        Desktop::Launch launch(
            {.contentFolder = Desktop::Settings::DefaultContentFolder(), .dataFolder = data, .cloudFolder = cloud},
            clock, std::make_shared<Desktop::RecordingLauncher>());
        launch.Start();
        // 200 frames of 1/30 second are nearly seven seconds of play, which gives work that begins
        // after the start time to fail too.
        for (int frame = 0; frame < 200; ++frame) {
            clock->Advance(1.0 / 30);
            launch.GetRuntime().RunFrame();
        }
        launch.Quit();
    } catch (const std::exception& error) {
        errors.push_back(error.what());
    }
    return errors;
}

TEST(HostileFoldersTest, EachErrorSaysWhatIsWrongWithWhichFile) {
    using Setup = std::function<void(const std::filesystem::path& data, const std::filesystem::path& cloud)>;
    const auto fileAt = [](const std::filesystem::path& path) { Desktop::ReplaceFile(path, "in the way"); };
    constexpr const char* aFile = "there is a file of that name";
    // The name is the last part of the path in the error, and the reason follows it: a file for
    // the cache has to give "/cache: there is a file of that name". The pipe has to be refused by
    // its kind, since opening a pipe to read can wait for a writer without end.
    const std::tuple<std::string, std::string, std::string, Setup> cases[] = {
        {"a file for the cloud folder", "cloud", aFile, [&](const auto&, const auto& cloud) { fileAt(cloud); }},
        {"a file for the cache", "cache", aFile, [&](const auto& data, const auto&) { fileAt(data / "cache"); }},
        {"a file for the notifications' folder", "Data", aFile,
         [&](const auto& data, const auto&) { fileAt(data / "Data"); }},
        {"a folder for the analytics journal", "analytics.jsonl", "Is a directory",
         [](const auto& data, const auto&) { create_directories(data / "analytics.jsonl"); }},
        {"a pipe for the saved game", "preferences.db", "it is not a file",
         [](const auto& data, const auto&) { ASSERT_EQ(mkfifo((data / "preferences.db").c_str(), 0600), 0); }},
    };
    for (const auto& [what, name, reason, setup] : cases) {
        SCOPED_TRACE(what);
        // A new folder for each case, so that one obstacle does not show up in the next case.
        const TemporaryFolder folder;
        const auto data = folder.Path() / "data";
        // The data folder is there before the setup puts something in it; the cloud folder is not,
        // so that a setup can put a file in its place.
        create_directories(data);
        setup(data, folder.Path() / "cloud");
        const std::vector<std::string> errors = ErrorsOfAGameOn(data, folder.Path() / "cloud");
        // Each is satisfied by an empty list, so a game that told nothing has to be ruled out
        // first.
        ASSERT_FALSE(errors.empty());
        // Holds for all the errors, so a vaguer one that follows from the first fails the case
        // too.
        EXPECT_THAT(errors, Each(AllOf(StartsWith("Cannot"), HasSubstr("/" + name + ": " + reason))));
    }
}

}
}
