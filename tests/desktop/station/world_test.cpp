#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "engine/text/world_label.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "framework/ui/binding/all_nodes.h"
#include "game/world/actions/action_data_graph.h"
#include "game/world/actions/runtime_action_graph.h"
#include "game/world/buildings/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/entrance.h"
#include "game/world/buildings/progress_meter.h"
#include "game/world/buildings/queue.h"
#include "game/world/buildings/signs.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_money_collect.h"
#include "game/world/navigation/world_exit_controller.h"
#include "station_fixture.h"
#include "template/data/economy_rows.h"
#include "template/idle/hud/main_menu_panel.h"

namespace Game {
namespace {

constexpr AreaId combat = AreaId::Area_CQC_01;

/// What the probes saw shown and hidden, in order.
struct Sightings {
    std::vector<std::string> seen;
};

class VisibilityProbe : public Engine::Component {
public:
    void OnEnable() override { Engine::Slot<Sightings>().seen.push_back("show " + GetGameObject().Name()); }
    void OnDisable() override { Engine::Slot<Sightings>().seen.push_back("hide " + GetGameObject().Name()); }
};

}

REGISTER_TYPE(Game::VisibilityProbe);

namespace {

/// The station, with a training area of its own making beside the first lane of close combat.
class WorldTest : public StationTest {
public:
    Shared<ActionDataGraph> Graph(const std::string& name, const std::string& json) const {
        return AddContent<ActionDataGraph>(name + ".json", R"({"type": "ActionDataGraph", )" + json.substr(1));
    }

    /// Stands where the first lane stands, has a seat and a flag, and takes one recruit for each graph.
    Ref<Activity> AddDrill(const std::string& graphs) const {
        Engine::Slot<Engine::Content>().Files().Add("drill_station.template.json", R"({"name": "Drill",
            "position": [-1.6, 0, -1.4], "children": [{"name": "Seat", "position": [0, 0, 0.3]}, {"name": "Flag", "active": false}],
            "Activity": {"activityDuration": 100, "startPoint": ".", "mountPoint": "Seat",
                         "gameObjects": [{"id": "flag", "gameObject": "Flag"}], "actionGraphs": )" +
                                                                                       graphs + "}}");
        const auto drill = Engine::Slot<Engine::Content>().Load<GameObject>("drill_station");
        const Ref<GameObject> unlocked = Area(combat).GetGameObject().FindChild("Unlocked");
        return Engine::Instantiate(*drill, {.parent = unlocked})->GetComponent<Activity>();
    }

    void UnlockCombat() const {
        game->SetCurrency(1e4);
        game->UnlockArea(EnumName(combat));
    }

    /// The first recruit, caught before it has joined anything.
    Ref<Character> FirstRecruit() {
        while (Character::AllCharacters().empty() && !HasFailure()) Run(0.05);
        return Character::AllCharacters().front();
    }

    /// A recruit kept standing by a graph that waits, so that only the test moves it.
    Ref<Character> StillRecruit(size_t index) {
        while (Character::AllCharacters().size() <= index && !HasFailure()) Run(0.05);
        const Ref<Character> recruit = Character::AllCharacters().at(index);
        recruit->InterruptActions(Graph("still", R"({"steps": [{"do": "Wait", "seconds": 1000}]})"), nullptr, nullptr);
        return recruit;
    }

    /// The ring shown over the recruit, if any.
    static Ref<ProgressMeter> RingOver(const Character& recruit) {
        for (const Ref<ProgressMeter>& ring : Engine::FindComponents<ProgressMeter>()) {
            const Vector3 offset = ring->GetTransform().Position() - recruit.GetTransform().Position();
            if (ring->GetGameObject().ActiveInScene() && glm::length(Vector3(offset.x, 0, offset.z)) < 0.05f)
                return ring;
        }
        return nullptr;
    }
};

// Only one lane is open, so a capacity summed over the first two activities would be 2.
TEST_F(WorldTest, TheCapacityCountsTheSeatsOfTheActivitiesThatAreOpen) {
    const Ref<Activity> drill =
        AddDrill(R"(["world/graphs#failToJoin", "world/graphs#failToJoin", "world/graphs#failToJoin"])");
    UnlockCombat();
    drill->Setup(Area(combat));
    ASSERT_EQ(Area(combat).Activities().size(), 5u);
    EXPECT_EQ(Area(combat).TotalActivities(), 2);
    EXPECT_EQ(Area(combat).ActualProcessingCapacity(), 4);
}

TEST_F(WorldTest, AStationMountsFlagsTimesAndEndsItsSessionThroughItsGraph) {
    Graph("drill", R"({"steps": [{"do": "EnableGameObject", "id": "flag", "enable": true}, "Mount",
        "StartActivityTimer", {"do": "Wait", "seconds": 0.5}, {"do": "EndActivity", "processProduct": true}]})");
    const Ref<Activity> drill = AddDrill(R"(["drill"])");
    UnlockCombat();
    drill->Setup(Area(combat));
    Area(combat).Activities().front()->SetBusy(true);

    int payments = 0;
    const Ref<Character> recruit = FirstRecruit();
    game->ProductHasProcessed.Add(game.Get(), [&](int, double, const Ref<Engine::Object>& payer, AreaId area) {
        payments += area == combat && payer == recruit.Get();
    });
    recruit->InterruptActions(Graph("engage", R"({"steps": ["EngageInActivity", "EndGraph"]})"), Area(combat), nullptr);
    EXPECT_TRUE(RunUntil(60, [&] { return payments > 0; }));
    Run(1);
    EXPECT_EQ(payments, 1);
    EXPECT_TRUE(drill->GetGameObjectById("flag")->ActiveSelf());
    EXPECT_EQ(recruit->GetTransform().Parent().Get(), drill->MountPoint().Get());
    EXPECT_NEAR(drill->CurrentTime(), 0.5f, 0.15f) << "the time counted from the timer's start to the session's end";
}

// A graph that engages in its area's activity, and then once more.
constexpr const char* engageTwice = R"({"steps": [
        {"label": "engage", "do": "EngageInActivity"},
        {"do": "ChangeCounter", "id": "engaged", "counterType": "Character", "operation": "Increment", "value": 1},
        {"do": "CheckCounter", "id": "engaged", "type": "Character", "check": "Equals", "value": 2, "True": "done", "False": "engage"},
        {"label": "done", "do": "EndGraph"}]})";

// On its second visit the node must walk to the entrance again, or the character is never sent on.
TEST_F(WorldTest, AGraphThatComesBackToEngageInActivityIsLetThroughAtTheEntranceAgain) {
    UnlockCombat();
    game->Upgrade("lanes", combat, false);
    const Ref<Character> recruit = FirstRecruit();
    recruit->InterruptActions(Graph("twice", engageTwice), Area(combat), nullptr);
    EXPECT_TRUE(RunUntil(60, [&] { return recruit->LocalCounters().GetOr("engaged") == 2; }));
}

// Back at the entrance a second time, a recruit that the activity already has is sent on to it again.
TEST_F(WorldTest, ASecondEngageSendsTheRecruitOnToTheActivityThatAlreadyHasIt) {
    const Ref<Activity> drill = AddDrill(
        R"(["world/graphs#failToJoin", "world/graphs#failToJoin", "world/graphs#failToJoin"], "RequiresAllCharacters": true)");
    UnlockCombat();
    drill->Setup(Area(combat));
    Area(combat).Activities().front()->SetBusy(true);
    const Ref<Character> recruit = FirstRecruit();
    recruit->InterruptActions(Graph("again", engageTwice), Area(combat), nullptr);
    ASSERT_TRUE(RunUntil(60, [&] { return recruit->LocalCounters().GetOr("engaged") == 2; }));
    EXPECT_EQ(drill->CurrentCharacters().size(), 1u);
    EXPECT_TRUE(RunUntil(20, [&] { return recruit->DistanceTo(drill->GetTransform().Position()) < 0.6f; }));
}

// A locked area takes away what is built before it shows the building site.
TEST_F(WorldTest, ALockedAreaHidesItsInsideBeforeItShowsItsSite) {
    Engine::Slot<Engine::Content>().Files().Add("site.template.json", R"({"Building": {"areaId": "Area_CQC_01",
        "entrance": ".", "unlockedParent": "Inside", "lockedParent": "Site"},
        "children": [{"name": "Inside", "VisibilityProbe": {}}, {"name": "Site", "active": false, "VisibilityProbe": {}}]})");
    const Ref<Building> site =
        Engine::Instantiate(*Engine::Slot<Engine::Content>().Load<GameObject>("site"), {})->GetComponent<Building>();
    Engine::Slot<Sightings>().seen.clear();
    site->Setup(*station);
    EXPECT_EQ(site->BuildState(), BuildingState::Locked);
    EXPECT_THAT(Engine::Slot<Sightings>().seen, testing::ElementsAre("hide Inside", "show Site"));
    Engine::DestroyNow(site->GetGameObject());
}

TEST_F(WorldTest, FinishingABuildingMarksItBuiltEvenWhereItsRefreshReadsNothing) {
    Engine::Slot<Engine::Content>().Files().Add("stop.template.json", R"({"BusStop": {"areaId": "Area_CQC_01",
        "entrance": ".", "unlockedParent": "Inside", "lockedParent": "Site"},
        "children": [{"name": "Inside"}, {"name": "Site", "active": false}]})");
    const Ref<Building> stop =
        Engine::Instantiate(*Engine::Slot<Engine::Content>().Load<GameObject>("stop"), {})->GetComponent<Building>();
    stop->Setup(*station);
    EXPECT_EQ(stop->BuildState(), BuildingState::Locked) << "a bus stop never reads its area";
    stop->FinishBuilding();
    EXPECT_EQ(stop->BuildState(), BuildingState::Built);
    EXPECT_TRUE(stop->Built());
    const std::string key = "Area_CQC_01_world" + std::to_string(station->GameManager()->World()) + "_built";
    EXPECT_TRUE(station->GetSaveGameManager()->GetBoolean(key));
    Engine::DestroyNow(stop->GetGameObject());
}

/// A building of close combat's area beside the station's own, with the fields that `more` adds.
Ref<Building> AddSite(BuildingsController& station, const std::string& more = "") {
    Engine::Slot<Engine::Content>().Files().Add("extra.template.json", R"({"Building": {"areaId": "Area_CQC_01",
        "entrance": ".", "unlockedParent": "Inside")" + more + R"(},
        "children": [{"name": "Inside", "children": [{"name": "Lane", "active": false}]}]})");
    const Ref<Building> site =
        Engine::Instantiate(*Engine::Slot<Engine::Content>().Load<GameObject>("extra"), {})->GetComponent<Building>();
    site->Setup(station);
    return site;
}

// A saved construction time that is not a number reads as none, rather than keep the station from being set up.
TEST_F(WorldTest, AConstructionTimeIsReadFromTheSaveAtSetUpAndAnUnreadableOneIsNone) {
    SaveGameManager& save = *station->GetSaveGameManager();
    const std::string key = "Area_CQC_01_world" + std::to_string(station->GameManager()->World()) + "_time";
    for (const auto& [saved, expected] : {std::pair<const char*, int64_t>{"1767000000", 1767000000}, {"soon", 0}}) {
        save.SetString(key, saved);
        const Ref<Building> site = AddSite(*station);
        EXPECT_EQ(site->StartBuildTime(), expected) << saved;
        site->SetStartBuildTime(0);
        EXPECT_FALSE(save.HasKey(key));
        Engine::DestroyNow(site->GetGameObject());
    }
}

// An upgrade's entry without levels is passed over, as the set-up passes over it, and the next entry of the same
// upgrade shows its level; the names of upgrades are compared ignoring case.
TEST_F(WorldTest, AnUpgradeShowsItsLevelThroughTheEntryThatHasLevels) {
    UnlockCombat();
    const Ref<Building> site = AddSite(*station, R"(, "upgradeLevels": [{"objectId": "lanes", "levels": []},
        {"objectId": "LANES", "levels": ["Inside/Lane"]}])");
    const Ref<GameObject> lane = site->GetGameObject().FindDescendant("Lane");
    ASSERT_FALSE(lane->ActiveSelf());
    game->Upgrade("lanes", combat, false);
    EXPECT_TRUE(lane->ActiveSelf());
    Engine::DestroyNow(site->GetGameObject());
}

/// The station without the row of its last area, as a version of the game that has not opened it yet.
class StationWithoutSniperTest : public StationTest {
public:
    StationWithoutSniperTest() : StationTest({{"tables/areas.csv", AreasWithout("Area_Sniper_01")}}) {}

    static std::string AreasWithout(const std::string& area) {
        std::string table = Shipped("tables/areas.csv");
        const size_t row = table.find("\n" + area + ",");
        return table.erase(row + 1, table.find('\n', row + 1) - row);
    }
};

// Only the buildings that were set up are reset: the one without a row has no economy to ask.
TEST_F(StationWithoutSniperTest, ABuildingWithoutARowIsHiddenLeftOutAndNotReset) {
    const auto all = station->GetComponentsInChildren<Building>(true);
    const auto sniper = std::ranges::find(all, AreaId::Area_Sniper_01, &Building::GetAreaId);
    ASSERT_NE(sniper, all.end());
    EXPECT_FALSE((*sniper)->GetGameObject().ActiveSelf());
    EXPECT_FALSE((*sniper)->Initialised());
    EXPECT_FALSE(station->GetBuildingById(AreaId::Area_Sniper_01));
    EXPECT_EQ(station->BuildingsCount(), 14);
    station->ResetAllBuildings();
    station->Prestige();
}

TEST_F(WorldTest, AMissingGraphIsNamedByTheBuildingAndActivityThatLackIt) {
    Building& course = Area(AreaId::Area_ObstacleCourse_01);
    const Ref<Activity> lane = course.Activities().front();
    for (const auto& [building, activity, message] :
         {std::tuple<Ref<Building>, Ref<Activity>, std::string>{nullptr, nullptr,
                                                                "There is no action graph at building "},
          {course, nullptr, "There is no action graph at building Area_ObstacleCourse_01"},
          {course, lane,
           "There is no action graph at building Area_ObstacleCourse_01The Activity that doesnt have a graph is " +
               lane->ParentName()}}) {
        RuntimeActionGraph runner({});
        try {
            runner.LoadGraph(nullptr, building, activity);
            ADD_FAILURE() << "no error for " << message;
        } catch (const InvalidOperationError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST_F(WorldTest, AGraphThatCannotBeBuiltIsReportedAndTheRunnerKeepsItsChain) {
    RuntimeActionGraph runner({});
    runner.LoadGraph(Graph("pause", R"({"steps": [{"do": "Wait", "seconds": 10}]})"), Area(combat), nullptr);
    const Ref<Actions::RuntimeAction> kept = runner.CurrentAction();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->guid, "0") << "the entry's, which the steps number first";
    EXPECT_EQ(kept->Duration(), std::numeric_limits<float>::infinity());

    std::vector<std::string> reports;
    CaughtErrorListener expected([&](std::string_view where, std::exception_ptr) { reports.emplace_back(where); });
    runner.LoadGraph(Graph("tangled", R"({"Nodes": [{"$type": "ActionDataNodeEntry", "GUID": "start"}],
                                          "Edges": [{"sourceGUID": "nowhere", "targetGUID": "start"}]})"),
                     Area(combat), nullptr);
    EXPECT_THAT(reports, testing::ElementsAre(testing::HasSubstr("tangled")));
    EXPECT_EQ(runner.CurrentAction(), kept);
    EXPECT_THAT(runner.Name(), testing::HasSubstr("pause"));
}

// A count that ran over its top would read as the lowest there is, and one below its bottom as the highest.
TEST_F(WorldTest, ACounterStopsAtItsLimitsRatherThanRunningOver) {
    constexpr int top = std::numeric_limits<int>::max();
    Counters counters;
    RuntimeActionGraph::SetCounter("top", top, counters);
    RuntimeActionGraph::IncrementCounter("top", 1, counters);
    RuntimeActionGraph::DecrementCounter("bottom", top, counters);
    RuntimeActionGraph::DecrementCounter("bottom", 2, counters);
    EXPECT_EQ(counters.GetOr("top"), top);
    EXPECT_TRUE(RuntimeActionGraph::CheckCounter("top", RuntimeActionGraph::CounterCheck::GreaterThan, 0, counters));
    EXPECT_EQ(counters.GetOr("bottom"), std::numeric_limits<int>::lowest());
}

// A wait of no time ends at the first frame that has any, so not while an advert holds time still.
TEST_F(WorldTest, AWaitOfNoSecondsHoldsWhileTimeStandsStill) {
    RuntimeActionGraph runner({});
    runner.LoadGraph(Graph("blink", R"({"steps": [{"label": "blink", "do": "Wait", "seconds": 0}, "EndGraph"]})"),
                     Area(combat), nullptr);
    Engine::Time::SetScale(0);
    for (int frame = 0; frame < 4; ++frame) {
        Run(0.01);
        runner.Update();
    }
    EXPECT_EQ(runner.CurrentAction()->guid, "blink");
    Engine::Time::SetScale(1);
    Run(0.01);
    runner.Update();
    runner.Update();
    EXPECT_EQ(runner.CurrentAction()->guid, "2");
}

// The editor names a connection by its ends; only the ends and the port make it what it is.
TEST_F(WorldTest, AConnectionIsNamedAndComparedByItsEndsAndPort) {
    ActionDataConnection edge{.sourceGUID = "desk", .targetGUID = "chair", .outputPortName = "True"};
    edge.RefreshName();
    EXPECT_EQ(edge.name, "desk - True -> chair");
    ActionDataConnection same = edge;
    same.name.clear();
    EXPECT_EQ(edge, same);
    EXPECT_EQ(std::hash<ActionDataConnection>{}(edge), std::hash<ActionDataConnection>{}(same));
    same.outputPortName = Actions::RuntimeAction::FALSE_PORT;
    EXPECT_NE(edge, same);
}

// The coins float over a recruit who paid; whatever else pays, as a queue item may, just pays.
TEST_F(WorldTest, APaymentForSomethingOtherThanARecruitStillPays) {
    for (const Ref<Engine::Object>& payer :
         {Ref<Engine::Object>(Area(AreaId::Area_FrontDesk_01)), Ref<Engine::Object>()}) {
        const double before = game->Currency();
        EXPECT_NO_THROW(game->ProcessProduct(AreaId::Area_FrontDesk_01, 1, payer));
        EXPECT_GT(game->Currency(), before);
    }
}

TEST_F(WorldTest, TheRecruitDropIsNotNeededToRefreshTheData) {
    game->RefreshData();
    Run(1);
}

// The buildings of the world that was left still listen to the economy, but must no longer act on it.
TEST_F(WorldTest, AfterAWorldSwitchAnUpgradeReachesOnlyTheNewBuildings) {
    UnlockCombat();
    game->SwitchScene(0);
    Run(3);
    station = Engine::FindComponent<BuildingsController>();
    game->Upgrade("lanes", combat, false);
    Run(1);
    EXPECT_EQ(Area(combat).TotalActivities(), 2);
}

// A launch with money to spend shows at once how many areas it can open, before the balance first changes.
TEST_F(WorldTest, TheManagementBadgeCountsTheAreasThatCanBeOpenedFromTheStart) {
    game->SetCurrency(1e12);
    Relaunch();
    const auto& panel = *game->GetHud().Cast<MainMenuPanel>()->PanelData;
    EXPECT_EQ(panel.managementBadgeText->text.Value().Value(),
              std::to_string(station->GetNumberOfAreasThatCanBeUnlocked()));
    EXPECT_TRUE(panel.managementBadgeToggle->CurrentBooleanState());
}

TEST_F(WorldTest, TheRoofOverCloseCombatSlidesOpenWithTheAreaAndIsOpenAfterALaunch) {
    const auto roof = [] { return Engine::FindComponent<SecondBuildingHelper>()->GetComponent<Engine::Animator>(); };
    EXPECT_EQ(roof()->StateName(), "Shut");
    EXPECT_EQ(game->GetSecondBuildingHelper().Get(), Engine::FindComponent<SecondBuildingHelper>().Get());
    UnlockCombat();
    Run(0.1);
    EXPECT_EQ(roof()->StateName(), "Opening");
    Run(3);
    EXPECT_EQ(roof()->StateName(), "Open");
    Relaunch();
    EXPECT_EQ(roof()->StateName(), "Open");
}

// Only the first locked area with a price decides whether anything can be opened; the badge counts every one.
TEST_F(WorldTest, TheFirstPricedLockedAreaDecidesWhetherAnythingCanBeOpened) {
    // The count goes by the table's prices, so the first two rows keep the one of the content.
    const double price = game->GetAreaUnlockCost(combat);
    for (const auto& [combatPrice, money, anything, count] :
         {std::tuple{price, price - 1, false, 0}, {price, price, true, 1}, {1e9, 5000.0, false, 2}}) {
        Area(combat).SetUnlockCost(combatPrice);
        game->SetCurrency(money);
        EXPECT_EQ(station->CanUnlockAnything(), anything) << money;
        EXPECT_EQ(station->GetNumberOfAreasThatCanBeUnlocked(), count) << money;
    }
    EXPECT_FALSE(station->GetBuildingById("Area_Nowhere_01"));
    station->SetSpeedupMultiplier(1.5f);
    station->SetSpeedupBuffMultiplier(2);
    EXPECT_EQ(station->CombinedSpeedupMultipler(), 2.5f);
}

// The arrow looks for the station's game manager in its first second, asks from the next one on, and keeps asking
// through a moment without a station, as while a world is replaced.
TEST_F(WorldTest, TheManagementArrowShowsWhileTheFirstPricedLockedAreaIsAffordable) {
    Engine::Slot<Engine::Content>().Files().Add("pointer.template.json", R"({"Management": {"arrow": "Arrow"},
        "children": [{"name": "Arrow", "active": false}]})");
    const Ref<GameObject> pointer =
        Engine::Instantiate(*Engine::Slot<Engine::Content>().Load<GameObject>("pointer"), {});
    const Ref<GameObject> arrow = pointer->FindChild("Arrow");
    game->SetCurrency(1e12);
    Run(1.5);
    EXPECT_FALSE(arrow->ActiveSelf()) << "its first second finds the game manager";
    Run(1);
    EXPECT_TRUE(arrow->ActiveSelf());
    game->SetCurrency(0);
    Run(1);
    EXPECT_FALSE(arrow->ActiveSelf());
    Engine::Destroy(station->GetGameObject());
    Run(1.5);
}

// The world's name is written on every name sign of the station that is shown, also in the world's own text; a hidden
// one keeps what it had.
TEST_F(WorldTest, TheNameSignsOfTheStationShowTheWorldsName) {
    const std::string name = game->Localise(game->GetWorld(game->World())->id, "worlds");
    const auto onDesk = Area(AreaId::Area_FrontDesk_01).GetComponentInChildren<NameSign>();
    ASSERT_TRUE(onDesk);
    EXPECT_EQ(onDesk->GetComponentInChildren<Engine::WorldLabel>()->Text(), name);

    Engine::Slot<Engine::Content>().Files().Add("plate.template.json", R"({"NameSign": {},
        "children": [{"name": "Label", "WorldLabel": {"text": "Old Yard"}}]})");
    const auto plate = Engine::Slot<Engine::Content>().Load<GameObject>("plate");
    const Ref<GameObject> hidden = Engine::Instantiate(*plate, {.parent = station->GetGameObject()});
    hidden->SetActive(false);
    const Ref<GameObject> shown = Engine::Instantiate(*plate, {.parent = station->GetGameObject()});
    station->RefreshBoatName();
    EXPECT_EQ(hidden->GetComponentInChildren<Engine::WorldLabel>(true)->Text(), "Old Yard");
    EXPECT_EQ(shown->GetComponentInChildren<Engine::WorldLabel>()->Text(), name);
}

// A controller that is set up while its object is hidden is not switched off when the object is shown and wakes: an
// exit switched off then would never start, and so never take the layer by which leaving recruits find it.
TEST_F(WorldTest, AControllerSetUpBeforeItWakesStaysOn) {
    Engine::Slot<Engine::Content>().Files().Add("late_exit.template.json", R"({"active": false,
        "DemoExitController": {"id": "late", "actionGraph": "world/graphs#leave"}})");
    const Ref<GameObject> object =
        Engine::Instantiate(*Engine::Slot<Engine::Content>().Load<GameObject>("late_exit"), {});
    const Ref<WorldExitController> exit = object->GetComponent<WorldExitController>();
    exit->Setup(*game);
    object->SetActive(true);
    Run(0.1);
    EXPECT_TRUE(exit->Enabled());
    EXPECT_EQ(object->Layer(), Engine::Layers::worldExit);
}

// Content mistakes are found when the station is set up, not when the player first buys the level.
TEST_F(WorldTest, ABuildingWithAWaypointOrLevelObjectMissingRefusesToBeSetUp) {
    const std::string parts = R"("entrance": ".", "unlockedParent": "Inside"}, "children": [{"name": "Inside"}]})";
    for (const auto& [fields, message] :
         {std::pair<std::string, std::string>{R"("waypoints": [{"id": "gate"}],)",
                                              "Custom location gate has no transform for building Area_CQC_01"},
          {R"("upgradeLevels": [{"objectId": "lanes", "levels": ["Inside", {"enableList": [null]}]}],)",
           "Building Area_CQC_01 is missing a connection at lanes at index 1"}}) {
        const std::string name = "broken" + std::to_string(message.size());
        Engine::Slot<Engine::Content>().Files().Add(name + ".template.json",
                                                    R"({"Building": {"areaId": "Area_CQC_01", )" + fields + parts);
        const Ref<Building> broken =
            Engine::Instantiate(*Engine::Slot<Engine::Content>().Load<GameObject>(name), {})->GetComponent<Building>();
        try {
            broken->Setup(*station);
            ADD_FAILURE() << "set up despite " << fields;
        } catch (const InvalidOperationError& error) {
            EXPECT_EQ(error.what(), message);
        }
        Engine::DestroyNow(broken->GetGameObject());
    }
}

TEST_F(WorldTest, TheReceptionSpeedUpLetsEveryDeskServeAtOnceUntilItEnds) {
    Entrance& desk = *game->GetEntrance();
    const auto waits = [&] {
        std::vector<float> all;
        for (size_t i = 0; i < desk.Upgrades().size(); ++i) all.push_back(desk.Queues().at(i)->WaitTime());
        return all;
    };
    const std::vector<float> usual = waits();
    ASSERT_FALSE(usual.empty());
    EXPECT_EQ(usual.front(), game->GetSpecifcUpgradeProcessingRate(desk.GetAreaId(), desk.Upgrades().front()));
    desk.ToggleQueueTimeOverride(true);
    EXPECT_EQ(waits(), std::vector<float>(usual.size(), 0));
    desk.ToggleQueueTimeOverride(false);
    EXPECT_EQ(waits(), usual);
}

// A bench for three that holds one already: a lone head waits (1 + 1 < 3), one more behind lets it go (2 + 1), and
// the one left keeps its place and gets a ring of its own, though it stood in place before the head left.
TEST_F(WorldTest, ALineBeforeABenchForThreeLetsItsHeadGoOnlyWithEnoughAndTheNextKeepsItsPlace) {
    const auto line = AddContent<GameObject>("bench_line.template.json", R"({"name": "Bench Line",
        "position": [-1.6, 0, -1.4], "Queue": {"numSpaces": 3, "showProgressRing": true, "linkedActivity": "Bench"},
        "children": [{"name": "Bench", "position": [0, 0, 4], "Activity": {"startPoint": ".",
            "actionGraphs": ["world/graphs#failToJoin", "world/graphs#failToJoin", "world/graphs#failToJoin"]}}]})");
    UnlockCombat();
    const Ref<GameObject> unlocked = Area(combat).GetGameObject().FindChild("Unlocked");
    const Ref<Queue> queue = Engine::Instantiate(*line, {.parent = unlocked})->GetComponent<Queue>();
    const Ref<Activity> bench = queue->LinkedActivity();
    bench->Setup(Area(combat));
    queue->SetUp(Area(combat), *station);
    queue->SetSize(3);
    int released = 0;
    queue->FinishedWaiting.Add(station.Get(), [&](Building&, Queue&, Character&) { ++released; });

    const Ref<Character> seated = StillRecruit(0);
    const Ref<Character> head = StillRecruit(1);
    const Ref<Character> next = StillRecruit(2);
    bench->CharacterEngaged(*seated);
    queue->Enqueue(*head);
    ASSERT_TRUE(RunUntil(60, [&] { return !queue->IsEmpty() && head->InPosition(); }));
    Run(3);
    EXPECT_EQ(released, 0);
    EXPECT_TRUE(RingOver(*head));

    queue->Pause(true);
    queue->Enqueue(*next);
    ASSERT_TRUE(RunUntil(60, [&] { return queue->Spaces() == 1 && next->InPosition(); }));
    queue->Pause(false);
    ASSERT_TRUE(RunUntil(5, [&] { return released == 1; }));
    Run(0.5);
    EXPECT_EQ(queue->Peek(), next);
    EXPECT_LT(glm::distance(next->Target()->position, queue->GetPosition(1)), 0.01f) << "no step forward";
    EXPECT_FALSE(RingOver(*head));
    EXPECT_TRUE(RingOver(*next));
}

// A reset takes the rings away with the characters it forgets, or they float on over nobody's turn.
TEST_F(WorldTest, AResetTakesAwayTheRingsOfALineAndOfAStation) {
    Queue& desk = *Area(AreaId::Area_FrontDesk_01).Queues().at(0);
    desk.Pause(true);
    ASSERT_TRUE(RunUntil(60, [&] { return !desk.IsEmpty() && RingOver(*desk.Peek()); }));
    const Ref<ProgressMeter> waiting = RingOver(*desk.Peek());
    desk.Reset();
    EXPECT_FALSE(waiting->GetGameObject().ActiveSelf());

    const Ref<Activity> drill =
        AddDrill(R"(["world/graphs#failToJoin", "world/graphs#failToJoin", "world/graphs#failToJoin"])");
    UnlockCombat();
    drill->Setup(Area(combat));
    const Ref<Character> recruit = StillRecruit(0);
    drill->CharacterEngaged(*recruit);
    Run(0.1);
    const Ref<ProgressMeter> training = RingOver(*recruit);
    ASSERT_TRUE(training);
    drill->Reset();
    EXPECT_FALSE(training->GetGameObject().ActiveSelf());
}

// A session whose recruits have all gone is over without an end: nothing is paid, and its time runs out unheard.
TEST_F(WorldTest, ASessionThatAllItsRecruitsLeaveIsFreeAgainAndNeverEnds) {
    const Ref<Activity> drill = AddDrill(R"([{"steps": ["StartActivityTimer", {"do": "Wait", "seconds": 1000}]}])");
    UnlockCombat();
    drill->Setup(Area(combat));
    drill->SetDuration(1);
    int ended = 0;
    drill->ActivityEnded.Add(station.Get(), [&](Activity&) { ++ended; });
    const Ref<Character> recruit = StillRecruit(0);
    recruit->SetDestination(drill->CharacterEngaged(*recruit));
    ASSERT_TRUE(RunUntil(60, [&] { return drill->TimerStarted(); }));

    recruit->GetGameObject().SetActive(false);
    recruit->GetGameObject().SetParent(nullptr);
    Run(3 * drill->ActivityDuration());
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(drill->Busy());
    EXPECT_FALSE(drill->Enabled());
}

// A figure of the scenery wakes before its station is told its building, and must still play in that building.
TEST_F(WorldTest, AFigureBelowAStationPlaysItsGraphInTheBuildingAroundIt) {
    const auto scenery = AddContent<GameObject>("scenery.template.json", R"({"name": "Scenery",
        "Activity": {"startPoint": "."}, "children": [{"name": "Figure",
            "Animator": {"controller": "world/recruits/controller"}, "ActionGraphPlayer": {"controller": ".",
            "actions": {"type": "ActionDataGraph", "steps": [
              {"do": "ChangeCounter", "id": "figure", "counterType": "Building", "operation": "Increment", "value": 1},
              {"do": "Wait", "seconds": 0.5}]}}}]})");
    UnlockCombat();
    Engine::Instantiate(*scenery, {.parent = Area(combat).GetGameObject().FindChild("Unlocked")});
    Run(1.2);
    EXPECT_GE(Area(combat).LocalCounters().GetOr("figure"), 2);
}

}
}
