#include "game/world/crime/crime.h"
#include "desktop/station/station_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/probe.h"
#include "engine/scene/time.h"
#include "engine/text/rich_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/menus/game_menu_controller.h"
#include "game/ui/popups/notification_request_popup.h"
#include "game/world/buildings/building.h"
#include "game/world/crime/crime_scene_manager.h"
#include "game/world/crime/drone.h"
#include "game/world/vehicles/vending_machine.h"
#include "support/engine/finger.h"
#include "template/data/economy_rows.h"
#include "template/idle/hud/main_menu_panel.h"

namespace Game {
namespace {

/// The station with its crime-scene set: the first report comes 90 seconds after the start, later ones 240 seconds
/// after the last cycle ended.
class CrimeTest : public StationTest {
public:
    CrimeTest() : crimes(*game->GetCrimeSceneManager()) {}

    bool Reported(double seconds) {
        return RunUntil(seconds, [&] { return crimes.CurrentState() == CrimeState::NotificationDisplayed; });
    }
    /// Sends the unit and waits for it to stand at the door.
    void DeployAndBreach() {
        crimes.DebugGoToDeployment(CrimeEnvironment::Residential);
        Run(3);
        crimes.Breach();
    }
    MetaDataStorageIdleGameGlobals& Globals() const { return *game->GameGlobals(); }
    Testing::Finger Finger() {
        return Testing::Finger([this] { Run(0.05); });
    }
    /// Where the main camera draws a point of the world, in pixels.
    static Vector2 Drawn(Vector3 world) { return Vector2(Engine::Camera::Main()->WorldToScreenPoint(world)); }
    static bool OnScreen(Vector2 point, float margin = 0) {
        const Ref<Engine::Camera> camera = Engine::Camera::Main();
        return point.x >= margin && point.y >= margin && point.x <= camera->PixelWidth() - margin &&
               point.y <= camera->PixelHeight() - margin;
    }

    CrimeSceneManager& crimes;
};

TEST_F(CrimeTest, ReportsComeAfterTheFirstDelayThenAtTheNormalFrequency) {
    EXPECT_FALSE(Reported(90 - 6 - 1));
    EXPECT_TRUE(Reported(2));
    EXPECT_FALSE(RunUntil(29.5, [&] { return crimes.CurrentState() == CrimeState::WaitingForNotifcation; }));
    EXPECT_TRUE(RunUntil(1, [&] { return crimes.CurrentState() == CrimeState::WaitingForNotifcation; }));
    EXPECT_FALSE(Reported(239));
    EXPECT_TRUE(Reported(2));
}

// The card counts whole seconds down from 00:30 and reads 00:01, not 00:00, in its last second.
TEST_F(CrimeTest, TheReportCountsDownTheSecondsThatAreLeft) {
    ASSERT_TRUE(Reported(90));
    const auto timer = [] {
        return Engine::FindObject("SlideIn")->FindDescendant("Timer")->GetComponent<Engine::RichLabel>()->Text();
    };
    EXPECT_EQ(timer(), "00:30");
    Run(0.5);
    EXPECT_EQ(timer(), "00:30");
    ASSERT_FALSE(RunUntil(29.4, [&] { return crimes.CurrentState() == CrimeState::WaitingForNotifcation; }));
    EXPECT_EQ(timer(), "00:01");
}

// A crime that was turned down may come up again: its breach then runs once, not once for each time it came up.
TEST_F(CrimeTest, ACrimeTurnedDownAndReportedAgainIsBreachedOnce) {
    crimes.SelectCrime(false, CrimeEnvironment::Residential);
    crimes.MissionOver();
    DeployAndBreach();
    ASSERT_TRUE(RunUntil(5, [&] { return crimes.CurrentState() == CrimeState::Breaching; }));
    int raised = 0;
    crimes.CurrentCrime()->CurrentBuilding()->breaching.Add(&crimes, [&](float) { ++raised; });
    Run(0.001);
    EXPECT_EQ(raised, 1) << "in one frame";
}

// The set loaded again is taken in again by the same manager: it keeps one clock, and an unlock adds one crime.
TEST_F(CrimeTest, ASetLoadedAgainKeepsOneClockAndAnUnlockAddsOneCrime) {
    bool loaded = false;
    game->LoadCrimeScene({}, Bind(game.Get(), [&](const Shared<IScene>&) { loaded = true; }));
    ASSERT_TRUE(RunUntil(5, [&] { return loaded; }));
    const size_t available = crimes.AvailableCrimes().size();
    game->SetCurrency(1e6);
    game->UnlockArea("Area_CQC_01");
    EXPECT_EQ(crimes.AvailableCrimes().size(), available + 1);
    EXPECT_FALSE(Reported(70)) << "the first report comes 90 seconds after the start";
}

// In the scene every button of the display is gone; back, those of the sides show only where the game shows its
// buttons at all.
TEST_F(CrimeTest, TheSideButtonsComeBackFromTheSceneOnlyWhereTheGameShowsItsButtons) {
    const Ref<GameObject> canvas = Engine::FindObject("Display")->FindChild("Canvas");
    const auto shown = [&](const char* path) { return canvas->FindChild(path)->ActiveInScene(); };
    const std::array sides = {"Controls/Bottom/Buttons", "Controls/Spin", "Controls/Settings"};
    for (const bool buttons : {true, false}) {
        SCOPED_TRACE(buttons);
        game->SetShowUIButtons(buttons);
        game->ToggleCrimeScene(true);
        Run(0.1);
        for (const char* path : sides) EXPECT_FALSE(shown(path)) << path;
        EXPECT_FALSE(shown("Controls/Changelog"));
        EXPECT_FALSE(shown("Offers"));
        game->ToggleCrimeScene(false);
        Run(0.1);
        for (const char* path : sides) EXPECT_EQ(shown(path), buttons) << path;
        EXPECT_TRUE(shown("Offers"));
    }
}

// Whoever loads the set again hears of it once its manager has taken it in.
TEST_F(CrimeTest, LoadingTheSetCallsBackAfterItsManagerIsSetUp) {
    std::vector<std::string> heard;
    game->LoadCrimeScene({}, Bind(game.Get(), [&](const Shared<IScene>& scene) {
                             heard.push_back(scene->Name());
                             // The manager hides the set's root when it takes the set in.
                             for (const Ref<GameObject>& root : scene->RootGameObjectList()) {
                                 if (root->Tag() == "CrimeSceneRoot")
                                     heard.push_back(root->ActiveSelf() ? "shown" : "hidden");
                             }
                         }));
    EXPECT_TRUE(RunUntil(5, [&] { return !heard.empty(); }));
    EXPECT_EQ(heard, (std::vector<std::string>{"Crime_Scene", "hidden"}));
}

TEST_F(CrimeTest, ABreachPaysTheRewardFixedAtTheReportOnceAndComesBack) {
    ASSERT_TRUE(Reported(90));
    const double reward = crimes.CurrentCrimeReward();
    game->SetCurrency(1e5);
    for (int level = 0; level < 5; ++level) game->Upgrade("equipment", AreaId::Area_ObstacleCourse_01, false);
    crimes.Deploy();
    EXPECT_TRUE(game->InCrimeScene());
    Run(3);
    crimes.Breach();
    EXPECT_GT(reward, 100);
    ASSERT_TRUE(RunUntil(30, [&] { return crimes.CurrentState() == CrimeState::BreachComplete; }));
    game->SetCurrency(0);
    crimes.BreachComplete();
    crimes.RackupPressed();
    Run(0.2);
    EXPECT_NEAR(game->Currency(), reward, 5);
    EXPECT_FALSE(game->InCrimeScene());
    EXPECT_EQ(crimes.CurrentState(), CrimeState::WaitingForNotifcation);
}

TEST_F(CrimeTest, ATappedDronePaysGemsOnce) {
    DeployAndBreach();
    DroneController& drones = *crimes.GetDroneController();
    ASSERT_TRUE(RunUntil(4, [&] { return drones.DronesSpawned() == 1; }));
    Run(1.5);
    const Ref<Drone> drone = drones.CurrentDrone();
    const auto screenPoint = [&] {
        const Vector3 point = Engine::Camera::Main()->WorldToScreenPoint(drone->GetTransform().Position());
        return Vector2(point.x, point.y);
    };
    const double before = game->HardCurrency();
    drones.Tap(screenPoint());
    ASSERT_TRUE(drone->WasTapped());
    const double paid = game->HardCurrency() - before;
    EXPECT_GE(paid, Globals().droneRewardMin);
    EXPECT_LE(paid, Globals().droneRewardMax);
    drones.Tap(screenPoint());
    EXPECT_EQ(game->HardCurrency() - before, paid);
}

// A player taps where the drone was a moment ago, when the eye caught it; the finger must still find it there.
TEST_F(CrimeTest, ADroneIsTappedWhereAPlayerSawItAMomentBefore) {
    constexpr double reaction = 0.3;
    DeployAndBreach();
    DroneController& drones = *crimes.GetDroneController();
    for (int drone = 0; drone < 4; ++drone) {
        drones.DeployPressed();
        ASSERT_TRUE(RunUntil(4, [&] { return drones.DronesSpawned() == 1 && drones.CurrentDrone(); }));
        const Ref<Drone> flying = drones.CurrentDrone();
        ASSERT_TRUE(RunUntil(3, [&] { return OnScreen(Drawn(flying->GetTransform().Position()), 60); }));
        const Vector2 seen = Drawn(flying->GetTransform().Position());
        Run(reaction);
        const double before = game->HardCurrency();
        Finger().Tap(seen);
        EXPECT_TRUE(flying->WasTapped()) << drone << " seen at " << seen.x << ", " << seen.y;
        EXPECT_GE(game->HardCurrency() - before, Globals().droneRewardMin) << drone;
        drones.DroneLeave();
    }
}

// In every crime a drone comes into the clear, between the title and the breach controls, soon after the breach
// starts, stays there for seconds of it, and a tap a person's reaction after it was seen there pays.
TEST_F(CrimeTest, EveryBreachGivesADroneTimeInTheClearToBeTapped) {
    constexpr double reaction = 0.45, step = 0.05;
    game->SetCurrency(1e9);
    game->UnlockArea("Area_CQC_01");
    game->UnlockArea("Area_Firearms_01");
    const auto inTheClear = [](Vector2 point) {
        return OnScreen(point, 60) && point.y > 260 && point.y < Engine::Camera::Main()->PixelHeight() - 160;
    };
    DroneController& drones = *crimes.GetDroneController();
    for (const CrimeEnvironment environment :
         {CrimeEnvironment::Residential, CrimeEnvironment::Warehouse, CrimeEnvironment::Bank}) {
        crimes.DebugGoToDeployment(environment);
        Run(3);
        crimes.Breach();
        double time = 0, clear = 0, firstSeen = -1;
        bool paid = false;
        while (crimes.CurrentState() != CrimeState::BreachComplete && time < 30) {
            Run(step);
            time += step;
            const Ref<Drone> drone = drones.CurrentDrone();
            if (!drone || drone->Leaving() || !inTheClear(Drawn(drone->GetTransform().Position()))) continue;
            clear += step;
            if (firstSeen >= 0) continue;
            firstSeen = time;
            const Vector2 seen = Drawn(drone->GetTransform().Position());
            Run(reaction);
            time += reaction;
            const double before = game->HardCurrency();
            Finger().Tap(seen);
            paid = drone->WasTapped() && game->HardCurrency() - before >= Globals().droneRewardMin;
        }
        EXPECT_GE(firstSeen, 0) << static_cast<int>(environment);
        EXPECT_LT(firstSeen, 2.5) << static_cast<int>(environment);
        EXPECT_GT(clear, 4) << static_cast<int>(environment);
        EXPECT_TRUE(paid) << static_cast<int>(environment);
        crimes.RackupPressed();
        Run(1);
    }
}

// Only the drone's own box pays: a tappable part under it is something else that was hit.
TEST_F(CrimeTest, ATapPaysOnlyOnTheDronesOwnBox) {
    DeployAndBreach();
    DroneController& drones = *crimes.GetDroneController();
    ASSERT_TRUE(RunUntil(4, [&] { return drones.DronesSpawned() == 1 && drones.CurrentDrone(); }));
    const Ref<Drone> drone = drones.CurrentDrone();
    Engine::Time::SetScale(0);
    Engine::Slot<Engine::Content>().Files().Add("part.template.json",
                                                R"({"layer": "Tappable", "BoxCollider": {"size": [4, 3, 4]}})");
    const Ref<GameObject> part = Engine::Instantiate(*Engine::Slot<Engine::Content>().Load<GameObject>("part"),
                                                     {.parent = drone->GetGameObject()});
    part->GetTransform().SetLocalPosition({0, 0, 0});
    for (const bool own : {false, true}) {
        drone->GetComponent<Engine::BoxCollider>()->SetEnabled(own);
        part->SetActive(!own);
        Run(0.05);
        const double before = game->HardCurrency();
        drones.Tap(Drawn(drone->GetTransform().Position()));
        EXPECT_EQ(drone->WasTapped(), own) << own;
        EXPECT_EQ(game->HardCurrency() > before, own) << own;
    }
    Engine::Time::SetScale(1);
}

TEST_F(CrimeTest, ASecondDroneFollowsWhenTheDrawIsAboveTheChance) {
    DeployAndBreach();
    DroneController& drones = *crimes.GetDroneController();
    for (const auto& [chance, second] : {std::pair(1.0f, false), {0.0f, true}}) {
        Globals().secondDroneChance = chance;
        drones.DeployPressed();
        ASSERT_TRUE(RunUntil(4, [&] { return drones.DronesSpawned() == 1; }));
        drones.DroneLeave();
        Run(Globals().secondDroneSpawnTime + 0.2);
        EXPECT_EQ(drones.DronesSpawned(), second ? 2 : 1) << chance;
    }
}

// A drone that an earlier breach left behind would otherwise fly in every later crime scene.
TEST_F(CrimeTest, ADroneStillAboutIsSentAwayBeforeTheNextComes) {
    DeployAndBreach();
    DroneController& drones = *crimes.GetDroneController();
    ASSERT_TRUE(RunUntil(4, [&] { return drones.DronesSpawned() == 1; }));
    const Ref<Drone> first = drones.CurrentDrone();
    drones.SpawnDrone();
    EXPECT_TRUE(first->Leaving());
    EXPECT_TRUE(RunUntil(20, [&] { return !first; }));
}

// The view cuts between the station and the crime scene, which lie far apart: a blend would show the empty ground
// between them.
TEST_F(CrimeTest, TheViewCutsToTheCrimeSceneAndBackToTheStation) {
    const Vector3 frontDesk = Area(AreaId::Area_FrontDesk_01).GetTransform().Position();
    ASSERT_TRUE(OnScreen(Drawn(frontDesk)));
    ASSERT_TRUE(Reported(90));
    crimes.Deploy();
    Run(0.05);
    EXPECT_TRUE(OnScreen(Drawn(crimes.CurrentCrime()->GetTransform().Position())));
    Run(3);
    crimes.Breach();
    ASSERT_TRUE(RunUntil(30, [&] { return crimes.CurrentState() == CrimeState::BreachComplete; }));
    crimes.RackupPressed();
    Run(0.05);
    EXPECT_TRUE(OnScreen(Drawn(frontDesk)));
}

// The card stays in its place while its report is open, and goes when the report is answered.
TEST_F(CrimeTest, TheCardStaysUnderItsOpenReportUntilItIsAnswered) {
    const auto card = [] { return Engine::FindObject("SlideIn")->GetComponent<Engine::Animator>()->GetBool("appear"); };
    ASSERT_TRUE(Reported(90));
    Finger().Tap(*Engine::FindObject("SlideIn")->FindDescendant("Card"));
    ASSERT_EQ(crimes.CurrentState(), CrimeState::PopupOpened);
    EXPECT_TRUE(card());
    crimes.Deploy();
    EXPECT_FALSE(card());
}

// The van parks where it leaves the breach's bar in the clear, in every set, so the bar reads against the street.
TEST_F(CrimeTest, TheVanStandsClearOfTheBreachBarInEverySet) {
    for (const CrimeEnvironment set :
         {CrimeEnvironment::Residential, CrimeEnvironment::Warehouse, CrimeEnvironment::Bank}) {
        crimes.DebugGoToDeployment(set);
        Run(3.5);
        GameObject& van = *crimes.CurrentCrime()->GetGameObject().FindDescendant("Van");
        const Bounds bounds = van.GetComponent<Engine::Renderer>()->GetBounds();
        Vector2 low(1e9f), high(-1e9f);
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 extents = bounds.Extents();
            const Vector3 point =
                bounds.centre + Vector3(corner & 1 ? extents.x : -extents.x, corner & 2 ? extents.y : -extents.y,
                                        corner & 4 ? extents.z : -extents.z);
            low = glm::min(low, Drawn(point));
            high = glm::max(high, Drawn(point));
        }
        const std::array<Vector3, 4> bar = Engine::FindObject("CrimeUi")
                                               ->FindDescendant("Progress")
                                               ->GetComponent<Engine::RectTransform>()
                                               ->WorldCorners();
        const bool apart = high.x < bar[0].x || low.x > bar[2].x || high.y < bar[0].y || low.y > bar[2].y;
        EXPECT_TRUE(apart) << EnumName(set) << ": the van is drawn from " << low.x << "," << low.y << " to " << high.x
                           << "," << high.y << ", the bar from " << bar[0].x << "," << bar[0].y << " to " << bar[2].x
                           << "," << bar[2].y;
        crimes.MissionOver();
        Run(4);
    }
}

// An open dialog of the display dims the card with the rest of the game, and a tap on the card meets the dialog.
TEST_F(CrimeTest, TheCardLiesUnderAnOpenDialog) {
    Finger().Tap(*Engine::FindObject("Display")->FindChild("Canvas/Controls/Spin/Button"));
    Run(1);
    const Ref<GameObject> wheel = Engine::FindObject("Wheel");
    ASSERT_TRUE(wheel);
    ASSERT_TRUE(Reported(90));
    EXPECT_LT(Engine::FindObject("CrimeUi")->GetComponent<Engine::Canvas>()->SortingOrder(),
              wheel->GetComponent<Engine::Canvas>()->SortingOrder());
    const Rect card =
        Engine::FindObject("SlideIn")->FindDescendant("Card")->GetComponent<Engine::RectTransform>()->ScreenBounds();
    Finger().Tap(Vector2(card.x + card.width / 2, card.y + card.height / 2));
    Run(1);
    EXPECT_EQ(crimes.CurrentState(), CrimeState::NotificationDisplayed);
    EXPECT_TRUE(wheel->ActiveInScene());
}

// The card can be tapped while a menu is open, and the report that it opens must not come up behind that menu.
TEST_F(CrimeTest, TheReportOpenedFromTheCardComesUpOverAnOpenMenu) {
    game->OpenPanel(AreaId::Area_FrontDesk_01);
    ASSERT_TRUE(Reported(90));
    ASSERT_TRUE(Engine::FindComponent<GameMenuController>()->MenuOpen());
    Finger().Tap(*Engine::FindObject("SlideIn")->FindDescendant("Card"));
    Run(1);
    Finger().Tap(*Engine::FindObject("CrimeUi")->FindDescendant("Deploy"));
    Run(0.5);
    EXPECT_TRUE(game->InCrimeScene());
}

TEST_F(CrimeTest, TheVendingMachineFillsPaysWhenFullAndIgnoresTapsMeanwhile) {
    VendingMachine& machine = *Engine::FindComponent<VendingMachine>();
    game->SetCurrency(0);
    machine.StartTimer();
    machine.Tapped();
    EXPECT_EQ(game->Currency(), 0);
    Run(29);
    machine.Tapped();
    EXPECT_FALSE(machine.MoneyAvailable());
    EXPECT_TRUE(RunUntil(31, [&] { return machine.MoneyAvailable(); }));
    const Engine::ParticleSystem& coins =
        *machine.GetGameObject().FindDescendant("Coins")->GetComponent<Engine::ParticleSystem>();
    EXPECT_FALSE(coins.IsPlaying());
    const double start = game->Currency();
    machine.Tapped();
    EXPECT_TRUE(coins.IsPlaying()) << "coins burst from it";
    // A few seconds of what the station earns, not minutes of it.
    const double paid = game->Currency() - start;
    EXPECT_GT(paid, 0);
    EXPECT_GE(paid, game->GetOfflineReward(8, false));
    EXPECT_LE(paid, game->GetOfflineReward(16, false));
    EXPECT_FALSE(machine.MoneyAvailable());
}

// A payout that is still floating when the next one comes starts over, and what rides on it with it.
TEST_F(CrimeTest, EachPayoutOfTheVendingMachineStartsItsFloatOver) {
    VendingMachine& machine = *Engine::FindComponent<VendingMachine>();
    GameObject& payout = *machine.GetGameObject().FindDescendant("Float");
    payout.AddComponent<Engine::Probe>();
    for (const std::string heard : {"Float.wake Float.enable", "Float.disable Float.enable"}) {
        Engine::Heard();
        machine.DisplayMoney();
        machine.Tapped();
        EXPECT_EQ(Engine::Heard(), heard);
        Run(0.5);
        EXPECT_TRUE(payout.ActiveSelf());
    }
}

TEST_F(CrimeTest, AMachineInALockedAreaAppearsWhenThatAreaOpens) {
    Engine::Slot<Engine::Content>().Files().Add(
        "kiosk.template.json", R"({"template": "world/vending_machine", "with": {"area": "Area_CQC_01"}})");
    const Ref<GameObject> kiosk = Engine::Instantiate(*Engine::Slot<Engine::Content>().Load<GameObject>("kiosk"));
    Run(0.2);
    EXPECT_FALSE(kiosk->ActiveSelf());
    game->SetCurrency(1e6);
    game->UnlockArea("Area_Dogs_01");
    EXPECT_FALSE(kiosk->ActiveSelf());
    game->UnlockArea("Area_CQC_01");
    EXPECT_TRUE(kiosk->ActiveSelf());
    EXPECT_TRUE(RunUntil(60, [&] { return kiosk->GetComponent<VendingMachine>()->MoneyAvailable(); }));
}

TEST_F(CrimeTest, TheNotificationRequestStoresBothAnswers) {
    game->SetDebugForceEnableNotificationsDialog(true);
    Run(1);
    const auto popup = Engine::FindComponent<NotificationRequestPopUp>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Id(), "offline_suggestion_title");
    popup->OnEnableClicked();
    EXPECT_TRUE(game->NotificationsEnabled());
    popup->DisableNotifications();
    EXPECT_FALSE(game->NotificationsEnabled());
}

// Module 0 never plays; about one in every n / 10 does, at most ten, in the order of the children.
TEST_F(CrimeTest, ABreachPlaysAtMostTenModulesInOrderAndNeverTheFirst) {
    for (const auto& [count, played] : {std::pair(5, 4), {25, 10}}) {
        std::string modules;
        for (int index = 0; index < count; ++index) {
            modules += std::string(index ? ", " : "") + R"({"name": ")" + std::to_string(index) +
                       R"(", "template": "world/crime/window"})";
        }
        const std::string name = "block" + std::to_string(count);
        Engine::Slot<Engine::Content>().Files().Add(
            name + ".template.json",
            R"({"CrimeSceneBuilding": {}, "children": [{"name": "Door", "Animator": {}}, )" + modules + "]}");
        const Ref<GameObject> block = Engine::Instantiate(*Engine::Slot<Engine::Content>().Load<GameObject>(name));
        CrimeSceneBuilding& building = *block->GetComponent<CrimeSceneBuilding>();
        bool complete = false;
        building.Breach([&] { complete = true; });
        std::vector<int> chosen;
        for (const Ref<CrimeSceneBuildingModule>& module : building.ModulesToPlay()) {
            chosen.push_back(std::stoi(module->GetGameObject().Name()));
        }
        EXPECT_LE(std::ssize(chosen), played) << count;
        EXPECT_GE(std::ssize(chosen), count == 5 ? 4 : 6) << count;
        EXPECT_EQ(chosen.front(), 1) << count;
        EXPECT_TRUE(std::ranges::is_sorted(chosen) && std::ranges::adjacent_find(chosen) == chosen.end()) << count;
        EXPECT_TRUE(RunUntil(40, [&] { return complete; })) << count;
        Engine::Destroy(block);
        Run(0.1);
    }
}

TEST_F(CrimeTest, ACrimeThatAnUnlockMakesAvailableIsTheNextReportedAndItsBombBreachCompletes) {
    game->SetCurrency(1e6);
    game->UnlockArea("Area_CQC_01");
    ASSERT_TRUE(Reported(90));
    EXPECT_EQ(crimes.CurrentCrime()->EnvironmentType(), CrimeEnvironment::Warehouse);
    crimes.Deploy();
    Run(3);
    crimes.Breach();
    EXPECT_TRUE(RunUntil(2, [&] { return crimes.CurrentState() == CrimeState::Breaching; }));
    EXPECT_TRUE(RunUntil(14, [&] { return crimes.CurrentState() == CrimeState::BreachComplete; }));
}

}
}
