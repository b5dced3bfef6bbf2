/*
 * Checks what becomes of the draft that a file is written to before it takes the file's place,
 * when the writer is killed halfway. A forked child leaves such a draft behind, and the tests then
 * see that it is cleared away while the draft of a writer still alive stays and can be committed.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/files.h"
#include "desktop/folder_cloud_saves.h"
#include "support/platform/temporary_folder.h"

namespace Testing {
namespace {

using testing::UnorderedElementsAre;

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

// Forks a writer that dies with its draft unfinished, and waits for it, so that the writer is
// surely dead when the caller goes on.
void LeaveADraftAndDie(const std::filesystem::path& file) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        Desktop::PendingFile draft(file);
        draft.Append("half of it");
        // SIGKILL cannot be caught, so the draft's destructor does not run and cannot tidy up.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// A game killed while it wrote the cloud copy, and a next one that quits before it has signed in: the draft must not
// wait for a sign-in or a commit that may never come.
TEST(PendingFileTest, TheCloudFolderLetsGoOfAKilledWritersDraftAsTheGameStarts) {
    const TemporaryFolder folder;
    const auto save = folder.Path() / "SaveGame.save";
    Desktop::ReplaceFile(save, "first");
    LeaveADraftAndDie(save);
    ASSERT_EQ(NamesIn(folder.Path()).size(), 2u) << "the killed writer left no draft";
    Desktop::PendingFile live(folder.Path() / "Other.save");
    live.Append("still being written");

    // Three files are there by now: the save, the dead writer's draft and the live one. Making the
    // cloud folder must take away just the dead one, with no other call.
    const Desktop::FolderCloudSaves cloud(folder.Path());
    EXPECT_EQ(NamesIn(folder.Path()).size(), 2u) << "the live draft went, or the killed one stayed";
    live.Commit();
    EXPECT_THAT(NamesIn(folder.Path()), UnorderedElementsAre("SaveGame.save", "Other.save"));
}

TEST(PendingFileTest, TheDraftOfAKilledWriterGoesAtTheNextWriteAndALiveOneStays) {
    const TemporaryFolder folder;
    const auto save = folder.Path() / "SaveGame.save";
    Desktop::ReplaceFile(save, "first");
    // Names that only look like drafts are the player's.
    Desktop::ReplaceFile(folder.Path() / "SaveGame.save.backup", "kept");
    Desktop::ReplaceFile(folder.Path() / "SaveGame.save.draft.notes", "kept");

    LeaveADraftAndDie(save);
    // The save, the two lookalikes and the dead draft.
    ASSERT_EQ(NamesIn(folder.Path()).size(), 4u) << "the killed writer left no draft";

    Desktop::PendingFile live(save);
    live.Append("still being written");
    Desktop::ReplaceFile(save, "second");
    EXPECT_EQ(Desktop::ReadFile(save), "second");
    const std::vector<std::string> names = NamesIn(folder.Path());
    EXPECT_EQ(names.size(), 4u);
    // The longest lookalike, "SaveGame.save.draft.notes", has 25 characters, so a length of 26
    // picks out the drafts alone: 13 for "SaveGame.save" and 13 more.
    EXPECT_EQ(std::ranges::count_if(names, [](const std::string& name) { return name.size() == 26; }), 1)
        << "the live draft went, or the killed one stayed";
    live.Commit();
    // The live draft was begun before "second" was written but is committed after it, so its text
    // wins.
    EXPECT_EQ(Desktop::ReadFile(save), "still being written");
    EXPECT_THAT(NamesIn(folder.Path()),
                UnorderedElementsAre("SaveGame.save", "SaveGame.save.backup", "SaveGame.save.draft.notes"));
}

}
}
