/*
 * Tests the SQLite store of saved preferences against real files: what it keeps, which files it
 * refuses and in what words, and how it fares beside other programs, on a full disk and when
 * killed. The store locks its file for as long as it lives, so the tests close one, mostly by
 * ending a scope, before they open the next. Cases that would upset the test process itself, such
 * as giving up root or being killed, run in a child process.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "base/random.h"
#include "desktop/sqlite_preferences.h"
#include "engine/scene/logger.h"
#include "engine/scene/runtime.h"
#include "platform/clock.h"
#include "support/platform/temporary_folder.h"

namespace Testing {
namespace {

using Base::IoError;
using Desktop::SqlitePreferences;
using std::filesystem::perms;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Another program with the file open, as a backup or a database browser has it.
class OtherProgram {
public:
    explicit OtherProgram(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &database) != SQLITE_OK) throw IoError(sqlite3_errmsg(database));
    }
    ~OtherProgram() { sqlite3_close(database); }

    void Run(const char* sql) {
        if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw IoError(sqlite3_errmsg(database));
    }
    /// Keeps others from committing until the transaction ends.
    void StartReading() { Run("BEGIN; SELECT count(*) FROM preferences"); }
    // Reads over a connection of its own and so sees only what has been committed. The key goes
    // into the SQL as it stands and must hold no quote. Numbers come back as text, and a missing
    // key as an empty string.
    std::string Saved(const std::string& key) {
        std::string value;
        const auto keep = [](void* into, int, char** values, char**) {
            *static_cast<std::string*>(into) = values[0] ? values[0] : "";
            return 0;
        };
        const std::string sql = "SELECT value FROM preferences WHERE key = '" + key + "'";
        if (sqlite3_exec(database, sql.c_str(), keep, &value, nullptr) != SQLITE_OK)
            throw IoError(sqlite3_errmsg(database));
        return value;
    }

private:
    sqlite3* database = nullptr;
};

/// Opens the store as the player would, who is not the superuser, and prints why it cannot be used.
void OpenUnprivileged(const std::filesystem::path& folder) {
    constexpr uid_t nobody = 65534;
    // The superuser passes permission checks, so as root the tests would find nothing refused. If
    // the change of user fails, exit code 2 fails the caller's check for 0.
    if (geteuid() == 0 && setuid(nobody) != 0) _exit(2);
    try {
        SqlitePreferences preferences(folder);
    } catch (const IoError& error) {
        std::fputs(error.what(), stderr);
    }
    // Leaves without running the exit handlers that the child shares with the test process. The
    // code is 0 even if the store opened, so it is the printed message that tells a refusal.
    _exit(0);
}

class PreferencesTest : public testing::Test {
public:
    // The store is closed again on return, which leaves the file free for the test to open or
    // damage.
    void Save(const std::string& key, SqlitePreferences::Value value) {
        SqlitePreferences preferences(folder.Path());
        preferences.Set(key, std::move(value));
        preferences.Commit();
    }
    // Opens and closes at once; a refusal comes out as the constructor's exception.
    void Open() { SqlitePreferences preferences(folder.Path()); }

    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "preferences.db";
};

TEST_F(PreferencesTest, KeepsEachKindAsCommittedAndNothingAfter) {
    // The length is given because the text has a zero byte inside, at which a plain C string would
    // end. The quote would break out of SQL put together from text, and 0xff is not valid UTF-8.
    const std::string awkward("'); DROP TABLE preferences; --\0\xff", 32);
    {
        SqlitePreferences preferences(folder.Path());
        preferences.Set("wiped", 1);
        preferences.Commit();
        // The first commit put "wiped" in the file, so the second has to carry the deletion as
        // well as the new values.
        preferences.DeleteAll();
        preferences.Set("int", INT32_MIN);
        preferences.Set("whole float", 3.0f);
        preferences.Set("not a number", NAN);
        preferences.Set("digits", "007");
        preferences.Set("empty", "");
        preferences.Set(awkward, awkward);
        preferences.Commit();
        // Comes after the last commit, so it must be lost: "int" is still there when the file is
        // opened again.
        preferences.DeleteKey("int");
    }
    const SqlitePreferences preferences(folder.Path());
    EXPECT_FALSE(preferences.HasKey("wiped"));
    EXPECT_EQ(preferences.GetInt("int"), INT32_MIN);
    EXPECT_EQ(preferences.GetFloat("whole float"), 3);
    // NaN equals nothing, itself included, and SQLite turns a bound NaN into NULL, so this value
    // is the likeliest to come back as something else.
    EXPECT_TRUE(std::isnan(preferences.GetFloat("not a number")));
    // Must stay text; taken for a number it would come back as "7".
    EXPECT_EQ(preferences.GetString("digits"), "007");
    EXPECT_EQ(preferences.GetString("empty", "fallback"), "");
    EXPECT_EQ(preferences.GetString(awkward), awkward);
}

TEST_F(PreferencesTest, RefusesADamagedFileAndLeavesItAlone) {
    // The long text makes the file larger than 16384 bytes, so that the cut below really takes
    // something away.
    Save("text", std::string(30'000, 'x'));
    const std::string whole = *Desktop::ReadFile(file);
    // Too short for a header, no database at all, a database cut off at 16384 bytes, and one whose
    // bytes 4096 to 8191 are overwritten while its start still looks right.
    for (const std::string& damaged : {std::string("x"), std::string("not a database"), whole.substr(0, 16384),
                                       std::string(whole).replace(4096, 4096, 4096, '\xff')}) {
        std::ofstream(file, std::ios::binary) << damaged;
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<IoError>(HasSubstr(file.string())));
        // The file has to be the same byte for byte: a refusal must neither repair it nor put a
        // new one in its place.
        EXPECT_TRUE(Desktop::ReadFile(file) == damaged);
    }
}

TEST_F(PreferencesTest, RefusesASecondGameUntilTheFirstEnds) {
    {
        const SqlitePreferences first(folder.Path());
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<IoError>(HasSubstr("Another game")));
    }
    EXPECT_NO_THROW(Open());
}

TEST_F(PreferencesTest, RefusesAFileOrFolderThatTheUserCannotWrite) {
    Save("level", 1);
    const auto openUnprivileged = [&] { OpenUnprivileged(folder.Path()); };
    // The folder is left open to all, so only the file can be the reason; the second half turns
    // this round.
    permissions(file, perms(0444));
    permissions(folder.Path(), perms(0777));
    // The statement runs in a child process, so the change of user does not stay with the tests
    // that follow.
    EXPECT_EXIT(openUnprivileged(), testing::ExitedWithCode(0), "file is not writable");
    permissions(file, perms(0666));
    permissions(folder.Path(), perms(0555));
    EXPECT_EXIT(openUnprivileged(), testing::ExitedWithCode(0), "folder is not writable");
    // Without the right to write in the folder, its owner could not delete the files in it when
    // the test ends.
    permissions(folder.Path(), perms(0700));
}

// The lock has to follow the file and not its path. A hard link shows this best, as neither name
// points to the other.
TEST_F(PreferencesTest, RefusesASecondGameOnTheSameFileByAnotherName) {
    using Link = void (*)(const std::filesystem::path&, const std::filesystem::path&);
    const std::pair<const char*, Link> cases[] = {
        {"a link", [](const auto& to, const auto& from) { create_symlink(to, from); }},
        {"a link with a relative path",
         [](const auto& to, const auto& from) { create_symlink("../one/" / to.filename(), from); }},
        {"a hard link", [](const auto& to, const auto& from) { create_hard_link(to, from); }},
    };
    for (const auto& [what, link] : cases) {
        SCOPED_TRACE(what);
        const TemporaryFolder root;
        create_directories(root.Path() / "one");
        create_directories(root.Path() / "two");
        // The commit makes the file, which has to exist before a hard link can be made to it.
        SqlitePreferences(root.Path() / "one").Commit();
        link(root.Path() / "one/preferences.db", root.Path() / "two/preferences.db");
        {
            const SqlitePreferences first(root.Path() / "one");
            EXPECT_THAT([&] { SqlitePreferences second(root.Path() / "two"); },
                        ThrowsMessage<IoError>(HasSubstr("Another game")));
        }
        // The same again the other way round: now the link is opened first and the original name
        // is refused.
        SqlitePreferences second(root.Path() / "two");
        EXPECT_THAT([&] { SqlitePreferences first(root.Path() / "one"); },
                    ThrowsMessage<IoError>(HasSubstr("Another game")));
    }
}

TEST_F(PreferencesTest, SaysInItsOwnWordsWhyItCannotOpenTheFile) {
    using Setup = void (*)(const std::filesystem::path& file);
    const std::tuple<const char*, std::string, Setup> cases[] = {
        {"a link to nothing", "it is a link to " + (folder.Path() / "gone.db").string() + ", which is not there",
         [](const auto& file) { create_symlink(file.parent_path() / "gone.db", file); }},
        {"a loop of links", "it is a link that leads round in a circle",
         [](const auto& file) {
             // Two links that point at each other, so following them never reaches a file.
             create_symlink(file.parent_path() / "other.db", file);
             create_symlink(file, file.parent_path() / "other.db");
         }},
        {"a file that no one may read", "the file cannot be read",
         [](const auto& file) {
             // The file is made first and closed to readers afterwards. Even its owner is then
             // shut out, though not the superuser.
             SqlitePreferences(file.parent_path()).Commit();
             permissions(file, perms::none);
         }},
        {"a journal that no one may read", "its journal " + file.string() + "-journal cannot be opened",
         [](const auto& file) {
             SqlitePreferences(file.parent_path()).Commit();
             Desktop::ReplaceFile(file.string() + "-journal", "");
             permissions(file.string() + "-journal", perms::none);
         }},
    };
    // The unprivileged child may write in the folder, so the case itself is what stops it.
    permissions(folder.Path(), perms(0777));
    for (const auto& [what, reason, setup] : cases) {
        SCOPED_TRACE(what);
        // Clears what the case before left; remove takes a link itself and not what it points to.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) remove(entry.path());
        setup(file);
        // The anchors make the pattern cover all that the child printed, so a message with
        // SQLite's own words added would not pass.
        EXPECT_EXIT(OpenUnprivileged(folder.Path()), testing::ExitedWithCode(0),
                    "^Cannot use the saved game " + file.string() + ": " + reason + "$");
    }

    // The longest path that SQLite takes, and one character more.
    const std::filesystem::path parent = folder.Path() / std::string(250, 'n');
    // Fills up with d's until the whole path has the given length. The 16 characters of
    // "//preferences.db" stand for the slash before the d's and the slash and name after them. The
    // 250 n's take up part of the length because a single name may not be longer than 255 bytes.
    const auto dataFolderOf = [&](size_t length) {
        return parent / std::string(length - parent.native().size() - std::strlen("//preferences.db"), 'd');
    };
    // Neither folder has been made here, so the store has to make both.
    EXPECT_NO_THROW(SqlitePreferences(dataFolderOf(504)).Commit());
    const std::filesystem::path tooLong = dataFolderOf(505);
    EXPECT_THAT(
        [&] { SqlitePreferences preferences(tooLong); },
        ThrowsMessage<IoError>(HasSubstr((tooLong / "preferences.db").string() +
                                         ": its path is longer than the 504 characters that a saved game's may have")));
}

TEST_F(PreferencesTest, ReadsAFileThatKeepsItsTextsInUtf16) {
    {
        OtherProgram other(file);
        other.Run(
            "PRAGMA encoding = 'UTF-16le'; CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value);"
            "INSERT INTO preferences VALUES('name', 'Zoë'), ('level', 3)");
    }
    {
        SqlitePreferences preferences(folder.Path());
        EXPECT_EQ(preferences.GetString("name"), "Zoë");
        EXPECT_EQ(preferences.GetInt("level"), 3);
        preferences.Set("name", "Ana Lúcia");
        preferences.Commit();
    }
    // A new store reads the name from the file, not from what the earlier one held in memory.
    EXPECT_EQ(SqlitePreferences(folder.Path()).GetString("name"), "Ana Lúcia");
}

TEST_F(PreferencesTest, WaitsForAnotherProgramAtQuitAndTriesAgainInPlay) {
    Platform::Services services;
    services.Provide<Platform::Clock>(std::make_shared<Platform::SimulatedClock>());
    const Engine::Runtime runtime(services);
    std::vector<std::string> told;
    const auto usual = Engine::Slot<Engine::Logger>().ReplaceHandler(
        [&](Engine::LogType type, const std::string&, const std::string& message) {
            told.push_back(fmt::format("{}: {}", Base::EnumName(type), message));
        });
    Save("level", 1);
    SqlitePreferences preferences(folder.Path());
    OtherProgram other(file);

    // In play the commit gives up soon, says so once, and goes through by itself once the file is free.
    other.StartReading();
    preferences.Set("level", 2);
    // The open read transaction blocks the commit, which throws to its caller besides the warning
    // in the log.
    EXPECT_THAT([&] { preferences.Commit(); },
                ThrowsMessage<IoError>("Cannot save to " + file.string() + ": another program is using the file"));
    preferences.Set("level", 3);
    // Still blocked, so it throws again, but the log below has one warning only.
    EXPECT_THROW(preferences.Commit(), IoError);
    preferences.Pump();
    other.Run("COMMIT");
    // The simulated clock stands still in this test, so the pause before the next attempt is
    // waited out in real time.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    preferences.Pump();
    // The later value is saved; the 2 of the first attempt is not written on its own.
    EXPECT_EQ(other.Saved("level"), "3");
    EXPECT_THAT(told, testing::ElementsAre("Warning: Cannot save to " + file.string() +
                                               ": another program is using the file; the game will try again",
                                           "Log: Saved to " + file.string() + " again"));

    // At quit there is no later attempt, so it waits for as long as a look at the file takes.
    other.StartReading();
    preferences.Set("level", 4);
    // Ends the reading after two seconds, while the main thread is inside Commit. Until the join
    // only this thread uses the other connection.
    std::thread finishing([&] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        other.Run("COMMIT");
    });
    // Has to come before the commit, which would otherwise give up soon, as it does in play.
    preferences.Finish();
    EXPECT_NO_THROW(preferences.Commit());
    finishing.join();
    EXPECT_EQ(other.Saved("level"), "4");
    // The handler refers to the local list of messages, so it must not outlive the test.
    Engine::Slot<Engine::Logger>().ReplaceHandler(usual);
}

TEST_F(PreferencesTest, AFailedCommitLeavesTheEarlierStateAndCanBeRepeated) {
    // Stands in for a full disk: files may grow to 100,000 bytes and the text alone has 1,000,000.
    // Gives the error's message, or an empty string if the commit went through.
    const auto commitToFullDisk = [](SqlitePreferences& preferences) {
        preferences.Set("level", 2);
        preferences.Set("text", std::string(1'000'000, 'x'));
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered; a lowered hard limit could not be raised again without
        // privileges.
        const rlimit tight{100'000, usual.rlim_max};
        // By default this signal kills the process. When it is ignored, the write fails with "File
        // too large" instead.
        const auto handler = signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        std::string failure;
        // The exception is caught here so that the limit and the signal handler are put back
        // before anything else runs.
        try {
            preferences.Commit();
        } catch (const IoError& error) {
            failure = error.what();
        }
        setrlimit(RLIMIT_FSIZE, &usual);
        signal(SIGXFSZ, handler);
        return failure;
    };
    const auto tooLarge = HasSubstr("Cannot save to " + file.string() + ": File too large");
    Save("level", 1);
    {
        SqlitePreferences preferences(folder.Path());
        EXPECT_THAT(commitToFullDisk(preferences), tooLarge);
    }
    {
        SqlitePreferences preferences(folder.Path());
        // The store before this one closed without a commit that succeeded, so the file still has
        // the old level.
        EXPECT_EQ(preferences.GetInt("level"), 1);
        EXPECT_THAT(commitToFullDisk(preferences), tooLarge);
        // Nothing is set again: the failed commit must have kept its changes for this one.
        preferences.Commit();
    }
    EXPECT_EQ(SqlitePreferences(folder.Path()).GetInt("level"), 2);
}

// A child commits one generation after another until it is killed at a random moment; the parent
// then opens the file and checks that all 40 texts belong to the generation stored with them. A
// mixture would mean that half a commit got through.
TEST_F(PreferencesTest, AKillAtAnyMomentLeavesOneWholeCommit) {
    constexpr int keyCount = 40;
    // Generation 1 is 3000 times "b", 2 is "c", and so on round the alphabet. Generation 0 is
    // empty, to match the keys of a file that has no commit yet.
    const auto textOf = [](int generation) { return std::string(generation ? 3000 : 0, char('a' + generation % 26)); };
    Base::Random random;
    int generation = 0;
    // Goes on past 25 rounds while no commit has been seen, for a slow machine where the kill
    // comes too early, but gives up at 1000.
    for (int round = 0; round < 25 || (generation == 0 && round < 1000); ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Base::CatchAndReport("test", [&] {
                // Commit is the loop's step, so it runs after the generation and all its texts are
                // set. The child counts in its own copy of the variable, and the parent learns the
                // number from the file.
                for (SqlitePreferences preferences(folder.Path());; preferences.Commit()) {
                    preferences.Set("generation", ++generation);
                    for (int key = 0; key < keyCount; ++key) preferences.Set(std::to_string(key), textOf(generation));
                }
            });
            // Reached only if the store threw. The child then ends normally, and the check for
            // death by a signal fails the test.
            _exit(1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 60'000)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        // Opens what the kill left behind, and closes it at the end of the round, before the next
        // writer needs the file.
        const SqlitePreferences preferences(folder.Path());
        // A generation seen in an earlier round must not be lost, so the number may stay or grow
        // but not fall.
        ASSERT_GE(preferences.GetInt("generation"), generation);
        generation = preferences.GetInt("generation");
        for (int key = 0; key < keyCount; ++key) {
            ASSERT_TRUE(preferences.GetString(std::to_string(key)) == textOf(generation)) << "round " << round;
        }
    }
    // Without one commit, all the rounds would have compared empty texts and proved nothing.
    EXPECT_GT(generation, 0);
}

}
}
