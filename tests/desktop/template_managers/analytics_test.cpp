/*
 * Drives the template's managers through a full start-up and checks the lines that reach two
 * recording services, `events` and `attribution`. A case calls `Start`, moves the clock or calls a
 * manager, then compares what `Take` returns. `Take` also empties the record, so a bare `Take`
 * drops earlier lines and its place decides what a later check sees. Time passes in two ways:
 * `platform.clock.Advance` adds time in play, while `Away` adds time spent paused. `StartAgain`
 * relaunches over the same saves, which shows what is kept. The bucket names near the end are
 * plain functions and need no runtime.
 */
#include "framework/foundation/device/install_referrer.h"
#include "managers_test.h"
#include "template/adverts/template_advert_manager.h"
#include "template/analytics/attribution_sdk_object.h"
#include "template/experiments/base_template_experiment_manager.h"
#include "template/game/basic_template_game_manager.h"

namespace Template {
namespace {

using ::testing::StartsWith;
using AnalyticsTest = ManagersTest;

// Sessions number 1 at launch, 2 after the first absence of 61 seconds, 13 after the eleven in the
// loop and 14 after the relaunch. The absence of 30 seconds adds none, being under the timeout of
// 60.
TEST_F(AnalyticsTest, OnlyALongAbsenceBeginsASession) {
    Start();
    // The value is the seconds away before the session and x_1 is the session's number, so a first
    // launch logs 0 and 1.
    EXPECT_THAT(events->Take(),
                AllOf(Contains(StartsWith("First_Launch")), Contains("Design Value=0 x_0=Session x_1=1")));
    platform.clock.Advance(300);
    // A short pause still adds up the play before it, so the 300 seconds reach the five-minute
    // mark although no new session begins.
    Away(30s);
    EXPECT_TRUE(analytics->FirstSession());
    EXPECT_THAT(attribution->Take(), Contains("PlayedFiveMinutes"));
    Away(61s);
    EXPECT_THAT(events->Take(), Contains("Design Value=61 x_0=Session x_1=2"));
    // The 30 and 61 seconds away are left out of the total. The tolerance leaves room for time
    // that passes during start-up.
    EXPECT_NEAR(analytics->TotalOnlineSeconds(), 300, 3);

    // Nine stretches of 65 seconds over ten are 58.5.
    for (int stretch = 0; stretch < 11; ++stretch) {
        // One round is a stretch of play followed by an absence long enough to begin a session.
        platform.clock.Advance(65);
        Away(61s);
    }
    // The mean of 58.5 is past the 45 mark and short of 90. `ElementsAre` also demands that the
    // mark is sent once, not again in later rounds.
    EXPECT_THAT(attribution->Take(), ElementsAre("avgsession_45"));

    StartAgain();
    EXPECT_EQ(analytics->SessionCount(), 14);
    EXPECT_THAT(events->Take(), Not(Contains(StartsWith("First_Launch"))));
}

// The setters write the running totals, and the next pause must add to them as if they had been
// earned in play.
TEST_F(AnalyticsTest, ASavedRecordThatIsSetCarriesOnFromTheValuesGiven) {
    Start();
    // The next absence begins session 249, which is logged. The one after begins session 250,
    // which sends no Session line.
    analytics->SetSessionCount(248);
    // With the 65 seconds played below, the mean is (1000 + 65) / 10 = 106.5, which is past the 90
    // mark.
    analytics->SetMonetisationSessionCount(9);
    analytics->SetSessionTotalDuration(1000);
    // 290 + 65 = 355, so the next stretch crosses the 300 seconds of the five-minute mark.
    analytics->SetTotalPlayDuration(290);
    analytics->SetTotalOnlineSeconds(1000);
    EXPECT_NEAR(analytics->TotalOnlineSeconds(), 1000, 1);
    platform.clock.Advance(65);
    events->Take();
    attribution->Take();

    Away(61s);
    EXPECT_THAT(events->Take(), Contains("Design Value=61 x_0=Session x_1=249"));
    // The tenth stretch is averaged over the thousand seconds that were set, and 300 seconds of play are crossed.
    EXPECT_THAT(attribution->Take(), ::testing::UnorderedElementsAre("avgsession_90", "PlayedFiveMinutes"));
    EXPECT_NEAR(analytics->TotalOnlineSeconds(), 1065, 3);
    Away(61s);
    EXPECT_THAT(events->Take(), Not(Contains(StartsWith("Design Value=61 x_0=Session"))));

    // A count read from a save is brought into its range, and one at the limit stays there.
    analytics->SetSessionCount(-5);
    EXPECT_EQ(analytics->SessionCount(), 0);
    // One more would overflow an int, which is undefined in C++, so the count has to stop at its
    // limit.
    analytics->SetMonetisationVideoRewardCount(std::numeric_limits<int>::max());
    analytics->LogAdvertServed(AdType::VideoReward, AdvertServedReason::Boost, AdvertServedStatus::Default,
                               AdvertUnavailableReason::None, "", "roof");
    EXPECT_EQ(analytics->MonetisationVideoRewardCount(), std::numeric_limits<int>::max());
    // The count set to -5 was brought to 0, so this absence begins session 1 and is logged again.
    Away(61s);
    EXPECT_THAT(events->Take(), Contains("Design Value=61 x_0=Session x_1=1"));
}

// The claim after -5 is named x1, not x-4, because the negative count reads as 0. The same holds
// for the session count, which goes from -3 to 0 and then to 1 at the relaunch.
TEST_F(AnalyticsTest, ADamagedSavedCountCountsOnFromZeroAndOneAtItsLimitStaysThere) {
    Start();
    analytics->SetMonetisationAchievementsClaimedCount(-5);
    analytics->SetSessionCount(-3);
    EXPECT_EQ(analytics->MonetisationAchievementsClaimedCount(), 0);
    events->Take();
    analytics->LogAchievementClaimed();
    EXPECT_THAT(events->Take(), Contains("Monetisation First=achievement_x1 Session_Count=0"));
    analytics->SetMonetisationAchievementsClaimedCount(INT_MAX);
    analytics->LogAchievementClaimed();
    EXPECT_EQ(analytics->MonetisationAchievementsClaimedCount(), INT_MAX);
    StartAgain();
    EXPECT_EQ(analytics->SessionCount(), 1);
}

// A time that is not a number would stay so at every sum, and the play-time marks could never be crossed again.
TEST_F(AnalyticsTest, SavedTimesThatAreNotFiniteReadAsTheirDefaultsAndPlayIsTimedAgain) {
    Start();
    for (const double damaged : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(damaged);
        // The keys are written straight into the save, past the analytics setters, so it is
        // reading them that must cope with the damage.
        for (const char* key :
             {"SessionStartTime", "SessionEndTime", "SessionTotalDuration", "Analytics_TotalPlayDuration",
              "Analytics_TotalOnlineSeconds", "Analytics_UpgradeSeconds_Upgrade"})
            saves->SetDouble(key, damaged);
        // Moments default to the present and lengths to 0. The comparison can be exact because no
        // frame runs and the clock is not moved between these reads.
        const double now = analytics->RealEpochSeconds();
        EXPECT_EQ(analytics->SessionStartTime(), now);
        EXPECT_EQ(analytics->SessionEndTime(), now);
        EXPECT_EQ(analytics->SessionTotalDuration(), 0);
        EXPECT_EQ(analytics->TotalPlayDuration(), 0);
        EXPECT_EQ(analytics->TotalOnlineSeconds(), 0);
        EXPECT_EQ(analytics->GetUpgradeSeconds(TemplateAnalyticsManager::UpgradeType::Upgrade), 0);

        // This pause and resume comes after the damage, and what it sends is dropped. The mark
        // found below therefore comes from the 300 seconds that follow.
        Away(1s);
        attribution->Take();
        platform.clock.Advance(300);
        Away(1s);
        EXPECT_THAT(attribution->Take(), Contains("PlayedFiveMinutes"));
        // The total is about 300 in each round, not 600 or 900, because the damaged value written
        // at the top of the round reads as 0.
        EXPECT_NEAR(analytics->TotalOnlineSeconds(), 300, 3);
    }
}

// The first request fails and a second follows 2.0005 seconds later, yet the load is logged at
// 2000 milliseconds. A failure must not restart the timing, and neither must a repeated request.
TEST_F(AnalyticsTest, AnAdvertIsTimedFromItsFirstRequestAndCountedWhenShown) {
    // Drops earlier events first, so the lines returned belong to this one showing.
    const auto serve = [&](AdvertServedStatus status) {
        events->Take();
        analytics->LogAdvertServed(AdType::VideoReward, AdvertServedReason::Boost, status,
                                   AdvertUnavailableReason::None, "", "roof");
        return events->Take();
    };
    Start();
    // Revenue is kept by currency. USD has earned more than EUR, so the showing below reports 0.02
    // USD and does not add the two together.
    analytics->LogAdvertRevenue({Analytics::AdvertType::VideoReward, "test", "EUR", 0.01});
    analytics->LogAdvertRevenue({Analytics::AdvertType::VideoReward, "test", "USD", 0.02});
    // A currency that has earned nothing yet is still the one there is.
    analytics->AccumulateAdvertRevenue(Analytics::AdvertType::Interstitial, "JPY", 0);
    EXPECT_EQ(analytics->GetPrimaryAdvertRevenue(Analytics::AdvertType::Interstitial),
              std::optional(std::pair<std::string, double>("JPY", 0)));
    analytics->LogAdvertRequested(AdType::VideoReward);
    analytics->LogAdvertRequestFailed(AdType::VideoReward, "empty");
    platform.clock.Advance(2.0005);
    analytics->LogAdvertRequested(AdType::VideoReward);
    analytics->LogAdvertLoaded(AdType::VideoReward);
    EXPECT_THAT(
        events->Take(),
        ::testing::IsSupersetOf(
            {"zv_ad_rewarded_request_failed message=empty time_taken=0 warning=Advert request failed Session_Count=1",
             "zv_ad_rewarded_loaded time_taken=2000 Session_Count=1", "Design x_0=RV_Loaded x_1=2000"}));

    // A first showing sends the RV_x1 and RV_24 lines as well as the plain RV one, the last
    // because it falls within a day of the first launch. The time taken is still that of the load.
    EXPECT_THAT(serve(AdvertServedStatus::Default),
                ::testing::IsSupersetOf({"ads_enabled parameter=1 Session_Count=1",
                                         "zv_ad_rewarded_shown time_taken=2000 placement=roof Session_Count=1",
                                         "zv_full_screen_ad_served Session_Count=1", "Design x_0=RV x_1=Boost x_2=roof",
                                         "Monetisation First=RV Session_Count=1",
                                         "Monetisation Value=0.02 First=RV_x1 Currency=USD Session_Count=1",
                                         "Monetisation First=RV_24 Session_Count=1"}));
    // The showing before used up the request, so this one is logged with a warning. A cancelled
    // video earns no Monetisation line.
    EXPECT_THAT(serve(AdvertServedStatus::Cancelled),
                AllOf(Contains(StartsWith("zv_ad_rewarded_closed warning=Advert was not requested ")),
                      Not(Contains(StartsWith("Monetisation")))));
    // A whole day later the RV_24 mark no longer applies, and ads_enabled is not sent a second
    // time.
    platform.clock.Advance(86400);
    attribution->Take();
    EXPECT_THAT(serve(AdvertServedStatus::Default), Not(Contains(StartsWith("ads_enabled"))));
    EXPECT_THAT(attribution->Take(), ElementsAre("RV"));
    // A clock set back before the first launch counts as the first day.
    platform.clock.wall = platform.clock.wall - 3 * 86400;
    serve(AdvertServedStatus::Default);
    EXPECT_THAT(attribution->Take(), ElementsAre("RV", "RV_24"));
}

// A wait starts when a button is registered with no video ready and ends when one can be shown.
// "roof" is registered with a video ready, so it has no wait to log.
TEST_F(AnalyticsTest, AVideoButtonLogsHowLongItWaitedForAVideo) {
    using Outcome = Desktop::TestAdverts::Outcome;
    Start();
    const Ref<BasicTemplateGameManager> game = initialiser->BaseGameManager().Cast<BasicTemplateGameManager>();
    ASSERT_TRUE(RunUntil(3s, [&] { return game->CanShowVideoReward("roof"); }));
    game->RegisterVideoRewardButton("roof");
    network->outcome = Outcome::Watched;
    ASSERT_TRUE(game->ShowVideoReward(AdvertServedReason::Boost, {}, {}, {}, "roof"));
    // Set once the video is on its way, so that the requests that follow find nothing and the next
    // buttons have to wait.
    network->outcome = Outcome::NoFill;
    ASSERT_TRUE(RunUntil(5s, [&] { return !game->Busy(); }));
    game->RegisterVideoRewardButton("shop");
    game->RegisterVideoRewardButton("gate");
    Run(2s);
    // Registering "gate" again restarts its wait, so it ends up about 2 seconds shorter than that
    // of "shop".
    game->RegisterVideoRewardButton("gate");
    network->outcome = Outcome::Watched;
    events->Take();
    ASSERT_TRUE(RunUntil(15s, [&] { return game->CanShowVideoReward("shop"); }));
    // Gives the game a moment to notice that a video is ready and to log the waits.
    RunFrames(2);
    // By placement, the seconds that it waited.
    std::map<std::string, double> waited;
    int lines = 0;
    for (const std::string& line : events->Take()) {
        if (!line.starts_with("Design Value=") || line.find(" x_0=RV_Delayed x_1=") == std::string::npos) continue;
        // The placement is the last value on the line, after the final "=". "Design Value=" is 13
        // characters long, and `stod` stops at the space after the number.
        waited[line.substr(line.rfind('=') + 1)] = std::stod(line.substr(13));
        // Counted apart from the map, where a second line for the same placement would overwrite
        // the first unseen.
        ++lines;
    }
    // Only those that waited are logged, each once and from its latest registration.
    ASSERT_EQ(lines, 2);
    ASSERT_EQ(waited.size(), 2u);
    EXPECT_GT(waited["gate"], 3);
    EXPECT_NEAR(waited["shop"] - waited["gate"], 2, 0.2);
    RunFrames(2);
    // A video is ready by now, so registering a button that waited before logs nothing.
    game->RegisterVideoRewardButton("shop");
    EXPECT_THAT(events->Take(), IsEmpty());
}

// The fixture's configuration lists the segment "default" among those without interstitials. That
// refusal must not spread to rewarded videos, which are requested, shown and paid for as usual.
TEST_F(AnalyticsTest, ABlockedSegmentStillGetsRewardedVideosWhoseRevenueIsCounted) {
    Start();
    TemplateAdvertManager& adverts = *initialiser->GetAdvertManager();
    EXPECT_FALSE(adverts.CanRequestAdvert(AdType::Interstitial));
    adverts.RequestAdvert(AdType::VideoReward);
    ASSERT_TRUE(RunUntil(3s, [&] { return adverts.HasAdvert(AdType::VideoReward); }));
    network->outcome = Desktop::TestAdverts::Outcome::Watched;
    adverts.DisplayAdvert(AdType::VideoReward, {}, {}, {}, {}, "roof");
    EXPECT_TRUE(RunUntil(
        5s, [&] { return analytics->GetPrimaryAdvertRevenue(Analytics::AdvertType::VideoReward).has_value(); }));
}

// The passthrough is added to the query as "_p", after "&" when the link has a query and after "?"
// when it has none, and before any fragment.
TEST_F(AnalyticsTest, AnAttributionLinksPassthroughArrivesAsWritten) {
    Start();
    events->Take();
    // Text that is not a link is dropped without an event.
    attribution->LinkResolved({"no link", "x"});
    EXPECT_THAT(events->Take(), IsEmpty());
    // Only what the link cannot hold is escaped: a "#" would cut the passthrough and move the link's own fragment.
    const std::pair<::Platform::Attribution::Link, const char*> cases[] = {
        {{"test://open/gift?a=1#top", "b&c=#d"}, "test://open/gift?a=1&_p=b&c=%23d#top"},
        {{"test://open/gift", "id%3D7 x"}, "test://open/gift?_p=id%3D7%20x"}};
    // In the second case "%3D" stays as it is and is not escaped again to "%253D", while the space
    // becomes "%20". The space that ends the expected text shows that nothing follows the URL.
    for (const auto& [link, opened] : cases) {
        attribution->LinkResolved(link);
        EXPECT_THAT(events->Take(), Contains(StartsWith(Concat("Deep_Link URL=", opened, " ")))) << opened;
    }
}

// Texts of 150 characters come out at 100. A parameter called "URL" gives way to the referrer's
// own address, while "utm_source" is passed on.
TEST_F(AnalyticsTest, AReferrersTextsAreCutTo100CharactersAndItsLinkCannotReplaceItsFacts) {
    Start();
    events->Take();
    InstallReferrer::Result result;
    result.ReferrerUrl = std::string(150, 'u');
    result.ParameterMap.Add("URL", "spoofed");
    result.ParameterMap.Add("utm_source", std::string(150, 's'));
    // Both levels are optional, so each is created before its fields can be filled.
    auto& decoded = result.Facebook.emplace().Decoded.emplace();
    std::string* const fields[] = {
        &decoded.AdId,       &decoded.AdObjectiveName, &decoded.AdGroupId,       &decoded.AdGroupName,
        &decoded.CampaignId, &decoded.CampaignName,    &decoded.CampaignGroupId, &decoded.CampaignGroupName,
        &decoded.AccountId};
    // 99 letters and "bc" make 101 characters, one too many. The cut must keep the "b" and drop
    // the "c", which shows an error of one in either direction.
    for (std::string* field : fields) *field = std::string(99, 'a') + "bc";
    analytics->LogInstallReferrer(result);
    const std::vector<std::string> sent = events->Take();
    ASSERT_THAT(sent, ElementsAre(StartsWith(Concat("InstallReferrer URL=", std::string(100, 'u'), " "))));
    EXPECT_THAT(sent[0], AllOf(HasSubstr(Concat(" utm_source=", std::string(100, 's'), " ")), Not(HasSubstr("spoofed")),
                               Not(HasSubstr("FB_data")), Not(HasSubstr("FB_nonce"))));
    for (const char* name : {"FB_AdId", "FB_AdObjectiveName", "FB_AdGroupId", "FB_AdGroupName", "FB_CampaignId",
                             "FB_CampaignName", "FB_CampaignGroupId", "FB_CampaignGroupName", "FB_AccountId"}) {
        // The space after "b" marks the end of the value, so a text left uncut would not match.
        EXPECT_THAT(sent[0], HasSubstr(Concat(" ", name, "=", std::string(99, 'a'), "b "))) << name;
    }
}

/// Hears the framework's advert events, which the desktop's controllers leave out.
class AdvertEar : public Analytics::IAnalyticsController {
public:
    // The calls with empty bodies leave no trace, so `heard` holds advert events alone.
    void SetupController(Analytics::AnalyticsManager&, int) override {}
    void SetPlayerId(const std::string&) override {}
    void SetExperiment(const std::string&) override {}
    void SetSegment(const std::string&) override {}
    void Activate() override {}
    void Deactivate() override {}
    void LogAdvertRevenue(const Analytics::RevenueData&) override {}
    void LogAdvert(Analytics::AdvertType, Analytics::AdvertMode mode, const std::string&,
                   const std::string& placement) override {
        // Written as the mode's name and the placement, for example "Reward roof".
        heard.push_back(Concat(EnumName(mode), " ", placement));
    }
    void LogCustomEvent(const std::string&, const Analytics::EventData&) override {}
    void LogTransaction(const Shared<::Platform::Product>&, const std::string&, bool) override {}

    std::vector<std::string> heard;
};

// Adds the ear to the controllers that the template creates, so those go on receiving events too.
// The ear is shared, and a case can read it through the manager while the controller list holds
// it.
class HearingAnalytics : public TemplateAnalyticsManager {
public:
    Shared<AdvertEar> ear = MakeShared<AdvertEar>();

protected:
    std::vector<Shared<Analytics::IAnalyticsController>> CreateControllers() override {
        auto controllers = TemplateAnalyticsManager::CreateControllers();
        controllers.push_back(ear);
        return controllers;
    }
};

}
}

REGISTER_TYPE(Template::HearingAnalytics);

namespace Template {
namespace {

TEST_F(AnalyticsTest, OnlyARewardedVideosRewardReachesTheFramework) {
    // Must be set before `Start`, because `Launch` copies the list for the initialiser to read.
    moreManagers = {&TypeOf<HearingAnalytics>()};
    Start();
    const Ref<HearingAnalytics> hearing = initialiser->GetManager<HearingAnalytics>();
    hearing->Activate();
    events->Take();
    hearing->LogAdvertRewardGiven(AdType::VideoReward, "gems", 5, "roof");
    // The interstitial's reward has an empty name, so its line goes without "reward=". It still
    // reaches the desktop's events, but the ear hears nothing of it.
    hearing->LogAdvertRewardGiven(AdType::Interstitial, "", 1, "gate");
    EXPECT_THAT(events->Take(), ElementsAre(StartsWith("zv_ad_rewarded_reward reward=gems amount=5 Session_Count="),
                                            StartsWith("zv_ad_interstitial_reward amount=1 Session_Count=")));
    EXPECT_THAT(hearing->ear->heard, ElementsAre("Reward roof"));
}

// The lines are compared by their place in the record: the start comes first, then the player id,
// then the opt-in. An id set later would miss whatever tracking sends first.
TEST_F(AnalyticsTest, ThePlayerIdReachesAttributionBeforeTrackingIsAllowed) {
    Start();
    const std::vector<std::string> heard = attribution->Take();
    const auto id =
        std::ranges::find_if(heard, [](const std::string& line) { return line.starts_with("user_id id="); });
    const auto optIn = std::ranges::find(heard, "tracking_opt_in");
    ASSERT_NE(id, heard.end());
    EXPECT_LT(id, optIn);
    EXPECT_EQ(std::ranges::count_if(heard, [](const std::string& line) { return line.starts_with("user_id"); }), 1);
    // The service starts once, from its object, with the manager's session timeout.
    EXPECT_EQ(std::ranges::count(heard, "initialise key= timeout=60"), 1);
    EXPECT_LT(std::ranges::find(heard, "initialise key= timeout=60"), id);
    const Ref<Engine::GameObject> object = Engine::FindObject("SingularSDKObject");
    ASSERT_TRUE(object);
    EXPECT_FALSE(object->GetComponent<AttributionSdkObject>()->initialiseOnCreate);

    // Switching the manager off and on again must not start the service a second time.
    analytics->Deactivate();
    analytics->Activate();
    EXPECT_THAT(attribution->Take(), Not(Contains(StartsWith("initialise"))));
}

// The state picks the event's name and the reason or game becomes a parameter, as in
// "Continue_Offered Continue_Reason=Score".
TEST_F(AnalyticsTest, OffersAndPromotionsAreNamedByTheirStateAndRefuseAnyOther) {
    using State = TemplateAnalyticsManager::ContinueState;
    using Promotion = TemplateAnalyticsManager::PromotionState;
    Start();
    events->Take();
    analytics->LogContinue(State::Offered, TemplateAnalyticsManager::ContinueReason::Score);
    analytics->LogContinue(State::Claimed, TemplateAnalyticsManager::ContinueReason::Interval);
    analytics->LogPromotion(Promotion::Served, "Cells", "a1");
    analytics->LogPromotion(Promotion::Clicked, "Cells", "a1");
    EXPECT_THAT(events->Take(), ElementsAre(StartsWith("Continue_Offered Continue_Reason=Score "),
                                            StartsWith("Continue_Claimed Continue_Reason=Interval "),
                                            StartsWith("Promotion_Served Promotion_Game=Cells Asset_Id=a1 "),
                                            StartsWith("Promotion_Clicked Promotion_Game=Cells Asset_Id=a1 ")));
    // 7 is cast from a number and matches no named state. It has to throw before anything is
    // logged, which the empty record below confirms.
    EXPECT_THROW(analytics->LogContinue(State(7), TemplateAnalyticsManager::ContinueReason::Score),
                 NotImplementedError);
    EXPECT_THROW(analytics->LogPromotion(Promotion(7), "Cells", "a1"), NotImplementedError);
    EXPECT_THAT(events->Take(), IsEmpty());
}

// Numbers are cut, not rounded: 9.9 gives 9 and 999999 gives 999k. A duration moves to the next
// unit once it is past the edge, so 60 is still seconds and 61 is one minute.
TEST(AnalyticsBucketTest, BucketsChangeAtTheirEdges) {
    // 1e300 is held at the largest int, 2147483647, and so reads 2147M. Infinity takes another
    // path and comes out as the smallest int, with no unit.
    const std::pair<double, const char*> numbers[] = {{9.9, "9"},
                                                      {-42, "-4da"},
                                                      {100, "1h"},
                                                      {999999, "999k"},
                                                      {1e6, "1M"},
                                                      {1e300, "2147M"},
                                                      {INFINITY, "-2147483648"}};
    for (const auto& [value, id] : numbers) EXPECT_EQ(TemplateAnalyticsManager::GetNumericId(value), id);
    const std::pair<double, const char*> durations[] = {
        {60, "60seconds"}, {61, "1minutes"}, {3600, "60minutes"}, {86400, "24hours"}, {604801, "1weeks"}};
    for (const auto& [value, id] : durations) EXPECT_EQ(TemplateAnalyticsManager::GetDurationId(value), id);
}

using ExperimentTest = ManagersTest;

// A known name is logged with whatever text it was given, even one that its variable cannot read.
// An unknown name logs nothing.
TEST_F(ExperimentTest, AVariantIsStoredUntilClearedButReadOnlyByVariablesThatAskForIt) {
    Start();
    Ref<BaseTemplateExperimentManager> experiments = initialiser->BaseExperimentManager();
    experiments->AdvertsDisabled->ValueHasChanged.Add(experiments.Get(), Note("changed"));
    events->Take();
    experiments->SetExperimentVariant("ads_disab", "YES");
    // "YES" and "on" both mean true, so listeners hear one change, while the stored text moves on
    // to "on", as the minigame event shows.
    experiments->SetExperimentVariant("ads_disab", "on");
    // Not a number, so the interval is missing from the minigame event's parameters.
    experiments->SetExperimentVariant("ad_interval", "a_b");
    experiments->SetExperimentVariant("unknown", "1");
    analytics->LogStartMinigame(1, "");
    EXPECT_THAT(heard, ElementsAre("changed"));
    EXPECT_THAT(events->Take(),
                ElementsAre(StartsWith("ads_disab_YES"), StartsWith("ads_disab_on"), StartsWith("ad_interval_a_b"),
                            "Start_MiniGame Time_In_Menu=1 ads_disab=on Session_Count=1"));
    // Created with false as its last argument, unlike the variables made with true in the next
    // case. After the relaunch it reads the stored "yes" in place of its default.
    EXPECT_TRUE(experiments->CreateBooleanVariable("kept_probe", false, false)->Set("yes"));

    StartAgain();
    // The relaunch replaces the managers, so the reference has to be fetched again.
    experiments = initialiser->BaseExperimentManager();
    // The template's variables are set by the service at each launch, so they start from their defaults.
    EXPECT_FALSE(experiments->AdvertsDisabled->Value());
    EXPECT_TRUE(experiments->AdvertsDisabled->HasStoredValue());
    EXPECT_EQ(experiments->AdvertInterval->Value(), 120);
    EXPECT_TRUE(experiments->CreateBooleanVariable("kept_probe", false, false)->Value());
    // Clearing removes the saved key too, which is "StoredExperiments" followed by the variable's
    // name.
    experiments->ClearExperimentVariant("ads_disab");
    EXPECT_FALSE(experiments->AdvertsDisabled->HasStoredValue());
    EXPECT_FALSE(saves->HasKey("StoredExperimentsads_disab"));
}

// A text that a variable cannot read makes `Set` return false and leaves the earlier value in
// place.
TEST_F(ExperimentTest, EachKindReadsItsOwnTexts) {
    Start();
    BaseTemplateExperimentManager& experiments = *initialiser->BaseExperimentManager();
    const auto point = experiments.CreateVector2Variable("twelve_chars", {}, true);
    EXPECT_TRUE(point->Set("(1.5, 2)"));
    EXPECT_FALSE(point->Set("1,2,3"));
    EXPECT_EQ(point->Value(), Vector2(1.5f, 2));
    const auto kind = experiments.CreateEnumerationVariable("kind", ProductClass::Basic, true);
    // Names match in any case and read back as declared. A number is refused, even though an
    // enumeration is stored as one.
    EXPECT_TRUE(kind->Set("PREMIUM"));
    EXPECT_FALSE(kind->Set("7"));
    EXPECT_EQ(kind->StringValue(), "Premium");
    // A name may have 12 characters, as "twelve_chars" does, and 13 are too many. "att_ver" is
    // short enough but is refused with a different error.
    EXPECT_THROW(experiments.CreateIntegerVariable("thirteen_char", 0, true), InvalidOperationError);
    EXPECT_THROW(experiments.CreateIntegerVariable("att_ver", 0, true), ArgumentError);

    const auto segment = experiments.CreateWildcardVariable("segment", "pay*", true);
    // A pattern must cover the whole text and is case-sensitive. "*" may stand for nothing, "?"
    // for exactly one character, and "." means itself. "*ab*c" has to go on past the first "a" and
    // the first "c" to match "aaabxcc".
    const std::tuple<const char*, const char*, bool> cases[] = {{"", "", false},
                                                                {"*", "", true},
                                                                {"tier?", "tier1", true},
                                                                {"tier?", "tier10", false},
                                                                {"seg_*", "xseg_a", false},
                                                                {"a.c", "abc", false},
                                                                {"*ab*c", "aaabxcc", true},
                                                                {"us", "US", false}};
    for (const auto& [pattern, text, matches] : cases) {
        segment->Set(pattern);
        EXPECT_EQ(segment->Compare(text), matches) << pattern << " " << text;
    }
    // Clearing brings back the default pattern "pay*", which matches "paying".
    segment->Clear();
    EXPECT_TRUE(segment->Compare("paying"));
}

}
}
