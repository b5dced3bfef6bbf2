/*
 * Plays simulated touches and wheel turns into buttons and scroll views, then checks which events
 * came out and where the content came to rest. The button tests gather events as letters in one
 * string, so order, count and validity are compared together. The paging tests build four equal
 * pages and turn the scroll position into a page number after letting the view settle. Snap and
 * selector both move the same scroll view, so tests of one mechanism take the snap away first.
 */
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "framework/ui/widgets/anti_button.h"
#include "framework/ui/widgets/scroll_view_page_snap.h"
#include "framework/ui/widgets/scroll_view_selector.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "framework/widgets/widget_test.h"

namespace Zelvoran::Ui {
namespace {

using ::testing::ElementsAre;

// The button has one child per look, and an anti-button sits on the same object. Every press event
// is written to the log from construction on, so a test that wants only later events has to clear
// it.
class ButtonTest : public WidgetTest {
public:
    ButtonTest() {
        Show(R"({"name": "Buy", "rect": {"size": 200}, "ZelvoranImage": {}, "ZelvoranButton": {}, "AntiButton": {},
                 "children": [{"name": "a_on"}, {"name": "a_off"}, {"name": "a_down"}]})");
        button = The<ZelvoranButton>("Buy");
        // S, R and E stand for start, repeat and end; the lower-case letter means that the event
        // was reported as not valid.
        button->PressHasStarted.Add(button.Get(), [this](bool valid) { log += valid ? "S" : "s"; });
        button->PressHasRepeated.Add(button.Get(), [this](bool valid) { log += valid ? "R" : "r"; });
        button->PressHasEnded.Add(button.Get(), [this](bool valid) { log += valid ? "E" : "e"; });
    }
    // Joins the names of all active children, so two looks shown at once would give a longer
    // string and fail the comparison.
    std::string Look() const {
        std::string shown;
        for (const auto& child : Object("Buy").Children()) shown += child->ActiveSelf() ? child->Name() : "";
        return shown;
    }

    Ref<ZelvoranButton> button;
    std::string log;
};

// The time scale is zero throughout, so holding must run on unscaled time.
TEST_F(ButtonTest, AHoldRepeatsEverFasterAndPausesOffTheButton) {
    SetTimeScale(0);
    finger.Tap(*button);
    // Reads the log and empties it in one go.
    EXPECT_EQ(std::exchange(log, ""), "SE");
    EXPECT_EQ(Look(), "a_on");

    finger.Press(*button).Wait(1.2s);
    EXPECT_EQ(log, "SRRRR");
    EXPECT_EQ(Look(), "a_down");
    // Off the button the hold pauses: two more seconds add nothing to the log.
    finger.MoveTo({5, 5}).Wait(2s);
    EXPECT_EQ(log, "SRRRR");
    // One second back on the button lets the rate climb to its top before counting starts; from
    // there about 20 repeats come each second.
    finger.MoveTo(*button).Wait(1s);
    log.clear();
    finger.Wait(1s);
    EXPECT_NEAR(log.size(), 20, 1);
    finger.MoveTo({5, 5}).Release();
    // Letting go away from the button still ends the press, but as an invalid one.
    EXPECT_EQ(log.back(), 'e');
}

// Validity is settled when the finger goes down. Unlocking in the middle of the hold changes
// nothing, so start, repeat and end are all reported as invalid.
TEST_F(ButtonTest, APressThatBeganLockedNeverCounts) {
    button->SetInteractable(false);
    EXPECT_EQ(Look(), "a_off");
    finger.Press(*button);
    button->SetInteractable(true);
    finger.Wait(0.6s).Release();
    EXPECT_EQ(log, "sre");
}

// Pausing ends the first press as valid (SE) and hiding ends the second as invalid (Se). The
// releases that follow must add nothing, and the last tap gives a normal SE.
TEST_F(ButtonTest, EndsOnceWhenPausedOrHiddenAndWorksAfterwards) {
    finger.Press(*button);
    button->OnAppPause(true);
    finger.Release().Press(*button);
    Object("Buy").SetActive(false);
    finger.Release();
    Object("Buy").SetActive(true);
    finger.Tap(*button);
    EXPECT_EQ(log, "SESeSE");
}

TEST_F(ButtonTest, AStartThatHidesTheButtonEndsOnTheReleaseAndWorksAfterwards) {
    int hides = 1;
    button->PressHasStarted.Add(button.Get(), [&](bool) {
        // Hides the button on the first start only; the counter is below one by the second tap,
        // which can then complete.
        if (hides-- > 0) Object("Buy").SetActive(false);
    });
    finger.Press(*button);
    finger.Release();
    EXPECT_EQ(log, "Se");
    Object("Buy").SetActive(true);
    finger.Tap(*button);
    EXPECT_EQ(log, "SeSE");
}

// Held for 1.35 s: the default speeds up over 2 s, a zero time is at full speed from the first repeat on (0/0 must not
// stop the hold), and a negative one never speeds up.
TEST_F(WidgetTest, AHoldSpeedsUpOverItsRateDuration) {
    // Full speed is about 20 repeats a second, so a slight shift in timing can add or drop one;
    // only the case with zero duration is given a tolerance.
    for (const auto& [duration, repeats] : {std::pair{2.0f, 5}, {0.0f, 18}, {-1.0f, 4}}) {
        SCOPED_TRACE(duration);
        Show(R"({"name": "Buy", "rect": {"size": 200}, "ZelvoranImage": {},
                 "ZelvoranButton": {"repeatRateDuration": )" +
             std::to_string(duration) + "}}");
        int count = 0;
        The<ZelvoranButton>("Buy").PressHasRepeated.Add(canvas.Get(), [&](bool) { ++count; });
        finger.Press(The<ZelvoranButton>("Buy")).Wait(1.35s).Release();
        EXPECT_NEAR(count, repeats, duration == 0 ? 1 : 0);
        // The listener refers to the counter of this pass, so the button goes before the counter
        // does.
        Engine::DestroyNow(canvas);
    }
}

// The tap on the button leaves no v or ^ in the log, and the tap at (5, 5), outside it, leaves
// nothing else.
TEST_F(ButtonTest, TheAntiButtonHearsOnlyWhatMisses) {
    The<AntiButton>("Buy").onPressedDown.Add(button.Get(), [this] { log += "v"; });
    The<AntiButton>("Buy").onPressedUp.Add(button.Get(), [this] { log += "^"; });
    finger.Tap(*button);
    finger.Tap({5, 5});
    EXPECT_EQ(log, "SEv^");
}

TEST_F(ButtonTest, ABlockerLetsTouchesThroughItsHoles) {
    Build(R"({"rect": {}, "NonDrawingGraphic": {"holeList": ["Hole"]},
              "children": [{"name": "Hole", "rect": {"size": 50}}]})",
          canvas);
    // An offset of 60 on both axes lies between half the hole, 25, and half the button, 100: over
    // the button but beside the hole.
    const Vector2 centre = Testing::ScreenCentreOf(Object("Buy"));
    finger.Tap(centre + 60.0f);
    EXPECT_EQ(log, "");
    finger.Tap(centre);
    EXPECT_EQ(log, "SE");
}

// A hole that has gone lets nothing through, and the blocker goes on blocking.
TEST_F(ButtonTest, ABlockerWhoseHoleWasDestroyedBlocksEverywhere) {
    Build(R"({"rect": {}, "NonDrawingGraphic": {"holeList": ["Hole"]},
              "children": [{"name": "Hole", "rect": {"size": 50}}]})",
          canvas);
    // The blocker's list still has its entry for the hole. The tap goes to the very spot where the
    // hole was.
    Engine::DestroyNow(canvas->FindDescendant("Hole"));
    finger.Tap(Testing::ScreenCentreOf(Object("Buy")));
    EXPECT_EQ(log, "");
    EXPECT_THAT(TakeCaughtErrors(), ::testing::IsEmpty());
}

class PagerTest : public WidgetTest {
public:
    // Four pages of 600 in a view of 600 make 2400 of content and 1800 of travel. Each page
    // carries a priority marker and a locator named after its number; the selector lists only
    // pages 1 and 2.
    void ShowPages(bool vertical) {
        std::string pages;
        for (const std::string name : {"0", "1", "2", "3"}) {
            // The brackets around the literal and the name make that sum a std::string first; two
            // bare literals cannot be added.
            pages += (pages.empty() ? "" : ",") + (R"({"name": "Page)" + name) +
                     R"(", "rect": {"size": 600, "pivot": "top-left"}, "ScrollViewPagePriority": {},
                     "ScrollViewLocator": ")" +
                     name + "\"}";
        }
        Show(R"({"name": "View", "rect": {"size": 600}, "ScrollViewPageSnap": {"scrollRect": ".", "content": "Content"},
                 "ScrollViewSelector": {"scrollRect": ".", "content": "Content", "locatorList": ["Page1", "Page2"],
                                        "smoothing": 0.01},
                 "ScrollRect": )" +
             std::string(vertical ? "{}" : R"({"horizontal": true, "vertical": false})") +
             R"(, "children": [{"name": "Content", "rect": {"anchor": "top-left", "size": )" +
             (vertical ? R"([600, 2400]}, "VerticalLayoutGroup")" : R"([2400, 500]}, "HorizontalLayoutGroup")") +
             R"(: {}, "children": [)" + pages + R"(]}]},
                {"name": "Dots", "ScrollViewPageDots": {"scrollView": "View", "dot": "Dot"},
                 "children": [{"name": "Dot", "rect": {"size": 5, "at": [0, -500]}, "Image": {}}]})");
        // Taken again on every call, since a test may destroy the canvas and build the other
        // direction.
        view = The<ScrollRect>("View");
        snap = The<ScrollViewPageSnap>("View");
    }
    // The dots are tied to the paged view, so they are removed before the snap is. Afterwards
    // nothing pulls the content to whole pages.
    void RemoveSnap() {
        Engine::DestroyNow(Object("Dots"));
        Engine::DestroyNow(snap);
    }
    // Four pages have three steps between them, hence the factor 3. The vertical position counts 1
    // at the top and is turned round: a position of 1/3 gives 3 * (1 - 1/3) = page 2.
    float SettledPage(int axis) {
        Run(3s);
        const float position = view->NormalisedPosition()[axis];
        return 3 * (axis == 0 ? position : 1 - position);
    }

    Ref<ScrollRect> view;
    Ref<ScrollViewPageSnap> snap;
};

TEST_F(PagerTest, SnapsToTheNearestPageOrPastItAfterAFlick) {
    for (const int axis : {0, 1}) {
        SCOPED_TRACE(axis);
        ShowPages(axis == 1);
        // The way a finger moves to reach later pages: left in a horizontal view, up in a vertical
        // one.
        const Vector2 onwards = axis == 0 ? Vector2(-1, 0) : Vector2(0, 1);
        EXPECT_NEAR(SettledPage(axis), 0, 0.001);
        // 200 is less than half a page and falls back to 0, while 450 is more than half and goes
        // on to 1. The same 200 as a fling moves on a page in spite of its length.
        finger.Drag(*view, onwards * 200.0f);
        EXPECT_NEAR(SettledPage(axis), 0, 0.001);
        finger.Drag(*view, onwards * 450.0f);
        EXPECT_NEAR(SettledPage(axis), 1, 0.001);
        finger.Fling(*view, onwards * 200.0f);
        EXPECT_NEAR(SettledPage(axis), 2, 0.001);
        // There is no page 9; after this and one more fling onwards the view must rest on the last
        // page, 3.
        snap->SetActivePage(9);
        Run(3s);
        finger.Fling(*view, onwards * 200.0f);
        EXPECT_NEAR(SettledPage(axis), 3, 0.001);
        // Once settled the snap takes itself off the update list, so a resting view costs nothing
        // per frame.
        EXPECT_FALSE(snap->IsRegisteredForUpdate(UpdateType::Update));
        Engine::DestroyNow(canvas);
    }
}

TEST_F(PagerTest, DotsAndPriorityFollowThePages) {
    ShowPages(false);
    // Both pages get the same priority, and the tie goes to the earlier one.
    The<ScrollViewPagePriority>("Page2").priority = The<ScrollViewPagePriority>("Page3").priority = 2;
    EXPECT_EQ(snap->PriorityPage(), 2);
    EXPECT_EQ(The<ScrollViewPageDots>("Dots").DotCount(), 4);
    snap->SetActivePage(3);
    // The active page is the one destroyed. The dots must drop to three, with the last of them
    // coloured as expected for the page that is now last.
    Engine::Destroy(Object("Page3"));
    RunFrames(4);
    EXPECT_EQ(The<ScrollViewPageDots>("Dots").DotCount(), 3);
    EXPECT_EQ(Object("Dots").Children().back()->GetComponent<Engine::Graphic>()->GetColour(), Colour::White());
}

// A page that moves keeps its place in the list, and with it the marker it had when it was first listed.
TEST_F(PagerTest, PagesThatMoveKeepTheMarkersTheyWereListedWith) {
    ShowPages(false);
    The<ScrollViewPagePriority>("Page2").priority = The<ScrollViewPagePriority>("Page3").priority = 2;
    EXPECT_EQ(snap->PriorityPage(), 2);
    Engine::DestroyNow(Object("Page2").GetComponent<ScrollViewPagePriority>());
    Object("Page2").AddComponent<ScrollViewPagePriority>()->priority = 5;
    // The pages now stand in the order 1, 2, 3, 0, so Page3 has index 2 and Page2 index 1. If the
    // new marker's 5 counted, the answer at the end would be 1.
    Object("Page0").SetSiblingIndex(3);
    // Switching the snap off and on must not make it pick up the new marker either.
    snap->SetEnabled(false);
    snap->SetEnabled(true);
    snap->SetActivePage(0);
    RunFrames(4);
    ASSERT_EQ(snap->PageCount(), 4);
    EXPECT_EQ(snap->PriorityPage(), 2) << "Page3, now third; Page2 lost the marker it was listed with";
}

TEST_F(PagerTest, ReportsOverDraggingAndSpringsBackWhenLockedMidDrag) {
    ShowPages(false);
    std::vector<bool> held, dragging;
    // Pulling to the right on the first page goes over the limit with a negative x. The release is
    // reported exactly once, as the single call that is not held.
    snap->draggingOverLimit.Add(snap.Get(), [&](Vector2 over, Vector2, bool isHeld) {
        EXPECT_LT(over.x, 0);
        held.push_back(isHeld);
    });
    finger.Drag(*view, {250, 0});
    EXPECT_EQ(std::ranges::count(held, false), 1);
    Run(3s);

    // Without the snap, the return to page 0 below is the scroll view's own doing.
    RemoveSnap();
    view->draggingChanged.Add(view.Get(), [&](bool value) { dragging.push_back(value); });
    finger.Press(*view).MoveBy({250, 0}, 10);
    // Locking ends the drag there and then, so the later release must not report a second false.
    view->SetInteractable(false);
    finger.Release();
    EXPECT_NEAR(SettledPage(0), 0, 0.001);
    EXPECT_THAT(dragging, ElementsAre(true, false));
}

TEST_F(PagerTest, TheSelectorGlidesToALocatorUnlessInterrupted) {
    ShowPages(true);
    // The snap would compete with the selector for the position.
    RemoveSnap();
    ScrollViewSelector& selector = The<ScrollViewSelector>("View");
    EXPECT_TRUE(selector.Select("2"));
    EXPECT_NEAR(SettledPage(1), 2, 0.03);
    EXPECT_TRUE(selector.Finished());

    selector.Select("1");
    // No frame runs between the two calls, so the unknown name replaces the glide to page 1 before
    // it has moved. The call still returns true, and the view stays at 2.
    EXPECT_TRUE(selector.Select("unknown"));
    EXPECT_NEAR(SettledPage(1), 2, 0.03);
    selector.Select("1");
    // A finger on the view stops the glide, which then counts as cancelled and not as finished.
    finger.Drag(*view, {0, 100});
    EXPECT_TRUE(selector.Cancelled());
    EXPECT_FALSE(selector.Finished());
}

// A frame whose size changed does not look at the children, so a change of both is told twice, a frame apart.
TEST_F(WidgetTest, AScrollViewTellsOfNewChildrenAFrameAfterANewSize) {
    Show(R"({"name": "View", "rect": {"size": 600}, "ScrollRect": {"content": "Content"},
             "children": [{"name": "Content", "rect": {"size": [300, 900]}}, {"name": "Loose", "rect": {"size": 10}}]})");
    // Frames run before the listener is added, so changes from building the view are not counted.
    RunFrames(2);
    ScrollRect& view = The<ScrollRect>("View");
    int told = 0;
    view.ContentSizeHasChanged.Add(&view, [&](Vector3) { ++told; });
    Object("Loose").SetParent(&Object("Content"));
    RectOf("Content").SetSizeDelta({300, 1200});
    RunFrames(1);
    EXPECT_EQ(told, 1);
    RunFrames(1);
    EXPECT_EQ(told, 2);
    RunFrames(2);
    EXPECT_EQ(told, 2);
}

// Rows of 200, 300, 500 and 1400 in a view of 600: the view moves down from the top only as far as a row needs.
TEST_F(WidgetTest, ARevealingSelectorMovesOnlyAsFarAsBringsTheWholeLocatorIntoView) {
    Show(R"({"name": "View", "rect": {"size": 600}, "ScrollRect": {},
             "ScrollViewSelector": {"scrollRect": ".", "content": "Content",
                                    "locatorList": ["Content/A", "Content/B", "Content/C", "Content/D"], "reveals": true},
             "children": [{"name": "Content", "rect": {"anchor": "top", "size": [600, 2400], "pivot": "top"},
               "VerticalLayoutGroup": {"expand": "width"}, "children": [
                 {"name": "A", "LayoutElement": {"height": 200}, "ScrollViewLocator": "A"},
                 {"name": "B", "LayoutElement": {"height": 300}, "ScrollViewLocator": "B"},
                 {"name": "C", "LayoutElement": {"height": 500}, "ScrollViewLocator": "C"},
                 {"name": "D", "LayoutElement": {"height": 1400}, "ScrollViewLocator": "D"}]}]})");
    ScrollViewSelector& selector = The<ScrollViewSelector>("View");
    RunFrames(2);
    // The rows begin at 0, 200, 500 and 1000. B ends at 500 and needs no scrolling, and C ends at
    // 1000, so 1000 - 600 = 400. D is taller than the view and stops with its top at 1000, not at
    // 1800. Starting with D shows that the distance is counted from the top and not from where the
    // view stands.
    for (const auto& [row, fromTop] : {std::pair("D", 1000.0f), {"B", 0.0f}, {"C", 400.0f}, {"A", 0.0f}}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(selector.Select(row));
        Run(1s);
        EXPECT_TRUE(selector.Finished());
        // The travel is 2400 - 600 = 1800, and the vertical position is 1 at the top.
        EXPECT_NEAR((1 - The<ScrollRect>("View").NormalisedPosition().y) * 1800, fromTop, 1);
    }
}

// On this platform the wheel scrolls as a finger drags: a locked view takes neither.
TEST_F(WidgetTest, ALockedScrollViewIgnoresTheWheel) {
    Show(R"({"name": "View", "rect": {"size": 600}, "ScrollRect": {},
             "children": [{"name": "Content", "rect": {"anchor": "top", "size": [600, 2400], "pivot": "top"}}]})");
    ScrollRect& view = The<ScrollRect>("View");
    // The pointer is placed over the view first, so that the wheel has it as its target.
    const auto wheeled = [&] {
        Engine::Slot<Engine::Input>().FeedMouseMove(Testing::ScreenCentreOf(Object("View")));
        Engine::Slot<Engine::Input>().FeedWheel(-3);
        RunFrames(2);
        return view.NormalisedPosition().y;
    };
    view.SetInteractable(false);
    EXPECT_NEAR(wheeled(), 1, 0.001f);
    view.SetInteractable(true);
    EXPECT_LT(wheeled(), 0.99f);
}

// A locator's position is a point of the content wherever its anchors lie: here the content's pivot is its centre
// and the mark hangs from the content's top edge, halfway down the travel.
TEST_F(WidgetTest, TheSelectorTakesALocatorsPlaceInTheContentWhereverItIsAnchored) {
    Show(R"({"name": "View", "rect": {"size": 600}, "ScrollRect": {},
             "ScrollViewSelector": {"scrollRect": ".", "content": "Content", "locatorList": ["Content/Mark"]},
             "children": [{"name": "Content", "rect": {"anchor": "top", "size": [600, 2400], "pivot": "centre"}, "children": [
               {"name": "Mark", "rect": {"anchor": "top", "size": 10, "at": [0, -900]}, "ScrollViewLocator": "mark"}]}]})");
    // The mark hangs 900 below the top, and 900 / 1800 = 0.5. Taking -900 as measured from the
    // central pivot would put it at 1200 + 900 = 2100, past the end of the travel.
    ASSERT_TRUE(The<ScrollViewSelector>("View").Select("mark"));
    Run(1s);
    EXPECT_TRUE(The<ScrollViewSelector>("View").Finished());
    EXPECT_NEAR(The<ScrollRect>("View").NormalisedPosition().y, 0.5f, 0.01f);
}

// The width of 300 fits into 600, so sideways scrolling is switched off although it was authored
// on, and the pivot's x becomes the centre. The height of 900 does not fit and keeps the top from
// the "TopLeft" mode.
TEST_F(WidgetTest, AnAdaptiveScrollViewCentresWhatFits) {
    Show(R"({"name": "View", "rect": {"size": 600}, "ScrollRect": {"horizontal": true, "adaptiveMode": "TopLeft"},
             "children": [{"name": "Content", "rect": {"size": [300, 900]}}]})");
    EXPECT_FALSE(The<ScrollRect>("View").Horizontal());
    EXPECT_EQ(RectOf("Content").Pivot(), Vector2(0.5f, 1));
}

}
}
