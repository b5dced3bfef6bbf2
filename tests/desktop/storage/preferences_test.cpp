#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "base/random.h"
#include "desktop/sqlite_preferences.h"
#include "support/platform/temporary_folder.h"

namespace Testing {
namespace {

using Base::IoError;
using Desktop::SqlitePreferences;
using std::filesystem::perms;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public testing::Test {
public:
    void Save(const std::string& key, SqlitePreferences::Value value) {
        SqlitePreferences preferences(folder.Path());
        preferences.Set(key, std::move(value));
        preferences.Commit();
    }
    void Open() { SqlitePreferences preferences(folder.Path()); }

    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "preferences.db";
};

TEST_F(PreferencesTest, KeepsEachKindAsCommittedAndNothingAfter) {
    const std::string awkward("'); DROP TABLE preferences; --\0\xff", 32);
    {
        SqlitePreferences preferences(folder.Path());
        preferences.Set("wiped", 1);
        preferences.Commit();
        preferences.DeleteAll();
        preferences.Set("int", INT32_MIN);
        preferences.Set("whole float", 3.0f);
        preferences.Set("not a number", NAN);
        preferences.Set("digits", "007");
        preferences.Set("empty", "");
        preferences.Set(awkward, awkward);
        preferences.Commit();
        preferences.DeleteKey("int");
    }
    const SqlitePreferences preferences(folder.Path());
    EXPECT_FALSE(preferences.HasKey("wiped"));
    EXPECT_EQ(preferences.GetInt("int"), INT32_MIN);
    EXPECT_EQ(preferences.GetFloat("whole float"), 3);
    EXPECT_TRUE(std::isnan(preferences.GetFloat("not a number")));
    EXPECT_EQ(preferences.GetString("digits"), "007");
    EXPECT_EQ(preferences.GetString("empty", "fallback"), "");
    EXPECT_EQ(preferences.GetString(awkward), awkward);
}

TEST_F(PreferencesTest, RefusesADamagedFileAndLeavesItAlone) {
    Save("text", std::string(30'000, 'x'));
    const std::string whole = *Desktop::ReadFile(file);
    for (const std::string& damaged : {std::string("x"), std::string("not a database"), whole.substr(0, 16384),
                                       std::string(whole).replace(4096, 4096, 4096, '\xff')}) {
        std::ofstream(file, std::ios::binary) << damaged;
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<IoError>(HasSubstr(file.string())));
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
    const auto openUnprivileged = [&] {
        constexpr uid_t nobody = 65534;
        if (geteuid() == 0 && setuid(nobody) != 0) _exit(2);
        try {
            Open();
        } catch (const IoError& error) {
            std::fputs(error.what(), stderr);
        }
        _exit(0);
    };
    permissions(file, perms(0444));
    permissions(folder.Path(), perms(0777));
    EXPECT_EXIT(openUnprivileged(), testing::ExitedWithCode(0), "file is not writable");
    permissions(file, perms(0666));
    permissions(folder.Path(), perms(0555));
    EXPECT_EXIT(openUnprivileged(), testing::ExitedWithCode(0), "folder is not writable");
    permissions(folder.Path(), perms(0700));
}

TEST_F(PreferencesTest, AFailedCommitLeavesTheEarlierStateAndCanBeRepeated) {
    const auto commitToFullDisk = [](SqlitePreferences& preferences) {
        preferences.Set("level", 2);
        preferences.Set("text", std::string(1'000'000, 'x'));
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{100'000, usual.rlim_max};
        const auto handler = signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        const bool committed = Base::CatchAndReport("test", [&] { preferences.Commit(); });
        setrlimit(RLIMIT_FSIZE, &usual);
        signal(SIGXFSZ, handler);
        return committed;
    };
    Save("level", 1);
    {
        SqlitePreferences preferences(folder.Path());
        EXPECT_FALSE(commitToFullDisk(preferences));
    }
    {
        SqlitePreferences preferences(folder.Path());
        EXPECT_EQ(preferences.GetInt("level"), 1);
        EXPECT_FALSE(commitToFullDisk(preferences));
        preferences.Commit();
    }
    EXPECT_EQ(SqlitePreferences(folder.Path()).GetInt("level"), 2);
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesOneWholeCommit) {
    constexpr int keyCount = 40;
    const auto textOf = [](int generation) { return std::string(generation ? 3000 : 0, char('a' + generation % 26)); };
    Base::Random random;
    int generation = 0;
    for (int round = 0; round < 25 || (generation == 0 && round < 1000); ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Base::CatchAndReport("test", [&] {
                for (SqlitePreferences preferences(folder.Path());; preferences.Commit()) {
                    preferences.Set("generation", ++generation);
                    for (int key = 0; key < keyCount; ++key) preferences.Set(std::to_string(key), textOf(generation));
                }
            });
            _exit(1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 60'000)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const SqlitePreferences preferences(folder.Path());
        ASSERT_GE(preferences.GetInt("generation"), generation);
        generation = preferences.GetInt("generation");
        for (int key = 0; key < keyCount; ++key) {
            ASSERT_TRUE(preferences.GetString(std::to_string(key)) == textOf(generation)) << "round " << round;
        }
    }
    EXPECT_GT(generation, 0);
}

}
}
