/*
 * Tests the upgrade cells of a menu by tapping their buy buttons in a recycling list of three
 * rows. ShowList builds the layout and fills the list; the menu then records which cell it was
 * asked to update for which row and which cell tried to buy. CellOfRow searches those records for
 * the cell that shows a row now, so ShowList has to run before a cell, a button or a count is
 * asked for. Whether a purchase can be paid is a plain flag on the cell.
 */
#include "game/ui/menus/upgrade_cell.h"
#include "engine/animation/animator.h"
#include "engine/ui/recycling_list.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "framework/widgets/widget_test.h"
#include "game/ui/audio/sound_manager.h"
#include "game/ui/menus/game_menu.h"
#include "template/utilities/pool.h"

namespace Game {
namespace {

using State = UpgradeCell::UpgradeState;

/// Remembers what its cells asked of it.
class ListMenu : public GameMenu {
public:
    // Pairs are only added, so a cell reused for another row leaves its old pair behind; CellOfRow
    // passes over those.
    void UpdateCell(UpgradeCell& cell, int index) override { rows.emplace_back(&cell, index); }
    bool BuyPressed(UpgradeCell& cell, Vector2 position, IdleUpgrade upgrade) override {
        // Noted before the menu's own handling, so the record counts each request that arrives,
        // whatever the answer to it is.
        bought.emplace_back(&cell, position);
        return GameMenu::BuyPressed(cell, position, upgrade);
    }

    std::vector<std::pair<UpgradeCell*, int>> rows;
    std::vector<std::pair<UpgradeCell*, Vector2>> bought;
};

// Stands in for a real price: a test sets whether the cell is affordable, and each refusal is only
// counted.
class PricedCell : public UpgradeCell {
public:
    bool Affordable() const override { return affordable; }
    void CannotAfford() override { ++refused; }

    bool affordable = true;
    int refused = 0;
};

// ShowList names both types as components in its JSON, which is why they are registered.
REGISTER_TYPE(ListMenu);
REGISTER_TYPE(PricedCell);

class UpgradeCellTest : public Zelvoran::Ui::WidgetTest {
public:
    /// A list of three rows whose cells have that extra to their component.
    void ShowList(const std::string& cellExtra = "") {
        // The menu's "buyVFX" refers to this template as "@spark", so the file is added before the
        // layout is built.
        AddFile("spark.template.json",
                R"({"rect": {"anchor": "bottom-left", "size": [0, 0]}, "PooledParticleSystem": {},
                                           "ParticleSystem": {"duration": 0.5}})");
        // The extra text follows the "upgradable" entry directly, so it has to begin with a comma
        // if it is not empty.
        Show(
            R"({"name": "Menu", "rect": {}, "ListMenu": {"cellsParent": ".", "titleText": "Title", "closeButton": "Close",
                                                       "buyVFX": "@spark"}, "children": [)"
            R"({"name": "Title", "rect": {"size": 10}, "RichLabel": {}},
                               {"name": "Close", "rect": {"size": 10}, "Image": {}, "Button": {}},
                 {"name": "List", "rect": {"size": [400, 900]}, "RecyclingList": {"cell": "Cell"},
                 "children": [{"name": "Cell", "rect": {"size": [400, 200]},
                               "PricedCell": {"buyButton": "Buy", "locked": "Locked", "upgradable": "Open")" +
            cellExtra + R"(}, "children": [{"name": "Buy", "rect": {"size": 120}, "ZelvoranImage": {},
                                             "ZelvoranButton": {}}, {"name": "Locked"}, {"name": "Open"}]}]}]})");
        menu = The<ListMenu>("Menu");
        // The count comes first, so that the refill has three rows to hand out; the menu's records
        // fill up as the cells are updated.
        List().SetItemCount(3);
        List().Refill();
        RunFrames();
    }
    PricedCell& CellOfRow(int row) const {
        for (const auto& [cell, index] : menu->rows) {
            // Both have to agree. If a cell recorded for row 1 now shows row 2, its old pair still
            // says 1 but its Index() is 2, so it is skipped.
            if (index == row && cell->Index() == row) return dynamic_cast<PricedCell&>(*cell);
        }
        throw KeyNotFoundError("no cell shows row " + std::to_string(row));
    }
    Zelvoran::Ui::ZelvoranButton& ButtonOf(int row) const { return CellOfRow(row).BuyButton(); }
    size_t BoughtBy(int row) const {
        // Counts by cell and not by row, so purchases the same cell made while it showed another
        // row are included until the record is cleared.
        return std::ranges::count(menu->bought, &CellOfRow(row), &std::pair<UpgradeCell*, Vector2>::first);
    }

    Engine::RecyclingList& List() const { return The<Engine::RecyclingList>("List"); }

    Ref<ListMenu> menu;
};

TEST_F(UpgradeCellTest, AListCellBuysOnceAReleaseAndAttachesItsHandlersOnceARound) {
    ShowList();
    ASSERT_GE(menu->rows.size(), 3u);
    finger.Tap(ButtonOf(1));
    ASSERT_EQ(BoughtBy(1), 1u);
    const Vector3 button = ButtonOf(1).GetTransform().Position();
    // The position handed to the menu is that of the button, not of the finger.
    EXPECT_EQ(menu->bought[0].second, Vector2(button.x, button.y));

    // A cell of a list does not buy while held, only once on the release.
    finger.Hold(ButtonOf(1), 1.5s);
    EXPECT_EQ(BoughtBy(1), 2u);

    for (int round = 0; round < 2; ++round) {
        List().Refill();
        RunFrames();
        // Cleared after the refill, which may give row 2 to a cell with earlier purchases. A
        // handler attached again by the refill would then show as a count of two for one tap.
        menu->bought.clear();
        finger.Tap(ButtonOf(2));
        EXPECT_EQ(BoughtBy(2), 1u);
    }
    EXPECT_TRUE(TakeCaughtErrors().empty());
}

TEST_F(UpgradeCellTest, APressThatCannotBePaidOrSlipsOffBuysNothing) {
    ShowList();
    PricedCell& cell = CellOfRow(0);
    int failed = 0;
    cell.BuyFailed.Add(&cell, [&failed] { ++failed; });

    cell.affordable = false;
    finger.Tap(cell.BuyButton());
    EXPECT_EQ(cell.refused, 1);
    // A lack of money goes to CannotAfford alone and does not also raise BuyFailed.
    EXPECT_EQ(failed, 0);

    cell.affordable = true;
    // The button is 120 high, so a move of 400 ends well outside it. The release then neither buys
    // nor counts as a second refusal.
    finger.Press(cell.BuyButton()).MoveBy({0, 400}, 3).Release();
    EXPECT_EQ(cell.refused, 1);
    EXPECT_TRUE(menu->bought.empty());
}

// The animator is optional: without one the button's flag decides.
TEST_F(UpgradeCellTest, ItsStateShowsOnTheButtonAndTheAnimator) {
    ShowList();
    PricedCell& cell = CellOfRow(1);
    cell.SetState(State::upgradeable);
    ASSERT_NO_THROW(finger.Tap(cell.BuyButton()));
    EXPECT_EQ(BoughtBy(1), 1u);
    cell.SetState(State::cantafford);
    finger.Tap(cell.BuyButton());
    // Still the one purchase from before: in this state the button does not take the tap, even
    // though the cell's affordable flag is true.
    EXPECT_EQ(BoughtBy(1), 1u);

    const Ref<Engine::Animator> animator =
        Build(R"({"Animator": {"controller": {"parameters": {"Locked": false, "Interactable": false, "Pressed": false,
                  "Complete": "trigger", "Click": "trigger", "Bought": "trigger"}}}})",
              cell.GetGameObject())
            ->GetComponent<Engine::Animator>();
    // The cell was first set up without an animator, so it is set up again before its states are
    // read from one.
    cell.Setup(*menu, "walkspeed", IdleUpgrade::Product, true, false);
    // The object and the animator's flag of the same name differ for cantafford: the animator is
    // locked while the "Locked" object stays hidden. A cell that is maxedOut is neither locked nor
    // interactable.
    const std::vector<std::tuple<State, bool, bool, bool, bool>> table = {
        // state, "Locked" shown, button, animator's "Locked", "Interactable"
        {State::locked, true, false, true, false},
        {State::upgradeable, false, true, false, true},
        {State::cantafford, false, false, true, false},
        {State::maxedOut, false, false, false, false},
    };
    for (const auto& [state, lockShown, button, isLocked, interactable] : table) {
        cell.SetState(state);
        EXPECT_EQ(cell.GetGameObject().FindChild("Locked")->ActiveSelf(), lockShown);
        EXPECT_EQ(cell.GetGameObject().FindChild("Open")->ActiveSelf(), !lockShown);
        EXPECT_EQ(cell.BuyButton().Interactable(), button);
        EXPECT_EQ(animator->GetBool("Locked"), isLocked);
        EXPECT_EQ(animator->GetBool("Interactable"), interactable);
    }
    // The last row of the table is maxedOut, so the trigger is read while the cell is in that
    // state.
    EXPECT_TRUE(animator->GetBool("Complete"));
    // The maxedOut button takes no press, so the cell has to be made upgradeable before the tap.
    cell.SetState(State::upgradeable);
    finger.Tap(cell.BuyButton());
    EXPECT_EQ(BoughtBy(1), 2u);
    EXPECT_TRUE(animator->GetBool("Bought"));
}

// The burst is the menu's own, where the button is, and goes back to the pool when it has played.
TEST_F(UpgradeCellTest, APurchaseBurstsAtItsButton) {
    ShowList();
    finger.Tap(ButtonOf(0));
    const auto bursts = menu->GetComponentsInChildren<PooledParticleSystem>();
    // Looked up below the menu, so this also shows that the burst was placed under it.
    ASSERT_EQ(bursts.size(), 1u);
    const Vector3 button = ButtonOf(0).GetTransform().Position();
    EXPECT_TRUE(Testing::IsNear(bursts[0]->GetTransform().Position(), {button.x, button.y, 0}));
    // The template plays for 0.5 s, so after a second the burst is over and must have left the
    // menu.
    Run(1s);
    EXPECT_TRUE(menu->GetComponentsInChildren<PooledParticleSystem>().empty());
}

TEST_F(UpgradeCellTest, QuickPurchasesSoundEverHigher) {
    Mount("content/sounds");
    Spawn<SoundManager>("sounds");
    ShowList(R"(, "buySound": "click")");
    PricedCell& cell = CellOfRow(0);
    // Well after the start: the last purchase is taken to have been at time 0.
    Run(1s);
    std::vector<float> pitches;
    // Each pause follows its purchase. The second comes 0.2 s after the first and still sounds at
    // 1, the third and fourth rise by 0.004 each, and the full second before the fifth brings the
    // pitch back to 1.
    for (const Duration pause : {0.2s, 0.2s, 0.2s, 1.0s, 0.0s}) {
        cell.BuySucceeded();
        pitches.push_back(cell.BuyPitch());
        Run(pause);
    }
    EXPECT_THAT(pitches, ::testing::ElementsAre(1, 1, ::testing::FloatEq(1.004f), ::testing::FloatEq(1.008f), 1));
}

}
}
