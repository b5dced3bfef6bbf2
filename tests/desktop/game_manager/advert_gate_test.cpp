/*
 * Drives the advert entry points of the game manager through a scripted network and checks when an
 * advert may start and what its caller hears. Each show call passes callbacks made by Note, which
 * record a word, and TakeHeard hands over the recorded words and empties the record. Tests set the
 * network outcome, configuration or experiment variants, start the game, then let time pass with
 * Run and compare the record with the expected order.
 */
#include "engine/audio/audio_listener.h"
#include "game_manager_test.h"
#include "template/adverts/template_advert_manager.h"
#include "template/experiments/base_template_experiment_manager.h"

namespace Template {
namespace {

using ::testing::ElementsAre;

class AdvertGateTest : public GameManagerTest {
public:
    AdvertGateTest() { network.outcome = Outcome::Watched; }

    // Returns whether the video was accepted; its end arrives later through one of the three
    // callbacks.
    bool ShowVideo() {
        return game->ShowVideoReward(AdvertServedReason::Boost, Note("complete"), Note("cancelled"), Note("failed"),
                                     "boost");
    }
    bool ShowInterstitial() { return game->ShowInterstitial(AdvertServedReason::Upgrade, Note("complete")); }
    void SetVariant(const std::string& id, const std::string& value) {
        game->GetExperimentManager()->SetExperimentVariant(id, value);
    }
};

TEST_F(AdvertGateTest, AVideoCoversAndSilencesTheGameHoweverItEnds) {
    Start();
    for (const auto& [outcome, expected] : {std::pair(Outcome::Watched, "complete"),
                                            {Outcome::ClosedEarly, "cancelled"},
                                            {Outcome::FailsToShow, "failed"}}) {
        network.outcome = outcome;
        ASSERT_TRUE(ShowVideo());
        EXPECT_TRUE(game->Busy());
        EXPECT_EQ(Engine::AudioListener::Volume(), 0);
        // The refused second call must call back nothing either: the record below holds one word,
        // that of the first video.
        EXPECT_FALSE(ShowVideo()) << "one at a time";
        Run(1.5s);
        EXPECT_THAT(TakeHeard(), ElementsAre(expected));
        EXPECT_FALSE(game->Busy());
        EXPECT_EQ(Engine::AudioListener::Volume(), 1);
    }
}

TEST_F(AdvertGateTest, InterstitialsKeepTheirDistance) {
    Start();
    Run(28s);
    EXPECT_FALSE(ShowInterstitial()) << "the first session's block";
    Run(3s);
    EXPECT_TRUE(ShowInterstitial());
    Run(15s);
    EXPECT_FALSE(ShowInterstitial());
    // Videos ignore the interstitial interval, so this one starts at 46 s although an interstitial
    // has just been refused.
    EXPECT_TRUE(ShowVideo());
    // At 61 s the interstitial shown at 31 s is 30 s old, but the video is 15 s old and still
    // blocks. Six seconds later, 21 s after the video, the way is free.
    Run(15s);
    EXPECT_FALSE(ShowInterstitial()) << "a video restarts the interval";
    Run(6s);
    EXPECT_TRUE(game->InterstitialApplicable());
    // Zero does not mean no wait: it refuses the interstitial that was applicable one line
    // earlier.
    SetVariant("ad_interval", "0");
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_THAT(TakeHeard(), ElementsAre("complete", "complete"));
}

TEST_F(AdvertGateTest, EachSwitchBlocksItsKinds) {
    Start();
    // Gives the initials of the blocked kinds in the fixed order banner, interstitial, video, so
    // "BIV" means that all three are blocked.
    const auto blocked = [&] {
        std::string initials;
        for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::VideoReward}) {
            if (game->IsAdvertBlocked(type)) initials += EnumName(type).front();
        }
        return initials;
    };
    const char* cases[][3] = {{"ads_disab", "on", "BIV"}, {"bann_enab", "off", "B"}, {"inter_enab", "off", "I"},
                              {"rvs_enab", "off", "V"},   {"no_bann_seg", "*", "B"}, {"no_inter_seg", "*", "I"},
                              {"no_rvs_seg", "*", "V"},   {"byp_rvs_seg", "*", "V"}, {"no_inter_seg", "other", ""}};
    for (const auto& [id, value, expected] : cases) {
        SetVariant(id, value);
        EXPECT_EQ(blocked(), expected) << id;
        // Without this, a switch would stay set and add its letters to the next case.
        game->GetExperimentManager()->ClearExperimentVariant(id);
    }
    // This flag leaves rewarded videos unblocked, unlike "ads_disab".
    game->DebugNoAds = true;
    EXPECT_EQ(blocked(), "BI");
}

TEST_F(AdvertGateTest, ABypassedVideoCompletesInTheNextFrame) {
    Start();
    SetVariant("rvs_bypassed", "true");
    EXPECT_TRUE(ShowVideo());
    // The call returns before its callback runs, so a caller can finish its own work first;
    // nothing is covered meanwhile.
    EXPECT_FALSE(game->Busy());
    EXPECT_TRUE(TakeHeard().empty());
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("complete"));
}

TEST_F(AdvertGateTest, TheOverlayFollowsTheBanner) {
    Start();
    EXPECT_TRUE(Shown("Overlay", "Banner"));
    game->SetBannerVisible(false);
    EXPECT_FALSE(Shown("Overlay", "Banner"));
    EXPECT_TRUE(game->GetAdvertManager()->BannerAdvertHidden());
}

TEST_F(AdvertGateTest, SimulatedVideosNeedNoNetwork) {
    network.outcome = Outcome::NoFill;
    // The configuration must be in place before Start. With no fill from the network, the videos
    // below can come from the simulation alone.
    Configure(R"({"showDebugAdverts": true})");
    Start();
    game->VideoRewardAvailabilityHasChanged.Add(game.Get(), Action<bool>(Note("supply")));
    EXPECT_FALSE(ShowVideo());
    Run(25s);
    ASSERT_TRUE(ShowVideo());
    Run(1s);
    EXPECT_EQ(TextOf("Busy", "Message"), "VideoReward<br><size=75%>\"boost\"");
    Run(1s);
    EXPECT_THAT(TakeHeard(), ElementsAre("supply", "supply", "complete"));
    EXPECT_FALSE(ShowVideo());

    // The used video leaves none ready, as the refusal above shows; this key makes one ready
    // without another 25 s wait.
    Testing::Finger(*this).PressKey(Engine::Key::A);
    ASSERT_TRUE(ShowVideo());
    Testing::Finger(*this).PressKey(Engine::Key::Escape);
    EXPECT_THAT(TakeHeard(), ::testing::Contains("cancelled"));
    EXPECT_FALSE(game->Busy() || game->SoundMuted());
}

}
}
