/*
 * Checks how nodes and rectangles on the screen drive each other: transforms, insets, followers,
 * resizable elements, scroll views and pagers. Values usually go into a node, frames run, and the
 * result is read either from the view or from what the populator reports back to the node. Tests
 * of reports that depend on an object's life also hide it, destroy it or unload its scene.
 * Expected numbers follow from the sizes and anchors in each test's JSON, so the two must be
 * changed together.
 */
#include "engine/render/camera.h"
#include "framework/ui/widgets/layout_elements.h"
#include "framework/ui/widgets/scroll_rect.h"
#include "framework/ui/widgets/scroll_view_page_snap.h"
#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

using Engine::RectTransform;
using Testing::ScreenCentreOf;

float Apart(Vector2 a, Vector2 b) { return glm::distance(a, b); }

TEST_F(PopulatorTest, ATransformBlendsByItsWeightAndReportsUntilItIsDestroyed) {
    OpenNodes(R"({"type": "UiDataStorageNodeTransform", "name": "coin"},
                 {"type": "UiDataStorageNodeRectTransformFollower", "name": "glow", "followedTransform": "#coin"})",
              R"({"name": "Coin", "rect": {"anchor": "bottom-left", "pivot": "centre", "size": 40, "at": [100, 100]},
                  "UiTransformPopulator": {"transformData": "ui/panel#coin", "id": "coin"}},
                 {"name": "Glow", "rect": {"size": 10}, "RectTransformFollower": {"rectTransform": "."},
                  "UiRectTransformFollowerPopulator": "ui/panel#glow"})");
    const auto coin = Node<UiDataStorageNodeTransform>("coin");
    coin->screenPosition.SetValue({300, 500, 0});
    coin->rotation.SetValue(90);
    // Half weight ends midway between the authored place and the node's: from (100, 100) towards
    // (300, 500) gives (200, 300), and a turn of 90 degrees becomes 45.
    coin->screenPositionWeight = 0.5f;
    Run(3s);
    EXPECT_LT(Apart(coin->FirstInstancePosition(), {200, 300}), 0.1f);
    EXPECT_NEAR(coin->FirstInstanceRotation(), 45, 0.1f);
    // The glow's node follows "#coin", so it must end at the blended place and not at the node's
    // raw position.
    EXPECT_LT(Apart(ScreenCentreOf(*View("Glow")), {200, 300}), 1);

    // Hiding keeps the record and only marks it as not enabled, with no frame needed; destroying
    // the object removes the record.
    View("Coin")->SetActive(false);
    EXPECT_FALSE(coin->FirstInstanceEnabled());
    Engine::Destroy(View("Coin"));
    RunFrames(2);
    EXPECT_EQ(coin->InstanceCount(), 0);
}

// Placed by its rectangle, an element is neither moved by the position nor turned; held still, it only reports.
TEST_F(PopulatorTest, ATransformPlacedByRectangleCoversItUnlessItIsHeldStill) {
    OpenNodes(
        R"({"type": "UiDataStorageNodeTransform", "name": "free"}, {"type": "UiDataStorageNodeTransform", "name": "held"})",
        R"({"name": "Free", "rect": {"anchor": "bottom-left", "size": 40, "at": [100, 100]},
                  "UiTransformPopulator": {"transformData": "ui/panel#free", "id": "frame", "moveRectangle": true}},
                 {"name": "Held", "rect": {"anchor": "bottom-left", "size": 40, "at": [100, 100]},
                  "UiTransformPopulator": {"transformData": "ui/panel#held", "id": "frame", "moveRectangle": true,
                                           "ignoreMovement": true}})");
    // The position (500, 500) and the turn of 30 degrees are decoys, far enough from the rectangle
    // to show up if either were applied.
    for (const char* name : {"free", "held"}) {
        const auto node = Node<UiDataStorageNodeTransform>(name);
        node->screenRectangle.SetValue({300, 200, 60, 20});
        node->screenPosition.SetValue({500, 500, 0});
        node->rotation.SetValue(30);
    }
    RunFrames();
    // The free element takes the node's rectangle, size included. The held one still reports its
    // authored 40 by 40 at (100, 100).
    const std::pair<const char*, Rect> cases[] = {{"free", {300, 200, 60, 20}}, {"held", {100, 100, 40, 40}}};
    for (const auto& [name, expected] : cases) {
        const Rect reported = Node<UiDataStorageNodeTransform>(name)->FirstInstanceRectangle();
        EXPECT_NEAR(reported.x, expected.x, 0.1f) << name;
        EXPECT_NEAR(reported.y, expected.y, 0.1f) << name;
        EXPECT_NEAR(reported.width, expected.width, 0.1f) << name;
        EXPECT_NEAR(reported.height, expected.height, 0.1f) << name;
    }
    EXPECT_NEAR(View("Free")->GetTransform().EulerAngles().z, 0, 0.1f);
}

TEST_F(PopulatorTest, ATransformTakesEvenTheSmallestTurnOfItsNode) {
    OpenNodes(R"({"type": "UiDataStorageNodeTransform", "name": "dial"})",
              R"({"name": "Dial", "rect": {"size": 40}, "UiTransformPopulator": {"transformData": "ui/panel#dial"}})");
    const auto dial = Node<UiDataStorageNodeTransform>("dial");
    // The middle step is only 0.0005 degrees, and the tolerance of 0.0001 is finer than that, so a
    // populator that skipped small changes would fail in either direction.
    for (const float degrees : {10.0f, 10.0005f, 10.0f}) {
        dial->rotation.SetValue(degrees);
        RunFrames(1);
        EXPECT_NEAR(View("Dial")->GetTransform().EulerAngles().z, degrees, 1e-4f) << degrees;
    }
}

TEST_F(PopulatorTest, AWorldObjectTwiceAsFarAwayGetsHalfTheScale) {
    OpenNodes(R"({"type": "UiDataStorageNodeTransform", "name": "pin"})",
              R"({"name": "Eye", "Camera": {}},
                 {"name": "Pin", "Ui3dTransformPopulator": {"transformData": "ui/panel#pin", "ui3dCamera": "Eye", "id": "pin"}})");
    const auto pin = Node<UiDataStorageNodeTransform>("pin");
    // Given in code, as the node's JSON names no camera; the populator's own camera is set
    // separately in the view.
    pin->scaleCamera = The<Engine::Camera>("Eye");
    pin->scaleOffset = {100, 0, 0};
    pin->scaleMultiplier = 1;
    const auto scaleAt = [&](float depth) {
        // The third coordinate is the depth; the place on the screen stays the same for both
        // measurements.
        pin->screenPosition.SetValue({50, 80, depth});
        RunFrames();
        return View("Pin")->GetTransform().LocalScale().x;
    };
    // Compares two scales instead of fixing one, so the result does not hang on the absolute size
    // at either depth.
    EXPECT_NEAR(scaleAt(10) / scaleAt(20), 2, 0.01f);
    EXPECT_LT(Apart(pin->FirstInstancePosition(), {50, 80}), 0.1f);
    EXPECT_EQ(pin->FirstInstanceRectangle(), Rect{}) << "a world object has no rectangle on the screen";
}

// A scene that goes takes the camera and the populator with it at once; that reports no error and leaves no record.
TEST_F(PopulatorTest, AWorldObjectLeavesWithItsSceneQuietly) {
    // The node lives in the panel while the camera and populator live in a scene of their own, so
    // unloading that scene leaves the node to be asked afterwards.
    OpenNodes(R"({"type": "UiDataStorageNodeTransform", "name": "pin"})");
    AddFile("yard.scene.json", R"({"objects": [{"name": "Eye", "Camera": {}},
        {"name": "Pin", "Ui3dTransformPopulator": {"transformData": "ui/panel#pin", "ui3dCamera": "Eye", "id": "pin"}}]})");
    const Ref<Engine::Scene> yard = LoadScene("yard");
    RunFrames(2);
    const auto pin = Node<UiDataStorageNodeTransform>("pin");
    // Makes sure that there was a record to lose; otherwise the zero at the end would prove
    // nothing.
    ASSERT_EQ(pin->InstanceCount(), 1);
    Engine::Slot<Engine::Scenes>().Unload(yard);
    RunFrames(3);
    EXPECT_EQ(pin->InstanceCount(), 0);
}

TEST_F(PopulatorTest, ALayoutBeforeTheStartLeavesTheNodesPositionAlone) {
    OpenNodes(
        R"({"type": "UiDataStorageNodeScreenPosition", "name": "hand", "screenPosition": [30, 40, 0]})",
        R"({"name": "Hand", "active": false, "rect": {"size": 10}, "UiScreenPositionPopulator": "ui/panel#hand"})");
    RectTransform& hand = The<RectTransform>("Hand");
    View("Hand")->SetActive(true);
    // Resizes after activation but before a frame has run. A populator that reported its place on
    // this layout change would overwrite the node's (30, 40) before ever applying it.
    hand.SetSizeDelta({20, 20});
    RunFrames(2);
    EXPECT_LT(Apart(hand.Position(), {30, 40}), 0.1f);

    // After the start the flow is reversed: the object is moved, and the resize leads it to report
    // its new place to the node.
    hand.SetPosition({70, 80, 0});
    hand.SetSizeDelta({30, 30});
    RunFrames();
    EXPECT_LT(Apart(Node<UiDataStorageNodeScreenPosition>("hand")->screenPosition.Value(), {70, 80}), 0.1f);
}

TEST_F(PopulatorTest, RectanglesAreInsetMeasuredAndHandedOut) {
    OpenNodes(
        R"({"type": "UiDataStorageNodeTransformInset", "name": "inset"}, {"type": "UiDataStorageNodeRectTransform", "name": "live"},
                 {"type": "UiDataStorageNodeScreenRectangle", "name": "bounds"})",
        R"({"name": "Box", "rect": {"size": [200, 100]}, "UiScreenRectanglePopulator": "ui/panel#bounds",
                  "UiRectTransformPopulator": {"rectTransformData": "ui/panel#live", "id": "box", "unregisterWhenDisabled": true},
                  "children": [{"name": "Lining", "rect": {"margin": 10}, "UiTransformInsetPopulator": "ui/panel#inset"}]})");
    EXPECT_FLOAT_EQ(Node<UiDataStorageNodeScreenRectangle>("bounds")->screenRectangle.Value().width, 200);
    // The node holds no inset yet, so the authored margin of 10 on both sides applies: 200 - 20 =
    // 180.
    EXPECT_FLOAT_EQ(The<RectTransform>("Lining").GetRect().width, 180);
    const auto inset = MakeShared<RectTransformInset>();
    // Only the left side is set. The new inset replaces the authored margin as a whole, so the
    // right side drops to 0 and the width is 200 - 50 = 150, not 140.
    inset->left = 50;
    Node<UiDataStorageNodeTransformInset>("inset")->inset.SetValue(inset);
    RunFrames();
    EXPECT_FLOAT_EQ(The<RectTransform>("Lining").GetRect().width, 150);

    // Hiding comes first because the box starts active. The registration must follow each switch
    // at once, without a frame in between.
    for (const bool active : {false, true}) {
        View("Box")->SetActive(active);
        EXPECT_EQ(static_cast<bool>(Node<UiDataStorageNodeRectTransform>("live")->TryGetInstance("box")), active);
    }
}

TEST_F(PopulatorTest, AResizableElementMovesWhileTheGameIsPausedAndReportsItsEnd) {
    OpenNodes(
        R"({"type": "UiDataStorageNodeResizableLayoutElement", "name": "drawer"})",
        R"({"name": "Drawer", "ResizableLayoutElement": {"height": 80}, "UiResizableLayoutElementPopulator": "ui/panel#drawer"})");
    const auto drawer = Node<UiDataStorageNodeResizableLayoutElement>("drawer");
    drawer->ElementHasResized.Add(ui.Get(), [&](bool open) { heard.push_back(open ? "open" : "shut"); });
    // Game time stands still from here on, so the movement can only finish if it runs on unscaled
    // time.
    SetTimeScale(0);
    for (const bool open : {true, false}) {
        drawer->expanded.SetValue(open);
        Run(3s);
    }
    // Exactly one word for each direction, so the end of a movement is reported once and not on
    // every frame after it.
    EXPECT_THAT(TakeHeard(), ElementsAre("open", "shut"));
}

TEST_F(PopulatorTest, AScrollViewTakesANewPositionOnceAndCanBeLocked) {
    OpenNodes(
        R"({"type": "UiDataStorageNodeScrollView", "name": "view"})",
        R"({"name": "View", "rect": {"size": 200}, "Image": "#ffffff", "ScrollRect": {}, "UiScrollViewPopulator": "ui/panel#view",
                  "children": [{"name": "Sheet", "rect": {"anchor": "top-stretch", "size": 1000}}]})");
    const auto view = Node<UiDataStorageNodeScrollView>("view");
    const auto offset = [&] { return The<RectTransform>("Sheet").AnchoredPosition().y; };
    Hear(view->startedScrolling, "started");
    view->normalizedVerticalPosition.SetValue(0.5f);
    // The sheet is 1000 high in a view of 200, which leaves 800 to scroll; half of that is 400.
    EXPECT_NEAR(offset(), 400, 0.1f);
    finger.Drag(*View("View"), {0, 80});
    const float dragged = offset();
    // A full drag would add 80. Anything above 440 shows that the node's 0.5 was applied once and
    // does not pull the sheet back while the player scrolls.
    EXPECT_GT(dragged, 440);

    view->interactable.SetValue(false);
    RunFrames();
    finger.Drag(*View("View"), {0, 80});
    EXPECT_NEAR(offset(), dragged, 1);
    // The drag on the locked view adds no second "started".
    EXPECT_THAT(TakeHeard(), ElementsAre("started"));
}

TEST_F(PopulatorTest, APagerOpensOnItsTargetAndReturnsWhenThatIsAssignedAgain) {
    OpenNodes(
        R"({"type": "UiDataStorageNodeScrollViewPageSnap", "name": "pager"},
                 {"type": "UiDataStorageNodeScrollViewPagePriority", "name": "offer", "priority": 3})",
        R"({"name": "Pager", "rect": {"size": 200}, "Image": "#ffffff", "ScrollRect": {"horizontal": true, "vertical": false},
                  "ScrollViewPageSnap": {"scrollRect": ".", "content": "Pages"}, "active": false,
                  "UiScrollViewPageSnapPopulator": {"scrollViewPageSnapData": "ui/panel#pager", "id": "pager"}, "children": [
                   {"name": "Pages", "rect": {"anchor": "left", "size": [400, 200]}, "children": [
                     {"rect": {"anchor": "left", "size": 200}},
                     {"name": "Offer", "rect": {"anchor": "left", "size": 200, "at": [200, 0]},
                      "ScrollViewPagePriority": {}, "UiScrollViewPagePriorityPopulator": "ui/panel#offer"}]}]})");
    const auto pager = Node<UiDataStorageNodeScrollViewPageSnap>("pager");
    const auto settledPage = [&] {
        // Gives the snap time to come to rest before the page is read.
        Run(2s);
        return pager->FirstInstancePage();
    };
    // Set while the pager is still inactive, so it must be picked up when the pager starts.
    pager->targetPage.SetValue(1);
    View("Pager")->SetActive(true);
    EXPECT_EQ(settledPage(), 1);
    // Dragging right by 170 of the 200 wide page brings back the page before.
    finger.Drag(*View("Pager"), {170, 0});
    EXPECT_EQ(settledPage(), 0);
    // The test has assigned 1 before, so an assignment of an equal value must still count as a
    // request to move.
    pager->targetPage.SetValue(1);
    EXPECT_EQ(settledPage(), 1);

    for (const int modifier : {2, 4})
        Node<UiDataStorageNodeScrollViewPagePriority>("offer")->modifier.SetValue(modifier);
    // The last modifier replaces the one before and is added to the node's base: 3 + 4 = 7, not 3
    // + 2 + 4 = 9.
    EXPECT_EQ(The<ScrollViewPagePriority>("Offer").priority, 7);
    // The modifier of 4 still applies, so a plain sum would overflow; the result must stop at the
    // largest int.
    Node<UiDataStorageNodeScrollViewPagePriority>("offer")->priority.SetValue(std::numeric_limits<int>::max());
    EXPECT_EQ(The<ScrollViewPagePriority>("Offer").priority, std::numeric_limits<int>::max());
}

}
}
