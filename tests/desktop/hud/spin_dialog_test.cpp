#include "template/idle/hud/spin_dialog.h"
#include <fstream>
#include "base/json.h"
#include "engine/scene/scene.h"
#include "engine/text/rich_label.h"
#include "framework/foundation/notifications/game_notifications_manager.h"
#include "hud_fixture.h"
#include "template/data/economy_rows.h"
#include "template/data/reward_rows.h"

namespace Game {
namespace {

using Outcome = Desktop::TestAdverts::Outcome;

class SpinTest : public HudTest {
public:
    using HudTest::HudTest;
    /// Only that segment can win.
    void Force(int segment) {
        const auto& rows = game->SpinList();
        for (int index = 0; index < std::ssize(rows); ++index) rows[index]->probability = index == segment ? 1 : 0;
    }
    void SpinToPrize() {
        Press(*Spin().button);
        ASSERT_TRUE(RunUntil(8, [&] { return State() == MenuState::Spin2; }));
    }
    /// Where the pointer stands, in turns of the wheel clockwise from its first segment.
    double PointerTurn() const { return std::fmod(-Spin().transform->rotation.Value() / 360 + 10, 1.0); }
    int SpinReminders() const {
        return static_cast<int>(
            std::ranges::count_if(game->GetGameNotificationsManager()->PendingNotifications(),
                                  [](const auto& pending) { return pending->Notification->Group() == "spin"; }));
    }
};

TEST_F(SpinTest, TheWheelStopsOnTheSegmentThatItPays) {
    const auto& rows = game->SpinList();
    ASSERT_EQ(rows.size(), 8u);
    for (const int segment : {0, 3, 7}) {
        SCOPED_TRACE(segment);
        Force(segment);
        const Template::MetaDataStorageIdleSpin& row = *rows[segment];
        const double soft = game->Currency();
        const double hard = game->HardCurrency();
        const int spins = game->DailySpinCount();
        Press(*Spin().menuButton);
        ASSERT_EQ(State(), MenuState::Spin1);
        Press(*Spin().button);
        EXPECT_EQ(game->DailySpinCount(), spins - 1);
        EXPECT_FALSE(Nodes().closeMenuButton->pressEnabled.Value()) << "no way out while it turns";
        ASSERT_TRUE(RunUntil(8, [&] { return State() == MenuState::Spin2; }));

        const double stop = std::fmod(1 - segment / 8.0, 1.0);
        const double off = std::abs(PointerTurn() - stop);
        EXPECT_LE(std::min(off, 1 - off), 0.45 / 8 + 1e-4);
        const double prize = row.type == Template::SpinType::Reward ? game->GetOfflineReward(row.value, false) : 0;
        Press(*Spin().collectButton);
        ASSERT_TRUE(RunUntil(2, [&] { return State() == MenuState::Spin1; }));
        EXPECT_EQ(game->DeferredCurrency() + game->DeferredHardCurrency(), 0);
        switch (row.type) {
            case Template::SpinType::Reward: EXPECT_GE(game->Currency() - soft, prize); break;
            case Template::SpinType::HardCurrency: EXPECT_EQ(game->HardCurrency() - hard, row.value); break;
            default: EXPECT_EQ(game->DailySpinCount(), spins - 1 + row.value); break;
        }
        hud->CloseAll();
    }
}

// Each payment of a prize is told to analytics as it is paid: the part put aside at the win and the share that the
// video adds. Telling the doubled prize as well counted it twice.
TEST_F(SpinTest, ADoubledPrizeIsToldToAnalyticsOnceInAll) {
    const auto spinGems = [&] {
        double total = 0;
        Run(1);
        const auto file = std::filesystem::path(folder.Path()) / "analytics.jsonl";
        std::ifstream lines(file);
        for (std::string line; std::getline(lines, line);) {
            const Json entry = Json::Parse(line);
            if (entry.At("event").AsText() != "Resource") continue;
            const Json& parameters = entry.At("parameters");
            if (parameters.At("ItemID").AsText() == "Spin") total += parameters.At("Amount").AsDouble();
        }
        return total;
    };
    Force(7);
    Press(*Spin().menuButton);
    SpinToPrize();
    NextAdvert(Outcome::Watched);
    Press(*Spin().rewardedButton);
    ASSERT_TRUE(RunUntil(3, [&] { return State() == MenuState::Spin3; }));
    Press(*Spin().collectButton);
    EXPECT_EQ(spinGems(), 20);
}

TEST_F(SpinTest, AVideoDoublesAPrizeAndAPrizeLeftOpenIsPaidAllTheSame) {
    Force(7);
    const double hard = game->HardCurrency();
    Press(*Spin().menuButton);
    SpinToPrize();
    EXPECT_EQ(game->DeferredHardCurrency(), 10);
    NextAdvert(Outcome::Watched);
    Press(*Spin().rewardedButton);
    ASSERT_TRUE(RunUntil(3, [&] { return State() == MenuState::Spin3; }));
    EXPECT_EQ(Spin().value->number, 20);
    Press(*Spin().collectButton);
    EXPECT_EQ(game->HardCurrency(), hard + 20);
    ASSERT_TRUE(RunUntil(2, [&] { return State() == MenuState::Spin1; }));

    // A video that fails leaves the plain prize, and closing the result pays it without going back to the wheel.
    SpinToPrize();
    NextAdvert(Outcome::FailsToShow);
    Press(*Spin().rewardedButton);
    ASSERT_TRUE(RunUntil(3, [&] { return State() == MenuState::Spin3; }));
    EXPECT_EQ(Spin().value->number, 10);
    Press(*Nodes().closeMenuButton);
    Run(1);
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(game->HardCurrency(), hard + 30);
    EXPECT_EQ(game->DeferredHardCurrency(), 0);
}

// Each kind of prize has its own picture. A gem prize won after coins must not be drawn, even once, with the coins'
// picture still beside it: that showed the gems' count with a dollar sign over the real one.
TEST_F(SpinTest, APrizeIsDrawnOnlyWithItsOwnAmount) {
    Force(0);
    Press(*Spin().menuButton);
    SpinToPrize();
    Press(*Spin().collectButton);
    ASSERT_TRUE(RunUntil(2, [&] { return State() == MenuState::Spin1; }));
    Force(7);
    const Ref<GameObject> prize = Engine::FindObject("Prize");
    ASSERT_TRUE(prize);
    std::vector<std::string> drawn;
    launch->GetRuntime().Phase(Engine::FramePhase::Draw).Add(prize.Get(), [&] {
        std::string amounts;
        for (const Ref<Engine::RichLabel>& label : prize->GetComponentsInChildren<Engine::RichLabel>()) {
            const GameObject& object = label->GetGameObject();
            if (object.Name() == "Amount" && object.ActiveInScene()) amounts += "[" + label->Text() + "]";
        }
        if (!amounts.empty()) drawn.push_back(amounts);
    });
    SpinToPrize();
    Run(1);
    ASSERT_FALSE(drawn.empty());
    EXPECT_THAT(drawn, ::testing::Each(std::string("[10]")));
}

TEST_F(SpinTest, ADialogThatTakesTheScreenWhileTheWheelTurnsKeepsItAndThePrizeIsPaid) {
    Force(7);
    const double hard = game->HardCurrency();
    Press(*Spin().menuButton);
    Press(*Spin().button);
    Run(1);
    hud->SetCurrentMenuState(MenuState::OfflineRewards1);
    Run(6);
    EXPECT_EQ(State(), MenuState::OfflineRewards1);
    EXPECT_EQ(game->HardCurrency(), hard + 10);
    EXPECT_EQ(game->DeferredHardCurrency(), 0);
    EXPECT_TRUE(Spin().button->pressEnabled.Value()) << "the wheel is ready for the next visit";
}

// Opening the wheel again while it is up is still one visit: one reminder, and the player is asked once.
TEST_F(SpinTest, UsingTheLastFreeSpinOfAVisitLeavesAReminderForTheNextDay) {
    const auto asked = [&] {
        return game->GetSaveGameManager()
            ->GetDictionary<std::string, int>("BaseTemplateGameManager_EnableNotificationsRequestCount")
            ->GetOr("spin_suggestion_title");
    };
    Force(0);
    game->SetDailySpinCount(1);
    Press(*Spin().menuButton);
    Press(*Spin().menuButton);
    SpinToPrize();
    Press(*Spin().collectButton);
    Run(1);
    EXPECT_EQ(SpinReminders(), 0) << "not while the wheel is open";
    Press(*Nodes().closeMenuButton);
    EXPECT_EQ(SpinReminders(), 1);
    EXPECT_EQ(asked(), 1);

    game->GetGameNotificationsManager()->CancelAllNotifications();
    Press(*Spin().menuButton);
    Press(*Nodes().closeMenuButton);
    EXPECT_EQ(SpinReminders(), 0) << "a visit that began without free spins";
}

// The wheel brought back over a prize left open is a new visit to the wheel: its next prize is paid once, and
// leaving afterwards pays nothing more.
TEST_F(SpinTest, AWheelBroughtBackOverAnOpenPrizeWatchesOnlyTheNextOne) {
    Force(7);
    Press(*Spin().menuButton);
    SpinToPrize();
    hud->SetDebugSpin(true);
    ASSERT_EQ(State(), MenuState::Spin1);
    SpinToPrize();
    const double hard = game->HardCurrency();
    Press(*Spin().collectButton);
    ASSERT_TRUE(RunUntil(2, [&] { return State() == MenuState::Spin1; }));
    Press(*Nodes().closeMenuButton);
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(game->HardCurrency(), hard + 10);
}

// Back at the wheel after a collect, the segment that won last stops shining.
TEST_F(SpinTest, TheWheelComesBackFreshAfterACollect) {
    Force(7);
    Press(*Spin().menuButton);
    SpinToPrize();
    const double hard = game->HardCurrency();
    Press(*Spin().collectButton);
    ASSERT_TRUE(RunUntil(2, [&] { return State() == MenuState::Spin1; }));
    EXPECT_EQ(game->HardCurrency(), hard + 10);
    for (const auto& animator : hud->FindDataStorageNodeList<Ui::UiDataStorageNodeAnimator>("segmentAnimator"))
        EXPECT_FALSE(animator->stringBoolValue.ValueOr({}).Value) << "still shining";
}

// The free spins come back with the day: the entry's badge says so after a night away, and the wheel's count on
// opening after midnight has passed in play.
TEST_F(SpinTest, TheFreeSpinsOfANewDayShowAtOnce) {
    const int perDay = game->Globals()->spinsPerDay;
    ASSERT_GT(perDay, 0);
    Force(7);
    const auto useTheFreeSpins = [&] {
        Press(*Spin().menuButton);
        while (game->DailySpinCount() > 0) {
            SpinToPrize();
            Press(*Spin().collectButton);
            ASSERT_TRUE(RunUntil(2, [&] { return State() == MenuState::Spin1; }));
        }
        Press(*Nodes().closeMenuButton);
        ASSERT_FALSE(Spin().badgeEnabled->enabledSelf.Value());
    };
    useTheFreeSpins();
    Away(86400);
    Run(1);
    EXPECT_TRUE(Spin().badgeEnabled->enabledSelf.Value()) << "after a night away";
    hud->CloseAll();

    useTheFreeSpins();
    clock->Advance(86400);
    Run(1);
    Press(*Spin().menuButton);
    EXPECT_EQ(Spin().count->number, perDay) << "after midnight in play";
}

// A wheel authored without an easing curve turns at an even pace rather than locking the player in mid-turn.
class UneasedSpinTest : public SpinTest {
public:
    UneasedSpinTest() : SpinTest({{"ui/hud/spin.json", WithoutCurves()}}) {}

    static std::string WithoutCurves() {
        std::string spin = Shipped("ui/hud/spin.json");
        const size_t from = spin.find(R"("curveList")"), to = spin.find(R"("collectEffectDelay")");
        if (from == std::string::npos || to == std::string::npos) return spin;
        return spin.replace(from, to - from, R"("curveList": [], )");
    }
};

TEST_F(UneasedSpinTest, TheWheelStillStopsOnItsPrize) {
    ASSERT_TRUE(Spin().curveList.empty());
    Force(3);
    Press(*Spin().menuButton);
    SpinToPrize();
    const double off = std::abs(PointerTurn() - (1 - 3 / 8.0));
    EXPECT_LE(std::min(off, 1 - off), 0.45 / 8 + 1e-4);
    Press(*Nodes().closeMenuButton);
    EXPECT_EQ(State(), MenuState::None);
}

TEST_F(SpinTest, AVideoBuysASpinOnceTheFreeOnesAreUsed) {
    Force(0);
    game->SetDailySpinCount(0);
    Press(*Spin().menuButton);
    EXPECT_EQ(Spin().infoText->text.Value().Key(), "loc_idle_spin_info_zero");
    EXPECT_FALSE(Spin().buttonSelector->CurrentBooleanState());
    NextAdvert(Outcome::FailsToShow);
    Press(*Spin().button);
    Run(2);
    EXPECT_EQ(State(), MenuState::Spin1);
    EXPECT_FALSE(hud->SpinData->transform->rotation.ValueOr(0));
    ASSERT_TRUE(RunUntil(30, [&] { return Spin().button->pressEnabled.Value(); })) << "once another video is ready";
    NextAdvert(Outcome::Watched);
    SpinToPrize();
    EXPECT_EQ(game->DailySpinCount(), 0);
}

TEST_F(SpinTest, WithoutAdvertsEverySpinIsFreeAndUsesNoCount) {
    Force(0);
    game->DebugNoAds = true;
    const int stored = game->GetSaveGameManager()->GetInt("IdleGameManager_DailySpinCount", -1);
    Press(*Spin().menuButton);
    EXPECT_EQ(Spin().count->number, 0);
    EXPECT_EQ(Spin().infoText->text.Value().Key(), "loc_idle_spin_info_noads");
    for (int spin = 0; spin < 4; ++spin) {
        SpinToPrize();
        Press(*Spin().collectButton);
        ASSERT_TRUE(RunUntil(2, [&] { return State() == MenuState::Spin1; }));
    }
    EXPECT_EQ(game->GetSaveGameManager()->GetInt("IdleGameManager_DailySpinCount", -1), stored);
}

}
}
