#include "engine/text/rich_label.h"
#include "game/ui/menus/activity_item_cell.h"
#include "game/ui/menus/game_menu.h"
#include "game/ui/menus/game_menu_controller.h"
#include "game/world/buildings/building.h"
#include "station_fixture.h"

namespace Game {
namespace {

class MenuTest : public StationTest {
public:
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

}
}
