/*
 * Checks the Theora decoder alone and then the video player that shows its frames over time. Clips
 * are encoded on the spot from plain colours, so the colour on the target texture tells which
 * frame is up. The fixture counts the player's prepared and end events, and films fetched over
 * HTTP come from canned responses that a test sets before it calls Play.
 */
#include "engine/video/video_player.h"
#include "engine/video/theora_film.h"
#include "support/engine/runtime_test.h"
#include "support/engine/theora_clip.h"

namespace Testing {
namespace {

using namespace Engine;

const Colour32 red{220, 30, 30}, green{30, 200, 40}, blue{20, 40, 210};

// Theora is lossy, so a colour comes back only roughly: each channel may be off by up to 11.
MATCHER_P(LooksLike, colour, "") {
    const Colour32 pixel = arg;
    return std::abs(pixel.r - colour.r) < 12 && std::abs(pixel.g - colour.g) < 12 && std::abs(pixel.b - colour.b) < 12;
}

/// Three frames at ten a second: red, green, blue.
class VideoPlayerTest : public RuntimeTest {
public:
    VideoPlayerTest() {
        AddFile("film.ogv", EncodeTheoraClip(20, 12, 10, {red, green, blue}));
        // Playing on awake is off so that both listeners are attached before anything is prepared.
        player = Build(R"({"VideoPlayer": {"clip": "film", "playOnAwake": false}})")->GetComponent<VideoPlayer>();
        player->PrepareCompleted.Add(player.Get(), [this](VideoPlayer&) { ++prepared; });
        player->LoopPointReached.Add(player.Get(), [this](VideoPlayer&) { ++ends; });
    }

    // Reads column 7 of row 5 in a picture 20 wide, index 107. The bounds-checked access throws if
    // the texture is smaller than that.
    Colour32 Shown() const { return player->TargetTexture()->Pixels().pixels.at(5 * 20 + 7); }

    Ref<VideoPlayer> player;
    int prepared = 0;
    int ends = 0;
};

TEST(TheoraFilmTest, DecodesEachFrameAtItsSizeAndRewinds) {
    TheoraFilm film(EncodeTheoraClip(20, 12, 10, {red, green, blue}), "film");
    // Theora codes whole blocks of 16 by 16, so 20 by 12 is stored as 32 by 16. The film has to
    // report and return the visible part only, which the first and last pixels confirm.
    EXPECT_EQ(film.Width(), 20);
    EXPECT_EQ(film.Height(), 12);
    EXPECT_DOUBLE_EQ(film.FramesPerSecond(), 10);
    ASSERT_EQ(film.FrameCount(), 3);
    Picture picture;
    for (const Colour32 colour : {red, green, blue}) {
        ASSERT_TRUE(film.Next(picture));
        ASSERT_EQ(picture.pixels.size(), 20u * 12u);
        EXPECT_THAT(picture.pixels.front(), LooksLike(colour));
        EXPECT_THAT(picture.pixels.back(), LooksLike(colour));
    }
    EXPECT_FALSE(film.Next(picture));
    film.Rewind();
    ASSERT_TRUE(film.Next(picture));
    EXPECT_THAT(picture.pixels.front(), LooksLike(red));

    // The second text begins with the marker of an Ogg page, so the marker alone must not pass for
    // a film.
    for (const char* bytes : {"", "OggS not a film at all"}) {
        EXPECT_THROW(TheoraFilm(bytes, "junk"), FormatError);
    }
}

TEST_F(VideoPlayerTest, ShowsEachFrameOnTimeAndEndsOnce) {
    player->Play();
    RunFrames();
    EXPECT_EQ(prepared, 1);
    EXPECT_THAT(Shown(), LooksLike(red));
    // At ten frames a second green is up from 0.1 to 0.2 s and blue from 0.2 to 0.3 s. The checks
    // fall near 0.15 and 0.25, clear of the changes, and the end is looked for near 0.45.
    Run(0.15s);
    EXPECT_THAT(Shown(), LooksLike(green));
    Run(0.1s);
    EXPECT_THAT(Shown(), LooksLike(blue));
    EXPECT_EQ(ends, 0);
    Run(0.2s);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(Shown(), LooksLike(blue));

    player->Play();
    RunFrames();
    // Playing again after the end starts from the first frame, without preparing a second time.
    EXPECT_THAT(Shown(), LooksLike(red));
    EXPECT_EQ(prepared, 1);
}

TEST_F(VideoPlayerTest, ALoopingFilmEndsAtEveryLoop) {
    player->SetLooping(true);
    player->Play();
    Run(1.0s);
    // One pass takes 0.3 s, so a second holds three ends and part of a fourth pass.
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(player->IsPlaying());
    player->SetEnabled(false);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, AFilmFromAnAddressIsFetchedAndAFailedOneIsReported) {
    // This film starts with green, which tells it from the fixture's clip that starts with red.
    platform.http.responses["http://films.test/a.ogv"] = {.body = EncodeTheoraClip(20, 12, 10, {green, blue})};
    player->SetClip(nullptr);
    player->SetUrl("http://films.test/a.ogv");
    player->Play();
    RunFrames(2);
    EXPECT_EQ(prepared, 1);
    EXPECT_THAT(Shown(), LooksLike(green));

    player->SetUrl("http://films.test/missing.ogv");
    EXPECT_FALSE(player->IsPrepared());
    player->Play();
    RunFrames(3);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(prepared, 1);
    // The failure surfaces during a frame and is collected there, so Play itself does not throw.
    // Taking the errors also empties them for the next case.
    EXPECT_THAT(TakeCaughtErrors(), testing::ElementsAre(testing::HasSubstr("missing.ogv")));

    platform.http.responses["http://films.test/junk.ogv"] = {.body = "not a film"};
    player->SetUrl("http://films.test/junk.ogv");
    player->Play();
    RunFrames(3);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(TakeCaughtErrors(), testing::ElementsAre(testing::HasSubstr("junk.ogv")));
}

TEST_F(VideoPlayerTest, OfAClipAndAnAddressTheOneSetLastIsPlayed) {
    platform.http.responses["http://films.test/a.ogv"] = {.body = EncodeTheoraClip(20, 12, 10, {green, blue})};
    const Shared<VideoClip> authored = player->Clip();
    player->SetUrl("http://films.test/a.ogv");
    player->Play();
    RunFrames(2);
    EXPECT_THAT(Shown(), LooksLike(green));

    player->SetClip(authored);
    EXPECT_FALSE(player->IsPrepared());
    player->Play();
    RunFrames(2);
    EXPECT_THAT(Shown(), LooksLike(red));
    player->SetUrl("");
    EXPECT_TRUE(player->IsPrepared()) << "an empty address leaves the clip";
    // One preparation for the address and one for the clip set after it; the last change adds
    // none.
    EXPECT_EQ(prepared, 2);
}

TEST_F(VideoPlayerTest, AnotherFilmStopsTheOneAfoot) {
    platform.http.stalled.insert("http://films.test/slow.ogv");
    player->SetClip(nullptr);
    player->SetUrl("http://films.test/slow.ogv");
    player->Play();
    RunFrames(2);
    // The fetch never answers, so the player counts as playing while it has nothing prepared.
    // Changing the source must end that wait without an event or an error.
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());

    player->SetUrl("");
    EXPECT_FALSE(player->IsPlaying());
    RunFrames(2);
    EXPECT_EQ(prepared, 0);
    EXPECT_TRUE(TakeCaughtErrors().empty());
}

}
}
