/*
 * Drives a video populator from the node side: a test changes the clip, the address or the cache
 * address on the video node, then checks the player and the events that come back through the
 * node. Tiny Theora films are encoded on the spot, so their length and colour are known. A reply
 * has to be registered with the fake HTTP platform before a download can finish, and the cached
 * cases also check what is left on disk.
 */
#include <filesystem>
#include <fstream>

#include "engine/video/video_player.h"
#include "framework/content/cache/cache_url.h"
#include "populator_test.h"
#include "support/engine/theora_clip.h"

namespace Zelvoran::Ui {
namespace {

using Cache::CacheUrl;
using Engine::VideoClip;
using Engine::VideoPlayer;

/// A player authored with a two-frame film that it does not start by itself, bound to a video node.
class VideoPopulatorTest : public PopulatorTest {
public:
    // The films are added before the panel opens because the view names films/intro as its clip.
    // The listeners join after it, since the node has to exist first, so events raised during
    // set-up are not recorded.
    VideoPopulatorTest() {
        AddFile("films/intro.ogv", Testing::EncodeTheoraClip(16, 16, 10, {{200, 20, 20}, {20, 200, 20}}));
        AddFile("films/other.ogv", Testing::EncodeTheoraClip(16, 16, 10, {{20, 20, 200}}));
        OpenNodes(R"({"type": "UiDataStorageNodeVideoPlayer", "name": "film"})",
                  R"({"name": "Screen", "VideoPlayer": {"clip": "films/intro", "playOnAwake": false},
                      "UiVideoPlayerPopulator": {"videoPlayerData": "ui/panel#film"}})");
        node = Node<UiDataStorageNodeVideoPlayer>("film");
        Hear(node->VideoClipIsReady, "ready");
        Hear(node->VideoClipHasReachedEnd, "end");
    }

    VideoPlayer& Player() const { return The<VideoPlayer>("Screen"); }
    Shared<VideoClip> Clip(const std::string& name) { return Engine::Slot<Engine::Content>().Load<VideoClip>(name); }
    // This grey is in neither film on disk, so seeing it on the player proves that the picture was
    // downloaded.
    std::string Served() const { return Testing::EncodeTheoraClip(16, 16, 10, {{90, 90, 90}}); }

    Shared<UiDataStorageNodeVideoPlayer> node;
};

TEST_F(VideoPopulatorTest, AClipOrAnAddressThatChangesPlaysAndReportsBack) {
    EXPECT_FALSE(Player().IsPlaying()) << "set-up alone plays nothing";
    const auto other = Clip("films/other");
    node->videoClip.SetValue(other);
    EXPECT_EQ(Player().Clip(), other);
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_THAT(TakeHeard(), ElementsAre("ready"));
    // One frame at 10 a second lasts 0.1 s, so 0.2 s passes the end; a film that looped would
    // report it again.
    Run(0.2s);
    EXPECT_THAT(TakeHeard(), ElementsAre("end"));

    // The film has ended by now, so a replay caused by setting the equal value would show as a
    // playing player.
    node->videoClip.SetValue(other);
    EXPECT_FALSE(Player().IsPlaying()) << "the same value again is no change";
    node->videoClip.SetValue(nullptr);
    EXPECT_EQ(Player().Clip(), nullptr);
    EXPECT_FALSE(Player().IsPlaying());

    platform.http.responses["http://films.test/a.ogv"] = {.body = Served()};
    node->url.SetValue("http://films.test/a.ogv");
    EXPECT_EQ(Player().Url(), "http://films.test/a.ogv");
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_THAT(TakeHeard(), ElementsAre("ready"));
    node->url.SetValue("");
    EXPECT_EQ(Player().Url(), "");
    EXPECT_FALSE(Player().IsPlaying());
}

TEST_F(VideoPopulatorTest, ALoopingFilmReportsEveryEnd) {
    Player().SetLooping(true);
    node->videoClip.SetValue(Clip("films/other"));
    // The one-frame film loops every 0.1 s, so 0.35 s passes its end at 0.1, 0.2 and 0.3.
    Run(0.35s);
    EXPECT_THAT(TakeHeard(), ElementsAre("ready", "end", "end", "end"));
}

// A player removed before its populator leaves nothing to let go of.
TEST_F(VideoPopulatorTest, APopulatorOutlivingItsPlayerGoesQuietly) {
    Engine::Destroy(Ref<VideoPlayer>(&Player()));
    RunFrames(1);
    Engine::Destroy(View("Screen"));
    RunFrames(1);
    EXPECT_THAT(TakeCaughtErrors(), IsEmpty());
}

TEST_F(VideoPopulatorTest, ACachedFilmIsFetchedOnceThenPlayedFromDisk) {
    const std::string address = "http://films.test/cached.ogv";
    platform.http.responses[address] = {.body = Served()};
    const auto first = MakeShared<CacheUrl>(address);
    // An ofstream creates no directories and fails silently, so without this the leftover would
    // not exist and the check that it has been removed would prove nothing.
    std::filesystem::create_directories(std::filesystem::path(first->DownloadPath()).parent_path());
    std::ofstream(first->DownloadPath()) << "left from an earlier try";

    node->cacheUrl.SetValue(first);
    ASSERT_EQ(platform.http.requests.size(), 1u);
    EXPECT_EQ(platform.http.requests[0].downloadPath, first->DownloadPath());
    EXPECT_FALSE(std::filesystem::exists(first->DownloadPath())) << "the partial file goes before the download";
    EXPECT_THAT(TakeHeard(), ElementsAre("ready"));
    EXPECT_TRUE(first->Complete());
    EXPECT_EQ(Player().Url(), first->FileUrl());
    EXPECT_EQ(Player().TargetTexture()->Pixels().At(8, 8), Colour32(90, 90, 90)) << "the downloaded film shows";

    // With no reply registered and the player stopped, a playing film below can only come from the
    // file kept on disk. The new CacheUrl is another object with the same address, which the node
    // takes as a change.
    platform.http.responses.clear();
    Player().Stop();
    node->cacheUrl.SetValue(MakeShared<CacheUrl>(address));
    EXPECT_EQ(std::ranges::count(platform.http.requests, address, &Platform::HttpRequest::url), 1)
        << "no second request";
    EXPECT_TRUE(Player().IsPlaying());

    node->cacheUrl.SetEmpty();
    EXPECT_FALSE(Player().IsPlaying());
}

TEST_F(VideoPopulatorTest, ANewCacheAddressAbortsTheRunningDownloadAndFailuresStaySilent) {
    const std::string slow = "http://films.test/slow.ogv", fast = "http://films.test/fast.ogv";
    platform.http.stalled.insert(slow);
    platform.http.responses[fast] = {.body = Served()};
    node->cacheUrl.SetValue(MakeShared<CacheUrl>(slow));
    RunFrames(2);
    node->cacheUrl.SetValue(MakeShared<CacheUrl>(fast));
    EXPECT_THAT(TakeHeard(), ElementsAre("ready"));
    // The slow address could now be answered, so a download still running would get its chance to
    // finish. Completion is then asked of a new CacheUrl, not of the one that began the download.
    platform.http.stalled.clear();
    platform.http.responses[slow] = {.body = Served()};
    RunFrames(2);
    EXPECT_FALSE(MakeShared<CacheUrl>(slow)->Complete()) << "the first download was aborted";
    EXPECT_EQ(Player().Url(), MakeShared<CacheUrl>(fast)->FileUrl());

    Player().Stop();
    // Both replies carry a body, so it is the status that must keep them from being stored as a
    // film.
    for (const int status : {404, 500}) {
        const std::string address = "http://films.test/broken" + std::to_string(status) + ".ogv";
        platform.http.responses[address] = {.statusCode = status, .body = "no"};
        node->cacheUrl.SetValue(MakeShared<CacheUrl>(address));
        EXPECT_THAT(TakeHeard(), IsEmpty());
        EXPECT_FALSE(Player().IsPlaying());
        EXPECT_FALSE(MakeShared<CacheUrl>(address)->Complete());
    }
    EXPECT_THAT(TakeCaughtErrors(), IsEmpty());
}

}
}
