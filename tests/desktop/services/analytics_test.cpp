/*
 * Checks what reaches the desktop analytics file, and when, as consent comes and goes. Tests log
 * through Reporter, run a few frames and read the file back, since events are held until
 * activation and written later. The journal behind such files is tested alone for its size limit,
 * and the last test follows the loading of friends from no platform to a signed-in one.
 */
#include "base/text.h"
#include "desktop/files.h"
#include "desktop/local_analytics.h"
#include "desktop/local_social_login.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/social/social_manager.h"
#include "service_test.h"

namespace Zelvoran::Analytics {
namespace {

using ::testing::SizeIs;

// Gives the manager fixed answers, so expected lines can be written out in full. The player id
// here is the one known at start-up, which a later test replaces before activation.
class Reporter : public AnalyticsManager {
public:
    double revenue = 0;

private:
    int SessionTimeout() const override { return 60; }
    std::string GetPlayerId() override { return "chief"; }
    void AddCommonParameters(EventData& eventData) override { eventData.Set("Session_Count", 2); }
    void AccumulateAdvertRevenue(AdvertType, const std::string&, double amount) override { revenue += amount; }
};

class AnalyticsTest : public ServiceTest {
public:
    // The analytics service must be provided before Start boots the manager, so the two steps are
    // kept apart and a test can add services in between.
    AnalyticsTest() { Provide<Platform::Analytics, Desktop::LocalAnalytics>(platform.folder.Path(), platform.clock); }

    Reporter& Start() {
        Boot<Reporter>();
        return *GetManager<Reporter>();
    }
    std::vector<std::string> Written() {
        // Events reach the file some frames after they are logged, so reading at once could miss
        // them.
        RunFrames(5);
        std::vector<std::string> events;
        const auto file = std::filesystem::path(platform.folder.Path()) / "analytics.jsonl";
        // A file that does not exist yet reads as no events. The line break after the last event
        // leaves an empty piece, which is skipped.
        for (const std::string& line : Split(Desktop::ReadFile(file).value_or(""), "\n")) {
            if (line.empty()) continue;
            const Json entry = Json::Parse(line);
            events.push_back(entry.At("event").AsText() + entry.At("parameters").ToString());
        }
        return events;
    }
};

TEST_F(AnalyticsTest, WhatWasHeldBackIsSentByKindInTheSdksForm) {
    Reporter& reporter = Start();
    // Logged first but expected last: on activation the custom events go out before the advert
    // revenue.
    reporter.LogAdvertRevenue({AdvertType::Banner, "Mediator", "USD", 0.5});
    reporter.LogCustomEvent("Monetisation", {{"First", "big sale!"}, {"Value", 3}}, true);
    reporter.LogCustomEvent("2nd try", {{"_on", true}, {"é", AdvertMode::Reward}}, false);
    EXPECT_THAT(Written(), IsEmpty());
    reporter.Activate();
    const std::string impression =
        R"(ad_impression{"ad_platform":"Mediator","ad_source":null,"ad_unit_name":null,"ad_format":null,"currency":"USD","value":0.5})";
    // Names are made to fit the SDK: in "big sale!" the space and the mark each become an
    // underscore, "2nd try" gets "x_" before its digit, and "_on" gets an x. The letter é is kept.
    // In the events named by the first value and by "2nd try", values are sent as text, so 3
    // becomes "3" and true becomes "True".
    EXPECT_THAT(Written(), ElementsAre(R"(big_sale_{"Value":"3"})",
                                       R"(Monetisation{"First":"big sale!","Value":3,"Session_Count":2})",
                                       R"(x_2nd_try{"x_on":"True","é":"Reward"})", impression, "zv_" + impression));
    // The impression is written under two names, but its revenue is added once.
    EXPECT_EQ(reporter.revenue, 0.5);
}

// The id given before consent is the one the SDK hears: the one read at start-up would be stale by then.
TEST_F(AnalyticsTest, WhatIsSetBeforeActivationArrivesWithItAndAttributesPassAtOnceWhileDeactivated) {
    Reporter& reporter = Start();
    // Returns the user part of each written line, which shows the id and attributes in force when
    // that event was sent.
    const auto users = [&] {
        std::vector<std::string> seen;
        RunFrames(5);
        const auto file = std::filesystem::path(platform.folder.Path()) / "analytics.jsonl";
        for (const std::string& line : Split(Desktop::ReadFile(file).value_or(""), "\n")) {
            if (!line.empty()) seen.push_back(Json::Parse(line).At("user").ToString());
        }
        return seen;
    };
    std::vector<std::string> actions;
    reporter.RegisterActivatedAction(Bind(&reporter, [&] { actions.push_back("first activation"); }));
    reporter.UpdatePlayerId("warden");
    reporter.SetExperiment("night");
    // Set twice before activation, so only the later value may arrive.
    reporter.SetExperiment("day");
    reporter.Activate();
    EXPECT_THAT(actions, ElementsAre("first activation"));
    reporter.LogTutorialComplete();
    EXPECT_THAT(users(), ElementsAre(R"({"id":"warden","experiment":"day"})"));

    reporter.Deactivate();
    reporter.SetSegment("rookies");
    // Held back while deactivated, so the file still has one line; it is written after the next
    // Activate and carries the segment set meanwhile.
    reporter.LogTutorialComplete();
    reporter.RegisterActivatedAction(Bind(&reporter, [&] { actions.push_back("again"); }));
    EXPECT_THAT(users(), SizeIs(1));
    EXPECT_THAT(actions, SizeIs(1));
    reporter.Activate();
    // An action runs once for its registration, so the second activation does not repeat the first
    // one.
    EXPECT_THAT(actions, ElementsAre("first activation", "again"));
    EXPECT_THAT(users(), ElementsAre(R"({"id":"warden","experiment":"day"})",
                                     R"({"id":"warden","experiment":"day","segment":"rookies"})"));
}

TEST_F(AnalyticsTest, NothingIsWrittenOnceConsentIsWithdrawnEvenBeforeTheSdkWasReady) {
    struct SlowCheck : Platform::AnalyticsDependencies {
        // Keeps the completion instead of calling it, so the test decides when the SDK becomes
        // ready.
        void CheckAndFix(Action<Status> completion) override { answer = completion; }
        Action<Status> answer;
    };
    const Ref<SlowCheck> check = Provide<Platform::AnalyticsDependencies, SlowCheck>();
    // Collection is switched on beforehand, so an empty file cannot be put down to its having been
    // off from the start.
    platform.services.Get<Platform::Analytics>().SetCollectionEnabled(true);
    Reporter& reporter = Start();
    reporter.Activate();
    reporter.LogTutorialComplete();
    reporter.Deactivate();
    // Readiness arrives after consent was withdrawn, and the event logged in between must not slip
    // out with it.
    check->answer(SlowCheck::Status::Available);
    reporter.LogTotalPlayTime(TotalPlayTime::FiveMinutes);
    EXPECT_THAT(Written(), IsEmpty());
}

// The file stays open between lines, so its size is counted as it grows and taken afresh by a new journal.
TEST(JournalTest, AppendsLineByLineAndStartsAFreshFileWhenFull) {
    Testing::TemporaryFolder folder;
    const auto file = std::filesystem::path(folder.Path()) / "log.jsonl";
    const auto lines = [](const std::filesystem::path& path) {
        return Split(Desktop::ReadFile(path).value_or(""), "\n");
    };
    {
        // The limit is in bytes, with quotes and line break counted: "first" takes 8 and "second"
        // 9, which makes 17 and fits within 20.
        Desktop::Journal journal(file, 20);
        journal.Append(Json("first"));
        journal.Append(Json("second"));
        EXPECT_THAT(lines(file), ElementsAre(R"("first")", R"("second")", ""));
    }
    // The new journal must start from the 17 bytes already in the file. Adding the 8 of "third"
    // would make 25, so the full file is moved to .old first.
    Desktop::Journal journal(file, 20);
    journal.Append(Json("third"));
    EXPECT_THAT(lines(file), ElementsAre(R"("third")", ""));
    EXPECT_THAT(lines(file.string() + ".old"), ElementsAre(R"("first")", R"("second")", ""));
    journal.Append(Json("fourth"));
    // "third" and "fourth" again make 17, so "fifth" starts another file. The .old file is
    // replaced, not extended, so "first" and "second" are gone.
    journal.Append(Json("fifth"));
    EXPECT_THAT(lines(file), ElementsAre(R"("fifth")", ""));
    EXPECT_THAT(lines(file.string() + ".old"), ElementsAre(R"("third")", R"("fourth")", ""));
}

TEST_F(ServiceTest, FriendsLoadWithNoPlatformSignedOutAndSignedIn) {
    const auto login = Provide<Platform::SocialLogin, Desktop::LocalSocialLogin>();
    Boot<Social::SocialManager>();
    Social::SocialManager& social = *GetManager<Social::SocialManager>();
    const auto friendNames = [&] {
        // The callback runs before LoadAllFriends returns, so the words can be taken straight away
        // without running frames.
        social.LoadAllFriends([&](bool loaded) {
            heard.push_back(loaded ? "loaded" : "failed");
            for (const auto& profile : social.GetAllFriends()) heard.push_back(profile->Id() + profile->UserName());
        });
        return TakeHeard();
    };
    // Asking for friends before a load is an error, while a load with no platform at all succeeds
    // with an empty list.
    EXPECT_THROW(social.GetAllFriends(), InvalidOperationError);
    EXPECT_THAT(friendNames(), ElementsAre("loaded"));
    social.Initialise(false);
    EXPECT_THAT(friendNames(), ElementsAre("loaded"));
    EXPECT_TRUE(login->isTracking);
    social.UpdateGdpr(false);
    social.UpdateCcpa(true);
    EXPECT_FALSE(login->isTracking);
    EXPECT_THAT(login->processingOptions, ElementsAre("LDU"));

    // The local login answers each graph path with what the test puts there. The friends path has
    // no answer yet, so the first load after signing in reports "failed".
    login->graph["/me"].dictionary = Json::Parse(R"({"id": "1", "name": "Chief"})");
    const auto network = social.GetFirstMatchingSocialPlatform(&Social::SocialPlatform::CanPubliclyPost);
    social.Authenticate(network);
    RunFrames(3);
    EXPECT_EQ(network->LocalUser()->UserName(), "Chief");
    EXPECT_THAT(friendNames(), ElementsAre("failed"));
    // The id is a number here and must come out as text, hence "7Pat".
    login->graph["/me/friends"].dictionary = Json::Parse(R"({"data": [{"id": 7, "name": "Pat"}]})");
    EXPECT_THAT(friendNames(), ElementsAre("loaded", "7Pat"));
    const auto platformOfFriend = social.GetAllFriends().at(0)->GetSocialPlatform();
    ASSERT_TRUE(platformOfFriend);
    // The friend belongs to a platform object of its own, not to the one that signed in.
    EXPECT_NE(platformOfFriend.Get(), network.Get());
    EXPECT_FALSE(platformOfFriend->LocalUser()) << "a friend's platform is never started";
}

}
}
