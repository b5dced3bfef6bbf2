#include "desktop/test_adverts.h"
#include "framework/services/adverts/advert_manager.h"
#include "framework/services/adverts/app_lovin_max_advert_platform.h"
#include "service_test.h"

namespace Zelvoran::Utilities::Adverts {
namespace {

using Outcome = Desktop::TestAdverts::Outcome;

// A manager opened up for tests: the using declarations make the protected steps callable, while
// the overrides below supply the platform.
class Adverts : public AdvertManager {
public:
    using AdvertManager::Activate;
    using AdvertManager::OnDeactivate;
    VersionNumber TransparencyTrackingVersion() const override { return VersionNumber(); }

private:
    Shared<IAdvertPlatform> Activate(Action<bool> onActivated) override {
        const auto created = MakeShared<AppLovinMaxAdvertPlatform>();
        // A refused Initialise becomes a null platform. The three names are the units for banner,
        // interstitial and rewarded video, and later tests address events to them. With a single
        // banner unit, only one banner position can be served.
        return created->Initialise(*this, "", "", "banner", "break", "video", onActivated) ? created : nullptr;
    }
    void Deactivate(IAdvertPlatform&) override {}
};

class AdvertTest : public ServiceTest {
public:
    /// The device's locale is read once a run, so it is chosen before anything starts.
    explicit AdvertTest(std::optional<std::string> country = std::nullopt) {
        if (country) platform.device.country = std::move(country);
        BootScene<ServiceSaves, Adverts>();
        adverts = GetManager<Adverts>();
        adverts->Activate(Note("ready"), Note("unavailable"));
        EXPECT_THAT(TakeHeard(), IsEmpty()) << "it waits for consent";
        adverts->UpdateConsent(false, false);
        EXPECT_THAT(TakeHeard(), ElementsAre("ready"));
    }

    // Requests an advert, gives the network three frames to answer, displays it and allows three
    // more for the outcome. The result says whether the display started, not how it ended. With
    // the placard the advert is still up on return, and the test must close it.
    bool Play(AdType type) {
        adverts->RequestAdvert(type, {}, Note("no advert"));
        RunFrames(3);
        const bool started =
            adverts->DisplayAdvert(type, Note("complete"), Note("cancelled"), Note("failed"), Note("reward"), "test");
        RunFrames(3);
        return started;
    }

    Ref<Desktop::TestAdverts> network =
        Provide<Platform::AdvertNetwork, Desktop::TestAdverts>(platform.clock, platform.preferences);
    Ref<Adverts> adverts;
};

TEST_F(AdvertTest, EveryOutcomeReachesItsCallerOnce) {
    // When nothing was filled, DisplayAdvert is still called, yet "no advert" is the only word
    // heard, so a refused display calls none of its own callbacks. An interstitial has no reward
    // to lose, so closing it early still completes it.
    const std::tuple<AdType, Outcome, std::vector<std::string>> cases[] = {
        {AdType::VideoReward, Outcome::Watched, {"reward", "complete"}},
        {AdType::VideoReward, Outcome::ClosedEarly, {"cancelled"}},
        {AdType::VideoReward, Outcome::FailsToShow, {"failed"}},
        {AdType::VideoReward, Outcome::NoFill, {"no advert"}},
        {AdType::Interstitial, Outcome::ClosedEarly, {"complete"}}};
    for (const auto& [type, outcome, expected] : cases) {
        network->outcome = outcome;
        Play(type);
        EXPECT_EQ(TakeHeard(), expected);
        EXPECT_FALSE(adverts->DisplayingAdvert(type));
        EXPECT_EQ(adverts->RequestCount(), 0);
    }
    // Of the four videos played, only the watched one adds to today's count.
    EXPECT_EQ(adverts->DailyVideoRewardCount().At(0), 1);
}

TEST_F(AdvertTest, ThePlacardRewardsOnlyAfterThreeRealSeconds) {
    // Game time stands still for the whole test, so the three seconds can only pass if the placard
    // counts real time.
    SetTimeScale(0);
    Play(AdType::VideoReward);
    EXPECT_FALSE(Play(AdType::Interstitial)) << "one at a time";
    Click("Close");
    EXPECT_THAT(TakeHeard(), ElementsAre("cancelled"));
    Play(AdType::VideoReward);
    Run(3s);
    Click("Close");
    EXPECT_THAT(TakeHeard(), ElementsAre("reward", "complete"));
    EXPECT_FALSE(Engine::FindObject("Close"));

    Play(AdType::VideoReward);
    EXPECT_FALSE(PressBack()) << "the back key closes the placard, and only that";
    EXPECT_THAT(TakeHeard(), ElementsAre("cancelled"));
}

TEST_F(AdvertTest, AHandOverInMidDisplayDropsItsOutcomeButNotLaterOnes) {
    Play(AdType::VideoReward);
    // Leaves one advert on display and one request unanswered, so the hand-over has both kinds of
    // pending outcome to drop.
    ASSERT_TRUE(adverts->RequestAdvert(AdType::Banner, Note("banner"), Note("no banner")));
    adverts->OnDeactivate();
    EXPECT_EQ(adverts->RequestCount(), 0) << "a count that its outcome can no longer bring down";
    Click("Close");
    RunFrames(3);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    // From here the network ends adverts by itself, so Play needs no click on Close. The manager
    // still displays adverts after OnDeactivate without a new Activate.
    network->outcome = Outcome::Watched;
    Play(AdType::Interstitial);
    EXPECT_THAT(TakeHeard(), ElementsAre("complete"));
}

TEST_F(AdvertTest, ABannerHiddenWhileItLoadsStaysHidden) {
    adverts->RequestAdvert(AdType::Banner);
    // The request is still loading here, so the wish to hide must be remembered and applied when
    // the banner arrives. Showing it again needs no second request.
    adverts->HideBannerAdvert(true);
    RunFrames(5);
    EXPECT_FALSE(Engine::FindObject("Strip"));
    adverts->HideBannerAdvert(false);
    RunFrames(2);
    EXPECT_TRUE(Engine::FindObject("Strip"));
    EXPECT_THROW(adverts->SetBannerPosition(BannerPosition::Top), InvalidOperationError) << "there is one unit";
}

/// Where consent must be asked.
class AdvertInGermanyTest : public AdvertTest {
public:
    AdvertInGermanyTest() : AdvertTest("DE") {}
};

// The constructor's UpdateConsent(false, false) already leaves the network with consent when no
// country is chosen.
TEST_F(AdvertTest, ConsentCountsOnlyWhereItMustBeAsked) { EXPECT_TRUE(network->HasUserConsent()); }

TEST_F(AdvertInGermanyTest, ConsentCountsOnlyWhereItMustBeAsked) {
    adverts->UpdateConsent(true, false);
    EXPECT_FALSE(network->HasUserConsent());
}

/// A network that answers only when told, and notes what it was asked.
class NoteTakingNetwork : public Platform::AdvertNetwork {
public:
    using Format = Platform::AdvertNetwork::Format;

    void SetVerboseLogging(bool) override {}
    void Initialise(const std::string& key) override { sdkKey = key; }
    void SetUserId(const std::string&) override {}
    void ShowMediationDebugger() override {}
    bool HasUserConsent() const override { return false; }
    void SetHasUserConsent(bool) override {}
    bool DoNotSell() const override { return false; }
    void SetDoNotSell(bool) override {}
    // Load, show and banner calls are kept as short texts, so one list comparison checks the
    // calls, their order and their arguments.
    void Load(Format, const std::string& unitId) override { calls.push_back("load " + unitId); }
    void Show(Format, const std::string& unitId, const std::string&) override { calls.push_back("show " + unitId); }
    void CreateBanner(const std::string& unitId, BannerPosition position) override {
        calls.push_back("create " + unitId + " " + EnumName(position));
    }
    void SetBannerVisible(const std::string& unitId, bool visible) override {
        calls.push_back((visible ? "up " : "down ") + unitId);
    }
    void SetBannerPlacement(const std::string& unitId, const std::string& placement) override {
        calls.push_back("place " + unitId + " " + placement);
    }
    float AdaptiveBannerHeight() const override { return 50; }

    // Empties the list as it returns it, so each check sees only the calls made since the last
    // one.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    // Stays without a value until Initialise is called, which tells a key that was never given
    // from one that is empty.
    std::optional<std::string> sdkKey;
};

class AdvertBindingTest : public ServiceTest {
public:
    // The booted manager is not activated, so it makes no binding of its own and the fixture's
    // binding is the one under test. The key is copied before Initialised is raised, which proves
    // that it came with the call to Initialise and not in answer to the event.
    AdvertBindingTest() {
        BootScene<ServiceSaves, Adverts>();
        EXPECT_TRUE(binding->Initialise(*GetManager<Adverts>(), "", "", "a,b", "i", "v", {}));
        keyAtInitialisation = network->sdkKey;
        network->Initialised(Platform::AdvertNetwork::Configuration());
    }

    // Hides the list of the same name in ServiceTest, so TakeHeard does not see these words; tests
    // here empty this list with std::exchange.
    std::vector<std::string> heard;
    auto Note(const std::string& word) {
        // Takes arguments of whatever number and type, so one recorder fits callbacks of different
        // signatures.
        return [this, word](const auto&...) { heard.push_back(word); };
    }
    // Walks one advert through its whole life by raising the network's events by hand: loaded,
    // displayed, rewarded if asked, hidden. No frames are run, because the binding calls back
    // while each event is being raised.
    void Play(AdType type, NoteTakingNetwork::Format format, const std::string& unit, bool rewards) {
        shownType = type;
        binding->RequestAd(type, {}, {});
        network->Loaded({.format = format, .unitId = unit});
        // The hidden callback asks the binding whether the advert still counts as on display. It
        // must, so "hidden late" would mean that the state was cleared before the callback ran.
        binding->DisplayAd(
            type, Note("shown"),
            [this] { heard.push_back(binding->DisplayingAdOfType(shownType) ? "hidden" : "hidden late"); },
            Note("watched"), Note("cancelled"), Note("error"), Note("reward"), "test");
        network->Displayed({.format = format, .unitId = unit});
        if (rewards) network->RewardReceived({.format = format, .unitId = unit}, "coins", 5);
        network->Hidden({.format = format, .unitId = unit});
    }

    Ref<NoteTakingNetwork> network = Provide<Platform::AdvertNetwork, NoteTakingNetwork>();
    Shared<AppLovinMaxAdvertPlatform> binding = MakeShared<AppLovinMaxAdvertPlatform>();
    AdType shownType = AdType::Interstitial;
    std::optional<std::string> keyAtInitialisation;
};

// The key is the build's setting; none is kept in the sources.
TEST_F(AdvertBindingTest, TheMediationIsGivenTheBuildsKeyBeforeItStarts) {
    EXPECT_EQ(keyAtInitialisation, std::optional<std::string>(Base::BuildFacts::AdvertSdkKey()));
}

TEST_F(AdvertBindingTest, AFullScreenAdvertEndsHiddenThenWatchedOnlyWithItsReward) {
    using enum NoteTakingNetwork::Format;
    // The reward decides the ending for videos alone: with it a video ends "watched", without it
    // "cancelled". An interstitial ends "watched" either way, and a reward event for one is passed
    // over in silence.
    const std::tuple<AdType, NoteTakingNetwork::Format, const char*, bool, std::vector<std::string>> cases[] = {
        {AdType::Interstitial, Interstitial, "i", false, {"shown", "hidden", "watched"}},
        {AdType::Interstitial, Interstitial, "i", true, {"shown", "hidden", "watched"}},
        {AdType::VideoReward, Rewarded, "v", true, {"shown", "reward", "hidden", "watched"}},
        {AdType::VideoReward, Rewarded, "v", false, {"shown", "hidden", "cancelled"}}};
    for (const auto& [type, format, unit, rewards, expected] : cases) {
        Play(type, format, unit, rewards);
        EXPECT_EQ(std::exchange(heard, {}), expected) << unit << rewards;
        EXPECT_FALSE(binding->DisplayingAdOfType(type));
    }
}

TEST_F(AdvertBindingTest, EachBannerPositionTakesAUnitOfItsOwn) {
    binding->SetBannerPlacement("hud");
    binding->RequestAd(AdType::Banner, {}, {});
    EXPECT_THAT(network->TakeCalls(), ElementsAre("create a BottomCenter", "place a hud", "up a"));
    // Top has no unit yet, so the second one is created there, and the old banner goes down before
    // the new one comes up. Going back to Bottom finds unit a already made and only swaps
    // visibility.
    binding->SetBannerPosition(BannerPosition::Top);
    EXPECT_THAT(network->TakeCalls(), ElementsAre("create b TopCenter", "down a", "up b"));
    binding->SetBannerPosition(BannerPosition::Bottom);
    EXPECT_THAT(network->TakeCalls(), ElementsAre("down b", "up a"));

    try {
        // Units a and b are bound to bottom and top by now, so a third position has none left. The
        // refusal must come before anything is hidden, or the player would be left without a
        // banner.
        binding->SetBannerPosition(BannerPosition::Center);
        ADD_FAILURE() << "two units serve two positions";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Not enough banner units to switch to position: Centered");
    }
    EXPECT_THAT(network->TakeCalls(), IsEmpty()) << "the banner that is up stays up";
    EXPECT_EQ(binding->GetBannerPosition(), BannerPosition::Bottom);
}

TEST_F(AdvertBindingTest, MisuseThrowsWithWhatWentWrong) {
    using enum NoteTakingNetwork::Format;
    const auto unstarted = MakeShared<AppLovinMaxAdvertPlatform>();
    const auto adverts = GetManager<Adverts>();
    // Turns a misuse into its message. An empty result means that nothing was thrown, which is how
    // the table marks steps that must succeed.
    const auto thrown = [](const std::function<void()>& misuse) -> std::string {
        try {
            misuse();
        } catch (const InvalidOperationError& error) {
            return error.what();
        }
        return "";
    };
    // The cases depend on their order. After the failed Initialise, the same object must still
    // count as not initialised. The interstitial is requested, refused as already requested, sent
    // an event for the video's unit, loaded, and then refused as already loaded. An error thrown
    // on an event leaves through network->Loaded, because the event calls its listeners directly.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { unstarted->Initialise(*adverts, "", "", "a,b,a", "", "", {}); }, "Ad units are not unique"},
        {[&] { unstarted->RequestAd(AdType::VideoReward, {}, {}); }, "RequestAd: Platform has not been initialised"},
        {[&] { binding->RequestAd(AdType::OfferWall, {}, {}); },
         "RequestAd: Advert of type: OfferWall: is not supported (No AdUnitID specified)"},
        {[&] { binding->RequestAd(AdType::Interstitial, {}, {}); }, ""},
        {[&] { binding->RequestAd(AdType::Interstitial, {}, {}); },
         "RequestAd: Advert of type: Interstitial: is already being requested"},
        {[&] { network->Loaded({.format = Interstitial, .unitId = "v"}); },
         "Received event for the wrong ad unit: AdType: Interstitial: Unit: vExpected Unit: i"},
        {[&] { network->Loaded({.format = Interstitial, .unitId = "i"}); }, ""},
        {[&] { binding->RequestAd(AdType::Interstitial, {}, {}); },
         "RequestAd: Advert of type: Interstitial: is already loaded"},
        {[&] { binding->DisplayAd(AdType::VideoReward, {}, {}, {}, {}, {}, {}, ""); },
         "Ad type of: VideoReward: has not been loaded"},
        {[&] { binding->DisplayAd(AdType::Banner, {}, {}, {}, {}, {}, {}, ""); },
         "DisplayAd should not be called for banners as they are automatically displayed"},
        {[&] { binding->HideAd(AdType::Interstitial, true); }, "Only Banner adverts can be shown/hidden"},
        {[&] { binding->HideAd(AdType::Banner, true); }, "There is no advert of type: Banner: loaded"}};
    for (const auto& [misuse, expected] : cases) EXPECT_EQ(thrown(misuse), expected);
    // Of the two accepted steps only the request calls the network, and the repeated request adds
    // no second load.
    EXPECT_THAT(network->TakeCalls(), ElementsAre("load i")) << "nothing refused reaches the network";

    const auto videosOnly = MakeShared<AppLovinMaxAdvertPlatform>();
    // Having no unit is answered with false and not with an error, and the same object can be
    // initialised again once it has one.
    EXPECT_FALSE(videosOnly->Initialise(*adverts, "", "", "", "", "", {})) << "no unit, no adverts";
    EXPECT_TRUE(videosOnly->Initialise(*adverts, "", "", "", "", "v", {}));
    // A format without a unit gets a different message from a known format with the wrong unit, as
    // in the table above.
    EXPECT_EQ(thrown([&] { network->Loaded({.format = Banner, .unitId = "a"}); }),
              "Received unexpected event: AdType: Banner: Unit: a");
}

TEST_F(AdvertBindingTest, AnOutcomeReportedTwiceBetweenTwoFramesReachesTheManagerOnce) {
    // Lets go of the fixture's binding, so the events below are handled by the one that the
    // manager makes in Activate.
    binding = nullptr;
    RunFrames(1);
    const auto adverts = GetManager<Adverts>();
    adverts->Activate({}, {});
    // This network never reports by itself that it has started, so the test does; the frame after
    // it lets the manager take that in before consent is given.
    network->Initialised(Platform::AdvertNetwork::Configuration());
    RunFrames(1);
    adverts->UpdateConsent(true, true);
    int shown = 0;
    // Adds one for each change to visible and nothing for a change to hidden, so shown counts the
    // displays that reached the manager.
    adverts->AdvertVisiblityHasChanged.Add(adverts.Get(), [&](bool visible) { shown += visible; });
    const Platform::AdvertNetwork::Advert advert{.format = NoteTakingNetwork::Format::Interstitial, .unitId = "break"};
    ASSERT_TRUE(adverts->RequestAdvert(AdType::Interstitial));
    network->Loaded(advert);
    RunFrames(1);
    ASSERT_TRUE(adverts->DisplayAdvert(AdType::Interstitial, {}, {}, {}, {}, "test"));
    // Both reports wait for the same frame and are merged, so shown becomes 1. A report after that
    // frame is a new one and makes it 2.
    network->Displayed(advert);
    network->Displayed(advert);
    RunFrames(1);
    EXPECT_EQ(shown, 1);
    network->Displayed(advert);
    RunFrames(1);
    EXPECT_EQ(shown, 2);

    // One that comes while the step of the one before runs is kept for the next drain.
    bool reportAgain = true;
    adverts->AdvertVisiblityHasChanged.Add(adverts.Get(), [&](bool) {
        if (std::exchange(reportAgain, false)) network->Displayed(advert);
    });
    // This report makes shown 3, and its listener reports once more in mid-step. That one waits
    // for the second frame and makes it 4. The flag is cleared on first use; otherwise each step
    // would queue another.
    network->Displayed(advert);
    RunFrames(2);
    EXPECT_EQ(shown, 4);
}

using TrackingWindowsInAGameTest = Testing::RuntimeTest;

TEST_F(TrackingWindowsInAGameTest, ASavedTextThatIsNoListIsNoWindowsWithoutAnError) {
    // Broken JSON, a number too large for an integer, an object and a string: text that parses but
    // is no array is treated like text that does not parse.
    for (const char* saved : {"[{", "999999999999999999999999999999", "{\"EpochHour\": 3}", "\"text\""}) {
        TrackingWindowList windows(saved);
        EXPECT_EQ(windows.ToJson(), "[]") << saved;
    }
    EXPECT_THAT(TakeCaughtErrors(), testing::IsEmpty());
}

TEST(TrackingWindows, StartAfreshFromADamagedTextAndKeepAWeek) {
    TrackingWindowList windows("[{");
    // Counting hour 1168 drops hour 1000, which is 168 hours or exactly a week older, while 1001
    // is 167 hours older and stays. The list is written newest first.
    for (const int hour : {1000, 1001, 1001, 1168}) windows.Count(hour);
    EXPECT_EQ(windows.ToJson(), R"([{"EpochHour":1168,"RewardedCount":1},{"EpochHour":1001,"RewardedCount":2}])");
    EXPECT_EQ(TrackingWindowList(windows.ToJson()).CountBetween(1001, 1167), 2);
    // Days are whole blocks of 24 hours back from the given hour: 1168 - 1001 = 167, and 167 / 24
    // gives day 6.
    EXPECT_EQ(windows.CountsByDaysBefore(1168), (OrderedMap<int, int>{{0, 1}, {6, 2}}));

    // Saved counts and hours at the limits neither wrap nor go below zero.
    TrackingWindowList extreme(R"([{"EpochHour":1001,"RewardedCount":2147483647},{"EpochHour":1000,"RewardedCount":5},
        {"EpochHour":-2147483648,"RewardedCount":-3}])");
    // The sum 2147483647 + 5 is held at INT_MAX, and the saved -3 counts as 0.
    EXPECT_EQ(extreme.CountBetween(INT_MIN, 1001), INT_MAX);
    // Hours 1001 and 1000 both fall on day 89478443, so their counts merge. The lowest hour is
    // 4294967295 hours before INT_MAX, more than an int can hold, so the difference must be taken
    // in a wider type; divided by 24 it gives 178956970.
    EXPECT_EQ(extreme.CountsByDaysBefore(INT_MAX), (OrderedMap<int, int>{{89478443, INT_MAX}, {178956970, 0}}));
    extreme.Count(1001);
    EXPECT_EQ(extreme.CountBetween(1001, 1001), INT_MAX);
    // The new count gives 1 and not -2, so the negative saved value is not carried on.
    extreme.Count(INT_MIN);
    EXPECT_EQ(extreme.CountBetween(INT_MIN, INT_MIN), 1);
}

}
}
