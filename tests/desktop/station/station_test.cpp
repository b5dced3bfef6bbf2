/*
 * Plays the whole game on a simulated clock and checks how the station behaves over time: who
 * comes and goes, what it earns, and what outlives a relaunch or a restart. The fixture launches
 * the game before a test body begins, so tests start with a running station and move it on with
 * Run, whose seconds are simulated. References to characters and managers turn false once their
 * object is destroyed, and several tests use this to tell that a recruit or an old game has gone.
 * The time-away dialog's text is checked without a game.
 */
#include "station_fixture.h"

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "game/startup/game_experiment_manager.h"
#include "game/world/actions/action_data_graph.h"
#include "game/world/buildings/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "game/world/idle_game_manager.h"
#include "platform/clock.h"
#include "support/platform/temporary_folder.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/startup/idle_template_initialiser.h"

namespace Game {
namespace {

TEST_F(StationTest, TheGamesExperimentsReachTheTemplatesThroughTheInitialiser) {
    const Ref<GameExperimentManager> experiments = game->GetGameExperimentManager().As<GameExperimentManager>();
    ASSERT_TRUE(experiments);
    EXPECT_EQ(experiments->TemplateInitialiser(), game->GetTemplateInitialiser());
    // Two null references would also compare equal, so the comparison below means something only
    // after this.
    ASSERT_TRUE(experiments->ExperimentManager());
    EXPECT_EQ(experiments->ExperimentManager(), game->GetExperimentManager());
}

// The advert configuration spares the segments of payers, of keen video watchers and of some players' first day.
TEST_F(StationTest, ANewPlayerIsInTheFirstDaySegmentOfTheRegionUntilTheNextDay) {
    EXPECT_EQ(game->GetTemplateInitialiser()->Segment(), "usday1");
    Quit();
    // The clock moves while the game is down, so the next launch is the first to see the new day.
    // 25 hours reach another date whatever the hour of the first launch.
    clock->Advance(25 * 3600);
    Start();
    EXPECT_EQ(game->GetTemplateInitialiser()->Segment(), "default");
}

// Six periods of 600 seconds make the hour. Whoever is present when a period begins must have left
// by its end, so a recruit who is stuck fails the period after the one in which he came.
TEST_F(StationTest, InAnHourNobodyIsStuckIncomeIsSteadyAndNothingPilesUp) {
    std::vector<double> incomes;
    std::vector<size_t> objects;
    for (int period = 0; period < 6; ++period) {
        const std::vector<Ref<Character>> present = Character::AllCharacters();
        const double before = game->Currency();
        Run(600);
        EXPECT_TRUE(
            std::ranges::none_of(present, [](const Ref<Character>& recruit) { return static_cast<bool>(recruit); }));
        incomes.push_back(game->Currency() - before);
        objects.push_back(Engine::FindComponents<Transform>().size());
    }
    // The second period is the yardstick, and the first one's income is not checked. The last may
    // differ from it by a tenth: 400 would allow 360 to 440. The floor of 300 keeps a station that
    // earns nothing from passing as steady.
    EXPECT_GT(incomes[1], 300);
    EXPECT_NEAR(incomes.back(), incomes[1], incomes[1] * 0.1);
    // The first count is taken after ten minutes, so the 60 is what the other fifty may add.
    EXPECT_LT(objects.back(), objects.front() + 60);
}

TEST_F(StationTest, EveryAreaOfAFullStationIsReachedAndPays) {
    game->SetUnlockAllAreas(true);
    game->SetUpgradeAllAreas(true);
    OrderedSet<AreaId> paid;
    // Added before the station runs, so payments count from the first frame; an area that pays
    // repeatedly is in the set once.
    game->ProductHasProcessed.Add(game.Get(),
                                  [&](int, double, const Ref<Engine::Object>&, AreaId area) { paid.Add(area); });
    Run(30);
    const std::vector<Ref<Character>> first = Character::AllCharacters();
    Run(420);
    EXPECT_EQ(std::ssize(paid), station->BuildingsCount() - 1) << "all but the helipad";
    EXPECT_TRUE(std::ranges::none_of(first, [](const Ref<Character>& recruit) { return static_cast<bool>(recruit); }));
}

TEST_F(StationTest, BuildingsFollowUnlocksAndUpgradesAndComeBackTheSame) {
    EXPECT_EQ(Area(AreaId::Area_CQC_01).TotalActivities(), 0);
    game->SetCurrency(1e4);
    game->UnlockArea("Area_CQC_01");
    game->Upgrade("lanes", AreaId::Area_CQC_01, false);
    game->Upgrade("queue", AreaId::Area_CQC_01, false);
    // The first pass checks the running game, the second what a relaunch restored. Areas are
    // looked up anew each time because Relaunch replaces the station.
    for (int launches = 0; launches < 2; ++launches, Relaunch()) {
        EXPECT_EQ(Area(AreaId::Area_CQC_01).ActualProcessingCapacity(), 2);
        EXPECT_EQ(Area(AreaId::Area_CQC_01).Queues().front()->Size(), 4);
        EXPECT_EQ(Area(AreaId::Area_Dogs_01).BuildState(), BuildingState::Locked);
    }
}

// The old station lives on for the frames in which a restart tears it down, and its recruits may still be paid then:
// the payment has nowhere to go and is dropped, as the game being left is no longer saved.
TEST_F(StationTest, APaymentWhileARestartTearsTheStationDownIsDropped) {
    Run(20);
    // A second reference to the old manager, which ends the loop below when the teardown destroys
    // it.
    const Ref<IdleGameManager> old = game;
    old->GetInitialiser()->Restart();
    for (int frame = 0; frame < 20 && old && !HasFailure(); ++frame) {
        EXPECT_NO_THROW(old->ProcessProduct(AreaId::Area_FrontDesk_01, 1, {})) << "frame " << frame;
        Run(0.001);
    }
}

TEST_F(StationTest, ARestartInOneProcessBringsTheStationBack) {
    Run(20);
    game->GetInitialiser()->Restart();
    Run(10);
    // The restart made a new manager, so the fixture's reference has to be found again before it
    // is used.
    game = Engine::FindComponent<IdleGameManager>();
    const double before = game->Currency();
    Run(60);
    EXPECT_GT(game->Currency(), before);
}

// Each test leads on only by the port that it should take, so the last step is reached only if all of them ran right.
TEST_F(StationTest, AGraphCountsTimesBranchesAndMoves) {
    // Each lap counts before it spends energy, so the counter must stand at 10 when the energy is
    // gone. The one-second wait is checked against 0.9, which leaves two frames of 0.05 to spare.
    // "drilled" is set just before the exit, and the "lost" branch ends without setting it.
    Engine::Slot<Engine::Content>().Files().Add("drill.json", R"({"type": "ActionDataGraph", "steps": [
        "CancelActivity", "ClearProps", {"do": "ChangeOutfit", "outfitType": "Default"}, {"do": "ChangeAgentMask", "areaMask": -1},
        {"do": "SetBlendValue", "blendId": "IdleBlend", "blendValue": 1},
        {"label": "lap", "do": "ChangeCounter", "id": "laps", "counterType": "Character", "operation": "Increment", "value": 1},
        "DepleteEnergy",
        {"do": "HasEnergy", "True": "lap", "False": "tired"},
        {"label": "tired", "do": "CheckCounter", "id": "laps", "type": "Character", "check": "Equals", "value": 10, "True": "rest", "False": "lost"},
        {"label": "rest", "do": "ReplenishEnergy"},
        {"do": "ChangeTimer", "id": "rest", "operation": "Start"}, {"do": "Wait", "seconds": 1},
        {"do": "CheckTimer", "id": "rest", "check": "GreaterThan", "value": 0.9, "True": "luck", "False": "lost"},
        {"label": "luck", "do": "Random", "percentage": 100, "True": "mount", "False": "lost"},
        {"label": "mount", "do": "Teleport", "teleportLocation": "Start"},
        "ResetParent", {"do": "Navigation", "enable": true, "speedMultiplier": 2}, "ReachRandomDestination",
        {"do": "ChangeCounter", "id": "drilled", "counterType": "Global", "operation": "Set", "value": 1},
        {"do": "ExitWorld", "selectionCriteria": "Id", "id": "gate", "Next": null},
        {"label": "lost", "do": "EndGraph"}]})");
    while (Character::AllCharacters().empty() && !HasFailure()) Run(0.05);
    const Ref<Character> recruit = Character::AllCharacters().front();
    const auto drill = Engine::Slot<Engine::Content>().Load<ActionDataGraph>("drill");
    Building& course = Area(AreaId::Area_ObstacleCourse_01);
    recruit->InterruptActions(drill, course, course.Activities().back());
    Run(40);
    EXPECT_EQ(RuntimeActionGraph::GlobalCounters().GetOr("drilled"), 1);
    // The counter shows that the exit was reached; the dead reference shows that the recruit did
    // leave by it.
    EXPECT_FALSE(recruit);
}

// A larger unit takes over only when the whole count of the smaller one passes 60, 60 or 24: 3659
// seconds are 60 whole minutes and stay "60m ", 3660 are 61 and become "1h ". The remainder is
// dropped, and all units but seconds end in a space.
TEST(OfflineDialog, ShowsTheLargestUnitOfTheTimeAway) {
    // The first pair is spelled out because the list's element type is deduced from it.
    for (const auto& [seconds, text] : {std::pair(0, "0s"),
                                        {60, "60s"},
                                        {61, "1m "},
                                        {3600, "60m "},
                                        {3659, "60m "},
                                        {3660, "1h "},
                                        {86399, "23h "},
                                        {86400, "24h "},
                                        {89999, "24h "},
                                        {90000, "1d "},
                                        {2 * 86400, "2d "},
                                        {3 * 86400, "3d "}}) {
        EXPECT_EQ(Template::MainMenuPanel::FormatTimeOffline(seconds), text) << seconds;
    }
}

}
}
