/*
 * Takes the asset bundle manager through real transfers: first the manifest, whose CRC is given at
 * setup, then the mapping from asset names to bundles, then the bundles themselves. The constants
 * below form that chain, with each bundle's listed digest decided by the case it serves. Tests
 * wait with Await until the manager is ready, load assets by name, and then compare the reported
 * outcomes with the requests the server saw.
 */
#include "base/codecs.h"
#include "base/crypto.h"
#include "desktop/curl_http.h"
#include "engine/content/asset_bundle.h"
#include "framework/content/assets/asset_bundle_manager.h"
#include "framework/content/outcomes.h"
#include "framework/core/scenes/scene_manager.h"
#include "support/framework/framework_test.h"
#include "support/platform/loopback_server.h"

namespace Testing {
namespace {

using namespace Zelvoran;
using Engine::AssetBundle;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The hex form in which the manifest lists its digests.
std::string Md5Of(const std::string& bytes) { return ToHex(Md5(BytesOf(bytes))); }

// These constants are initialised from top to bottom, and the manifest contains digests of the
// three above it, so it has to come last. The contents of props and paint must differ, or the
// forged bundle would pass its check.
const std::string props = AssetBundle::Write({{"bench.template.json", "{}"}});
const std::string paint = AssetBundle::Write({{"lamp.template.json", "{}"}});
// Keys and values pair up by position: "bench" is in props, "lamp" in paint, "sign" in missing,
// "flag" in cut, "cone" in stall, "rope" in forged and "tent" in unlisted.
const std::string mapping = AssetBundle::Write({{"data_assetbundle_mapping.json", R"({"type": "AssetBundleMapping",
    "keyList": ["bench", "lamp", "sign", "flag", "cone", "rope", "tent"],
    "valueList": [{"bundleName": "props", "extension": "template.json"},
                  {"bundleName": "paint", "extension": "template.json"},
                  {"bundleName": "missing", "extension": "template.json"},
                  {"bundleName": "cut", "extension": "template.json"},
                  {"bundleName": "stall", "extension": "template.json"},
                  {"bundleName": "forged", "extension": "template.json"},
                  {"bundleName": "unlisted", "extension": "template.json"}]})"}});
/// Every bundle but "forged" is listed with the digest of what the server sends; "unlisted" is not listed at all.
const std::string manifest = AssetBundle::Write({{"AssetBundleManifest.json", R"({"type": "AssetBundleManifest",
    "hashes": {"assetbundle_mapping": ")" + Md5Of(mapping) + R"(", "props": ")" + Md5Of(props) +
                                                                                  R"(",
               "paint": ")" + Md5Of(paint) + R"(", "missing": ")" + Md5Of(paint) + R"(",
               "cut": ")" + Md5Of(paint) + R"(", "stall": ")" + Md5Of(paint) + R"(",
               "forged": ")" + Md5Of(props) + R"("},
    "dependencies": {"props": ["paint"]}})"}});

LoopbackServer::Reply Route(const std::string& request) {
    const auto answer = [](const std::string& bytes) { return LoopbackServer::Answer(200, bytes); };
    // Promises the whole of paint; the two replies that use it send less.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(paint.size()) + "\r\n\r\n";
    if (request.starts_with("GET /bundles/Android ")) return answer(manifest);
    if (request.starts_with("GET /bundles/assetbundle_mapping ")) return answer(mapping);
    if (request.starts_with("GET /bundles/props ")) return answer(props);
    // The forged bundle arrives complete and with status 200, but it is paint under a digest of
    // props, so only the digest check can refuse it.
    if (request.starts_with("GET /bundles/paint ") || request.starts_with("GET /bundles/forged ")) return answer(paint);
    if (request.starts_with("GET /bundles/cut ")) return {head + paint.substr(0, paint.size() / 2)};
    if (request.starts_with("GET /bundles/stall ")) return {head + paint.substr(0, 10), true};
    // The missing bundle ends here: the manifest lists it, but no route serves it.
    return LoopbackServer::Answer(404, "no such bundle");
}

// Notes each error and keeps its recovery without running it, so a test decides when the download
// is tried again. Message and recovery are added together.
class RecordingErrorHandler : public BaseManager::IErrorHandler {
public:
    void OnError(Manager&, const std::string& message, Action<> recoveryAction) override {
        messages.push_back(message);
        recoveries.push_back(std::move(recoveryAction));
    }
    void OnError(Manager& manager, const std::string&, const std::string& message, const std::string&,
                 Action<> recoveryAction) override {
        // Drops the two other texts and forwards, so both forms of the call land in the same
        // lists.
        OnError(manager, message, std::move(recoveryAction));
    }

    std::vector<std::string> messages;
    std::vector<Action<>> recoveries;
};

/// The asset bundle manager with its own downloader and disk cache, on a real web client and a server on this
/// machine.
class AssetBundlesTest : public FrameworkTest {
public:
    AssetBundlesTest() {
        http = std::make_shared<Desktop::CurlHttp>();
        // A short limit lets the stalled bundle fail well within the five seconds that Await
        // allows.
        http->longestStallMilliseconds = 100;
        // The client and the configuration have to be in place before Boot starts the managers,
        // and Setup needs the manager that Boot made.
        platform.services.Provide<Platform::Http>(http);
        AddFile("Configuration/AppConfig.json", R"({"type": "ApplicationConfiguration"})");
        Boot<SceneManager, AssetBundleManager>();
        bundles = GetManager<AssetBundleManager>();
        bundles->Setup(server.Url("/bundles"), Crc32(BytesOf(manifest)));
    }
    /// Transfers take real time, which the simulated frames do not.
    bool Await(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        // Frames run between checks, with a real pause after each. The condition is evaluated once
        // more after the loop, even after a success, so it must stay true once it has become true.
        while (!condition() && std::chrono::steady_clock::now() < end) {
            RunFrames();
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    }
    void Load(const std::string& name) {
        // Static because a load can finish after this method has returned and still needs its
        // target. All loads share it, so tests look at the outcomes and not at the object.
        static Shared<Engine::GameObject> loaded;
        bundles->LoadAsset<Engine::GameObject>(name, outcomes.Of(name, loaded));
    }
    size_t Asked(const std::string& bundle) const {
        return std::ranges::count_if(server.Requests(), [&](const std::string& request) {
            // The trailing space keeps a bundle from being counted for another whose name merely
            // begins the same.
            return request.starts_with("GET /bundles/" + bundle + " ");
        });
    }

    LoopbackServer server{Route};
    std::shared_ptr<Desktop::CurlHttp> http;
    Ref<AssetBundleManager> bundles;
    Outcomes outcomes;
};

TEST_F(AssetBundlesTest, AnAssetArrivesOnceItsBundleAndTheDependencyAreFetchedAndChecked) {
    ASSERT_TRUE(Await([&] { return bundles->Ready(); }));
    // "bench" is in props, which depends on paint, so this one load has to fetch two bundles.
    Load("bench");
    std::vector<std::string> heard;
    ASSERT_TRUE(Await([&] {
        // What is taken is gathered outside the condition, so the extra evaluation at the end of
        // Await cannot lose the outcome or turn the result false.
        std::ranges::move(outcomes.Take(), std::back_inserter(heard));
        return !heard.empty();
    }));
    EXPECT_THAT(heard, ElementsAre("bench complete"));
    EXPECT_EQ(Asked("props"), 1u);
    EXPECT_EQ(Asked("paint"), 1u);
    // "lamp" is in paint, which is already here as a dependency of props, so its request count
    // stays at 1.
    Load("lamp");
    RunFrames(3);
    EXPECT_THAT(outcomes.Take(), ElementsAre("lamp complete")) << "a loaded bundle answers without the web";
    EXPECT_EQ(Asked("paint"), 1u);
}

TEST_F(AssetBundlesTest, ABundleThatTheManifestDoesNotListIsNeverFetched) {
    ASSERT_TRUE(Await([&] { return bundles->Ready(); }));
    Load("tent");
    RunFrames(2);
    EXPECT_THAT(outcomes.Take(), ElementsAre("tent threw")) << "without a digest no download could pass its check";
    // A refused fetch would also have ended in an error, so the count is what proves that no
    // request was sent.
    EXPECT_EQ(Asked("unlisted"), 0u);
}

TEST_F(AssetBundlesTest, EveryWayADownloadFailsIsHeldForTheHandlerAndTriedAgainOnRecovery) {
    ASSERT_TRUE(Await([&] { return bundles->Ready(); }));
    const auto handler = MakeShared<RecordingErrorHandler>();
    // Set before the loads, so that all four failures reach this handler.
    bundles->SetDownloadErrorHandler(handler);
    // In this order the four assets meet a 404, a body cut in half, a stalled transfer and a
    // digest that does not match.
    for (const std::string name : {"sign", "flag", "cone", "rope"}) Load(name);
    ASSERT_TRUE(Await([&] { return handler->messages.size() == 4; }));
    EXPECT_THAT(
        handler->messages,
        UnorderedElementsAre("Download of asset bundle failed: missing", "Download of asset bundle failed: cut",
                             "Download of asset bundle failed: stall", "Download of asset bundle failed: forged"));
    // The condition is never true, so this simply runs frames for 300 ms, three times the stall
    // limit. An unwanted retry or an early report to a caller would have time to show up.
    Await([] { return false; }, 300ms);
    EXPECT_THAT(outcomes.Take(), testing::IsEmpty()) << "the callers wait";
    for (const std::string bundle : {"missing", "cut", "stall", "forged"}) EXPECT_EQ(Asked(bundle), 1u) << bundle;

    // The list is emptied before the recoveries run, because a recovery that fails again adds to
    // it, and adding to a vector during a loop over it would break the loop.
    for (const Action<>& recovery : std::exchange(handler->recoveries, {})) recovery();
    // The first four messages are still in the list, so eight means that each bundle has failed a
    // second time.
    ASSERT_TRUE(Await([&] { return handler->messages.size() == 8; }));
    for (const std::string bundle : {"missing", "cut", "stall", "forged"}) EXPECT_EQ(Asked(bundle), 2u) << bundle;
}

}
}
