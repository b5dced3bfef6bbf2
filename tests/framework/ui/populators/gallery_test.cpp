/*
 * Opens a whole gallery panel from files, works its controls and compares nodes, views and drawn
 * pictures. The fixture fills a list with six rows whose buttons report into the same list of
 * heard words as the other events. Tests then change nodes from code or move a finger, let time
 * run so that transitions can finish, and read the result from the opposite side.
 */
#include <cstdlib>

#include "engine/text/rich_label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rebuild_queue.h"
#include "engine/ui/slider.h"
#include "populator_test.h"
#include "support/engine/offscreen.h"

namespace Zelvoran::Ui {
namespace {

class GalleryTest : public PopulatorTest {
public:
    // The translations are in place before the panel opens, so its first texts can use them. The
    // rows are added out of alphabetical order, which gives the sorting test something to do, and
    // the last second lets the panel settle.
    GalleryTest() {
        Mount("tests/framework/ui/populators/gallery");
        ui->translations["loc_title"] = "Gallery: {coins} coins";
        ui->translations["loc_terms"] = "Terms";
        OpenPanel("gallery");
        for (const char* name : {"Dogs", "Boats", "Cadets", "Fencing", "Archery", "Escorts"}) AddRow(name);
        Run(1s);
    }

    // Clones the list's element under the given name, writes that name into its first raw text and
    // reports presses of its first button under it. The row can thus be recognised by its label
    // and by its taps.
    Shared<UiDataStorageNodeCell> AddRow(const std::string& name) {
        const auto cell =
            ui->CloneListElement<UiDataStorageNodeCell>(*panel, *Node<UiDataStorageNodeList>("rows"), name);
        cell->FirstComponent<UiDataStorageNodeRawText>()->text.SetValue(name);
        Hear(cell->FirstButton()->pressedAction, name);
        return cell;
    }
    void SortRows() {
        Node<UiDataStorageNodeListOrder>("order")->Sort([](UiDataStorageNode& left, UiDataStorageNode& right) {
            const auto nameOf = [](UiDataStorageNode& cell) {
                // A cast to a reference throws std::bad_cast if a listed node is not a cell,
                // rather than giving null.
                return dynamic_cast<UiDataStorageNodeCell&>(cell)
                    .FirstComponent<UiDataStorageNodeRawText>()
                    ->text.Value();
            };
            return nameOf(left).compare(nameOf(right));
        });
    }
    std::vector<Ref<Engine::RichLabel>> RowLabels() const {
        return View("Rows")->GetComponentsInChildren<Engine::RichLabel>();
    }
    // Lets three frames pass so that pending list changes reach the views, then joins the first
    // letters of the labels in view order. The starting rows give DBCFAE.
    std::string Initials() {
        RunFrames(3);
        std::string initials;
        for (const auto& label : RowLabels()) initials += label->Text().substr(0, 1);
        return initials;
    }
    /// Set GALLERY_SHOTS to a folder to keep the pictures.
    Engine::Picture Shoot(const std::string& name) {
        // The inner brackets make a std::string first; folder and the slash are plain character
        // pointers and could not be added.
        if (const char* folder = std::getenv("GALLERY_SHOTS")) screen.Screenshot(folder + ("/" + name + ".png"));
        return screen.Draw();
    }

    Testing::Offscreen screen;
};

TEST_F(GalleryTest, ShowsItsNodesAndFollowsThem) {
    // Taken 35 units right of the lamp's centre, once, so that both pictures are tested at the
    // same pixel.
    const Vector2 lamp = Testing::ScreenCentreOf(*View("Lamp")) + Vector2(35, 0);
    const auto lampIsRed = [&](const Engine::Picture& picture) {
        return picture.At(RoundToInt(lamp.x), RoundToInt(lamp.y)).r > 180;
    };
    EXPECT_FALSE(lampIsRed(Shoot("before")));
    EXPECT_EQ(The<Engine::RichLabel>("Title").Text(), "Gallery: 12 coins");
    EXPECT_EQ(The<Engine::Slider>("Volume").Value(), 50) << "applying the limits must not overwrite the node";

    const auto tab = Node<UiDataStorageNodeSelectorIndex>("tab");
    Hear(tab->stateCompleteAction, "slid");
    tab->index.SetValue(1);
    Node<UiDataStorageNodeNumberText>("coins")->SetNumber(345);
    Node<UiDataStorageNodeProgress>("progress")->SetProgress(0.3f);
    Node<UiDataStorageNodeButton>("buy")->pressEnabled.SetValue(false);
    Node<UiDataStorageNodeEnable>("badge")->enabledSelf.SetValue(false);
    Node<UiDataStorageNodeAnimate>("pop")->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    // Stops in the middle of the transitions: the fade is near 0.6, both pages of the tab are
    // still active, and no completion has been heard yet.
    Run(0.25s);
    Shoot("during");
    EXPECT_NEAR(The<Engine::CanvasGroup>("Fading").Alpha(), 0.6f, 0.05f);
    EXPECT_TRUE(View("First")->ActiveSelf() && View("Second")->ActiveSelf());
    EXPECT_THAT(TakeHeard(), IsEmpty());

    finger.Tap(*View("Music"));
    finger.Tap(*View("Sirens"));
    finger.Drag(*View("Pager"), {-320, 0});
    Run(2s);
    EXPECT_TRUE(lampIsRed(Shoot("after")));
    // The slide reports its end once. The row buttons share this list, so it also shows that none
    // of the taps and drags pressed a row.
    EXPECT_THAT(TakeHeard(), ElementsAre("slid"));
    EXPECT_FALSE(View("First")->ActiveSelf() || View("Badge")->ActiveSelf());
    EXPECT_EQ(The<Engine::RichLabel>("Coins").Text(), "345");
    EXPECT_EQ(View("Pop")->GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(Node<UiDataStorageNodeSwitch>("music")->state.Value());
    EXPECT_EQ(Node<UiDataStorageNodeScrollViewPageSnap>("pager")->FirstInstancePage(), 1);
    EXPECT_NEAR(Node<UiDataStorageNodeTransform>("marker")->FirstInstanceRectangle().width, 150, 0.1f);
}

TEST_F(GalleryTest, SelectorsFollowTheStateAndEachTransitionReportsItsEnd) {
    const auto tab = Node<UiDataStorageNodeSelectorIndex>("tab");
    EXPECT_FALSE(View("Moon")->ActiveSelf());
    // All transitions that follow the tab raise this one event, so the number of entries counts
    // how many of them finished.
    Hear(tab->StateChangeHasEnded, "ended");
    tab->index.SetValue(1);
    Run(1s);
    EXPECT_TRUE(View("Moon")->ActiveSelf());
    EXPECT_EQ(The<Engine::RichLabel>("Shift").Text(), "Night");
    EXPECT_EQ(TakeHeard().size(), 3u) << "the slide, the fade and the animator";
}

TEST_F(GalleryTest, ControlsReportToTheirNodes) {
    Hear(Node<UiDataStorageNodeToggle>("sirens")->tickedAction, "ticked");
    Hear(Node<UiDataStorageNodeUrlButton>("terms")->pressedAction, "terms");
    Node<UiDataStorageNodeInput>("chief")->InputHasCompleted.Add(
        ui.Get(), [&](const std::string& text) { heard.push_back(text); });
    finger.Tap(*View("Sirens"));
    finger.Tap(*View("Terms"));
    finger.Tap(*View("Chief"));
    // The field already holds Pat, so typing sy completes it to Patsy.
    finger.Type("sy").PressKey(Engine::Key::Return);
    finger.Drag(*View("Handle"), {300, 0});
    EXPECT_THAT(TakeHeard(), ElementsAre("ticked", "terms", "Patsy"));
    // The volume starts at 50, so 100 shows that dragging the handle was written back to the node.
    EXPECT_EQ(Node<UiDataStorageNodeSlider>("volume")->value.Value(), 100);
}

TEST_F(GalleryTest, RebuildsNothingWhileNothingChanges) {
    // Drawing first clears the work left from the set-up. Only then are the counters read, so a
    // rebuild in the next 30 frames must come from a panel that should be idle.
    screen.Draw();
    const auto& queue = Engine::Slot<Engine::RebuildQueue>();
    const std::pair before(queue.LayoutRebuilds(), queue.GraphicRebuilds());
    RunFrames(30);
    screen.Draw();
    EXPECT_EQ(std::pair(queue.LayoutRebuilds(), queue.GraphicRebuilds()), before);
    EXPECT_EQ(screen.Statistics().uploads, 0);
}

TEST_F(GalleryTest, TheListKeepsItsSortThroughAdditionsAndRemovals) {
    EXPECT_EQ(Initials(), "DBCFAE");
    SortRows();
    EXPECT_EQ(Initials(), "ABCDEF");
    const auto added = AddRow("Abseil");
    // The new row stays at the end. Sorting again would have given AABCDEF, because Abseil comes
    // before Archery.
    EXPECT_EQ(Initials(), "ABCDEFA");
    const auto rows = Node<UiDataStorageNodeList>("rows");
    // Two ways for a row to go: Cadets is disabled and Abseil is removed. Both must leave the
    // order of the others alone.
    rows->DisableNode(*Node<UiDataStorageNodeCell>("row", "Cadets"));
    ui->RemoveListElement(*panel, *rows, *added);
    EXPECT_EQ(Initials(), "ABDEF");
    // A sort that comes before the list in the frame of a removal waits for the list, and says why.
    EXPECT_THAT(TakeCaughtErrors(), testing::Each(testing::HasSubstr("sorted entries")));
}

TEST_F(GalleryTest, ADragFromARowScrollsAndATapPressesIt) {
    // The rows are unsorted here, so index 2 is Cadets, the third one added.
    const Ref<GameObject> row = RowLabels()[2]->GetGameObject().Parent();
    const float before = Testing::ScreenCentreOf(*row).y;
    // The drag begins on the row's button, yet it has to move the list and must not count as a
    // press. The tap afterwards finds the same row at its new place.
    finger.Drag(*row, {0, 70});
    EXPECT_GT(Testing::ScreenCentreOf(*row).y, before + 20);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    finger.Tap(*row);
    EXPECT_THAT(TakeHeard(), ElementsAre("Cadets"));
}

}
}
