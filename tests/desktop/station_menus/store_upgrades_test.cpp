/*
 * Checks the store upgrades menu through what its rows show and what their buttons do, against a
 * small table of five items written for the purpose. The menu is opened once while the test is set
 * up; the tests then find a row by its index, press its button, and compare the labels and the bar
 * with the level and the gems that the game holds. A new player here has 30 gems, and the expected
 * sums rest on that.
 */
#include "base/text.h"
#include "desktop/station/station_fixture.h"
#include "engine/text/rich_label.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "framework/ui/widgets/zelvoran_image.h"
#include "game/ui/menus/store_upgrades_cell.h"
#include "game/ui/menus/store_upgrades_menu.h"
#include "template/data/economy_rows.h"

namespace Game {
namespace {

// Two that multiply, one that adds, one too dear for a new player, and one that has no level to buy; the shipped
// themes are three.
constexpr const char* items = R"(id,type1Id,levelList
walkspeed,walkspeed,"[{""cost"": 10, ""multiplier"": 1}, {""cost"": 20, ""multiplier"": 1.1}, {""multiplier"": 1.2}]"
grit,grit,"[{""cost"": 5, ""multiplier"": 1}, {""cost"": 5, ""multiplier"": 1.125}, {""multiplier"": 1.25}]"
badge,badge,"[{""cost"": 1.9}, {""cost"": 1, ""offset"": 2}, {""offset"": 5}]"
dear,dear,"[{""cost"": 1000, ""multiplier"": 1}, {""multiplier"": 2}]"
single,single,"[{""offset"": 3}]"
)";

// Tall enough to show every row at once.
std::string MenuWithIcons() {
    // Both searched pieces are exact text of the shipped template, spaces included, so a change of
    // that template's layout has to be followed here.
    const std::string shipped = Replace(StationTest::Shipped("ui/menus/store_upgrades.template.json"),
                                        R"("size": [1040, 620])", R"("size": [1040, 1500])");
    // The searched list has an icon for walkspeed alone; the other four items of the test table
    // are given one here.
    return Replace(shipped, R"([{"id": "walkspeed", "sprite": "ui/icons/shoe"}])",
                   R"([{"id": "walkspeed", "sprite": "ui/icons/shoe"}, {"id": "grit", "sprite": "ui/icons/shoe"},
                       {"id": "badge", "sprite": "ui/icons/shoe"}, {"id": "dear", "sprite": "ui/icons/shoe"},
                       {"id": "single", "sprite": "ui/icons/shoe"}])");
}

class StoreUpgradesTest : public StationTest {
public:
    // The base class must have started the game by the time this body runs, since the body uses
    // the game to open the menu. The second of simulated time lets the rows appear before a test
    // looks for them.
    StoreUpgradesTest()
        : StationTest({{"tables/hc_upgrades.csv", items}, {"ui/menus/store_upgrades.template.json", MenuWithIcons()}}) {
        game->GetGameMenuController()->ShowMenu("StoreUpgrades");
        Run(1);
    }

    // Goes by the cell's own index rather than by its place among the found components, and passes
    // over cells that are not active in the scene.
    static Ref<IapUpgradeCell> Row(int index) {
        for (const Ref<IapUpgradeCell>& cell : Engine::FindComponents<IapUpgradeCell>())
            if (cell->GetGameObject().ActiveInScene() && cell->Index() == index) return cell;
        ADD_FAILURE() << "no row " << index;
        return {};
    }
    static Engine::RichLabel& Label(int index, const std::string& path) {
        return *Row(index)->GetGameObject().FindChild(path)->GetComponent<Engine::RichLabel>();
    }
    static float Progress(int index) {
        return Row(index)
            ->GetGameObject()
            .FindChild("Progress/Track/Fill")
            ->GetComponent<Ui::ZelvoranImage>()
            ->FillAmount();
    }
    // Looks the button up anew at each call, so no reference is kept from one press to the next.
    static Ui::ZelvoranButton& Buy(int index) {
        return *Row(index)->GetGameObject().FindChild("Buy")->GetComponent<Ui::ZelvoranButton>();
    }
    // Acts out one press in the order start, repeats, end. With no repeats it is a plain click and
    // buys one level at most; with three repeats it gives up to four chances to buy.
    static void Press(int index, int repeats = 0) {
        Buy(index).PressHasStarted(true);
        for (int repeat = 0; repeat < repeats; ++repeat) Buy(index).PressHasRepeated(true);
        Buy(index).PressHasEnded(true);
    }
    // Asks the game, not the label. Levels count from 0 here and from 1 on the label, so level 0
    // is shown as "Level 1".
    int Level(int index) const { return game->GetHardCurrencyItemLevel(*game->HardCurrencyItemList().at(index)); }
};

TEST_F(StoreUpgradesTest, ARowShowsItsLevelProgressBonusAndPriceUpToTheLastLevel) {
    EXPECT_EQ(Label(1, "Level").Text(), "Level 1");
    EXPECT_EQ(Label(1, "Level").GetColour().a, 0.5f) << "never bought";
    EXPECT_EQ(Progress(1), 0);
    EXPECT_EQ(Label(1, "Buy/Content/Label").Text(), "Buy 5");
    EXPECT_EQ(Label(2, "Buy/Content/Label").Text(), "Buy 1") << "the price is cut to a whole number";
    EXPECT_EQ(Label(2, "Frame/Bonus/Amount").Text(), "+0") << "one that adds shows no percentage";

    Press(1);
    EXPECT_EQ(Label(1, "Level").Text(), "Level 2");
    EXPECT_EQ(Label(1, "Level").GetColour().a, 1);
    // Three levels make two steps, so one purchase fills 1 / 2 of the bar.
    EXPECT_EQ(Progress(1), 0.5f);
    EXPECT_EQ(Label(1, "Frame/Bonus/Amount").Text(), "+12%") << "12.5 rounds to the even neighbour";

    Press(1);
    EXPECT_EQ(Label(1, "Buy/Content/Label").Text(), "Maximum");
    EXPECT_EQ(Label(1, "Frame/Bonus/Amount").Text(), "+25%");
    EXPECT_EQ(Progress(1), 1);
    EXPECT_FALSE(Buy(1).Interactable());
    // A press at the last level must change nothing: 30 gems less the two purchases at 5 leaves
    // 20.
    Press(1);
    EXPECT_EQ(Level(1), 2);
    EXPECT_EQ(game->HardCurrency(), 20);

    Press(2);
    EXPECT_EQ(Label(2, "Frame/Bonus/Amount").Text(), "+2");

    // An item of one level is at its last level from the start, with its bar full rather than at 0 of 0.
    EXPECT_EQ(Label(4, "Buy/Content/Label").Text(), "Maximum");
    EXPECT_EQ(Progress(4), 1);
    EXPECT_FALSE(Buy(4).Interactable());
}

TEST_F(StoreUpgradesTest, HoldingBuysWhileTheGemsLastAndATooDearPressBuysNothing) {
    int failures = 0;
    // Row 3 costs 1000 against 30 gems, so its press has to fail once and leave the level at 0.
    Row(3)->BuyFailed.Add(game.Get(), [&] { ++failures; });
    Press(3);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Level(3), 0);

    Row(0)->BuyFailed.Add(game.Get(), [&] { ++failures; });
    // The start and three repeats are four chances, but only two levels are for sale.
    Press(0, 3);
    EXPECT_EQ(Level(0), 2) << "10 and 20 of the 30 gems";
    EXPECT_EQ(game->HardCurrency(), 0);
    EXPECT_EQ(failures, 1) << "the last level is not for sale, so the repeats after it are not failures";
}

TEST_F(StoreUpgradesTest, RowsTakeTheThemesInTurn) {
    const auto frame = [](int index) {
        return Row(index)->GetGameObject().FindChild("Frame")->GetComponent<Ui::ZelvoranImage>()->GetColour();
    };
    // With three themes row 3 comes round to the first again, as 3 % 3 is 0.
    EXPECT_EQ(frame(3), frame(0));
    EXPECT_NE(frame(1), frame(0));
    EXPECT_NE(frame(2), frame(1));
}

}
}
