#include "game/ui/popups/notification_request_popup.h"
#include "hud_fixture.h"
#include "template/experiments/base_template_experiment_manager.h"

namespace Game {
namespace {

using OfflineTest = HudTest;

// Without adverts the video answers at once, inside the press: page two must still come up and be paid, and a dialog
// that was left by another route must leave nothing bound that pays a second time.
TEST_F(OfflineTest, WithoutAdvertsTheBonusIsPaidOnceWhicheverWayTheLastDialogWasLeft) {
    game->DebugNoAds = true;
    const double multiplier = game->OfflineAdvertMultiplier();
    ASSERT_GT(multiplier, 1);
    const auto leave = [&] {
        Press(*Nodes().settingsButton);
        Press(*Nodes().closeMenuButton);
        ASSERT_EQ(State(), MenuState::None);
    };
    const auto multiplyAndCollect = [&] {
        Away(7200);
        Run(1);
        ASSERT_EQ(State(), MenuState::OfflineRewards1);
        const double reward = Nodes().offlineReward.rewardText->number;
        const double before = game->Currency();
        Press(*Nodes().offlineReward.multiplierButton);
        ASSERT_EQ(State(), MenuState::OfflineRewards2);
        EXPECT_NEAR(Nodes().offlineReward.rewardText->number, reward * multiplier, 1);
        Press(*Nodes().offlineReward.collectButton);
        EXPECT_NEAR(game->Currency() - before, reward * multiplier, 30) << "paid once, give or take a sale";
        EXPECT_TRUE(RunUntil(2, [&] { return State() == MenuState::None; }));
    };

    Away(7200);
    Run(1);
    ASSERT_EQ(State(), MenuState::OfflineRewards1);
    leave();
    multiplyAndCollect();

    // Page two left without collecting.
    Away(7200);
    Run(1);
    Press(*Nodes().offlineReward.multiplierButton);
    ASSERT_EQ(State(), MenuState::OfflineRewards2);
    leave();
    multiplyAndCollect();
}

// A video reported ready a moment ago that then cannot be shown answers inside the request; the reward is still paid.
TEST_F(OfflineTest, AVideoThatCannotBeShownLeadsToPageTwoWithThePlainReward) {
    Away(7200);
    Run(1);
    ASSERT_EQ(State(), MenuState::OfflineRewards1);
    const double reward = Nodes().offlineReward.rewardText->number;
    game->GetExperimentManager()->SetExperimentVariant("ads_disab", "on");
    // Pressed as a finger would, though the button has meanwhile been switched off.
    Nodes().offlineReward.multiplierButton->OnPressed();
    Run(1.0 / 30);
    ASSERT_EQ(State(), MenuState::OfflineRewards2);
    EXPECT_EQ(Nodes().offlineReward.rewardText->number, reward);
    const double before = game->Currency();
    Press(*Nodes().offlineReward.collectButton);
    EXPECT_NEAR(game->Currency() - before, reward, 30);
    EXPECT_TRUE(RunUntil(2, [&] { return State() == MenuState::None; }));
}

// Page two shows the multiplied reward that its button pays; a refresh of the campaign, as on another return while
// it is up, must not put the newest plain reward in its place.
TEST_F(OfflineTest, PageTwoKeepsShowingWhatItPays) {
    game->DebugNoAds = true;
    Away(7200);
    Run(1);
    ASSERT_EQ(State(), MenuState::OfflineRewards1);
    Press(*Nodes().offlineReward.multiplierButton);
    ASSERT_EQ(State(), MenuState::OfflineRewards2);
    const double shown = Nodes().offlineReward.rewardText->number;
    Away(3600);
    Run(1);
    ASSERT_EQ(State(), MenuState::OfflineRewards2);
    EXPECT_EQ(Nodes().offlineReward.rewardText->number, shown);
    const double before = game->Currency();
    Press(*Nodes().offlineReward.collectButton);
    EXPECT_NEAR(game->Currency() - before, shown, 30) << "give or take a sale";
}

// The hours that the time away reached are covered up to two, and beyond that by campaign hours.
TEST_F(OfflineTest, TheHoursShowWhatTheAbsenceReachedAndWhatTheCampaignCovered) {
    const std::array hours = {Nodes().oneHourOfflineAnimator,   Nodes().twoHourOfflineAnimator,
                              Nodes().threeHourOfflineAnimator, Nodes().fourHourOfflineAnimator,
                              Nodes().fiveHourOfflineAnimator,  Nodes().sixHourOfflineAnimator};
    for (const auto& [away, states] : {std::pair(9000, std::array{0, 0, 1, 1, 1, 1}), {18000, {0, 0, 0, 2, 2, 1}}}) {
        SCOPED_TRACE(away);
        // One campaign hour is left on coming back.
        game->SetCampaignEndTime(game->RealEpochSeconds() + away + 1800);
        Press(*Nodes().openCollectPopupButton);
        Away(away);
        Run(0.5);
        ASSERT_EQ(game->CampaignCount(), 1);
        ASSERT_EQ(State(), MenuState::OfflineRewards1);
        for (int hour = 0; hour < 6; ++hour) {
            const auto& [name, state] = hours[hour]->stringIntValue.Value();
            EXPECT_EQ(name, "State");
            EXPECT_EQ(state, states[hour]) << "hour " << hour + 1;
        }
        EXPECT_FALSE(Nodes().collectOfflinePopupToggle->CurrentBooleanState()) << "closed by the refresh";
        Press(*Nodes().offlineReward.collectButton);
        ASSERT_TRUE(RunUntil(2, [&] { return State() == MenuState::None; }));
    }
}

// Away for more than an hour beyond what is paid, the player is asked to be told next time.
TEST_F(OfflineTest, OnlyAnAbsenceOfMoreThanAnHourBeyondTheLimitAsksForNotifications) {
    const auto asked = [] { return static_cast<bool>(Engine::FindComponent<NotificationRequestPopUp>()); };
    for (const auto& [away, asks] : {std::pair(7200 + 3600, false), {7200 + 3601, true}}) {
        SCOPED_TRACE(away);
        ASSERT_EQ(game->MaximumCampaignOfflineTime(), 7200);
        Away(away);
        Run(1);
        ASSERT_EQ(State(), MenuState::OfflineRewards1);
        Press(*Nodes().offlineReward.collectButton);
        ASSERT_TRUE(RunUntil(2, [&] { return State() == MenuState::None; }));
        Run(1);
        EXPECT_EQ(asked(), asks);
    }

    // Through the video, at the press that closes page one; collecting page two asks nothing more.
    game->DebugNoAds = true;
    const auto dismiss = [&] {
        Engine::FindComponent<NotificationRequestPopUp>()->Close();
        ASSERT_TRUE(RunUntil(2, [&] { return !asked(); }));
    };
    dismiss();
    Away(86400);
    Run(1);
    Press(*Nodes().offlineReward.multiplierButton);
    ASSERT_EQ(State(), MenuState::OfflineRewards2);
    Run(1);
    EXPECT_TRUE(asked()) << "at the press";
    dismiss();
    Press(*Nodes().offlineReward.collectButton);
    ASSERT_TRUE(RunUntil(2, [&] { return State() == MenuState::None; }));
    Run(1);
    EXPECT_FALSE(asked()) << "page two asks nothing";
}

// The next world is the one that unlocks soonest above the level, whatever the order of the rows.
class NextWorldTest : public HudTest {
public:
    NextWorldTest() : HudTest({{"tables/metadata_idle.template.json", WithWorlds()}}) {}

    static std::string WithWorlds() {
        std::string metadata = Shipped("tables/metadata_idle.template.json");
        const std::string last = R"("initialHardCurrency": 30})";
        const size_t at = metadata.find(last);
        if (at == std::string::npos) return metadata;
        return metadata.insert(at + last.size(), R"(, {"id": "harbour", "unlockLevel": 30}, {"id": "airport",
            "unlockLevel": 10}, {"id": "docks", "unlockLevel": 10})");
    }
};

TEST_F(NextWorldTest, TheLevelIndexAndNameComeFromTheWorldThatUnlocksSoonest) {
    ASSERT_EQ(game->WorldList().size(), 4u);
    hud->SetCancelWorldsButtonBounce(true);
    hud->UpdateNextWorld(5);
    EXPECT_EQ(Nodes().nextWorldLevel->number, 11);
    EXPECT_EQ(Nodes().nextWorldSelector->index.Value(), 3);
    EXPECT_EQ(Nodes().nextWorldName->text.Value().Key(), "loc_worlds_world_3");
    EXPECT_TRUE(hud->CancelWorldsButtonBounce());

    hud->UpdateNextWorld(10);
    EXPECT_EQ(Nodes().nextWorldLevel->number, 31);
    EXPECT_EQ(Nodes().nextWorldSelector->index.Value(), 2);
    EXPECT_FALSE(hud->CancelWorldsButtonBounce()) << "a world has just come within reach";

    hud->UpdateNextWorld(40);
    EXPECT_EQ(Nodes().nextWorldSelector->index.Value(), 2) << "none above: left as it was";
}

}
}
