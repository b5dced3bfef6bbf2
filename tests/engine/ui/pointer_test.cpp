/*
 * Drives a simulated finger and mouse over small screens built from JSON and checks how the event
 * system, scroll view, toggle group and recycling list respond. EventLog sits on the object under
 * test and appends a word per event, so one string shows both which events came and in what order.
 * PointerTest builds its screen in the constructor, and TakeLog empties the record so that a check
 * sees just what came since the last one.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycaster.h"
#include "engine/ui/event_system.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace Testing {

/// Writes down the events and messages that reach its object.
class EventLog : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    static void Describe(Reflect<EventLog>& type) {
        type.Method("Called", &EventLog::Called);
        // The list tells a cell its row through a message of this name, so the registered name
        // matters here and not the method's own.
        type.Method("ScrollCellIndex", &EventLog::ShowRow);
    }

    void OnPointerEnter(const PointerEvent&) override { log += "enter "; }
    void OnPointerExit(const PointerEvent&) override { log += "exit "; }
    void OnPointerDown(const PointerEvent&) override { log += "down "; }
    void OnPointerUp(const PointerEvent&) override { log += "up "; }
    void OnPointerClick(const PointerEvent&) override { log += "click "; }
    void Called() { log += "called "; }
    void ShowRow(int value) { row = value; }

    std::string log;
    int row = -1;
};

REGISTER_TYPE(Testing::EventLog);

namespace {

class PointerTest : public UiTest {
public:
    // The view shows the top 400 of 1000 units of content: Buy fills the first 300, and Clipped
    // the last 300, well below the visible part. Buy's Image is on a child, so a hit there has to
    // climb to the Button and EventLog above it.
    PointerTest() {
        Show(R"({"name": "View", "rect": {"size": 400}, "ScrollView": {}, "CanvasGroup": {}, "children": [
                  {"rect": {"anchor": "top-stretch", "size": 1000}, "children": [
                    {"name": "Buy", "rect": {"anchor": "top-stretch", "size": 300}, "Button": {"onClick": "Buy.Called"},
                     "EventLog": {}, "children": [{"Image": {}}]},
                    {"name": "Clipped", "rect": {"anchor": "bottom-stretch", "size": 300}, "Image": {}}]}]})");
    }

    std::string TakeLog() { return std::exchange(Get<EventLog>("Buy").log, {}); }
};

TEST_F(PointerTest, OnlyAReleaseOnTheButtonClicks) {
    finger.Tap(Get("Buy"));
    EXPECT_EQ(TakeLog(), "enter down up called click exit ");
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverUi(0));

    finger.Press(Get("Buy"));
    // With scrolling on, a drag would take the press from the button. With it off, a move of 50
    // stays on the 400-wide Buy and still clicks, while the later move of 400 leaves it.
    Get<ScrollView>("View").SetEnabled(false);
    finger.MoveBy({50, 0}).Release();
    EXPECT_EQ(TakeLog(), "enter down up called click exit ");

    finger.Press(Get("Buy")).MoveBy({400, 0}).Release();
    EXPECT_EQ(TakeLog(), "enter down exit up ");

    // The Button falls silent in such a group, so "called" is missing, yet EventLog still gets its
    // click.
    Get<CanvasGroup>("View").SetInteractable(false);
    finger.Tap(Get("Buy"));
    EXPECT_EQ(TakeLog(), "enter down up click exit ");
}

TEST_F(PointerTest, AnInterruptedPressLeavesBeforeItComesUp) {
    // A move of 40 ends well inside Buy, so this exit comes from the scroll view taking over the
    // drag.
    finger.Press(Get("Buy")).MoveBy({0, 40}, 2).Release();
    EXPECT_EQ(TakeLog(), "enter down exit up ");
    finger.Press(Get("Buy")).Cancel();
    EXPECT_EQ(TakeLog(), "enter down exit up ");
    finger.Press(Get("Buy"));
    Get("Buy").GetGameObject().SetActive(false);
    RunFrames();
    EXPECT_EQ(TakeLog(), "enter down exit up ");
}

TEST_F(PointerTest, MasksGroupsCanvasesAndRaycastersDecideWhatIsHit) {
    const Vector2 point = ScreenCentreOf(Get("Buy").GetGameObject());
    EXPECT_FALSE(UiObjectAt(ScreenCentreOf(Get("Clipped").GetGameObject())));

    // Sorted behind the first canvas, this one is hit only once the View group lets rays through.
    const auto behind = Build(R"({"Canvas": {"sortingOrder": -1}, "CanvasRaycaster": {}, "HitArea": {}})");
    EXPECT_TRUE(UiObjectAt(point)->IsChildOf(*root));
    Get<CanvasGroup>("View").SetBlocksRaycasts(false);
    EXPECT_TRUE(UiObjectAt(point) == behind);
    behind->GetComponent<CanvasRaycaster>()->SetEnabled(false);
    EXPECT_FALSE(UiObjectAt(point));
}

TEST_F(PointerTest, AScrollViewSpringsBackCoastsAndTakesTheWheel) {
    ScrollView& view = Get<ScrollView>("View");
    finger.Press(view).MoveBy({0, -200}, 5);
    // The content is 600 units longer than the view, so 1.05 means more than 30 units pulled past
    // the top.
    EXPECT_GT(view.NormalisedPosition().y, 1.05f);
    finger.Release().Wait(2s);
    EXPECT_NEAR(view.NormalisedPosition().y, 1, 0.001f);

    finger.Fling(view, {0, 150});
    Run(4s);
    EXPECT_NEAR(view.NormalisedPosition().y, 0, 0.001f);

    Slot<Input>().FeedMouseMove({540, 960});
    Slot<Input>().FeedWheel(10);
    RunFrames();
    EXPECT_NEAR(view.NormalisedPosition().y, 1, 0.001f);
    EXPECT_EQ(Slot<Input>().TouchCount(), 0);
}

TEST_F(UiTest, AGroupKeepsExactlyOneToggleOn) {
    Show(R"({"name": "Tabs", "ToggleGroup": {}, "children": [
              {"name": "A", "Toggle": {"group": "Tabs", "isOn": true}}, {"name": "B", "Toggle": {"group": "Tabs"}}]})");
    Get<Toggle>("B").SetIsOn(true);
    Get<Toggle>("B").SetIsOn(false);
    EXPECT_FALSE(Get<Toggle>("A").IsOn());
    EXPECT_TRUE(Get<Toggle>("B").IsOn());
}

TEST_F(UiTest, ARecyclingListShowsAThousandRowsWithAFewCells) {
    Show(R"({"name": "List", "rect": {"size": 350}, "RecyclingList": {"cell": "Cell", "itemCount": 1000},
             "children": [{"name": "Cell", "rect": {"size": 100}, "EventLog": {}, "Image": {}}]})");
    RecyclingList& list = Get<RecyclingList>("List");
    // The list is 350 tall around the centre at 960 and spans 785 to 1135, so 1130 falls in its
    // top row and 790 in its bottom one.
    const auto rowAt = [](float y) { return UiObjectAt({540, y})->GetComponent<EventLog>()->row; };
    EXPECT_EQ(rowAt(1130), 0);
    list.SetNormalisedPosition(1, 0);
    RunFrames();
    EXPECT_EQ(rowAt(790), 999);
    list.Refill(500);
    EXPECT_EQ(rowAt(1130), 500);
    // A window of 350 over rows of 100 touches at most five, as from 75 to 425.
    EXPECT_LE(list.Content()->ChildCount(), 5);
}

}
}
