/*
 * Builds layouts from JSON and checks the numbers that sizing widgets arrive at: preferred sizes,
 * font sizes, canvas scale factors, spoke directions and camera viewports. Widgets that scale by a
 * reference rectangle multiply their authored value by its size over a target size, while the
 * fitters translate between canvas units, screen pixels and viewport fractions. Some results are
 * expected at once and others only after frames have run, which is what the tests wait for. Tests
 * that loop over cases share the fixture's canvas and remove it before the next pass builds its
 * own.
 */
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "framework/ui/widgets/encapsulating_layout_element.h"
#include "framework/ui/widgets/layout_elements.h"
#include "framework/ui/widgets/layout_groups.h"
#include "framework/ui/widgets/progress_bar_scaler.h"
#include "framework/ui/widgets/scaled_labels.h"
#include "framework/ui/widgets/screen_fitting.h"
#include "framework/ui/widgets/text_element.h"
#include "framework/widgets/widget_test.h"

namespace Zelvoran::Ui {

/// A phone's scaler: 0.8 on a 4-inch screen, 1 on a 6-inch one and 1.5 from 12 inches on.
class PhoneScaler : public KorvexCanvasScaler {
public:
    // Nothing to describe, since the class adds no fields and only overrides the defaults.
    static void Describe(Reflect<PhoneScaler>&) {}
    // Two pairs of screen size and scale, then the size at which the scale is exactly 1.
    ScaleValues DefaultScaleValues() const override { return {4, 0.8f, 12, 1.5f, 6}; }
    Vector2 DefaultReferenceResolution() const override { return {1080, 1920}; }
};
// Registration is what lets the JSON below create this scaler by its name.
REGISTER_TYPE(Zelvoran::Ui::PhoneScaler);

namespace {

// The widest active child decides, up to the maximum: 300 is cut to 250. With "Wide" hidden the
// answer is 120 and not 200, because the third child ignores layout.
TEST_F(WidgetTest, AnEncapsulatingElementEasesToItsLargestActiveChild) {
    Show(R"({"name": "Box", "ContentSizeFitter": {"horizontal": "PreferredSize"}, "rect": {"size": 10},
             "EncapsulatingLayoutElement": {"maximumWidth": 250, "smoothResizeDuration": 0.5}, "children": [
               {"LayoutElement": {"width": 120}}, {"name": "Wide", "LayoutElement": {"width": 300}},
               {"LayoutElement": {"width": 200, "ignoreLayout": true}}]})");
    // Longer than the half-second resize, so the first easing is over before the next one begins.
    Run(1s);
    EXPECT_EQ(RectOf("Box").GetRect().width, 250);
    Object("Wide").SetActive(false);
    // Three frames are too few to finish, so the width must lie strictly between both ends; the
    // further 0.6 s exceed the resize time and it must land exactly.
    RunFrames(3);
    EXPECT_THAT(RectOf("Box").GetRect().width, ::testing::AllOf(::testing::Gt(120), ::testing::Lt(250)));
    Run(0.6s);
    EXPECT_EQ(RectOf("Box").GetRect().width, 120);
}

// The event counts arrivals, not steps: ten steps towards 100 raise it once.
TEST_F(WidgetTest, AResizableElementOpensStepByStep) {
    Show(R"({"name": "Drawer", "ResizableLayoutElement": {"height": 100}})");
    ResizableLayoutElement& drawer = The<ResizableLayoutElement>("Drawer");
    int arrivals = 0;
    drawer.ElementHasResized.Add(&drawer, [&](float) { ++arrivals; });
    // A fixed step of 0.1 s makes the heights independent of the real frame length.
    drawer.SetDeltaTimeFunction([] { return 0.1f; });
    drawer.Expand();
    RunFrames();
    EXPECT_FLOAT_EQ(drawer.PreferredHeight(), 30);
    // Only a height was authored, so the width stays at -1, meaning that the drawer states no
    // preference.
    EXPECT_EQ(drawer.PreferredWidth(), -1);
    RunFrames(9);
    EXPECT_EQ(drawer.PreferredHeight(), 100);
    EXPECT_EQ(arrivals, 1);
}

// The ruler is 150 and the target 100, so everything scales by 1.5. Padding 3 becomes 4.5 and is
// kept as 4, font size 30 becomes 45, and the lower fit limit 11 becomes 16.5 and is kept as 16.
// The bar does not use the ruler: 0.2 + 0.5 * (1 - 0.2) = 0.6 of 400 is 240.
TEST_F(WidgetTest, ScaledWidgetsFollowTheirReference) {
    // Ends in a comma because it is pasted in front of further fields.
    const std::string scale = R"("referenceTransform": "Ruler", "targetSize": 100, )";
    Show(R"({"name": "Ruler", "rect": {"size": 150}},
            {"name": "Group", "ScaledZelvoranLayoutGroup": {)" +
         scale + R"("scaleMode": "Width", "unscaledPadding": 3},
             "children": [{"name": "Plain", "ScaledText": {)" +
         scale + R"("mode": "Width", "targetFontSize": 30}}]},
            {"name": "Rich", "ScaledGlyphra": {)" +
         scale + R"("mode": "Height", "text": "a", "fit": [11, 20]}},
            {"rect": {"size": 400}, "children": [
              {"name": "Bar", "ProgressBarScaler": {"minimumScale": 0.2, "progress": 0.5}}]})");
    EXPECT_EQ(The<Engine::LayoutGroup>("Group").GetPadding().left, 4);
    EXPECT_EQ(The<ScaledText>("Plain").FontSize(), 45);
    EXPECT_EQ(The<ScaledGlyphra>("Rich").AutoSizeMinimum(), 16);
    EXPECT_FLOAT_EQ(RectOf("Bar").GetRect().width, 240);
}

// A target left at 0 leaves the sizes as authored rather than infinite; any other target divides.
TEST_F(WidgetTest, AScaledElementDividesByItsTargetUnlessItIsZero) {
    // 50 * 150 / 100 = 75, and a target of -100 gives -75: the sign passes straight through, and
    // only zero is a special case.
    for (const auto& [target, width] : {std::pair{100.0f, 75.0f}, {0.0f, 50.0f}, {-100.0f, -75.0f}}) {
        SCOPED_TRACE(target);
        Show(R"({"name": "Ruler", "rect": {"size": 150}},
                {"name": "Scaled", "ScaledLayoutElement": {"referenceTransform": "Ruler", "mode": "Width", "width": 50,
                 "targetSize": )" +
             std::to_string(target) + "}}");
        EXPECT_EQ(The<ScaledLayoutElement>("Scaled").PreferredWidth(), width);
        // The next pass uses the same names, so this canvas has to be gone first.
        Engine::DestroyNow(canvas);
    }
}

// Three active spokes share 180 degrees with one at each end, so the step is 180 / 2 = 90,
// clockwise from up: up, right, down. Counting the inactive child would make the step 60.
TEST_F(WidgetTest, SpokesReachBothEndsOfAPartialArc) {
    Show(R"({"rect": {"size": 200}, "RadialLayoutGroup": {"angle": 180},
             "children": [{}, {"active": false}, {"name": "Middle"}, {"name": "Last"}]})");
    EXPECT_TRUE(IsNear(RectOf("Middle").Up(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(RectOf("Last").Up(), {0, -1, 0}));
    // A spoke's own rectangle is half the group's size and starts at its bottom middle, so it
    // reaches from the hub to the edge.
    EXPECT_EQ(RectOf("Last").GetRect(), (Rect{-50, 0, 100, 100}));
}

// A wheel pinned by its corner still turns its spokes round its middle.
TEST_F(WidgetTest, SpokesStartFromTheMiddleOfAGroupPinnedElsewhere) {
    Show(R"({"name": "Wheel", "rect": {"size": 200, "pivot": [0, 0]}, "RadialLayoutGroup": {"angleOffset": 90},
             "children": [{"name": "Spoke"}]})");
    const auto corners = [&](const std::string& name) { return RectOf(name).WorldCorners(); };
    // Corners 0 and 2 are opposite each other, so their average is the middle wherever the pivot
    // is.
    const Vector3 middle = (corners("Wheel")[0] + corners("Wheel")[2]) * 0.5f;
    EXPECT_TRUE(IsNear(RectOf("Spoke").Position(), middle));
    EXPECT_TRUE(IsNear(RectOf("Spoke").Up(), {1, 0, 0}));
}

// The fitted size lies between 40 and 70, so 80 is the first font above it; the text is drawn
// smaller than the font's native size and never enlarged from the 40 one. The 160 font would also
// do but comes later.
TEST_F(WidgetTest, TextIsFittedWithTheFirstFontThatIsTooLarge) {
    Show(R"({"name": "Title", "rect": {"size": [900, 70]}, "TextElement": {"text": "Front desk", "fontSize": 20,
             "bestFitMaximum": 70, "bestFitFontGroup": {"fontsBySize": [
               {"nativeSize": 20}, {"nativeSize": 40}, {"nativeSize": 80}, {"nativeSize": 160}]}}})");
    TextElement& title = The<TextElement>("Title");
    const float preferred = title.PreferredWidth();
    EXPECT_EQ(title.GetFont()->nativeSize, 80);
    EXPECT_THAT(title.FontSize(), ::testing::AllOf(::testing::Gt(40), ::testing::Lt(70)));
    // No text of this length fits a 5 by 5 box at size 9, so 9 is where shrinking stops. The
    // preferred width must not follow the fitted size, or the layout would feed back into itself.
    RectOf("Title").SetSizeDelta({5, 5});
    EXPECT_EQ(title.FontSize(), 9);
    EXPECT_EQ(title.PreferredWidth(), preferred);
}

// A label that was off while its rectangle changed heard nothing of it, and fits again when it comes back.
TEST_F(WidgetTest, TextIsFittedAgainWhenItsLabelComesBack) {
    Show(R"({"name": "Title", "rect": {"size": [900, 70]}, "TextElement": {"text": "Front desk", "fontSize": 20,
             "bestFitMaximum": 70, "bestFitFontGroup": {"fontsBySize": [{"nativeSize": 20}, {"nativeSize": 80}]}}})");
    TextElement& title = The<TextElement>("Title");
    // Makes sure the label was large beforehand, so that 9 at the end proves a new fit.
    ASSERT_GT(title.FontSize(), 40);
    title.SetEnabled(false);
    RectOf("Title").SetSizeDelta({5, 5});
    RunFrames();
    // The fit is expected from enabling alone, with no frame run before the check.
    title.SetEnabled(true);
    EXPECT_EQ(title.FontSize(), 9);
}

// Values that would make a font or a bar of no finite size fall back on what content gave.
TEST_F(WidgetTest, ScaledWidgetsWithoutATargetSizeOrProgressKeepTheirAuthoredSize) {
    Show(R"({"name": "Ruler", "rect": {"size": 150}},
            {"VerticalLayoutGroup": {}, "children": [
              {"name": "Plain", "ScaledText": {"referenceTransform": "Ruler", "mode": "Width", "targetFontSize": 30}}]},
            {"rect": {"size": 400}, "children": [{"name": "Bar", "ProgressBarScaler": {"minimumScale": 0.2}}]})");
    // Set from code because JSON has no way to write NaN. It counts as no progress, which leaves
    // the minimum: 0.2 * 400 = 80.
    The<ProgressBarScaler>("Bar").progress = std::nanf("");
    RunFrames();
    EXPECT_EQ(The<ScaledText>("Plain").Scale(), 1);
    EXPECT_EQ(The<ScaledText>("Plain").FontSize(), 30);
    EXPECT_FLOAT_EQ(RectOf("Bar").GetRect().width, 80);
}

// The mirror is declared before the label it copies, so the reference must resolve to a later
// object. A text change is passed on at once, without a frame.
TEST_F(WidgetTest, ALabelMirrorsAnother) {
    Show(
        R"({"name": "Shadow", "ZelvoranGlyphra": {"mirrorText": "Title"}}, {"name": "Title", "ZelvoranGlyphra": "One"})");
    EXPECT_EQ(The<ZelvoranGlyphra>("Shadow").Text(), "One");
    The<ZelvoranGlyphra>("Title").SetText("Two");
    EXPECT_EQ(The<ZelvoranGlyphra>("Shadow").Text(), "Two");
}

// The canvas runs at 540 / 1080 = 0.5, so a fitter that mixed up canvas units and pixels would be
// wrong by a factor of two.
TEST_F(WidgetTest, FittersWorkInScreenPixelsOnAScaledCanvas) {
    Engine::Screen::SetSize(960, 540);
    // The safe area leaves out 60 pixels on the left. "Safe" must match it in pixels although its
    // parent is small and scaled by 2.
    Engine::Screen::SetSafeArea(Rect{60, 0, 900, 540});
    canvas = Build(R"({"name": "Root", "rect": {}, "Canvas": {}, "ZelvoranCanvasScaler": "Auto1080p", "children": [
        {"rect": {"size": 50}, "scale": 2, "children": [
          {"name": "Safe", "FullScreenTransform": {"canvas": "../..", "useSafeArea": true}}]},
        {"name": "Half", "rect": {"anchor": [0.5, 0, 1, 1]}, "Camera": {},
         "CameraViewportFitter": {"rectTransform": ".", "canvas": "..", "targetCamera": "."}},
        {"name": "Hand", "RectTransformFollower": {"rectTransform": ".", "followTransform": "Half"}}]})");
    Run(4s);
    EXPECT_EQ(canvas->GetComponent<Engine::Canvas>()->ScaleFactor(), 0.5f);
    EXPECT_EQ(RectOf("Safe").ScreenBounds(), (Rect{60, 0, 900, 540}));
    EXPECT_EQ(The<Engine::Camera>("Half").viewport, (Rect{0.5f, 0, 0.5f, 1}));
    // The right half of a 960 pixel screen starts at 480.
    EXPECT_NEAR(RectOf("Hand").ScreenBounds().x, 480, 0.1);
}

// The screen's own scale is blended as logarithms and then multiplied by what the curve gives for the diagonal.
TEST_F(WidgetTest, APhysicalSizeScalerMultipliesTheScreenScaleByItsCurve) {
    // Twice the portrait reference on both axes, so the first two cases blend 2 with 2. The
    // square-like reference of the last two gives 2 across and 4 up, which makes the two match
    // modes differ.
    Engine::Screen::SetSize(2160, 3840);
    struct Case {
        std::string scaler;
        float scale;
    };
    // With a constant curve: 2 * 1.1 = 2.2, and plain 2 once the physical adjustment is off.
    // Expand takes the smaller ratio, 2 * 0.5 = 1, and Shrink the larger, 4 * 0.5 = 2.
    const Case cases[] = {
        {R"("referenceResolution": [1080, 1920], "matchWeight": 0.5, "scaleScreenSizeCurve": 1.1)", 2.2f},
        {R"("referenceResolution": [1080, 1920], "matchWeight": 0.5, "scaleScreenSizeCurve": 1.1, "adjustScaleFromPhysicalScreenSize": false)",
         2},
        {R"("matchMode": "Expand", "scaleScreenSizeCurve": 0.5, "referenceResolution": [1080, 960])", 1},
        {R"("matchMode": "Shrink", "scaleScreenSizeCurve": 0.5, "referenceResolution": [1080, 960])", 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.scaler);
        // Setting up with defaults has to be off here, or the class's own values would replace
        // those of the case.
        canvas = Build(R"({"rect": {}, "Canvas": {}, "PhoneScaler": {"setupWithDefaultValuesOnAwake": false,
                           )" +
                       test.scaler + "}}");
        RunFrames();
        EXPECT_FLOAT_EQ(canvas->GetComponent<Engine::Canvas>()->ScaleFactor(), test.scale);
        Engine::DestroyNow(canvas);
    }

    // With that setup left on, the authored [1, 1] is overwritten by the class's reference
    // resolution.
    canvas = Build(R"({"rect": {}, "Canvas": {}, "PhoneScaler": {"referenceResolution": [1, 1]}})");
    const PhoneScaler& phone = *canvas->GetComponent<PhoneScaler>();
    EXPECT_EQ(phone.ReferenceResolution(), Vector2(1080, 1920));
    const Curve curve = phone.GetScaleCurveFromDefaultValues();
    EXPECT_THAT(
        (std::vector{curve.Evaluate(2), curve.Evaluate(4), curve.Evaluate(6), curve.Evaluate(12), curve.Evaluate(20)}),
        ::testing::ElementsAre(0.8f, 0.8f, 1, 1.5f, 1.5f));
    // Between two keys only the range is checked, leaving the curve's shape free.
    EXPECT_THAT(curve.Evaluate(5), ::testing::AllOf(::testing::Gt(0.8f), ::testing::Lt(1)));
}

// A flat parent has no depth to undo, so the cover keeps showing over it; one shrunk to nothing, as a pop-up's opening
// animation starts, is undone again once it grows.
TEST_F(WidgetTest, AFullScreenRectangleUndoesTheScaleItsParentHas) {
    Show(R"({"name": "Popup", "rect": {"size": 50}, "children": [
              {"name": "Cover", "FullScreenTransform": {"canvas": "../.."}, "children": [{"name": "Inside", "rect": {}}]}]})");
    const Rect screen = Rect::FromCorners({}, Engine::Screen::Size());
    // Depth 0 has no inverse, while width and height can still be undone. The check reads the
    // child, so it covers the cover's scale and size together.
    RectOf("Popup").SetLocalScale({2, 2, 0});
    RunFrames();
    EXPECT_EQ(RectOf("Inside").ScreenBounds(), screen);
    RectOf("Popup").SetLocalScale(Vector3(0));
    // Frames run at scale zero so that the cover meets a parent it cannot undo and must recover
    // from that afterwards.
    RunFrames(2);
    RectOf("Popup").SetLocalScale(Vector3(2));
    RunFrames();
    EXPECT_EQ(RectOf("Inside").ScreenBounds(), screen);
}

// Fitted through the camera that shows its world canvas, the viewport is measured as if it were whole; on an overlay
// the camera that is named for it plays no part. Either way the right half of the screen stays the right half.
TEST_F(WidgetTest, AViewportIsMeasuredOnTheWholeScreenAndOnlyThroughACameraThatShowsTheCanvas) {
    // An orthographic size of 5 shows 10 units from top to bottom, and on a square screen 10
    // across, so the world canvas of size 10 exactly fills the view.
    Engine::Screen::SetSize(1000, 1000);
    for (const std::string mode : {"World", "Overlay"}) {
        SCOPED_TRACE(mode);
        canvas = Build(R"({"children": [{"name": "Eye", "Camera": {"orthographic": true, "orthographicSize": 5}},
            {"name": "Seen", "position": [0, 0, 10], "rect": {"size": 10}, "Canvas": {"mode": ")" +
                       mode + R"(", "camera": "Eye"}, "children": [
              {"name": "Half", "rect": {"anchor": [0.5, 0, 1, 1]},
               "CameraViewportFitter": {"rectTransform": ".", "canvas": "Seen", "targetCamera": "Eye"}}]}]})");
        // The first fit narrows the very camera that is measured through. Measuring through the
        // narrowed viewport would move the result on the next frame, so it must hold for several.
        for (int frame = 0; frame < 3; ++frame) {
            RunFrames();
            const Rect viewport = canvas->FindChild("Eye")->GetComponent<Engine::Camera>()->viewport;
            EXPECT_TRUE(IsNear({viewport.x, viewport.y, 0}, {0.5f, 0, 0}));
            EXPECT_TRUE(IsNear({viewport.width, viewport.height, 0}, {0.5f, 1, 0}));
        }
        Engine::DestroyNow(canvas);
    }
}

TEST_F(WidgetTest, AViewportReachesFromTheScreenEdgeToARectangleBeyondIt) {
    struct Case {
        std::string anchors;
        Rect viewport;
    };
    for (const Case& c :
         {Case{"[0.25, 0, 0.75, 0.5]", {0.25f, 0, 0.5f, 0.5f}}, Case{"[1.25, 0, 1.5, 1]", {1, 0, 0.5f, 1}},
          Case{"[-0.5, 0.25, -0.25, 0.75]", {-0.5f, 0.25f, 0.5f, 0.5f}}}) {
        Show(R"({"name": "View", "rect": {"anchor": )" + c.anchors + R"(}, "Camera": {},
                 "CameraViewportFitter": {"rectTransform": ".", "canvas": "..", "targetCamera": "."}})");
        SCOPED_TRACE(c.anchors);
        const Rect viewport = The<Engine::Camera>("View").viewport;
        EXPECT_TRUE(IsNear({viewport.x, viewport.y, 0}, {c.viewport.x, c.viewport.y, 0}));
        EXPECT_TRUE(IsNear({viewport.width, viewport.height, 0}, {c.viewport.width, c.viewport.height, 0}));
        Engine::Destroy(*canvas);
        // The destruction needs a frame to take effect before the next pass reuses the name
        // "View".
        RunFrames();
    }
}

}
}
