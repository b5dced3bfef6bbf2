/*
 * Checks how the idle economy behaves as time passes and the player comes and goes: pay for
 * absences, session counts, campaign hours, spins, prompts and the animated balance counter. The
 * session tests share a fixture whose clock, saves and log they drive by hand: a test passes time
 * or writes a saved value, calls into the economy, then reads the balance, the offered reward or
 * the log. Order matters, since an absence is settled by Online after the time has passed. Two
 * fakes replace the display, one recording requests, the other handing its coin callback to the
 * test.
 */
#include "economy_fixture.h"
#include "framework/ui/binding/nodes/animate_nodes.h"
#include "framework/ui/binding/nodes/number_nodes.h"
#include "template/idle/timer_text.h"

namespace Template {

using testing::ElementsAre;

namespace {

/// The desk's 5 a second, times the estimate's 0.5, the welcome's 0.8 and the elite upgrade's 1.5.
constexpr double perSecondAway = 3;

// Answers as the HUD and records what it is asked for. Both currencies share the one counter, and
// a popup is recorded under its title in the same list as the dialogs.
struct FakeHud : Tracked, IIdleHud {
    // The counter gets its own animation storage here, because the counter tests need one to move
    // the playback position by hand.
    FakeHud() { counter->animateCountDataStorage = Engine::CreateAsset<Ui::UiDataStorageNodeAnimate>(); }

    Ui::UiDataStorageNodeNumberCountText& Counter(CurrencyType) const override { return *counter; }
    std::vector<Ref<GameObject>> CanvasObjects() const override { return {}; }
    void UpdateManagementBadges(int count) override { badges.push_back(count); }
    void SetSettingsButtonEnabled(bool) override {}
    void SetButtonsActive(bool) override {}
    bool DisplayingMenu() const override { return false; }
    bool ShowCampaign() override { return Open("campaign"); }
    bool ShowSurveyDialog() override { return Open("survey"); }
    bool ShowSpecialEventDialog() override { return Open("event"); }
    bool ShowJoinDiscord() override { return Open("discord"); }
    bool ShowReviewDialog() override { return Open("review"); }
    bool ShowPopup(const std::string& title, const Shared<GameObject>&, Action<>) override { return Open(title); }

    // Records the dialog before answering, so a refused one also appears in the list. Tests that
    // count entries count attempts, not dialogs accepted.
    bool Open(const std::string& dialog) {
        opened.push_back(dialog);
        return !refused;
    }

    Shared<Ui::UiDataStorageNodeNumberCountText> counter = Engine::CreateAsset<Ui::UiDataStorageNodeNumberCountText>();
    std::vector<std::string> opened;
    std::vector<int> badges;
    bool refused = false;
};

// Plays no effect and ignores the amount; it only keeps the landing callback. A test first awards
// currency with the Burst effect, which sets hit, and then calls hit with the value of each coin
// it wants to land.
struct FakeBurst : Engine::Component, ICollectBurst {
    Currency CurrencyType() const override { return currency; }
    void Burst(double, Action<double, bool> onParticleHit) override { hit = onParticleHit; }

    Currency currency = Currency::Soft;
    Action<double, bool> hit;
};

}
}

// The unnamed namespace does not get in the way of this name, since its members can be reached
// through the namespace around it.
REGISTER_TYPE(Template::FakeBurst);

namespace Template {

// The expected amounts start from a balance of 1000 soft currency and grow by 3 for each second
// paid. An absence of 60 s goes straight into the balance, while one of 1000 s becomes an offer
// that waits to be released.
class SessionTest : public EconomyTest {
public:
    // Pause has to come before the time passes, because it stores the state the absence is
    // measured from, including the campaign time left. Online then settles the absence against the
    // moved clock.
    void Away(Duration time) {
        Pause();
        Pass(time);
        economy->offline.Online();
    }
    // Needs an open offer, as the reward is dereferenced without a check.
    double Offered() const { return economy->offline.NewOfflineReward()->Amount(); }
};

TEST_F(SessionTest, AShortAbsenceIsPaidAtOnceAndALongOneOfferedUpToTheCap) {
    events.OfflineHasEnded.Add(this, [&](int paid, const auto&, int away, int cap) {
        log.push_back(Concat(paid, " of ", away, " up to ", cap));
    });
    // 60 s at 3 a second add 180, which makes 1180. An absence this short does not count as a
    // session, whereas the 61 s used in the test of daily counts do.
    Away(60s);
    EXPECT_DOUBLE_EQ(Soft(), 1000 + 60 * perSecondAway);
    EXPECT_EQ(economy->sessions.DailySessionCount(), 0);

    // One campaign hour raises the cap from 7200 s to 10800 s, so 10800 of the 20000 s are
    // offered, worth 32400. The balance stays at 1180, because an offer is not paid in until it is
    // released.
    economy->campaign.CampaignAdvert({});
    Away(20000s);
    EXPECT_THAT(log, testing::Contains("10800 of 20000 up to 10800"));
    EXPECT_DOUBLE_EQ(Offered(), 10800 * perSecondAway);
    EXPECT_DOUBLE_EQ(Soft(), 1000 + 60 * perSecondAway);
    EXPECT_EQ(economy->sessions.DailySessionCount(), 1);
}

// The cap adds the campaign hours that were left at the pause, which a damaged save may give as any number.
TEST_F(SessionTest, ASavedCampaignTimeBeyondFourHoursExtendsTheCapByFour) {
    events.OfflineHasEnded.Add(this, [&](int paid, const auto&, int away, int cap) {
        log.push_back(Concat(paid, " of ", away, " up to ", cap));
    });
    // INT_MAX - 7199 is the smallest value that overflows an int when the base cap of 7200 is
    // added. Both positive values must be cut to four hours, giving 7200 + 14400 = 21600, and both
    // negative ones must add nothing.
    for (const int saved : {INT_MAX, INT_MAX - 7199, -1, INT_MIN}) {
        SCOPED_TRACE(saved);
        // The first two rounds expect the same text, so a leftover entry would let the second pass
        // without an event of its own.
        log.clear();
        Pause();
        // Written after Pause, which stores the campaign time itself and would replace a value set
        // earlier.
        Saves().SetInt("IdleGameManager_CampaignOfflineTime", saved);
        Pass(30000s);
        economy->offline.Online();
        const int cap = saved > 0 ? 7200 + 4 * 3600 : 7200;
        EXPECT_THAT(log, testing::Contains(Concat(cap, " of 30000 up to ", cap)));
        EXPECT_DOUBLE_EQ(Offered(), cap * perSecondAway);
        // An offer left open would survive into the next round and spoil its expected amount.
        economy->offline.NewOfflineReward()->Release(CurrencyAwardEffect::None);
    }
}

TEST_F(SessionTest, AnOpenRewardSurvivesTheVideoThatMultipliesIt) {
    Away(1000s);
    showingVideo = true;
    // While the video shows, these 200 s are paid directly into the balance and the open offer
    // keeps its 1000 s.
    Away(200s);
    EXPECT_DOUBLE_EQ(Offered(), 1000 * perSecondAway);

    economy->offline.OfflineRewardAdvert(economy->offline.NewOfflineReward(),
                                         [](bool, const auto& reward) { reward->Release(CurrencyAwardEffect::None); });
    // The advert triples only the offer: 200 + 3 * 1000 = 3200 s at 3 a second, so the balance
    // ends at 10600.
    EXPECT_DOUBLE_EQ(Soft(), 1000 + (200 + 3 * 1000) * perSecondAway);
}

// A cycle of no length would promise an infinite reward, and put it into the saved balance.
TEST_F(SessionTest, ABuildingWhoseCycleTakesNoTimeEarnsNothingAway) {
    world.buildings[0].rate = 0;
    world.buildings[0].interval = 0;
    Away(1000s);
    // A NaN would fail here as well as an infinity, since it compares unequal to 0.
    EXPECT_EQ(Offered(), 0);
    EXPECT_EQ(economy->wallet.DeferredCurrency(), 0);
}

TEST_F(SessionTest, TimeAwayIsPaidOnceAcrossLaunches) {
    Restart(1000s);
    EXPECT_DOUBLE_EQ(Offered(), 1000 * perSecondAway);
    // The offer is not released by hand, yet its 3000 must be in the balance after these launches.
    // The second one would reveal a repeated payment.
    Restart(0s);
    Restart(0s);
    EXPECT_DOUBLE_EQ(Soft(), 1000 + 1000 * perSecondAway);
}

TEST_F(SessionTest, AnAbsenceIsPaidOnceEvenIfTheGameIsKilledAfterPayingIt) {
    const struct {
        Duration untilKilled, away;
        double wallSetBack;
        // In the second case the 100 s before the kill count together with the 500 s after it, so
        // 600 s are deferred. In the third the wall clock goes back by 5000 s and no time passes,
        // which must yield nothing.
        double offered;
    } cases[] = {{0s, 200s, 0, 200}, {100s, 500s, 0, 600}, {0s, 0s, 5000, 0}};
    for (const auto& [untilKilled, away, wallSetBack, offered] : cases) {
        Restart(1000s);
        economy->offline.NewOfflineReward()->Release(CurrencyAwardEffect::None);
        const double collected = Soft();
        Pass(untilKilled);
        // Saves the state with the payment already collected, so the relaunch has to recognise
        // that absence as settled.
        Saves().Save();
        economy.reset();
        platform.clock.wall = platform.clock.wall - wallSetBack;
        CrashAndRelaunch(away);
        Start();
        // The collected balance must not move at relaunch; only the new absence appears, and only
        // as deferred currency, such as 200 * 3 = 600 in the first case.
        EXPECT_DOUBLE_EQ(Soft(), collected);
        EXPECT_DOUBLE_EQ(economy->wallet.DeferredCurrency(), offered * perSecondAway);
    }
}

TEST_F(SessionTest, SessionsAreCountedPerUtcDay) {
    Sessions& sessions = economy->sessions;
    Away(61s);
    Away(61s);
    EXPECT_EQ(sessions.DailySessionCount(), 2);
    EXPECT_THAT(log, testing::Not(testing::Contains(testing::StartsWith("MaxCurrency"))));

    // Epoch seconds modulo 86400 give the time since UTC midnight, so at 80000 s into the day 6400
    // remain. The extra 61 s carry the return past midnight, where the count starts again at 1 and
    // the MaxCurrency entry is logged.
    const double untilMidnight = 86400 - std::fmod(RealEpochSeconds(), 86400);
    Away(Duration(untilMidnight + 61));
    EXPECT_EQ(sessions.DailySessionCount(), 1);
    EXPECT_EQ(sessions.SessionDay(), sessions.CurrentDay());
    EXPECT_EQ(sessions.DailyLaunchTime(), RealEpochSeconds());
    EXPECT_THAT(log, testing::Contains(testing::StartsWith("MaxCurrency 0 ")));
}

TEST_F(SessionTest, TheWallClockCountsOnlyAfterAReboot) {
    const double rebooted = 1e9;
    const struct {
        double wall, steady;
        int away;
    } cases[] = {{-5000, 300, 300}, {5000, 300, 300}, {5000, -rebooted, 5000}, {-5000, -rebooted, 0}};
    for (const auto& [wall, steady, away] : cases) {
        // Nothing is collected between the cases, so only the growth of the deferred amount is
        // compared.
        const double before = economy->wallet.DeferredCurrency();
        // The half second keeps the elapsed time away from a whole number: 300.5 s are paid as
        // 300, and a tiny rounding error in the doubles cannot tip the result to 299.
        Saves().SetDouble("IdleGameManager_OfflineRealTime", RealEpochSeconds() - wall - 0.5);
        Saves().SetDouble("IdleGameManager_OfflineUptime", economy->offline.Uptime() - steady - 0.5);
        economy->offline.Online();
        EXPECT_NEAR(economy->wallet.DeferredCurrency() - before, away * perSecondAway, 1e-6);
    }
}

TEST_F(SessionTest, TheCampaignGrowsByTheHourUpToFour) {
    Campaign& campaign = economy->campaign;
    hasVideo = false;
    campaign.CampaignAdvert([&](bool watched) { log.push_back(ToText(watched)); });
    // Without a video the callback still runs, with false, and no hour is added.
    EXPECT_THAT(log, ElementsAre("False"));
    EXPECT_EQ(campaign.CampaignCount(), 0);

    hasVideo = true;
    // Five videos still give four hours. After three and a half of them, half an hour is left and
    // counts as 1; five stacked hours would leave one and a half and count as 2.
    for (int video = 0; video < 5; ++video) campaign.CampaignAdvert({});
    Pass(3h + 30min);
    EXPECT_EQ(campaign.CampaignCount(), 1);
    // An end time far in the future still reads as four hours.
    campaign.SetCampaignEndTime(RealEpochSeconds() + 1e12);
    EXPECT_EQ(campaign.CampaignCount(), 4);
}

TEST_F(SessionTest, AnOpportunityAdvertMarksTheTimeItEnded) {
    Pass(10s);
    hasVideo = false;
    EXPECT_FALSE(economy->placements.ShowOpportunityAdvert({}, {}, {}, "chest"));
    // A failed advert leaves the time untouched; only the one that is shown sets it to the
    // present.
    EXPECT_EQ(economy->placements.OpportunityShownTime(), 0);
    hasVideo = true;
    EXPECT_TRUE(economy->placements.ShowOpportunityAdvert([&] { log.push_back("watched"); }, {}, {}, "chest"));
    EXPECT_EQ(economy->placements.OpportunityShownTime(), RealEpochSeconds());
    EXPECT_THAT(log, testing::Contains("watched"));
}

TEST_F(SessionTest, SpinsRefillEachDay) {
    economy->spins.SetDailySpinCount(1);
    EXPECT_EQ(economy->spins.DailySpinCount(), 1);
    // A full 24 hours crosses a UTC midnight whatever the time of day, so the one remaining spin
    // is replaced by the daily three.
    Pass(24h);
    EXPECT_EQ(economy->spins.DailySpinCount(), 3);
    noAds = true;
    // With noAds set the count reads 0, although the refill has just given 3.
    EXPECT_EQ(economy->spins.DailySpinCount(), 0);
}

// A damaged count below zero counts from none: the wheel shows no debt of spins, and the survey stops after three.
TEST_F(SessionTest, SavedSpinAndSurveyCountsBelowZeroCountFromNone) {
    FakeHud display;
    hud = display;
    Pass(72h);
    const struct { int saved, spins, surveys; } cases[] = {{-1, 0, 3}, {INT_MIN, 0, 3}, {INT_MAX, INT_MAX, 0}};
    for (const auto& [saved, spins, surveys] : cases) {
        SCOPED_TRACE(saved);
        // The count must belong to today, otherwise the daily refill would replace the damaged
        // value with 3 before it is read.
        economy->spins.SetSpinDay(economy->sessions.CurrentDay());
        economy->spins.SetDailySpinCount(saved);
        EXPECT_EQ(economy->spins.DailySpinCount(), spins);

        economy->prompts.SetSurveySeenCount(saved);
        display.opened.clear();
        // Five days with one attempt each are enough to expose a wrong start: counted literally,
        // -1 would allow four surveys and INT_MIN all five, instead of three.
        for (int day = 0; day < 5; ++day) {
            Pass(24h);
            economy->prompts.ShowSurveyDialog();
        }
        EXPECT_EQ(std::ranges::count(display.opened, "survey"), surveys);
    }
}

TEST_F(SessionTest, ACappedPlacementIsAnnouncedWhenItsCapEnds) {
    events.CampaignAvailabilityHasChanged.Add(this, [&](bool on) { log.push_back(Concat("campaign ", on)); });
    events.SpinAvailabilityHasChanged.Add(this, [&](bool on) { log.push_back(Concat("spin ", on)); });
    cappedPlacement = "ad_campaign";
    economy->placements.AnnounceAvailability(true);
    uncap();
    // The list is exact in order and number: the uncapped spin is announced first, and the
    // campaign once, after its cap has ended.
    EXPECT_THAT(log, ElementsAre("spin True", "campaign True"));
}

TEST_F(SessionTest, PromptsTakeTurnsAtRoundBalances) {
    FakeHud display;
    hud = display;
    PromptChain& prompts = economy->prompts;
    prompts.ShowDialog();
    Away(72h);
    worldMenuOpen = true;
    // Passes 10000, but an open world menu must hold the prompt back. The next two moves, 10501 to
    // 10999 and 10 to 9000, must open nothing even with the menu closed.
    prompts.OnCurrencyChangedReview(9990, 10010);
    worldMenuOpen = false;
    prompts.OnCurrencyChangedReview(10501, 10999);
    prompts.OnCurrencyChangedReview(10, 9000);
    EXPECT_THAT(display.opened, ElementsAre());

    prompts.OnCurrencyChangedReview(10400, 10600);
    prompts.OnCurrencyChangedReview(9990, 10010);
    prompts.ShowDialog();
    prompts.ShowDialog();
    // Four calls open three dialogs, each once and in this fixed order.
    EXPECT_THAT(display.opened, ElementsAre("survey", "discord", "review"));
}

// The badges follow every write of the cash, also one that leaves it as it was and so tells no listener.
TEST_F(SessionTest, EveryWriteOfTheCashRefreshesTheManagementBadges) {
    FakeHud display;
    hud = display;
    std::vector<std::string> changes;
    events.CurrencyHasChanged.Add(this, [&](double from, double to) { changes.push_back(Concat(from, " to ", to)); });
    economy->wallet.SetCurrency(Soft());
    economy->wallet.SetCurrency(Soft() + 1);
    EXPECT_THAT(changes, ElementsAre("1000 to 1001"));
    EXPECT_THAT(display.badges, ElementsAre(0, 0));
}

// A special event holds its turn, refused or not, and takes it once a day.
TEST_F(SessionTest, ASpecialEventTakesTheTurnOnceShownOnADay) {
    FakeHud display;
    hud = display;
    Away(24h);
    hasSpecialEvent = true;
    display.refused = true;
    EXPECT_TRUE(economy->prompts.ShowSpecialEventDialog());
    EXPECT_FALSE(economy->prompts.SpecialEventSeenToday());
    display.refused = false;
    economy->prompts.ShowDialog();
    EXPECT_TRUE(economy->prompts.SpecialEventSeenToday());
    EXPECT_FALSE(economy->prompts.ShowSpecialEventDialog());
    // The first entry is the refused attempt, which returned true without marking the day; the
    // second is the one shown through ShowDialog. The last call adds none.
    EXPECT_THAT(display.opened, ElementsAre("event", "event"));
}

TEST_F(SessionTest, TheCounterRisesCoinByCoinButNeverPastTheBalance) {
    FakeHud display;
    hud = display;
    const Ref<GameObject> bare = GameObject::Create("bare");
    const Ref<GameObject> canvas = GameObject::Create("canvas");
    // FindBursts demands a burst for both currencies: it throws with none, and again with only the
    // soft one, which is the fake's default.
    EXPECT_THROW(economy->counters.FindBursts({bare, canvas}), InvalidOperationError);
    const Ref<FakeBurst> coins = Spawn<FakeBurst>("coins", canvas);
    EXPECT_THROW(economy->counters.FindBursts({canvas}), InvalidOperationError);
    Spawn<FakeBurst>("gems", canvas)->currency = BurstCurrency::Hard;
    economy->counters.FindBursts({canvas});
    economy->counters.MatchBalances();

    economy->wallet.ChangeSoftCurrency(100, ResourceItemType::Gift, "", CurrencyAwardEffect::Burst);
    coins->hit(12.5, false);
    // The balance is already 1100, but the counter follows the landed coins: 1000 + 12.5 is shown
    // as 1012.
    EXPECT_EQ(display.counter->TargetValue(), 1012);
    economy->wallet.ChangeSoftCurrency(-1000, ResourceItemType::Gift, "");
    coins->hit(87.5, false);
    // Spending has lowered the balance to 100 while a coin was in flight. Its 87.5 would lift the
    // target to 1100, so the balance limits it.
    EXPECT_EQ(display.counter->TargetValue(), 100);
}

// Earnings paid while the coins of a reward are flying set the display to the whole balance; the coins landing after
// them, some while the counter is still counting, must not lift it past the balance and let it count down again.
TEST_F(SessionTest, TheCounterNeverFallsWhenEarningsArriveWhileCoinsFly) {
    FakeHud display;
    hud = display;
    const Ref<GameObject> canvas = GameObject::Create("canvas");
    const Ref<FakeBurst> coins = Spawn<FakeBurst>("coins", canvas);
    Spawn<FakeBurst>("gems", canvas)->currency = BurstCurrency::Hard;
    economy->counters.FindBursts({canvas});
    economy->counters.MatchBalances();
    Ui::UiDataStorageNodeNumberCountText& counter = *display.counter;
    std::vector<double> shown;
    // Moves the running count to a position from 0 to 1 and records the rounded number on display,
    // which must not exceed the balance at that moment.
    const auto at = [&](float position) {
        counter.animateCountDataStorage->SetNormalizedPlaybackTime(position);
        shown.push_back(Round(counter.RawCurrentValue()));
        EXPECT_LE(shown.back(), Soft());
    };

    economy->wallet.ChangeSoftCurrency(600, ResourceItemType::Gift, "", CurrencyAwardEffect::Burst);
    coins->hit(100, false);
    at(1);
    // The display stands at 1100 and now heads for the full 1610, which already includes the 500
    // still in flight. Adding the next coin on top would overshoot.
    economy->wallet.ChangeSoftCurrency(10, ResourceItemType::Earnings, "Area_FrontDesk_01");
    at(0.25f);
    coins->hit(100, false);
    at(0.25f);
    at(0.5f);
    economy->wallet.ChangeSoftCurrency(10, ResourceItemType::Earnings, "Area_FrontDesk_01");
    // Position 0 shows where a new count starts; it must not lie below the number last displayed.
    at(0);
    coins->hit(400, false);
    at(0);
    at(0.5f);
    at(1);
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
    // 1000 + 600 + 2 * 10 = 1620, with the three landings of 100, 100 and 400 making up the whole
    // reward.
    EXPECT_EQ(shown.back(), 1620);
}

TEST(TimerTextTest, PrefersTheSmallerUnitAtABoundary) {
    // A unit that is just full stays in the smaller one: 3605 s read as 60 minutes and 5 seconds,
    // not as an hour. The limit shortens the text: 93784 s are 1d 2h 3m 4s, and a limit of 2 stops
    // after the hours, keeping the trailing space. A negative time gives an empty text.
    const std::tuple<int, int, std::string> cases[] = {{90061, 0, "1d 1h 1m 1s"},
                                                       {86400, 0, "24h 0m 0s"},
                                                       {3605, 0, "60m 5s"},
                                                       {60, 0, "60s"},
                                                       {0, 0, "0s"},
                                                       {93784, 2, "1d 2h "},
                                                       {120, 0, "2m 0s"},
                                                       {3599, 1, "59m "},
                                                       {172800, 0, "2d 0h 0m 0s"},
                                                       {-5, 0, ""}};
    for (const auto& [seconds, limit, text] : cases) EXPECT_EQ(TimerText(seconds, limit), text);
}

}
