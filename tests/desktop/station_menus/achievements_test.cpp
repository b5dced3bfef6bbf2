#include "desktop/sandbox_store.h"
#include "desktop/station/station_fixture.h"
#include "engine/text/rich_label.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "framework/ui/binding/nodes/text_nodes.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "game/achievements/achievement_manager.h"
#include "game/ui/camera/drag_camera_controller.h"
#include "game/ui/menus/achievements_cell.h"
#include "game/ui/menus/achievements_menu.h"
#include "game/ui/menus/game_menu_controller.h"
#include "template/data/reward_rows.h"
#include "template/idle/hud/main_menu_panel.h"

namespace Game {
namespace {

// Three goals of the main line, two counted ones, and two that come back.
constexpr const char* goals =
    R"(id,groupingID,condition,achievementAction,achievementValueType,isRepeatable,areaID,itemName,value,scReward,hcReward
lanes,1,Upgrade,Upgrade_ActivityBasic,Lifetime,,Area_ObstacleCourse_01,lanes,1,100,3
cqc,1,Unlock,Unlock_Activity,Lifetime,,Area_CQC_01,,1,200,
breach,1,Unlock,Unlock_Activity,Lifetime,,Area_Breaching_01,,1,300,
deploy,2,Complete,Deployments,Lifetime,,Area_Null,,1,,4
tally,2,Complete,Deployments,Delta,,Area_Null,,3,,5
again,3,Complete,WatchRVs_Any,Delta,true,Area_Null,,2,,7
spare,3,Complete,WatchRVs_Any,Delta,true,Area_Null,,2,,8
)";

/// The station with the goals above in place of its own.
class AchievementsTest : public StationTest {
public:
    AchievementsTest() : StationTest({{"tables/achievements.csv", goals}}) { FindGoals(); }

    void FindGoals() { achievements = game->GetAchievementManager().Cast<AchievementManager>(); }
    void Relaunch() {
        StationTest::Relaunch();
        FindGoals();
    }

    std::vector<std::string> Active() const {
        std::vector<std::string> ids;
        for (const auto& row : achievements->activeAchievementList()) ids.push_back(row->id);
        return ids;
    }
    AchievementManager::Row Goal(const std::string& id) const {
        for (const auto& row : achievements->activeAchievementList())
            if (row->id == id) return row;
        ADD_FAILURE() << id << " is not in play";
        return {};
    }
    void Claim(const std::string& id) { achievements->HandleAchievementClaimed(Goal(id)); }
    /// A row of the table, in play or not.
    AchievementManager::Row Row(const std::string& id) const {
        for (const auto& row : game->AchievementList())
            if (row->id == id) return row;
        ADD_FAILURE() << id << " is not in the table";
        return {};
    }
    int Saved(const std::string& key) const { return game->GetSaveGameManager()->GetInt(key); }

    Ref<AchievementsMenu> OpenMenu() {
        game->GetGameMenuController()->ShowMenu("Achievements");
        Run(1);
        return Engine::FindComponent<AchievementsMenu>();
    }
    static Ref<AchievementsCell> CardOf(const AchievementsMenu& menu, const std::string& id) {
        for (const Ref<AchievementsCell>& cell : menu.Cells())
            if (cell->AchievementData()->id == id) return cell;
        return {};
    }
    static std::vector<std::string> Cards(const AchievementsMenu& menu) {
        std::vector<std::string> ids;
        for (const Ref<AchievementsCell>& cell : menu.Cells()) ids.push_back(cell->AchievementData()->id);
        return ids;
    }

    Ref<AchievementManager> achievements;
};

using ::testing::ElementsAre;

TEST_F(AchievementsTest, TwoMainGoalsAndOneCountedGoalAreInPlayAndClaimsRefillThem) {
    EXPECT_THAT(Active(), ElementsAre("lanes", "cqc", "deploy"));

    Claim("lanes");
    EXPECT_THAT(Active(), ElementsAre("cqc", "deploy", "breach"));
    EXPECT_EQ(game->HardCurrency(), 33) << "the gems are paid when a goal has both rewards";

    Claim("deploy");
    Claim("tally");
    EXPECT_THAT(Active(), ElementsAre("cqc", "breach", "again")) << "no counted goal is left, so one that comes back";

    // Claimed goals stay claimed, and the same goals are chosen again after a relaunch.
    Relaunch();
    EXPECT_THAT(Active(), ElementsAre("cqc", "breach", "again"));
    EXPECT_TRUE(achievements->HasAchievementBeenRewarded("lanes"));
    EXPECT_EQ(game->HardCurrency(), 42);
}

// A count can complete a goal while the balance stands still: the badge counts it at once, not at the next payment.
TEST_F(AchievementsTest, TheBadgeCountsAGoalThatACountCompletes) {
    const auto badge = [&] {
        return game->GetHud().As<MainMenuPanel>()->PanelData->achievementsUnclaimedText->text.Value().Key();
    };
    Run(1);
    ASSERT_EQ(badge(), "0");
    achievements->HandleDeploymentComplete();
    EXPECT_EQ(badge(), "1");
}

TEST_F(AchievementsTest, ACountedGoalCountsFromWhenItCameIntoPlayAlsoAcrossARelaunch) {
    for (int breach = 0; breach < 10; ++breach) achievements->HandleDeploymentComplete();
    Claim("deploy");
    ASSERT_THAT(Active(), ElementsAre("lanes", "cqc", "tally"));
    EXPECT_EQ(Saved("achievement_delta_tally"), 10);

    achievements->HandleDeploymentComplete();
    achievements->HandleDeploymentComplete();
    Relaunch();
    EXPECT_EQ(achievements->GetDeltaCurrentValue(*Goal("tally")), 2);
    EXPECT_FALSE(achievements->CheckAchievementComplete(*Goal("tally")));
    achievements->HandleDeploymentComplete();
    EXPECT_TRUE(achievements->CheckAchievementComplete(*Goal("tally")));
    EXPECT_EQ(Saved("TotalDeployments"), 13);
}

TEST_F(AchievementsTest, AGoalThatComesBackStartsOverAfterEachClaim) {
    Claim("deploy");
    Claim("tally");
    ASSERT_THAT(Active(), ElementsAre("lanes", "cqc", "again"));
    achievements->AddToTotalAdsWatched(2);
    Claim("again");
    EXPECT_THAT(Active(), ElementsAre("lanes", "cqc", "again")) << "taken again at once, counted afresh";
    EXPECT_FALSE(achievements->HasAchievementBeenRewarded("again"));
    EXPECT_EQ(achievements->GetDeltaCurrentValue(*Goal("again")), 0);
    EXPECT_EQ(game->HardCurrency(), 30 + 4 + 5 + 7);
}

// A goal that is not in play holds no grouping entry, so taking it out must not take another goal's: that would let
// a fourth goal in.
TEST_F(AchievementsTest, TakingOutAGoalThatIsNotInPlayLeavesThoseInPlay) {
    ASSERT_THAT(Active(), ElementsAre("lanes", "cqc", "deploy"));
    achievements->DeactivateAchievement(Row("breach"));
    EXPECT_THAT(Active(), ElementsAre("lanes", "cqc", "deploy"));
}

// A saved game is outside input: a count below zero, which the game never writes, reads as none, so that it cannot
// complete a counted goal at once.
TEST_F(AchievementsTest, SavedCountsBelowZeroReadAsNone) {
    SaveGameManager& saves = *game->GetSaveGameManager();
    for (const char* key : {"TotalDeployments", "TotalAdsWatched", "TotalRecruitsCompletedAnyActivity",
                            "TotalRecruitsCompletedSpecificArea_Area_CQC_01"})
        saves.SetInt(key, -5);
    saves.SetInt("achievement_delta_tally", -1000);
    Relaunch();
    EXPECT_EQ(achievements->TotalDeploymentsComplete(), 0);
    EXPECT_EQ(achievements->TotalAdsWatched(), 0);
    EXPECT_EQ(achievements->TotalRecruitsThatHaveCompletedAnyActivity(), 0);
    EXPECT_EQ(achievements->totalRecruitsCompletedSpecificActivity(AreaId::Area_CQC_01), 0);
    EXPECT_EQ(achievements->GetDeltaCurrentValue(*Row("tally")), 0);
    EXPECT_FALSE(achievements->CheckAchievementComplete(*Row("tally")));
}

TEST_F(AchievementsTest, CountersFollowMoneyAndRecruitsAndStopAtTheirLimit) {
    const int start = achievements->TotalEarnedCurrency();
    game->ChangeSoftCurrency(10.9, ResourceItemType::Earnings, "");
    game->ChangeSoftCurrency(-4, ResourceItemType::Upgrade, "");
    EXPECT_EQ(Saved("TotalEarnedCurrency"), start + 10 - 4) << "changes count whole, and spending lowers the total";

    // A total that spending took below zero comes back as it was saved.
    game->ChangeSoftCurrency(-double(start + 10 - 4) - 7, ResourceItemType::Upgrade, "");
    Relaunch();
    EXPECT_EQ(achievements->TotalEarnedCurrency(), -7);
    game->ChangeSoftCurrency(2, ResourceItemType::Earnings, "");
    EXPECT_EQ(Saved("TotalEarnedCurrency"), -5);

    // Both each change and the sum stay within the counter's range, instead of wrapping.
    game->ChangeSoftCurrency(1e12, ResourceItemType::Earnings, "");
    game->ChangeSoftCurrency(1e12, ResourceItemType::Earnings, "");
    EXPECT_EQ(Saved("TotalEarnedCurrency"), std::numeric_limits<int>::max());

    const int trained = achievements->TotalRecruitsThatHaveCompletedAnyActivity();
    const int signedIn = achievements->totalRecruitsCompletedSpecificActivity(AreaId::Area_FrontDesk_01);
    game->ProductHasProcessed(3, 5, {}, AreaId::Area_FrontDesk_01);
    game->ProductHasProcessed(3, 5, {}, AreaId::Area_CQC_01);
    EXPECT_EQ(Saved("TotalRecruitsCompletedAnyActivity"), trained + 1) << "one for each payment, none at the desk";
    EXPECT_EQ(Saved("TotalRecruitsCompletedSpecificArea_Area_FrontDesk_01"), signedIn + 1);
}

TEST_F(AchievementsTest, ACardShowsProgressAndThePaidRewardAndLeadsToWhereTheGoalIsWorkedOn) {
    const Ref<AchievementsMenu> menu = OpenMenu();
    ASSERT_THAT(Cards(*menu), ElementsAre("lanes", "cqc", "deploy"));
    const Ref<AchievementsCell> lanes = CardOf(*menu, "lanes");
    EXPECT_EQ(lanes->GetGameObject().FindChild("Reward/Amount")->GetComponent<Engine::RichLabel>()->Text(),
              game->GetWorldHardCurrencyPrefix(0) + "3");
    EXPECT_EQ(
        CardOf(*menu, "cqc")->GetGameObject().FindChild("Progress/Label")->GetComponent<Engine::RichLabel>()->Text(),
        "0/1");
    // Coins are paid as they stand, also while double money is owned.
    dynamic_cast<Desktop::SandboxStore&>(Engine::Service<Platform::Store>()).outcome =
        Desktop::SandboxStore::Outcome::Paid;
    game->PurchaseDoubleMoney({}, {});
    Run(1);
    ASSERT_TRUE(game->HasDoubleMoney());
    Run(1);
    EXPECT_EQ(
        CardOf(*menu, "cqc")->GetGameObject().FindChild("Reward/Amount")->GetComponent<Engine::RichLabel>()->Text(),
        game->GetWorldCurrencyPrefix(0) + "200");
    EXPECT_THROW(menu->GetAchievementButtonFromId("nothing"), KeyNotFoundError);
    // A count kept anywhere has nowhere to go to, so its button cannot be pressed until the goal is reached.
    EXPECT_FALSE(menu->GetAchievementButtonFromId("deploy").Interactable());
    EXPECT_TRUE(menu->GetAchievementButtonFromId("cqc").Interactable());

    // The combat area is still locked, so its goal leads to the build menu.
    CardOf(*menu, "cqc")->ClaimPressed();
    Run(1);
    EXPECT_TRUE(game->GetGameMenuController().Cast<GameMenuController>()->IsMenuOpen("Management"));
    EXPECT_FALSE(menu->GetGameObject().ActiveInScene());
}

// The panel bears its button's name. An equipment goal's bar counts the upgrade's levels while the figure it is given
// counts milestones, so its text names no figure that the bar would contradict; in German an area is named without a
// case ending that would not fit.
TEST_F(AchievementsTest, TheGoalsAreCalledGoalsAndReadAsTheStationShowsThem) {
    MetaDataStorageIdleAchievement equipment;
    equipment.condition = AchievementCondition::Upgrade;
    equipment.achievementAction = AchievementAction::Upgrade_ActivityBasic;
    equipment.areaID = AreaId::Area_ObstacleCourse_01;
    equipment.itemName = "equipment";
    equipment.value = 10;
    MetaDataStorageIdleAchievement trained;
    trained.areaID = AreaId::Area_ObstacleCourse_01;
    trained.condition = AchievementCondition::Complete;
    trained.achievementAction = AchievementAction::TrainRecruits_Specific;
    trained.value = 25;
    for (const auto& [language, title, equipmentText, trainedText] :
         {std::tuple("en-us", "Goals", "Upgrade the equipment of Obstacles.", "Train 25 recruits at Obstacles."),
          {"de", "Ziele", "Verbessere die Ausrüstung im Bereich Hindernisse.",
           "Bilde 25 Rekruten im Bereich Hindernisse aus."}}) {
        game->SetLanguage(language);
        const Ref<AchievementsMenu> menu = OpenMenu();
        EXPECT_EQ(menu->GetGameObject()
                      .FindDescendant("Header")
                      ->FindDescendant("Title")
                      ->GetComponent<Engine::RichLabel>()
                      ->Text(),
                  title);
        EXPECT_EQ(menu->GetDynamicAchievementLocalisation(equipment), equipmentText);
        EXPECT_EQ(menu->GetDynamicAchievementLocalisation(trained), trainedText);
        menu->Close();
        Run(1);
    }
}

// A goal's area may lie anywhere on the map. Its go-to takes the view there, and the menu may be closed before the view
// arrives: the view must still be free to drag then.
TEST_F(AchievementsTest, AGoalOnAnOpenAreaTakesTheViewThere) {
    const Ref<AchievementsMenu> menu = OpenMenu();
    const Ref<DragCameraController> camera = game->CameraController().Cast<DragCameraController>();
    const auto where = [&](AreaId area) {
        return game->GetBuildingsController()->FindBuilding(area).Cast<Engine::Component>()->GetTransform().Position();
    };
    const Vector3 lanes = where(AreaId::Area_ObstacleCourse_01);
    ASSERT_TRUE(game->GetAreaUnlocked(AreaId::Area_ObstacleCourse_01));
    camera->MainTransform().SetPosition(where(AreaId::Area_ShootHouse_01));
    Run(0.1);
    ASSERT_FALSE(camera->PointOnScreen(lanes));

    CardOf(*menu, "lanes")->ClaimPressed();
    Run(0.5);
    const Ref<GameMenuController> menus = game->GetGameMenuController().Cast<GameMenuController>();
    EXPECT_TRUE(menus->IsMenuOpen("AreaUpgradeMenu"));
    menus->CloseMenu();
    Run(1);
    const Vector3 view = camera->FollowPosition();
    EXPECT_LT(glm::distance(Vector2(view.x, view.z), Vector2(lanes.x, lanes.z)), 0.5f);
    EXPECT_TRUE(camera->InputEnabled());
}

// A goal reached since the last refresh is paid at the press; the card must leave then, or each press pays again.
TEST_F(AchievementsTest, AGoalReachedSinceTheLastRefreshIsPaidOnceAndItsCardLeaves) {
    const Ref<AchievementsMenu> menu = OpenMenu();
    const Ref<AchievementsCell> deploy = CardOf(*menu, "deploy");
    ASSERT_FALSE(deploy->AchievementFinished());
    achievements->HandleDeploymentComplete();

    deploy->ClaimPressed();
    deploy->ClaimPressed();
    Run(0.1);
    EXPECT_EQ(game->HardCurrency(), 34);
    EXPECT_FALSE(deploy);
    Run(1);
    EXPECT_THAT(Cards(*menu), ElementsAre("lanes", "cqc", "tally")) << "the next goal slides in";
}

// A goal that comes into play while the menu is closed, or just before it closes, has a card when it opens again.
TEST_F(AchievementsTest, AGoalThatCameIntoPlayWhileTheMenuWasClosedHasACardOnOpening) {
    Ref<AchievementsMenu> menu = OpenMenu();
    achievements->HandleDeploymentComplete();
    CardOf(*menu, "deploy")->ClaimPressed();
    Run(0.1);
    game->GetGameMenuController()->CloseMenu();
    Run(1);
    game->SetCurrency(1e4);
    game->UnlockArea("Area_CQC_01");
    Claim("cqc");
    ASSERT_THAT(Active(), ElementsAre("lanes", "tally", "breach"));

    menu = OpenMenu();
    EXPECT_THAT(Cards(*menu), ElementsAre("lanes", "tally", "breach"));
    Run(1);
    EXPECT_EQ(menu->Cells().size(), 3u) << "and the delayed ones add no second card";
}

// A goal comes when the player gets to it, and a counted one only after those before it: whichever it is, and whether
// the station is new or has every area, its cash is a few minutes of what the station earns then, and it pays what
// its card shows.
TEST_F(StationTest, EveryCashGoalPaysAFewMinutesOfTheStationsEarningsWheneverItIsClaimed) {
    const Ref<AchievementManager> goals = game->GetAchievementManager().Cast<AchievementManager>();
    int cashGoals = 0;
    for (const bool grown : {false, true}) {
        if (grown) game->SetUnlockAllAreas(true);
        Run(1);
        const double minute = game->GetOfflineReward(60, false);
        for (const Shared<MetaDataStorageIdleAchievement>& row : game->AchievementList()) {
            if (row->hcReward > 0) continue;
            SCOPED_TRACE(row->id);
            cashGoals += !grown;
            EXPECT_GE(goals->CashReward(*row), 1 * minute);
            EXPECT_LE(goals->CashReward(*row), 5 * minute);
            EXPECT_EQ(goals->CashReward(*row), std::round(goals->CashReward(*row))) << "a prize in whole dollars";
        }
    }
    EXPECT_GE(cashGoals, 5);

    const auto cash = std::ranges::find_if(game->AchievementList(), [](const auto& row) { return row->hcReward <= 0; });
    const double before = game->Currency();
    const double reward = goals->CashReward(**cash);
    goals->ActivateAchievement(*cash, true);
    goals->HandleAchievementClaimed(*cash);
    EXPECT_NEAR(game->Currency() - before, reward, 1e-6 * reward);
}

}
}
