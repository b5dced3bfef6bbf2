#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "base/text.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/text/rich_label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "game/ui/camera/drag_camera_controller.h"
#include "game/ui/menus/activity_item_cell.h"
#include "game/ui/menus/game_menu.h"
#include "game/ui/menus/game_menu_controller.h"
#include "game/world/buildings/building.h"
#include "station_fixture.h"
#include "support/engine/finger.h"

namespace Game {
namespace {

class MenuTest : public StationTest {
public:
    using StationTest::StationTest;
    MenuTest() = default;

    GameMenuController& Menus() const { return *Engine::FindComponent<GameMenuController>(); }
    bool WorldTakesInput() const { return Engine::FindComponent<DragCameraController>()->InputEnabled(); }
    Ref<GameMenu> Open(const std::string& menuId) {
        game->OpenPanel(menuId);
        Run(1);
        return Menus().CurrentMenu();
    }
    Ref<GameMenu> OpenAreaMenu(AreaId area) {
        game->OpenPanel(area);
        Run(1);
        return Engine::FindComponent<GameMenuController>()->CurrentMenu();
    }
    static std::string TitleOf(const GameMenu& menu) {
        return menu.GetGameObject().FindDescendant("Header")->GetComponentInChildren<Engine::RichLabel>()->Text();
    }
};

// The cells slide away and come back as those of the neighbouring area, and leaving it gives the world its input back.
TEST_F(MenuTest, TheAreaMenuMovesToTheNeighbouringAreaAndBack) {
    const Ref<GameMenu> menu = OpenAreaMenu(AreaId::Area_FrontDesk_01);
    const std::string firstTitle = TitleOf(*menu);
    const Ref<IBuilding> next = game->GetNextBuilding(Area(AreaId::Area_FrontDesk_01));
    ASSERT_TRUE(next);

    menu->CallMethod("SwitchActivityRight");
    Run(1.5);
    EXPECT_EQ(game->CurrentBuilding(), next);
    EXPECT_NE(TitleOf(*menu), firstTitle);
    const auto cells = menu->GetComponentsInChildren<ActivityItemCell>();
    ASSERT_FALSE(cells.empty());
    for (const auto& cell : cells) EXPECT_FLOAT_EQ(cell->GetTransform().LocalPosition().x, 0);

    menu->CallMethod("SwitchActivityLeft");
    Run(1.5);
    EXPECT_EQ(TitleOf(*menu), firstTitle);
    menu->Close();
    Run(1);
    EXPECT_FALSE(Engine::FindComponent<GameMenuController>()->MenuOpen());
}

// The helipad has no milestone, so the way to one is hidden rather than left showing the area before it.
TEST_F(MenuTest, TheMilestoneFollowsTheAreaShown) {
    Ref<GameMenu> menu = OpenAreaMenu(AreaId::Area_ObstacleCourse_01);
    const auto shown = [&](const char* name) { return menu->GetGameObject().FindDescendant(name)->ActiveInScene(); };
    const auto text = [&](const char* name) {
        return menu->GetGameObject().FindDescendant(name)->GetComponent<Engine::RichLabel>()->Text();
    };
    EXPECT_EQ(text("NextLevel"), "Level 2");
    EXPECT_TRUE(shown("Bar") && !shown("Flights"));
    menu->Close();
    Run(1);

    menu = OpenAreaMenu(AreaId::Area_Helipad_01);
    EXPECT_FALSE(shown("Bar") || shown("Level") || shown("NextLevel") || shown("Bonus"));
    EXPECT_TRUE(shown("Flights"));
    menu->Close();
    Run(1);
    menu = OpenAreaMenu(AreaId::Area_FrontDesk_01);
    EXPECT_TRUE(shown("Bar") && shown("Level") && !shown("Flights"));
}

// The front desk has no training lanes: its capacity is the number of desks that sign recruits in.
TEST_F(MenuTest, TheFrontDeskCountsItsDesks) {
    const auto capacity = [&] {
        const Ref<GameMenu> menu = OpenAreaMenu(AreaId::Area_FrontDesk_01);
        const std::string text = menu->GetGameObject()
                                     .FindDescendant("Capacity")
                                     ->FindDescendant("Amount")
                                     ->GetComponent<Engine::RichLabel>()
                                     ->Text();
        menu->Close();
        Run(1);
        return text;
    };
    EXPECT_EQ(capacity(), "1");
    game->SetCurrency(1e9);
    game->Upgrade("entrance_capacityandrate_2", AreaId::Area_FrontDesk_01, false);
    EXPECT_EQ(capacity(), "2");
    game->Upgrade("entrance_capacityandrate_2", AreaId::Area_FrontDesk_01, false);
    game->Upgrade("entrance_capacityandrate_3", AreaId::Area_FrontDesk_01, false);
    EXPECT_EQ(capacity(), "3");
}

// One menu serves every area; the next area's list must not open where the last one was scrolled to.
TEST_F(MenuTest, EveryAreaMenuOpensAtTheTopOfItsList) {
    Ref<GameMenu> menu = OpenAreaMenu(AreaId::Area_FrontDesk_01);
    const Ref<Engine::ScrollView> list = menu->GetComponentInChildren<Engine::ScrollView>();
    const Vector2 middle = Testing::ScreenCentreOf(list->GetGameObject());
    Testing::Finger([this] { Run(0.05); }).Drag(middle, {0, 300});
    ASSERT_LT(list->NormalisedPosition().y, 0.5f);
    menu->Close();
    Run(1);

    menu = OpenAreaMenu(AreaId::Area_ObstacleCourse_01);
    EXPECT_NEAR(list->NormalisedPosition().y, 1, 0.01f);
    const Ref<ActivityItemCell> first = menu->GetComponentInChildren<ActivityItemCell>();
    const Ref<GameObject> touched = Testing::UiObjectAt(Testing::ScreenCentreOf(first->BuyButton().GetGameObject()));
    EXPECT_TRUE(touched && touched->IsChildOf(first->GetGameObject()));
}

// On a late station the bonus of the next level runs to a dozen digits: it is shortened. The level is the milestone's
// number after "Level ", which is written as it stands in every language.
TEST_F(MenuTest, TheMilestoneReadsShort) {
    game->SetUnlockAllAreas(true);
    game->SetUpgradeAllAreas(true);
    game->SetLanguage("de");
    const Ref<GameMenu> menu = OpenAreaMenu(AreaId::Area_Sniper_01);
    const auto text = [&](const char* name) {
        return menu->GetGameObject().FindDescendant(name)->GetComponent<Engine::RichLabel>()->Text();
    };
    EXPECT_THAT(text("Level"), testing::MatchesRegex("Level [0-9]+"));
    EXPECT_THAT(text("NextLevel"), testing::MatchesRegex("Level [0-9]+"));
    const std::string bonus = text("Bonus");
    EXPECT_THAT(bonus, testing::StartsWith("+ $"));
    EXPECT_LE(bonus.size(), 10u) << bonus;
}

// A slide runs on real time, and its last frame is the first whose summed time is past the duration.
TEST_F(MenuTest, ASlideEndsInTheFirstFramePastItsDurationAlsoWithTimeStopped) {
    Engine::Time::SetScale(0);
    game->OpenPanel(AreaId::Area_ObstacleCourse_01);
    const auto frame = [&] {
        clock->Advance(0.1);
        launch->GetRuntime().RunFrame();
    };
    for (int frames = 1; frames <= 3; ++frames) {
        frame();
        EXPECT_FALSE(Menus().MenuFullyOpened()) << frames << " frames, " << frames / 10.0 << " s";
    }
    frame();
    EXPECT_TRUE(Menus().MenuFullyOpened());
    Engine::Time::SetScale(1);
}

// A close pressed while the menu still slides in is dropped, and taking the current building away meanwhile leaves
// the menu showing the area it came up with.
TEST_F(MenuTest, AnAreaMenuStaysUpAndFreshWhenItsCloseIsPressedDuringTheSlide) {
    game->OpenPanel(AreaId::Area_ObstacleCourse_01);
    Run(0.1);
    const Ref<GameMenu> menu = Menus().CurrentMenu();
    ASSERT_TRUE(menu && Menus().Animating());
    menu->Close();
    game->OpenPanel("Management");
    EXPECT_FALSE(game->CurrentBuilding());
    game->SetCurrency(0);
    Run(1);
    EXPECT_TRUE(Menus().MenuFullyOpened());
    EXPECT_EQ(Menus().CurrentMenu(), menu);
    EXPECT_FALSE(WorldTakesInput());

    const Ref<ActivityItemCell> cell = menu->GetComponentInChildren<ActivityItemCell>();
    ASSERT_FALSE(cell->BuyButton().Interactable());
    game->SetCurrency(1e9);
    Run(1.5);
    EXPECT_TRUE(cell->BuyButton().Interactable()) << "still refreshed every second";
    menu->Close();
    Run(1);
    EXPECT_TRUE(Menus().MenuFullyClosed());
    EXPECT_TRUE(WorldTakesInput());
}

// A card can be paid for only while its area is the next one and the money is there at the press, not at the last
// refresh; nor while the menu slides in, since it could not close.
TEST_F(MenuTest, TheManagementMenuUnlocksOnlyWhatCanBePaidAtThePress) {
    const std::string next = "Area_CQC_01";
    ASSERT_EQ(game->CanUnlockArea(next, false), AreaUnlockState::CanUnlock);
    const double cost = game->GetAreaUnlockCost(next);
    game->SetCurrency(cost);
    const Ref<GameMenu> menu = Open("Management");
    const auto card = [&](const std::string& area) {
        for (const auto& cell : menu->GetComponentsInChildren<ActivityItemCell>(true))
            if (cell->UpgradeId() == area) return cell;
        throw KeyNotFoundError("no card for " + area);
    };
    ASSERT_TRUE(card(next)->BuyButton().Interactable());

    for (const auto& [area, money] : {std::pair(next, cost - 1), {"Area_ObstacleCourse_01", cost}}) {
        game->SetCurrency(money);
        ASSERT_NO_THROW(card(area)->BuyPressed()) << area;
        EXPECT_EQ(card(next)->BuyButton().Interactable(), money >= cost) << area;
        Run(1);
        EXPECT_EQ(Menus().CurrentMenu(), menu) << area;
        EXPECT_EQ(game->Currency(), money) << area;
    }
    EXPECT_FALSE(game->GetAreaUnlocked(next));

    game->SetCurrency(cost);
    menu->Close();
    Run(1);
    game->OpenPanel("Management");
    Run(0.1);
    card(next)->BuyPressed();
    EXPECT_FALSE(game->GetAreaUnlocked(next)) << "pressed during the slide";
    Run(1);
    card(next)->BuyPressed();
    EXPECT_TRUE(game->GetAreaUnlocked(next));
    EXPECT_FALSE(Menus().MenuOpen());
}

// A title shrinks to fit its header and keeps clear of the close button, in either language, also the long ones that
// a caller sets.
TEST_F(MenuTest, EveryTitleKeepsClearOfItsCloseButton) {
    const auto check = [](const GameMenu& menu, const std::string& what) {
        const Engine::GameObject& header = *menu.GetGameObject().FindDescendant("Header");
        Engine::RichLabel& title = *header.FindDescendant("Title")->GetComponentInChildren<Engine::RichLabel>();
        const Rect text = title.GetRectTransform().ScreenBounds();
        const Rect bar = header.GetComponent<Engine::RectTransform>()->ScreenBounds();
        const Rect close = header.FindDescendant("Close")->GetComponent<Engine::RectTransform>()->ScreenBounds();
        EXPECT_TRUE(title.Generated().Fits()) << what << ": " << title.Text();
        // The outline and the shadow reach past the letters; a finger's breadth stays between.
        EXPECT_GE(close.x - (text.x + text.width), 0.02f * Engine::Camera::Main()->PixelWidth())
            << what << ": " << title.Text();
        // A long title shrinks in its room rather than leaning on the button: it keeps to the middle of the bar, and
        // its letters leave half a button's width free.
        const float letters = title.Generated().Size().x * text.width / title.GetRectTransform().GetRect().width;
        const float middle = text.x + text.width / 2;
        EXPECT_NEAR(middle, bar.x + bar.width / 2, 1) << what << ": " << title.Text();
        EXPECT_GE(close.x - (middle + letters / 2), close.width / 2) << what << ": " << title.Text();
    };
    for (const std::string language : {"en", "de"}) {
        game->SetLanguage(language);
        for (const std::string menuId : {"Management", "EliteUpgradeMenu", "Achievements"}) {
            const Ref<GameMenu> menu = Open(menuId);
            check(*menu, language + " " + menuId);
            menu->Close();
            Run(1);
        }
        for (const AreaId area : EnumValues<AreaId>()) {
            if (area == AreaId::Area_Null) continue;
            const Ref<GameMenu> menu = OpenAreaMenu(area);
            check(*menu, language + " " + EnumName(area));
            menu->Close();
            Run(1);
        }
        for (const std::string title : {"offline_suggestion_title", "spin_suggestion_title"}) {
            game->ShowEnableNotificationsRequest(title, "offline_suggestion_body", "enable_button");
            Run(1);
            check(*Menus().CurrentMenu(), language + " " + title);
            Menus().CurrentMenu()->Close();
            Run(1);
        }
    }
}

// A detail takes one line and keeps clear of the bar under it: a second line would sit on the bar, in either language.
TEST_F(MenuTest, TheHeadquartersDetailsFitAboveTheirBars) {
    for (const std::string language : {"en", "de"}) {
        game->SetLanguage(language);
        const Ref<GameMenu> menu = Open("EliteUpgradeMenu");
        const auto cells = menu->GetComponentsInChildren<EliteUpgradeCell>();
        ASSERT_GE(cells.size(), 3u);
        for (const Ref<EliteUpgradeCell>& cell : cells) {
            const Engine::GameObject& row = cell->GetGameObject();
            Engine::RichLabel& detail = *row.FindDescendant("Detail")->GetComponent<Engine::RichLabel>();
            const Rect text = detail.GetRectTransform().ScreenBounds();
            const Rect bar = row.FindDescendant("Bar")->GetComponent<Engine::RectTransform>()->ScreenBounds();
            EXPECT_TRUE(detail.Generated().Fits()) << language << ": " << detail.Text();
            EXPECT_EQ(detail.Generated().LineCount(), 1) << language << ": " << detail.Text();
            EXPECT_GE(text.y, bar.y + bar.height) << language << ": " << detail.Text();
        }
        menu->Close();
        Run(1);
    }
}

// The build and headquarters menus make their cards once, when first opened; a language picked after that reaches them.
TEST_F(MenuTest, TheStationMenusFollowALanguagePickedAfterTheyWereMade) {
    for (const auto& [menuId, sheet] : {std::pair("Management", "activities"), {"EliteUpgradeMenu", "objects"}}) {
        game->SetLanguage("en");
        const Ref<GameMenu> menu = Open(menuId);
        const Ref<ActivityItemCell> cell = menu->GetComponentInChildren<ActivityItemCell>();
        const Engine::RichLabel& name =
            *cell->GetGameObject().FindDescendant("Title")->GetComponent<Engine::RichLabel>();
        const std::string english = name.Text();
        menu->Close();
        Run(1);
        game->SetLanguage("de");
        Open(menuId);
        EXPECT_NE(name.Text(), english) << menuId;
        EXPECT_EQ(name.Text(), game->Localise(cell->UpgradeId() + "_title", sheet)) << menuId;
        menu->Close();
        Run(1);
    }
}

// An upgrade bought to its last level shows its tick and no further gain.
TEST_F(MenuTest, AHeadquartersUpgradeAtItsLastLevelShowsNoGain) {
    const Ref<GameMenu> menu = Open("EliteUpgradeMenu");
    const Ref<EliteUpgradeCell> cell = menu->GetComponentsInChildren<EliteUpgradeCell>().front();
    const Engine::GameObject& gain = *cell->GetGameObject().FindDescendant("Gain");
    ASSERT_TRUE(gain.ActiveInScene());
    game->SetCurrency(1e30);
    game->SetHardCurrency(1e6);
    while (game->GetEliteUpgradeLevel(cell->UpgradeId()) < game->GetMaximumEliteUpgradeLevel(cell->UpgradeId()))
        game->UpgradeElite(cell->UpgradeId());
    menu->Close();
    Run(1);
    Open("EliteUpgradeMenu");
    EXPECT_FALSE(gain.ActiveInScene());
    EXPECT_TRUE(cell->GetGameObject().FindDescendant("Done")->ActiveInScene());

    // One without levels is at its last level from the start, with its bar full rather than at 0 of 0.
    cell->UpdateCell(0, 0, 100, true, 0, 0);
    EXPECT_EQ(cell->GetGameObject().FindDescendant("Bar")->GetComponent<Engine::Slider>()->Value(), 1);
    EXPECT_FALSE(cell->BuyButton().Interactable());
}

// Each headquarters cell reads its bonus by the kind of its upgrade: a count, a cut of the costs, or a factor.
TEST_F(MenuTest, AHeadquartersCellShowsItsBonusByItsKind) {
    const Ref<GameMenu> menu = Open("EliteUpgradeMenu");
    const auto textOf = [](const EliteUpgradeCell& cell, const std::string& name) {
        return cell.GetGameObject().FindDescendant(name)->GetComponentInChildren<Engine::RichLabel>()->Text();
    };
    std::set<EliteUpgradeType> kinds;
    for (const Ref<EliteUpgradeCell>& cell : menu->GetComponentsInChildren<EliteUpgradeCell>()) {
        const EliteUpgradeType kind = cell->GetEliteUpgradeType();
        EXPECT_EQ(kind, game->GetTypeFromId(cell->UpgradeId()));
        kinds.insert(kind);
        cell->UpdateCell(0.1, 0.05, 100, true, 1, 5);
        const auto [level, gain] = kind == EliteUpgradeType::Elite_HeliCapacity   ? std::pair("+0", "+0")
                                   : kind == EliteUpgradeType::Elite_UpgradeCosts ? std::pair("x0.90", "-0.05")
                                                                                  : std::pair("x1.10", "+0.05");
        EXPECT_EQ(textOf(*cell, "Level"), level) << EnumName(kind);
        EXPECT_EQ(textOf(*cell, "Gain"), gain) << EnumName(kind);
    }
    EXPECT_TRUE(kinds.contains(EliteUpgradeType::Elite_UpgradeCosts));
    EXPECT_GT(kinds.size(), 2u);
}

// A cell that holds buys on a valid press and at each valid repeat until the press ends; its repeat handler goes with
// the end of the press.
TEST_F(MenuTest, AnAreaCellBuysOnThePressAndEachValidRepeatUntilTheRelease) {
    const Ref<GameMenu> menu = OpenAreaMenu(AreaId::Area_ObstacleCourse_01);
    const Ref<ActivityItemCell> cell = menu->GetComponentInChildren<ActivityItemCell>();
    Ui::ZelvoranButton& button = cell->BuyButton();
    game->SetCurrency(1e12);
    const auto level = [&] { return game->GetUpgradeLevel(AreaId::Area_ObstacleCourse_01, cell->UpgradeId()); };
    const std::vector<std::tuple<const char*, Event<bool>*, bool, int>> steps = {
        {"an invalid press", &button.PressHasStarted, false, 0},
        {"a valid repeat of it", &button.PressHasRepeated, true, 1},
        {"an invalid repeat", &button.PressHasRepeated, false, 0},
        {"its release", &button.PressHasEnded, true, 0},
        {"a repeat after the release", &button.PressHasRepeated, true, 0},
        {"a valid press", &button.PressHasStarted, true, 1},
        {"a valid repeat", &button.PressHasRepeated, true, 1},
        {"an invalid release", &button.PressHasEnded, false, 0},
    };
    for (const auto& [step, event, valid, bought] : steps) {
        const int before = level();
        (*event)(valid);
        EXPECT_EQ(level() - before, bought) << step;
    }
}

// The headquarters' cells buy by their upgrade id alone, through the menu's own handler.
TEST_F(MenuTest, AHeadquartersCellBuysThroughItsUpgradeId) {
    const Ref<GameMenu> menu = Open("EliteUpgradeMenu");
    const Ref<EliteUpgradeCell> cell = menu->GetComponentsInChildren<EliteUpgradeCell>().front();
    std::vector<std::string> pressed;
    cell->upgradePressed.Add(&*cell, [&](const std::string& id) { pressed.push_back(id); });
    game->SetCurrency(1e30);
    game->SetHardCurrency(1e6);
    const int before = game->GetEliteUpgradeLevel(cell->UpgradeId());
    cell->BuyButton().PressHasStarted(true);
    cell->BuyButton().PressHasEnded(true);
    EXPECT_EQ(pressed, std::vector{cell->UpgradeId()});
    EXPECT_EQ(game->GetEliteUpgradeLevel(cell->UpgradeId()), before + 1);
}

// The index asked for is kept with the menu, also when the opening waits for a slide to end.
TEST_F(MenuTest, TheMenuIndexIsKeptAsAsked) {
    Menus().OpenMenu("Management", 2);
    EXPECT_EQ(Menus().CurrentMenuIndex(), 2);
    Menus().OpenMenuAfterClose("Achievements", 5);
    EXPECT_EQ(Menus().CurrentMenuIndex(), 2) << "waits for the slide";
    Run(1);
    EXPECT_EQ(Menus().CurrentMenuIndex(), 5);
    EXPECT_TRUE(Menus().IsMenuOpen("Achievements"));
}

// A menu fills the menu root at its own size, however its template was scaled.
TEST_F(MenuTest, AMenuIsMadeAtItsOwnSizeToFillTheRoot) {
    Menus().GetMenuPrefab("Management")->GetTransform().SetLocalScale({2, 2, 2});
    const Ref<GameMenu> menu = Open("Management");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->GetTransform().LocalScale(), Vector3(1, 1, 1));
    const Engine::RectTransform& rect = *menu->GetComponent<Engine::RectTransform>();
    EXPECT_EQ(rect.AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect.AnchorMax(), Vector2(1, 1));
}

/// Counts its refreshes.
class CountingMenu : public GameMenu {
public:
    void UpdateCells() override { ++refreshes; }

    int refreshes = 0;
};

}
REGISTER_TYPE(Game::CountingMenu);
namespace {

/// The station, with a menu that counts its refreshes in its table.
class RefreshTest : public MenuTest {
public:
    RefreshTest() : MenuTest(WithCountingMenu()) {}

    static std::map<std::string, std::string> WithCountingMenu() {
        const std::string table = "ui/menus/menus.template.json";
        return {
            {table, Replace(Shipped(table), R"("menuPrefabs": [)",
                            R"("menuPrefabs": [{"key": "Counting", "menuPrefab": "@counting"}, )")},
            {"counting.template.json", R"({"rect": "fill", "CountingMenu": {"cellsParent": ".", "titleText": "Title",
                                               "closeButton": "Close"},
                   "children": [{"name": "Title", "rect": {}, "RichLabel": {}},
                                {"name": "Close", "rect": {"size": 10}, "Image": {}, "Button": {}}]})"}};
    }
};

// An area menu is enabled again for each cell that brings in the neighbouring area, without a close between: it keeps
// one refresh, not one more for each time.
TEST_F(RefreshTest, AMenuEnabledAgainWhileUpKeepsOneRefresh) {
    const Ref<CountingMenu> menu = Open("Counting").Cast<CountingMenu>();
    ASSERT_TRUE(menu);
    for (int again = 0; again < 3; ++again) menu->OnMenuEnabled();
    Run(0.1);
    menu->refreshes = 0;
    Run(3);
    EXPECT_EQ(menu->refreshes, 3);
    menu->Close();
    Run(1);
    EXPECT_TRUE(WorldTakesInput());
}

/// The obstacle course has a camera of its own, which frames it while its menu is up.
class BuildingCameraTest : public MenuTest {
public:
    BuildingCameraTest() : MenuTest(WithCamera()) {}

    static std::map<std::string, std::string> WithCamera() {
        const std::string name = "world/areas/obstacle_course.template.json";
        std::ostringstream authored;
        authored << std::ifstream(std::filesystem::path(Desktop::Settings::DefaultContentFolder()) / name).rdbuf();
        std::string bytes = authored.str();
        bytes.erase(bytes.find_last_of('}'));
        return {{name, bytes + R"(, "children": [{"name": "MenuView", "VirtualCamera": {}}]})"}};
    }
    bool Framed() const { return Area(AreaId::Area_ObstacleCourse_01).UiCamera()->GetGameObject().ActiveSelf(); }
};

// However the menu goes away, the world gets its camera and its input back.
TEST_F(BuildingCameraTest, TheAreaCameraIsOnOnlyWhileItsMenuIsUp) {
    ASSERT_TRUE(Area(AreaId::Area_ObstacleCourse_01).UiCamera());
    ASSERT_FALSE(Framed());
    const std::vector<std::pair<std::string, std::function<void(GameMenu&)>>> ways = {
        {"close", [](GameMenu& menu) { menu.Close(); }},
        {"another menu", [&](GameMenu&) { game->OpenPanel("Management"); }},
        {"a menu without a template", [&](GameMenu&) { game->OpenPanel("WorldMap"); }},
    };
    for (const auto& [way, leave] : ways) {
        const Ref<GameMenu> menu = OpenAreaMenu(AreaId::Area_ObstacleCourse_01);
        EXPECT_TRUE(Framed()) << way;
        EXPECT_FALSE(WorldTakesInput()) << way;
        leave(*menu);
        Run(1);
        EXPECT_FALSE(Framed()) << way;
        if (Menus().MenuOpen()) {
            EXPECT_FALSE(WorldTakesInput()) << way;
            Menus().CloseMenu();
            Run(1);
        }
        EXPECT_TRUE(WorldTakesInput()) << way;
    }
}

}
}
