/*
 * Checks that image nodes sharing a cache folder download a picture once, and that failed
 * downloads leave nothing behind. The fixture gives the web client a short stall limit, opens a
 * panel with the nodes a and b, and points both at the same address. Await then runs frames, waits
 * for file work and sleeps until the textures or the server's request count show the result.
 */
#include "desktop/curl_http.h"
#include "engine/render/texture.h"
#include "framework/content/cache/cache_manager.h"
#include "framework/content/io/file.h"
#include "framework/content/io/file_manager.h"
#include "framework/ui/binding/nodes/image_url_node.h"
#include "support/framework/panel_test.h"
#include "support/platform/loopback_server.h"

namespace Testing {
namespace {

using Zelvoran::Cache::CacheManager;
using Zelvoran::Ui::UiDataStorageNodeImageUrl;

const std::string badge = TextOf(Engine::Picture(3, 3).EncodePng());

// The space after each name makes the whole path match. /broken.png and unknown paths carry a
// perfectly good picture, so the status alone must make them fail.
LoopbackServer::Reply Route(const std::string& request) {
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(badge.size()) + "\r\n\r\n";
    if (request.starts_with("GET /badge.png ")) return LoopbackServer::Answer(200, badge);
    if (request.starts_with("GET /cut.png ")) return {head + badge.substr(0, badge.size() / 2)};
    if (request.starts_with("GET /stall.png ")) return {head + badge.substr(0, 10), true};
    if (request.starts_with("GET /broken.png ")) return LoopbackServer::Answer(500, badge);
    return LoopbackServer::Answer(404, badge);
}

/// Two pictures that share a cache folder, fetched over a real web client from a server on this machine.
class UrlCacheTest : public PanelTest {
public:
    UrlCacheTest() {
        http = std::make_shared<Desktop::CurlHttp>();
        // Ends /stall.png after 100 ms without data, well within the waits below.
        http->longestStallMilliseconds = 100;
        platform.services.Provide<Platform::Http>(http);
        OpenNodes(R"({"type": "UiDataStorageNodeImageUrl", "name": "a", "cacheFolder": "pictures"},
                     {"type": "UiDataStorageNodeImageUrl", "name": "b", "cacheFolder": "pictures"})");
        a = Node<UiDataStorageNodeImageUrl>("a");
        b = Node<UiDataStorageNodeImageUrl>("b");
    }

    /// Transfers and file writes take real time, which the simulated frames do not.
    bool Await(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition() && std::chrono::steady_clock::now() < end) {
            RunFrames();
            // Cache files are written outside the frames, so waiting here lets the next frame find
            // them finished.
            Zelvoran::Io::FileManager::WaitForWork();
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    }
    // Asks the cache manager for the path, with the same folder name as the nodes, so the tests
    // look at the file the nodes use.
    Zelvoran::Io::SystemPath CacheFile(const std::string& path) const {
        return CacheManager::GetPath("pictures", server.Url(path));
    }

    LoopbackServer server{Route};
    std::shared_ptr<Desktop::CurlHttp> http;
    Shared<UiDataStorageNodeImageUrl> a, b;
};

TEST_F(UrlCacheTest, APictureIsFetchedOnceAndTheNextHolderReadsTheFile) {
    a->SetUrl(server.Url("/badge.png"));
    b->SetUrl(server.Url("/badge.png"));
    ASSERT_TRUE(Await([&] { return a->texture.Assigned() && b->texture.Assigned(); }));
    EXPECT_EQ(b->texture.Value()->Width(), 3);
    // b asked while the download for a was under way, so it must have waited for that file instead
    // of sending a request.
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(Zelvoran::Io::File::ReadAllText(CacheFile("/badge.png")), badge);
}

TEST_F(UrlCacheTest, AFailedDownloadKeepsNoFileAndPassesThePathOn) {
    for (const std::string path : {"/missing.png", "/broken.png", "/cut.png", "/stall.png"}) {
        const size_t before = server.Requests().size();
        a->SetUrl(server.Url(path));
        b->SetUrl(server.Url(path));
        // Two requests for each path: when the download for a fails, b gets its turn and tries for
        // itself.
        EXPECT_TRUE(Await([&] { return server.Requests().size() == before + 2; })) << path << " is asked for again";
        // The condition is never true, so this simply runs frames for 250 ms, long enough for the
        // second request to stall out at 100 ms.
        Await([] { return false; }, 250ms);
        EXPECT_FALSE(a->texture.Assigned() || b->texture.Assigned()) << path;
        EXPECT_FALSE(Zelvoran::Io::File::Exists(CacheFile(path))) << path;
        // Both let go of the address before the next path, so its count starts with no holder
        // left.
        a->Unset();
        b->Unset();
    }
    EXPECT_THAT(TakeCaughtErrors(), testing::IsEmpty());
}

}
}
