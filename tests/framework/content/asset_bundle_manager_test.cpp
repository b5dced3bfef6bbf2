/*
 * Runs the asset bundle manager against a downloader that serves archives from memory. Setup
 * creates the downloader, fetches the platform's bundle with the manifest and then the mapping
 * from asset names to bundles; only then is the manager ready, and loads fetch a bundle together
 * with its dependencies. Tests change the downloader's archives and switches to provoke failures,
 * then run frames and compare its request log with the outcomes that reached the callers.
 */
#include "framework/content/assets/asset_bundle_manager.h"

#include "framework/content/outcomes.h"
#include "framework/core/scenes/scene_manager.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Zelvoran;
using Engine::AssetBundle;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Serves archives from memory, answering in its next update; "props" and "paint" by their hash, the platform's
/// bundle by CRC 77.
class MemoryDownloader : public AssetBundleManager::IDownloader {
public:
    struct Pending : IHandle {
        // Returns true the first time only, since the exchange hands back the earlier state:
        // false, then true.
        bool Cancel() override { return !std::exchange(cancelled, true); }
        std::string name;
        AssetBundleManager::BundleOperation operation;
        bool cancelled = false;
    };

    // Setup builds the downloader from its type alone, so this pointer is the tests' way to reach
    // it. One may live at a time, as the destructor clears the pointer whichever instance it
    // belongs to.
    MemoryDownloader() { current = this; }
    ~MemoryDownloader() override { current = nullptr; }

    bool Ready() const override { return true; }
    Shared<IHandle> Download(const std::string& baseUrl, const std::string& name, const std::string& hash,
                             AssetBundleManager::BundleOperation operation) override {
        // Logged before the refusal below, so an attempt that throws still counts. Four digits are
        // enough to tell the hashes apart, as in "paint 2222".
        log.push_back(baseUrl + "/" + name + " " + hash.substr(0, 4));
        if (name == refused) throw ArgumentError("Refused " + name);
        return Queue(name, std::move(operation));
    }
    // Used for the platform's bundle, which carries the manifest with the other hashes and so
    // cannot be asked for by one itself.
    Shared<IHandle> Download(const std::string& baseUrl, const std::string& name, uint32_t crc,
                             AssetBundleManager::BundleOperation operation) override {
        log.push_back(baseUrl + "/" + name + " crc " + std::to_string(crc));
        return Queue(name, std::move(operation));
    }
    void Update() override {
        // The list is swapped out before the loop because a callback may ask for another download.
        // That request lands in the fresh list and waits for the next update, and the vector being
        // walked is left alone.
        for (const Shared<Pending>& each : std::exchange(pending, {})) {
            // Looked at just before answering, so a request cancelled by an earlier callback in
            // the same round is skipped too.
            if (each->cancelled) continue;
            const auto found = archives.find(each->name);
            if (found == archives.end()) {
                each->operation.OnFailed(MakeShared<LogError>("Test", "404"));
            } else {
                each->operation.OnComplete(AssetBundle::Read(each->name, found->second));
            }
        }
    }

    Shared<IHandle> Queue(const std::string& name, AssetBundleManager::BundleOperation operation) {
        auto made = MakeShared<Pending>();
        made->name = name;
        made->operation = std::move(operation);
        pending.push_back(made);
        // The request must already be in the list here, or the update would not find it. The
        // callback then runs before the caller has its handle.
        if (answerAtOnce) Update();
        return made;
    }

    static inline MemoryDownloader* current = nullptr;
    // "props" depends on "paint", so loading "bench" needs both bundles, while "lamp" needs
    // "paint" alone. "ghost" is mapped to "props", which holds no such asset, so its absence shows
    // only after the download. The archive says "Bench" and the mapping "bench", so the two must
    // match regardless of case.
    std::map<std::string, std::string> archives{
        {"Android", AssetBundle::Write({{"AssetBundleManifest.json", R"({"type": "AssetBundleManifest",
            "hashes": {"assetbundle_mapping": "00000000000000000000000000000000",
                       "props": "11111111111111111111111111111111", "paint": "22222222222222222222222222222222"},
            "dependencies": {"props": ["paint"]}})"}})},
        {"assetbundle_mapping", AssetBundle::Write({{"data_assetbundle_mapping.json", R"({"type": "AssetBundleMapping",
            "keyList": ["bench", "lamp", "ghost"],
            "valueList": [{"bundleName": "props", "extension": "template.json"},
                          {"bundleName": "paint", "extension": "template.json"},
                          {"bundleName": "props", "extension": "template.json"}]})"}})},
        {"props", AssetBundle::Write({{"Bench.template.json", "{}"}})},
        {"paint", AssetBundle::Write({{"lamp.template.json", "{}"}})},
    };
    std::vector<Shared<Pending>> pending;
    std::vector<std::string> log;
    /// A bundle whose download does not even start.
    std::string refused;
    /// Answers inside `Download`, before it returns its handle.
    bool answerAtOnce = false;
};

// Keeps the messages in order but only the latest recovery action, which a test calls when it
// wants the manager to go on.
class RecordingErrorHandler : public BaseManager::IErrorHandler {
public:
    void OnError(Manager&, const std::string& message, Action<> recoveryAction) override {
        messages.push_back(message);
        recovery = std::move(recoveryAction);
    }
    // Both forms end in the shorter one; of the three texts given here, the middle one is kept.
    void OnError(Manager& manager, const std::string&, const std::string& message, const std::string&,
                 Action<> recoveryAction) override {
        OnError(manager, message, std::move(recoveryAction));
    }

    std::vector<std::string> messages;
    Action<> recovery;
};

class AssetBundleManagerTest : public FrameworkTest {
public:
    AssetBundleManagerTest() {
        AddFile("Configuration/AppConfig.json", R"({"type": "ApplicationConfiguration"})");
        Boot<SceneManager, AssetBundleManager>();
        bundles = GetManager<AssetBundleManager>();
    }
    // Waits at most ten frames, so a setup that stalls fails the assertion and does not hang.
    // ASSERT_TRUE leaves only this function, and the calling test runs on. The log is cleared so
    // that tests see their own requests and not those of the setup.
    void SetUpReady() {
        bundles->Setup<MemoryDownloader>("http://bundles", 77);
        for (int frame = 0; frame < 10 && !bundles->Ready(); ++frame) RunFrames(1);
        ASSERT_TRUE(bundles->Ready());
        Downloader().log.clear();
    }
    MemoryDownloader& Downloader() { return *MemoryDownloader::current; }
    template <class T = Engine::GameObject>
    Shared<IHandle> Load(const std::string& name, const std::string& as = "") {
        // The label defaults to the asset's name; a second one tells apart two callers of the same
        // asset.
        return bundles->LoadAsset<T>(name, outcomes.Of(as.empty() ? name : as, Loaded<T>()));
    }
    template <class T>
    Shared<T>& Loaded() {
        // One slot per type for the whole process, so the reference stays valid for late
        // callbacks. Its value is not reset between tests.
        static Shared<T> loaded;
        return loaded;
    }
    // Empty also when the last error is of another type, so a comparison with a text then fails.
    std::string LastMessage() const {
        const auto error = outcomes.lastError.As<AssetBundleManager::Error>();
        return error ? error->Message : "";
    }

    Outcomes outcomes;
    Ref<AssetBundleManager> bundles;
};

TEST_F(AssetBundleManagerTest, SetUpFetchesTheManifestThenTheMappingAndNothingBefore) {
    RunFrames(3);
    EXPECT_FALSE(bundles->Ready());
    // Before the mapping is in, the question has no answer, so it throws and does not return
    // false.
    EXPECT_THROW(bundles->ContainsAsset("bench"), InvalidOperationError);
    bundles->Setup<MemoryDownloader>("http://bundles", 77);
    EXPECT_THROW(bundles->Setup<MemoryDownloader>("http://bundles", 77), InvalidOperationError);
    RunFrames(10);
    ASSERT_TRUE(bundles->Ready());
    EXPECT_THAT(Downloader().log,
                ElementsAre("http://bundles/Android crc 77", "http://bundles/assetbundle_mapping 0000"));
    EXPECT_TRUE(bundles->ContainsAsset("bench"));
    // The manifest can be asked for by name although the mapping has no key for it.
    EXPECT_TRUE(bundles->ContainsAsset("AssetBundleManifest"));
    EXPECT_FALSE(bundles->ContainsAsset("nothing"));
}

TEST_F(AssetBundleManagerTest, SharedRequestsCompleteTogetherOnceTheBundleAndItsDependencyAreIn) {
    SetUpReady();
    Load("bench", "first");
    Load("bench", "second");
    RunFrames(1);
    // Two callers cause one download per bundle, with the dependency asked for first.
    EXPECT_THAT(Downloader().log, ElementsAre("http://bundles/paint 2222", "http://bundles/props 1111"));
    EXPECT_THAT(outcomes.Take(), IsEmpty());
    RunFrames(4);
    EXPECT_THAT(outcomes.Take(), ElementsAre("first complete", "second complete"));
    EXPECT_TRUE(Loaded<Engine::GameObject>());
    EXPECT_EQ(Downloader().log.size(), 2u) << "loaded bundles stay loaded";
}

TEST_F(AssetBundleManagerTest, MissingAssetsAndWrongTypesReachTheCaller) {
    SetUpReady();
    Load("ghost");
    Load("nothing");
    RunFrames(5);
    // "nothing" is in no mapping and fails without waiting for a bundle, so it overtakes "ghost",
    // which was asked for first but has to wait for "props" and "paint".
    EXPECT_THAT(outcomes.Take(), ElementsAre("nothing failed", "ghost failed"));
    EXPECT_TRUE(outcomes.lastError.As<AssetBundleManager::LoadRequest::Error>());

    Load<Engine::AssetBundleManifest>("bench");
    RunFrames(5);
    EXPECT_THAT(outcomes.Take(), ElementsAre("bench failed"));
    // "bench" is a game object, so another type is looked for among its components. The manifest
    // below is not one, and there the conversion itself fails.
    EXPECT_THAT(LastMessage(), HasSubstr("Cannot find component of type: AssetBundleManifest"));
    Load<AssetBundleMapping>("AssetBundleManifest");
    RunFrames(5);
    EXPECT_THAT(outcomes.Take(), ElementsAre("AssetBundleManifest failed"));
    // Compared as a whole, so the spelling here must match the manager's message letter for
    // letter.
    EXPECT_EQ(LastMessage(),
              "Cannot convert requested object type: Requested type: AssetBundleMapping: Recieved type: "
              "AssetBundleManifest");
}

TEST_F(AssetBundleManagerTest, ACallerWhoseCompletionThrowsLeavesTheOthersTheirAnswer) {
    SetUpReady();
    // This caller comes first in line, so its exception is thrown before the second caller has
    // been answered.
    bundles->LoadAsset<Engine::GameObject>(
        "bench", [](const Shared<Engine::GameObject>&) { throw InvalidOperationError("The bench does not fit"); });
    Load("bench", "second");
    RunFrames(5);
    EXPECT_THAT(outcomes.Take(), ElementsAre("second complete"));
    EXPECT_EQ(TakeCaughtErrors().size(), 1u) << "the thrown error is reported, not lost";
    Load("bench", "again");
    RunFrames(3);
    EXPECT_THAT(outcomes.Take(), ElementsAre("again complete")) << "the request is gone, and a new one loads";
}

TEST_F(AssetBundleManagerTest, CancellingOneCallerLeavesTheOthersLoading) {
    SetUpReady();
    const Shared<IHandle> first = Load("bench", "first");
    Load("bench", "second");
    RunFrames(1);
    EXPECT_TRUE(first->Cancel());
    EXPECT_FALSE(first->Cancel());
    // The caller hears of its cancellation inside Cancel, with no frame run in between.
    EXPECT_THAT(outcomes.Take(), ElementsAre("first cancelled"));
    RunFrames(4);
    EXPECT_THAT(outcomes.Take(), ElementsAre("second complete"));
}

TEST_F(AssetBundleManagerTest, WithoutAnErrorHandlerAFailingBundleIsAskedForEveryFrame) {
    SetUpReady();
    Downloader().archives.erase("paint");
    Load("lamp");
    RunFrames(6);
    // The caller is told nothing while the manager keeps trying: neither a failure nor a
    // completion.
    EXPECT_THAT(outcomes.Take(), IsEmpty());
    EXPECT_GE(Downloader().log.size(), 5u);
    for (const std::string& line : Downloader().log) EXPECT_EQ(line, "http://bundles/paint 2222");
}

TEST_F(AssetBundleManagerTest, ADownloadThatFailsBeforeItsHandleIsReturnedIsStillAskedForAgain) {
    SetUpReady();
    Downloader().answerAtOnce = true;
    Downloader().archives.erase("paint");
    Load("lamp");
    RunFrames(4);
    // One attempt per frame. Each failure arrives inside the Download call that caused it.
    EXPECT_EQ(Downloader().log.size(), 4u) << "a handle stored after the answer would hold the bundle as downloading";
    Downloader().archives["paint"] = AssetBundle::Write({{"lamp.template.json", "{}"}});
    RunFrames(4);
    EXPECT_THAT(outcomes.Take(), ElementsAre("lamp complete"));
}

TEST_F(AssetBundleManagerTest, AnErrorHandlerHoldsAFailedDownloadUntilItsRecovery) {
    SetUpReady();
    const auto handler = MakeShared<RecordingErrorHandler>();
    bundles->SetDownloadErrorHandler(handler);
    EXPECT_THROW(bundles->SetDownloadErrorHandler(MakeShared<RecordingErrorHandler>()), InvalidOperationError);
    // A copy, because erasing the entry destroys the original text that is put back later.
    const std::string paint = Downloader().archives.at("paint");
    Downloader().archives.erase("paint");
    Load("lamp");
    RunFrames(6);
    // One request in six frames: with a handler set, the retry waits for the recovery action.
    // Calling it brings the second request counted at the end.
    EXPECT_THAT(Downloader().log, ElementsAre("http://bundles/paint 2222"));
    EXPECT_THAT(handler->messages, ElementsAre("Download of asset bundle failed: paint"));
    Downloader().archives["paint"] = paint;
    handler->recovery();
    RunFrames(4);
    EXPECT_THAT(outcomes.Take(), ElementsAre("lamp complete"));
    EXPECT_EQ(Downloader().log.size(), 2u);
}

TEST_F(AssetBundleManagerTest, ADownloadThatCannotStartThrowsToItsCallersAndIsTriedAgainLater) {
    SetUpReady();
    Downloader().refused = "paint";
    Load("lamp", "first");
    RunFrames(1);
    // An exception on starting reaches the caller as "threw", unlike a download that starts and
    // then fails. The bundle is not marked as bad, so the next load asks for it again.
    EXPECT_THAT(outcomes.Take(), ElementsAre("first threw"));
    Downloader().refused.clear();
    Load("lamp", "second");
    RunFrames(4);
    EXPECT_THAT(outcomes.Take(), ElementsAre("second complete"));
    EXPECT_THAT(Downloader().log, ElementsAre("http://bundles/paint 2222", "http://bundles/paint 2222"));
}

TEST_F(AssetBundleManagerTest, AMappedNameAskedForBeforeTheMappingArrivedThrowsToItsCallers) {
    bundles->Setup<MemoryDownloader>("http://bundles", 77);
    // No frame has run since Setup, so the name cannot yet be traced to a bundle. The request is
    // dropped and does not resume when the mapping arrives.
    Load("bench");
    RunFrames(1);
    EXPECT_THAT(outcomes.Take(), ElementsAre("bench threw"));
    RunFrames(10);
    EXPECT_TRUE(bundles->Ready());
    EXPECT_THAT(outcomes.Take(), IsEmpty()) << "the request is gone";
}

TEST_F(AssetBundleManagerTest, AMappingNeedsListsOfOneLengthAndNoRepeatedKey) {
    // One key against no values; the second file has equal lengths but uses "a" twice.
    AddFile("uneven.json", R"({"type": "AssetBundleMapping", "keyList": ["a"], "valueList": []})");
    AddFile("twice.json", R"({"type": "AssetBundleMapping", "keyList": ["a", "a"],
        "valueList": [{"bundleName": "x"}, {"bundleName": "y"}]})");
    for (const std::string name : {"uneven", "twice"}) {
        EXPECT_ANY_THROW(Engine::Slot<Engine::Content>().Load<AssetBundleMapping>(name)) << name;
    }
    const auto mapping = MakeShared<AssetBundleMapping>();
    mapping->assetBundleMapping.Add("bench", {"props", "template.json"});
    // Writes the dictionary out to the two lists. After the clear, the entry can only come back
    // from them, which proves that both directions agree.
    mapping->OnBeforeSerialize();
    mapping->assetBundleMapping.Clear();
    mapping->OnAfterDeserialize();
    EXPECT_EQ(mapping->assetBundleMapping.At("bench").bundleName, "props");
}

TEST_F(AssetBundleManagerTest, ShutdownCancelsWaitingCallers) {
    SetUpReady();
    Downloader().archives.erase("paint");
    Load("lamp");
    RunFrames(2);
    // Booting again without the bundle manager shuts down the old one while "lamp" is still being
    // retried.
    Boot<SceneManager>();
    EXPECT_THAT(outcomes.Take(), ElementsAre("lamp cancelled"));
}

}
}
