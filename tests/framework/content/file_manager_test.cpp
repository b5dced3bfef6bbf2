#include "framework/content/io/file_manager.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <numeric>
#include <thread>

#include "framework/content/cache/cache_manager.h"
#include "framework/content/cache/cache_url.h"
#include "framework/content/io/file.h"
#include "framework/content/outcomes.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Zelvoran;
using namespace Zelvoran::Io;
using Cache::CacheManager;
using Cache::CacheUrl;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

class FileManagerTest : public FrameworkTest {
public:
    FileManagerTest() {
        Boot<FileManager, CacheManager>();
        files = GetManager<FileManager>();
    }

    std::vector<std::string> Settle() {
        FileManager::WaitForWork();
        RunFrames();
        return outcomes.Take();
    }

    /// Keeps the worker waiting on a pipe until the result is dropped.
    std::shared_ptr<void> HoldWorker() {
        const SystemPath pipe = SystemPath::TemporaryCachePath().AppendRelativePath("pipe").CreateTemporary();
        mkfifo(pipe.Native().c_str(), 0600);
        files->ReadFile(pipe, DefaultAsynchronousOperationOf<Bytes>(), false, true);
        return std::make_shared<std::ofstream>(pipe.Native());
    }

    Outcomes outcomes;
    Ref<FileManager> files;
    const SystemPath folder = SystemPath::GetPersistentDataPath("saves");
    const SystemPath path = folder.AppendRelativePath("station");
    const std::string greeting = "Grüße, 警察";
};

TEST(ScramblerTest, GivesEveryByteBackAndRefusesAShortBlock) {
    Bytes all(256);
    std::iota(all.begin(), all.end(), 0);
    std::set<size_t> headerLengths;
    for (int round = 0; round < 200; ++round) {
        const Bytes scrambled = FileManager::Obfuscate(all);
        headerLengths.insert(scrambled.size() - all.size());
        ASSERT_EQ(FileManager::Deobfuscate(scrambled), all);

        Bytes header = FileManager::Obfuscate({});
        ASSERT_THAT(FileManager::Deobfuscate(header), IsEmpty());
        header.pop_back();
        ASSERT_THROW(FileManager::Deobfuscate(header), FormatError);
    }
    EXPECT_THAT(headerLengths, ElementsAre(2, 3, 4, 5));
}

TEST_F(FileManagerTest, AgreesWithTheSystemsGzip) {
    files->WriteFile(path, greeting, outcomes.Of("write"), true);
    Settle();
    const std::string script = fmt::format(R"(cd '{}' && gzip -d <station >plain && gzip -9 <plain >repacked &&
                                              printf 'caf\351' | gzip >latin)",
                                           folder.Native().string());
    ASSERT_EQ(std::system(script.c_str()), 0);
    EXPECT_EQ(File::ReadAllText(folder.AppendRelativePath("plain")), greeting);
    EXPECT_EQ(FileManager::Decompress(File::ReadAllBytes(folder.AppendRelativePath("repacked"))), greeting);
    EXPECT_EQ(FileManager::Decompress(File::ReadAllBytes(folder.AppendRelativePath("latin"))), "café");
}

TEST_F(FileManagerTest, WorksInOrderAndLeavesNoTemporaryFile) {
    std::string text;
    files->WriteFile(path, std::string(1 << 20, 'x'), outcomes.Of("first"));
    const Shared<IHandle> second = files->WriteFile(path, greeting, outcomes.Of("second"), true, true);
    files->ReadFile(path, outcomes.Of("read", text), true, true, false);
    FileManager::WaitForWork();
    EXPECT_THAT(outcomes.Take(), IsEmpty());

    EXPECT_THAT(Settle(), ElementsAre("first complete", "second complete", "read complete"));
    EXPECT_EQ(text, greeting);
    EXPECT_THAT(Directory::GetFiles(folder), ElementsAre(path));
    EXPECT_FALSE(second->Cancel());
}

TEST_F(FileManagerTest, DamagedAndMissingFilesEndInTheirOwnWays) {
    std::optional<std::vector<int>> list;
    std::string text;
    Bytes bytes;
    files->ReadJsonFile<std::vector<int>>(path, outcomes.Of("json", list));
    files->ReadFile(path, outcomes.Of("bytes", bytes));
    EXPECT_THAT(Settle(), ElementsAre("json failed", "bytes failed"));

    files->WriteJsonFile(path, std::vector{1, 2, 3}, {}, true);
    files->ReadJsonFile<std::vector<int>>(path, outcomes.Of("json", list), true);
    files->ReadFile(path, outcomes.Of("unscrambled", text), true, true, false);
    EXPECT_THAT(Settle(), ElementsAre("json complete", "unscrambled threw"));
    EXPECT_EQ(list, (std::vector{1, 2, 3}));

    fs::resize_file(path.Native(), fs::file_size(path.Native()) - 5);
    files->ReadJsonFile<std::vector<int>>(path, outcomes.Of("truncated", list), true);
    files->WriteFile(path, std::string(100'000, '['), {});
    files->ReadJsonFile<std::vector<int>>(path, outcomes.Of("nested", list));
    EXPECT_THAT(Settle(), ElementsAre("truncated threw", "nested complete"));
    EXPECT_FALSE(list);
    EXPECT_EQ(TakeCaughtErrors().size(), 1u);
}

TEST_F(FileManagerTest, AJsonFileHoldsTheObjectAsItWasWhenTheWriteWasAsked) {
    auto hold = HoldWorker();
    std::vector<int> counts{1, 2};
    files->WriteJsonFile(path, counts, outcomes.Of("write"));
    counts.push_back(3);
    hold.reset();
    EXPECT_THAT(Settle(), ElementsAre("write complete"));
    EXPECT_EQ(File::ReadAllText(path), "[1,2]");
}

TEST_F(FileManagerTest, AnErrorGoesOnlyToTheCallersBundle) {
    files->WriteFile(path, "not packed", {});
    std::string text;
    // Unpacking runs on the main thread once the bytes are in, and its error ends there.
    files->ReadFile(path, outcomes.Of("unpacked", text), true, false, false);
    files->ReadFile(path, DefaultAsynchronousOperationOf<std::string>(), true, false, false);
    files->ReadFile(folder, DefaultAsynchronousOperationOf<Bytes>());
    files->ReadFile(folder, outcomes.Of("folder", text), false, false, false);
    EXPECT_THAT(Settle(), ElementsAre("unpacked threw", "folder threw"));
    EXPECT_THAT(TakeCaughtErrors(), IsEmpty());
}

TEST_F(FileManagerTest, AnUnwritableFolderLeavesTheEarlierFileWhole) {
    files->WriteFile(path, greeting, {});
    Settle();
    fs::permissions(platform.folder.Path(), fs::perms(0755));
    fs::permissions(folder.Native(), fs::perms(0555));

    // Permissions do not bind the superuser.
    const bool isSuperuser = geteuid() == 0;
    constexpr uid_t nobody = 65534;
    ASSERT_TRUE(!isSuperuser || seteuid(nobody) == 0);
    files->WriteFile(path, "lost", outcomes.Of("write"));
    FileManager::WaitForWork();
    ASSERT_TRUE(!isSuperuser || seteuid(0) == 0);

    EXPECT_THAT(Settle(), ElementsAre("write threw"));
    EXPECT_EQ(File::ReadAllText(path), greeting);
    fs::permissions(folder.Native(), fs::perms(0755));
}

TEST_F(FileManagerTest, CancellingTellsOnceAndStopsOnlyAnUncommittedWrite) {
    const Shared<IHandle> committed = files->WriteFile(path, "committed", outcomes.Of("late"));
    auto hold = HoldWorker();
    const Shared<IHandle> waiting = files->WriteFile(path, "waiting", outcomes.Of("early"));
    EXPECT_TRUE(committed->Cancel());
    EXPECT_TRUE(waiting->Cancel());
    EXPECT_FALSE(waiting->Cancel());
    hold.reset();

    EXPECT_THAT(Settle(), ElementsAre("late cancelled", "early cancelled"));
    EXPECT_EQ(File::ReadAllText(path), "committed");
}

TEST_F(FileManagerTest, AWithdrawnExecutionIsNeverReported) {
    const Shared<IHandle> withdrawn = files->WriteFile(path, "written", outcomes.Of("withdrawn"));
    files->WriteFile(path, "again", outcomes.Of("reported"));
    FileManager::WaitForWork();
    files->CancelExecution(withdrawn);
    EXPECT_THAT(Settle(), ElementsAre("reported complete"));
    EXPECT_EQ(File::ReadAllText(path), "again");
}

TEST_F(FileManagerTest, CancelsThatRaceWithTheWorkerStillEndEachCallOnce) {
    constexpr size_t rounds = 300;
    Shared<IHandle> previous;
    for (size_t round = 0; round < rounds; ++round) {
        const Shared<IHandle> handle = files->WriteFile(path, Bytes(4096, round), outcomes.Of("write"), true);
        RunFrames();
        if (previous && round % 2) previous->Cancel();
        previous = handle;
    }
    EXPECT_EQ(Settle().size(), rounds);
    EXPECT_THAT(Directory::GetFiles(folder), ElementsAre(path));
    EXPECT_EQ(FileManager::Deobfuscate(File::ReadAllBytes(path)), Bytes(4096, uint8_t(rounds - 1)));
}

TEST_F(FileManagerTest, OnlyPersistentWorkSurvivesASceneSwitchAndQuittingWaitsForIt) {
    auto hold = HoldWorker();
    files->WriteFile(path, "kept", outcomes.Of("persistent"), false, false, true);
    files->WriteFile(path, "dropped", outcomes.Of("plain"));
    Boot<FileManager>();
    hold.reset();
    EXPECT_THAT(Settle(), ElementsAre("plain cancelled", "persistent complete"));
    EXPECT_EQ(File::ReadAllText(path), "kept");

    files->WriteFile(path, "last words", {});
    Relaunch();
    EXPECT_EQ(File::ReadAllText(path), "last words");
}

TEST_F(FileManagerTest, QuittingWaitsForAWriteThatIsOnItsWay) {
    auto hold = HoldWorker();
    files->WriteFile(path, "last words", {});
    std::thread release([&hold] {
        std::this_thread::sleep_for(100ms);
        hold.reset();
    });
    runtime->Quit();
    const bool written = File::Exists(path) && File::ReadAllText(path) == "last words";
    release.join();
    EXPECT_TRUE(written);
    CrashAndRelaunch();
}

class CacheTest : public FileManagerTest {
public:
    Shared<IHandle> Request(const std::string& cacheFolder = "Images") {
        const auto keep = [this](Shared<CacheManager::IFilePath> granted) { grants.push_back(granted); };
        return GetManager<CacheManager>()->GetPath(cacheFolder, "https://example.org/a.png", keep, "png");
    }

    std::vector<Shared<CacheManager::IFilePath>> grants;
};

TEST_F(CacheTest, HandsAPathToOneUserAtATime) {
    EXPECT_FALSE(Request());
    const Shared<IHandle> withdrawn = Request();
    const Shared<IHandle> next = Request("IMAGES");
    Request();
    EXPECT_TRUE(withdrawn->Cancel());
    EXPECT_FALSE(withdrawn->Cancel());

    grants.at(0)->WriteAndDispose(BytesOf("picture"), [&] { EXPECT_EQ(grants.size(), 2u); });
    EXPECT_THROW(grants.at(0)->WriteAndDispose({}), InvalidOperationError);
    EXPECT_EQ(grants.size(), 1u);
    Settle();
    EXPECT_EQ(grants.at(1)->Path().GetDirectory().GetFilename(), "IMAGES");
    EXPECT_FALSE(next->Cancel());
    EXPECT_THROW(grants.at(0)->Dispose(), InvalidOperationError);

    DefaultAsynchronousOperation(MakeShared<CacheManager::FilePathAsynchronousOperation>(grants.at(1), false))
        .OnCancel();
    EXPECT_TRUE(grants.at(2)->Exists());
    grants.at(2)->Dispose();
    EXPECT_FALSE(Request());
}

TEST_F(CacheTest, AFailedWriteDoesNotBlockTheNextUser) {
    File::WriteAllText(SystemPath::PersistentDataPath().AppendRelativePath("Images"), "in the folder's way");
    Request();
    Request();
    grants.at(0)->WriteAndDispose({1}, outcomes.Of("write"));
    EXPECT_THAT(Settle(), ElementsAre("write threw"));
    EXPECT_EQ(grants.size(), 2u);
}

TEST_F(CacheTest, ShuttingDownCancelsEveryRunningWrite) {
    auto hold = HoldWorker();
    for (const char* cacheFolder : {"Images", "Films", "Sounds"}) Request(cacheFolder);
    for (size_t index = 0; index < grants.size(); ++index) {
        grants.at(index)->WriteAndDispose({1}, outcomes.Of(std::to_string(index)));
    }
    BaseManager::Activation(*GetManager<CacheManager>()).ShutdownInitialiser();
    hold.reset();
    EXPECT_THAT(Settle(), ElementsAre("0 cancelled", "1 cancelled", "2 cancelled"));
}

TEST_F(CacheTest, ExtractingKeepsFilesThatAreThere) {
    const SystemPath extracted = SystemPath::PersistentDataPath().AppendRelativePath("Seed/Badge");
    for (const char* version : {"first", "second"}) {
        AddFile("seed/Badge.txt", version);
        GetManager<CacheManager>()->ExtractAssets("Seed", "seed");
        Settle();
        EXPECT_EQ(File::ReadAllText(extracted), "first");
    }
}

TEST_F(CacheTest, NamesFilesByTheDigestOfTheWholeUrl) {
    // The published test suite of the digest, whose longer texts cross a block.
    for (const auto& [url, name] : {
             std::pair<std::string, std::string>{"", "D41D8CD98F00B204E9800998ECF8427E"},
             {"a", "0CC175B9C0F1B6A831C399E269772661"},
             {"abc", "900150983CD24FB0D6963F7D28E17F72"},
             {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
             {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
             {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
             {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
              "57EDF4A22BE3C955AC49DA2E2107B67A"},
         }) {
        EXPECT_EQ(CacheManager::GetFilename(url), name) << url;
        EXPECT_EQ(CacheUrl::GetId(url), name) << url;
    }
    EXPECT_EQ(CacheManager::GetFilename("abc", "png"), "900150983CD24FB0D6963F7D28E17F72.png");
    EXPECT_NE(CacheManager::GetFilename("https://example.org/é"), CacheManager::GetFilename("https://example.org/ü"));
}

TEST_F(CacheTest, ADownloadMovesIntoPlaceOnce) {
    const CacheUrl video("https://example.org/v1.0/intro.mp4?size=1.5");
    EXPECT_THAT(video.DownloadPath(), testing::EndsWith("/Zelvoran/CacheUrl/Internal/" + video.Id() + ".mp4.dl"));
    Directory::EnsureExists(SystemPath(video.Path()).GetDirectory());
    File::WriteAllText(SystemPath(video.DownloadPath()), "first");
    EXPECT_TRUE(video.MarkComplete() && video.Complete() && !video.Incomplete());

    File::WriteAllText(SystemPath(video.DownloadPath()), "second");
    EXPECT_FALSE(video.MarkComplete());
    EXPECT_EQ(TakeCaughtErrors().size(), 1u);
    EXPECT_TRUE(video.ClearIncomplete() && !video.Incomplete());

    EXPECT_FALSE(CacheUrl::Valid(MakeShared<CacheUrl>("")));
    EXPECT_THROW(CacheUrl("https://example.org/a", "..", "id"), ArgumentError);
}

}
}
