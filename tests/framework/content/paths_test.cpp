/*
 * Pins down how paths are normalised, split, compared and turned into strings, then how file and
 * directory calls behave on a real disk. The first tests work on path values alone, while those
 * built on RuntimeTest use the folders that the test platform supplies. Path equality ignores
 * case, and the later ElementsAre checks on paths rely on it.
 */
#include "framework/content/io/file.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Zelvoran::Io;
using testing::ElementsAre;

std::string Text(const BasePath& path) { return BasePath::Manipulator::GetAsString(path); }

TEST(PathsTest, AreCheckedAndNormalised) {
    // A relative system path is completed from the working directory, and backslashes count as
    // separators.
    EXPECT_EQ(SystemPath("a\\b").Native(), std::filesystem::current_path() / "a/b");
    EXPECT_EQ(Text(SystemPath("/a/./b/c").AppendRelativePath("..")), "/a/b");
    EXPECT_EQ(Text(RelativePath("a").AppendRelativePath(".").AppendRelativePath("")), "a");
    EXPECT_EQ(Text(RelativePath(".").Append(RelativePath("b\\c"))), "b/c");
    EXPECT_THROW(SystemPath(""), ArgumentError);
    // The length of 3 is needed because a plain literal would end at the null character and pass
    // as "a".
    EXPECT_THROW(RelativePath(std::string("a\0b", 3)), ArgumentError);
}

TEST(PathsTest, ComeApart) {
    const RelativePath archive("a/archive.tar.gz");
    EXPECT_EQ(archive.GetExtension(), "gz");
    EXPECT_EQ(archive.GetFilenameMinusExtension(), "archive.tar");
    EXPECT_EQ(RelativePath("a.b/c").GetExtension(), "");
    // The leading slash yields no piece, but the doubled one inside keeps an empty piece between
    // "a" and "b".
    EXPECT_THAT(RelativePath("/a//b").Split(), ElementsAre("a", "", "b"));
    EXPECT_THROW(RelativePath("a/").Hidden(), InvalidOperationError);

    const SystemPath folder("/a/B");
    EXPECT_EQ(Text(folder.GetRelativePath(SystemPath("/a/b/c/d"))), "c/d");
    EXPECT_THROW(folder.GetRelativePath(SystemPath("/a/x/c")), InvalidOperationError);
    EXPECT_FALSE(folder.IsSubPath(folder));
    std::vector<std::string> split, splitParent;
    // The match of "b" with "B" ignores case, yet each output list keeps the spelling of its own
    // path.
    EXPECT_TRUE(SystemPath("/a/b/c").IsSubPath(folder, split, splitParent));
    EXPECT_THAT(split, ElementsAre("a", "b", "c"));
    EXPECT_THAT(splitParent, ElementsAre("a", "B"));

    const std::vector<std::string> names{"a", "b", "c"};
    EXPECT_EQ(BasePath::CombineDirectories('/', names, 2), "a/b");
    // A count beyond the number of names is cut down to it: 5 asks for more than the three given,
    // so all three are joined.
    EXPECT_EQ(BasePath::CombineDirectories('\\', names, 5), "a\\b\\c");
    EXPECT_EQ(Text(RelativePath(names)), "a/b/c");
    const std::vector<std::string> texts{"/x/./y", "z"};
    const std::vector<SystemPath> made = SystemPath::CreatePathsFromStrings(texts);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(Text(made[0]), "/x/y");
    EXPECT_EQ(made[1].Native(), std::filesystem::current_path() / "z");
    EXPECT_THROW(SystemPath::CreateFullPath(RelativePath("")), ArgumentError);

    using LoadName = ResourcesPath::Manipulator;
    // The load name starts after the last "resources" folder, found whatever its case, and drops
    // the extension. The earlier "Resources/UI" therefore leaves no trace.
    EXPECT_EQ(LoadName::GetAsString(ResourcesPath("Assets/Resources/UI/resources/Icons/Star.png")), "Icons/Star");
    // Here nothing follows the resources folder, so there is no name to give.
    EXPECT_THROW(LoadName::GetAsString(ResourcesPath("Icons/Resources")), InvalidOperationError);
    static_assert(std::derived_from<LoadName, BasePath::Manipulator>);
}

TEST(PathsTest, CompareIgnoringCaseAndOnlyWithinAClass) {
    EXPECT_EQ(SystemPath("/Data/a"), SystemPath("/data/A"));
    // Paths that compare equal must also hash alike, or a hashed container would treat them as
    // different keys.
    EXPECT_EQ(SystemPath("/Data/a").GetHashCode(), SystemPath("/data/A").GetHashCode());
    // By character code "B" (66) would come before "a" (97), so a negative result shows that case
    // is folded before ordering.
    EXPECT_LT(RelativePath("a").CompareTo(RelativePath("B")), 0);
    EXPECT_THROW(SystemPath("/a").Equals(RelativePath("/a")), ArgumentError);
    EXPECT_THROW(VantorPath("a").CompareTo(ResourcesPath("a")), ArgumentError);
}

using FileTest = RuntimeTest;

TEST_F(FileTest, TheWellKnownFoldersAreKeptFromTheirFirstRead) {
    const SystemPath current = SystemPath::CurrentPath();
    const SystemPath data = SystemPath::DataPath();
    const SystemPath project = SystemPath::ProjectPath();
    const SystemPath shipped = SystemPath::StreamingAssetsPath();
    const SystemPath cache = SystemPath::TemporaryCachePath();
    EXPECT_EQ(project, data.AppendRelativePath(".."));

    const std::filesystem::path before = std::filesystem::current_path();
    // Every source the folders are read from now points elsewhere, so matching values below can
    // only be the ones kept from the first read.
    std::filesystem::current_path(platform.application.cacheFolder);
    platform.application.dataFolder = platform.application.persistentDataFolder;
    platform.application.cacheFolder = platform.application.persistentDataFolder;
    const std::vector<SystemPath> read = {SystemPath::CurrentPath(), SystemPath::DataPath(), SystemPath::ProjectPath(),
                                          SystemPath::StreamingAssetsPath(), SystemPath::TemporaryCachePath()};
    // The working directory belongs to the whole process and relative system paths depend on it,
    // so it is put back before anything is checked.
    std::filesystem::current_path(before);
    EXPECT_THAT(read, ElementsAre(current, data, project, shipped, cache));

    // Relaunching drops the kept folders, and the next read picks up the data folder changed
    // above.
    Relaunch();
    EXPECT_EQ(SystemPath::DataPath(), SystemPath(platform.application.persistentDataFolder));
}

TEST_F(FileTest, MovesReplacesAndLists) {
    const SystemPath folder = SystemPath::PersistentDataPath();
    const SystemPath first = folder.AppendRelativePath("first.txt");
    const SystemPath second = folder.AppendRelativePath("inner/second.txt");
    const SystemPath backup = folder.AppendRelativePath("second.old");
    // The three leading bytes are the UTF-8 byte order mark. The text read back further down is
    // "one", without it.
    File::WriteAllText(first, "\xEF\xBB\xBFone");
    Directory::EnsureExists(second.GetDirectory());
    File::AppendAllText(second, "two");

    EXPECT_THAT(Directory::GetFiles(folder), ElementsAre(first));
    // Only the recursive search reaches the inner folder, and the leading "s" rules out first.txt.
    EXPECT_THAT(Directory::GetFiles(folder, "s*.tx?", Directory::SearchOption::AllDirectories), ElementsAre(second));
    EXPECT_THROW(File::Move(first, second), IoError);
    // The contents shift along: "one" goes to second and the old "two" to backup. That leaves no
    // first file, which the missing-file checks below depend on.
    File::Replace(first, second, backup);
    EXPECT_EQ(File::ReadAllText(second), "one");
    EXPECT_EQ(File::ReadAllText(backup), "two");

    File::SetAttributes(backup, FileAttributes::ReadOnly);
    EXPECT_EQ(File::GetAttributes(backup), FileAttributes::ReadOnly);
    EXPECT_NO_THROW(File::Delete(first));
    EXPECT_THROW(File::Copy(first, second, true), FileNotFoundException);
    EXPECT_THROW(File::GetAttributes(first), FileNotFoundException);
    EXPECT_THROW(File::SetAttributes(first, FileAttributes::Normal), FileNotFoundException);
    // The type is examined by hand because reading a missing file raises FileNotFoundError, which
    // must not also be the FileNotFoundException that Copy and the attribute calls raise.
    try {
        File::ReadAllBytes(first);
        ADD_FAILURE();
    } catch (const FileNotFoundError& error) {
        EXPECT_EQ(dynamic_cast<const FileNotFoundException*>(&error), nullptr);
    }
    // The folder still holds files, and a plain Delete refuses a folder that isn't empty.
    EXPECT_THROW(Directory::Delete(folder), IoError);
    // On Linux this device can be opened but fails each write for lack of space, so the error has
    // to come from the writing itself.
    EXPECT_THROW(File::WriteAllText(SystemPath("/dev/full"), "no room"), IoError);
}

}
}
