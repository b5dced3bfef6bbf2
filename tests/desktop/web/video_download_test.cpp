/*
 * Plays films through a video node, from the content folder, from a cached download and from a
 * streamed address, with a server on this machine that also fails in several ways. The fixture
 * mounts the content, provides the web client, opens the panel and records the node's "ready" and
 * "end" events. Tests set an address on the node, run frames until something is heard or
 * requested, and then look at the player, the cache file and the colour on screen.
 */
#include <filesystem>

#include "base/build_facts.h"
#include "desktop/curl_http.h"
#include "desktop/files.h"
#include "engine/video/video_player.h"
#include "framework/content/cache/cache_url.h"
#include "framework/ui/populators/populator_test.h"
#include "support/platform/loopback_server.h"

namespace Zelvoran::Ui {
namespace {

using Cache::CacheUrl;
using Engine::VideoClip;
using Engine::VideoPlayer;
using Testing::LoopbackServer;

// Relative, because it is used in two ways: mounted as the content folder, and joined to the
// source folder in Film. The films lie in a folder "films" inside it.
const std::filesystem::path films = "tests/desktop/web/films";

std::string Film(const std::string& name) {
    // value() throws when the film cannot be read, so a missing file fails the test instead of
    // serving an empty body.
    return Desktop::ReadFile(BuildFacts::SourceFolder() / films / "films" / (name + ".ogv")).value();
}

/// Serves the two films of the content folder, and the ways in which a download goes wrong.
LoopbackServer::Reply Route(const std::string& request) {
    const std::string lineup = Film("lineup");
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(lineup.size()) + "\r\n\r\n";
    // The space after the name makes the whole path match. /films/broken.ogv sends the complete
    // film with status 500, so the status alone must make that download fail.
    if (request.starts_with("GET /films/lineup.ogv ")) return LoopbackServer::Answer(200, lineup);
    if (request.starts_with("GET /films/patrol.ogv ")) return LoopbackServer::Answer(200, Film("patrol"));
    if (request.starts_with("GET /films/cut.ogv ")) return {head + lineup.substr(0, lineup.size() / 2)};
    if (request.starts_with("GET /films/stall.ogv ")) return {head + lineup.substr(0, 100), true};
    if (request.starts_with("GET /films/broken.ogv ")) return LoopbackServer::Answer(500, lineup);
    return LoopbackServer::Answer(404, "no such film");
}

/// The screen panel of the content folder, whose player is authored with a film that it does not start by itself,
/// fetching over a real web client from a server on this machine.
class VideoDownloadTest : public PopulatorTest {
public:
    VideoDownloadTest() {
        // The content is mounted and the web client provided before the panel opens, as its player
        // already holds a film. The events are hooked up last, once the node exists.
        Mount(films.string());
        http = std::make_shared<Desktop::CurlHttp>();
        http->longestStallMilliseconds = 100;
        platform.services.Provide<Platform::Http>(http);
        OpenPanel("screen");
        node = Node<UiDataStorageNodeVideoPlayer>("film");
        Hear(node->VideoClipIsReady, "ready");
        Hear(node->VideoClipHasReachedEnd, "end");
    }

    VideoPlayer& Player() const { return The<VideoPlayer>("Screen"); }
    // Makes a new object on each call. Tests use this to ask about the file of an address apart
    // from the object that the node holds.
    Shared<CacheUrl> Address(const std::string& name) const {
        return MakeShared<CacheUrl>(server.Url("/films/" + name + ".ogv"));
    }
    /// Transfers take real time, which the simulated frames do not.
    bool Await(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + 5s;
        while (!condition() && std::chrono::steady_clock::now() < limit) {
            RunFrames();
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    }
    /// The colour at the middle of the player's picture.
    Colour32 Shown() const {
        const Engine::Picture& picture = Player().TargetTexture()->Pixels();
        return picture.At(picture.width / 2, picture.height / 2);
    }
    /// Runs frames until the server has had this many requests, and then long enough for a stall to time out.
    void Settle(size_t requests) {
        Await([&] { return server.Requests().size() >= requests; });
        const auto end = std::chrono::steady_clock::now() + 250ms;
        Await([&] { return std::chrono::steady_clock::now() > end; });
    }

    LoopbackServer server{Route};
    std::shared_ptr<Desktop::CurlHttp> http;
    Shared<UiDataStorageNodeVideoPlayer> node;
};

// Adds up the differences of the three channels, as lossy video does not return exact colours. The
// opening colours of the two films, (30, 60, 160) and (40, 150, 60), differ by 10 + 90 + 100 =
// 200, so a limit of 60 cannot confuse them.
MATCHER_P(Near, colour, "") {
    return std::abs(int(arg.r) - colour.r) + std::abs(int(arg.g) - colour.g) + std::abs(int(arg.b) - colour.b) < 60;
}

TEST_F(VideoDownloadTest, TheAuthoredFilmAndAnotherClipOfTheContentPlay) {
    Player().Play();
    // A film of the content needs no waiting: the event and the first picture are there as soon as
    // Play returns.
    EXPECT_THAT(TakeHeard(), ElementsAre("ready"));
    EXPECT_THAT(Shown(), Near(Colour32{30, 60, 160}));
    // The film changes colour on the way, so the new one shows that time moves the picture on.
    // After 0.5 seconds in all it has ended.
    Run(0.3s);
    EXPECT_THAT(Shown(), Near(Colour32{230, 200, 40}));
    Run(0.2s);
    EXPECT_THAT(TakeHeard(), ElementsAre("end"));

    // Setting another clip on the node starts it without a call to Play.
    node->videoClip.SetValue(Engine::Slot<Engine::Content>().Load<VideoClip>("films/patrol"));
    EXPECT_THAT(TakeHeard(), ElementsAre("ready"));
    EXPECT_THAT(Shown(), Near(Colour32{40, 150, 60}));
}

TEST_F(VideoDownloadTest, ACachedFilmIsFetchedOnceAndPlayedFromItsFile) {
    const auto address = Address("patrol");
    node->cacheUrl.SetValue(address);
    ASSERT_TRUE(Await([&] { return !heard.empty(); }));
    EXPECT_THAT(TakeHeard(), ElementsAre("ready"));
    // The player is given the address of the cached file, not that of the server.
    EXPECT_EQ(Player().Url(), address->FileUrl());
    EXPECT_THAT(Shown(), Near(Colour32{40, 150, 60}));
    EXPECT_EQ(Desktop::ReadFile(address->Path()), Film("patrol"));
    EXPECT_FALSE(address->Incomplete());

    // Emptying the address stops the player but keeps the file. Set again, the film plays at once,
    // with no frame in between.
    node->cacheUrl.SetEmpty();
    EXPECT_FALSE(Player().IsPlaying());
    node->cacheUrl.SetValue(Address("patrol"));
    EXPECT_TRUE(Player().IsPlaying());
    // Leaves room for a needless second request to reach the server before they are counted.
    RunFrames(3);
    EXPECT_EQ(server.Requests().size(), 1u) << "the second time comes from the file";
}

TEST_F(VideoDownloadTest, AFailedDownloadPlaysNothingKeepsNoFileAndIsTriedAgainNextTime) {
    for (const std::string name : {"missing", "broken", "cut", "stall"}) {
        const size_t before = server.Requests().size();
        node->cacheUrl.SetValue(Address(name));
        // Waits for the request of this round, then long enough for its failure to be dealt with.
        Settle(before + 1);
        EXPECT_THAT(TakeHeard(), IsEmpty()) << name;
        EXPECT_FALSE(Player().IsPlaying()) << name;
        // Neither a whole file nor a partial one may remain. A leftover would be played, or stand
        // in the way, the next time.
        EXPECT_FALSE(Address(name)->Complete()) << name;
        EXPECT_FALSE(Address(name)->Incomplete()) << name;
        // Emptied first, so that the same address counts as a new one. The failure must not be
        // remembered: a second request has to reach the server.
        node->cacheUrl.SetEmpty();
        node->cacheUrl.SetValue(Address(name));
        ASSERT_TRUE(Await([&] { return server.Requests().size() == before + 2; }));
        EXPECT_EQ(server.Requests().size(), before + 2) << name << " is asked for again";
    }
    EXPECT_THAT(TakeCaughtErrors(), IsEmpty());
}

TEST_F(VideoDownloadTest, ANewAddressAbortsAStalledDownload) {
    // With no stall limit the first download would hang on, so it is the new address that has to
    // end it.
    http->longestStallMilliseconds = 0;
    node->cacheUrl.SetValue(Address("stall"));
    ASSERT_TRUE(Await([&] { return server.Requests().size() == 1; }));
    node->cacheUrl.SetValue(Address("lineup"));
    ASSERT_TRUE(Await([&] { return !heard.empty(); }));
    // Exactly one event: the abandoned download reports nothing.
    EXPECT_THAT(TakeHeard(), ElementsAre("ready"));
    EXPECT_EQ(Player().Url(), Address("lineup")->FileUrl());
    EXPECT_FALSE(Address("stall")->Complete());
    EXPECT_FALSE(Address("stall")->Incomplete());
}

TEST_F(VideoDownloadTest, AStreamedAddressPlaysAndAFailedOneIsReported) {
    // Set through url instead of cacheUrl, the film is streamed from the server.
    node->url.SetValue(server.Url("/films/lineup.ogv"));
    ASSERT_TRUE(Await([&] { return !heard.empty(); }));
    EXPECT_THAT(TakeHeard(), ElementsAre("ready"));
    EXPECT_THAT(Shown(), Near(Colour32{30, 60, 160}));

    for (const std::string name : {"missing", "cut", "stall"}) {
        node->url.SetValue(server.Url("/films/" + name + ".ogv"));
        ASSERT_TRUE(Await([&] { return !Player().IsPlaying(); })) << name;
        // Unlike a failed cached download, which stays silent, a failed stream reports one error
        // that names the address.
        EXPECT_THAT(TakeCaughtErrors(), ElementsAre(testing::HasSubstr(name + ".ogv"))) << name;
    }
    // An endless file stops at the size limit of every download.
    node->url.SetValue("file:///dev/zero");
    ASSERT_TRUE(Await([&] { return !Player().IsPlaying(); }));
    // This test sets no size limit, so the 64 MB are the client's own default.
    EXPECT_THAT(TakeCaughtErrors(),
                ElementsAre(testing::EndsWith("file:///dev/zero: The answer is larger than 64 MB")));
    // None of the failed addresses announced itself as ready or as ended.
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

}
}
