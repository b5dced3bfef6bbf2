/*
 * Drives widgets that shift one authored UI value by a delta chosen from the forced display and
 * the screen orientation. The elements are built from JSON, then a controller is spawned with a
 * display already forced, so what it collects must exist before it does. Turning the screen and
 * running frames makes the controller choose again. The two animation tests at the end work
 * without a controller: they call the adjuster directly and look at the clip it leaves on the
 * player.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/populators/populator_test.h"
#include "framework/ui/widgets/ui_adjust.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Zelvoran::Ui::UiAdjust;
using Engine::RectTransform;
using Engine::ScreenOrientation;
using Zelvoran::Ui::PopulatorTest;
using Zelvoran::Ui::UiDataStorageNodeAnimate;
namespace Screen = Engine::Screen;

constexpr auto Portrait = ScreenOrientation::Portrait;
constexpr auto LandscapeLeft = ScreenOrientation::LandscapeLeft;

class ScreenAdjustTest : public FrameworkTest {
protected:
    // The orientation is set through a namespace function, not held by the fixture, and tests
    // below end in landscape, so each one is put back in portrait before it builds anything.
    void SetUp() override {
        FrameworkTest::SetUp();
        Screen::SetOrientation(Portrait);
    }

    /// A banner authored at (0, -40) that moves down by 85 in portrait on the notched display.
    Ref<RectTransform> Banner() {
        // The second entry matches the same case with a delta far from the first: using it instead
        // would give y = -540, and summing both would give -625, so either mistake shows up in the
        // tests.
        const auto banner = Build(R"({"name": "Banner", "rect": {"anchor": "top", "size": [300, 60], "at": [0, -40]},
            "UiAdjustAnchoredPosition": {"adjustInfos": [
                {"adjustType": "iPhoneX", "screenOrientation": "Portrait", "adjustDelta": [0, -85, 0]},
                {"adjustType": "iPhoneX", "screenOrientation": "Portrait", "adjustDelta": [0, -500, 0]}]}})");
        return banner->GetComponent<RectTransform>();
    }

    // Build the elements under test before calling this. The display is forced after the spawn but
    // before the first frames run, and on return the deltas for the current orientation are
    // already applied.
    Ref<UiAdjustSceneController> Controller(UiAdjustDisplayType forced) {
        const auto controller = Spawn<UiAdjustSceneController>("Adjusters");
        controller->forceAdjustType = forced;
        RunFrames();
        return controller;
    }
};

// The delta is counted from the authored position, not from the current one: -40 - 85 = -125 in
// portrait, and back to -40 in landscape, which has no entry. A second delta on top would show as
// -210 after the turn back or after either refresh.
TEST_F(ScreenAdjustTest, AForcedDisplayFollowsTheOrientationWithoutAccumulating) {
    const auto banner = Banner();
    const auto controller = Controller(UiAdjustDisplayType::iPhoneX);
    // Only the first of two entries for the same case applies.
    EXPECT_EQ(banner->AnchoredPosition(), Vector2(0, -125));

    Screen::SetOrientation(LandscapeLeft);
    RunFrames();
    EXPECT_EQ(banner->AnchoredPosition(), Vector2(0, -40));

    Screen::SetOrientation(Portrait);
    RunFrames();
    EXPECT_EQ(banner->AnchoredPosition(), Vector2(0, -125));
    controller->RefreshUiPositions();
    controller->RefreshUiPositions();
    EXPECT_EQ(banner->AnchoredPosition(), Vector2(0, -125));
}

// The hand-set (7, 7) has to survive both a turn and an explicit refresh. It would be lost if the
// controller wrote the authored (0, -40) back when no display is forced.
TEST_F(ScreenAdjustTest, WithoutAForcedDisplayNothingIsAdjustedOrRestored) {
    const auto banner = Banner();
    const auto controller = Controller(UiAdjustDisplayType::None);
    EXPECT_EQ(banner->AnchoredPosition(), Vector2(0, -40));
    banner->SetAnchoredPosition({7, 7});
    Screen::SetOrientation(LandscapeLeft);
    RunFrames();
    controller->RefreshUiPositions();
    EXPECT_EQ(banner->AnchoredPosition(), Vector2(7, 7));
}

// These entries name no display type and still apply under the forced one; the orientation alone
// selects them.
TEST_F(ScreenAdjustTest, EachAdjusterChangesOnlyItsOwnValue) {
    const auto root = Build(R"({"name": "Root", "rect": {}, "children": [
        {"name": "Bar", "rect": {"sizeDelta": [120, 40]},
         "UiAdjustRectHeight": {"adjustInfos": [{"screenOrientation": "Portrait", "adjustDelta": 30}]}},
        {"name": "Frame", "rect": {"sizeDelta": [100, 100]},
         "UiAdjustUiAnchor": {"adjustInfos": [{"screenOrientation": "Portrait",
                                               "adjustDelta": {"left": 5, "right": -5, "top": -20, "bottom": 10}}]}},
        {"name": "Mark", "rect": {},
         "UiAdjustLocalPosition": {"adjustInfos": [{"screenOrientation": "Portrait", "adjustDelta": [1, 2, 3]}]}},
        {"name": "Hidden", "active": false, "rect": {"sizeDelta": [10, 10]},
         "UiAdjustRectHeight": {"adjustInfos": [{"screenOrientation": "Portrait", "adjustDelta": 30}]}}]})");
    // Passing true includes inactive children, without which "Hidden" could not be found. An
    // unknown name throws, so a typing error stops the test instead of handing back an empty
    // reference.
    const auto find = [&](std::string_view name) {
        for (const auto& rect : root->GetComponentsInChildren<RectTransform>(true)) {
            if (rect->GetGameObject().Name() == name) return rect;
        }
        throw std::runtime_error("no such child");
    };
    const auto scaler = Build(R"({"name": "Canvas", "CanvasScaler": {"matchWeight": 0.5},
        "UiAdjustCanvasScalerWidthHeightMatch": {"adjustInfos": [{"screenOrientation": "Portrait", "adjustDelta": 1}]}})")
                            ->GetComponent<Engine::CanvasScaler>();
    // Read before the controller is spawned, because spawning it already applies the deltas and
    // the expectations below add them to the untouched values.
    const Vector2 frameMin = find("Frame")->OffsetMin();
    const Vector2 frameMax = find("Frame")->OffsetMax();
    const Vector3 mark = find("Mark")->LocalPosition();
    Controller(UiAdjustDisplayType::iPhoneX);

    // Height 40 + 30 = 70, with the width left at 120. For the frame, left and bottom go to the
    // minimum offset and right and top to the maximum one.
    EXPECT_EQ(find("Bar")->SizeDelta(), Vector2(120, 70));
    EXPECT_EQ(find("Frame")->OffsetMin(), frameMin + Vector2(5, 10));
    EXPECT_EQ(find("Frame")->OffsetMax(), frameMax + Vector2(-5, -20));
    EXPECT_EQ(find("Mark")->LocalPosition(), mark + Vector3(1, 2, 3));
    // The weight is the delta itself, not 1.5.
    EXPECT_EQ(scaler->MatchWeight(), 1);
    // Inactive when the adjusters were collected, so never adjusted.
    find("Hidden")->GetGameObject().SetActive(true);
    // Turning away and back makes the controller apply portrait afresh while "Hidden" is active.
    // Its height would become 40 if it were picked up late, and the bar would reach 100 if deltas
    // piled up.
    Screen::SetOrientation(LandscapeLeft);
    RunFrames();
    Screen::SetOrientation(Portrait);
    RunFrames();
    EXPECT_EQ(find("Hidden")->SizeDelta(), Vector2(10, 10));
    EXPECT_EQ(find("Bar")->SizeDelta(), Vector2(120, 70));
    EXPECT_EQ(scaler->MatchWeight(), 1);
}

// Elements come and go with their panels: one that is gone is passed over, and those after it still follow the turn.
TEST_F(ScreenAdjustTest, AnAdjusterThatIsGoneIsPassedOver) {
    // Both banners exist before the controller, so it knows them both when the first is destroyed.
    const auto gone = Banner();
    const auto banner = Banner();
    Controller(UiAdjustDisplayType::iPhoneX);
    // Frames run before the turn so that the destruction has taken effect by the time the
    // controller adjusts again.
    Engine::Destroy(gone->GetGameObject());
    RunFrames();
    Screen::SetOrientation(LandscapeLeft);
    RunFrames();
    EXPECT_EQ(banner->AnchoredPosition(), Vector2(0, -40));
    EXPECT_THAT(TakeCaughtErrors(), testing::IsEmpty());
}

// The failure is collected as a caught error and does not escape from the spawn. The count is
// asserted first because the text check reads element 0.
TEST_F(ScreenAdjustTest, AnAdjusterWithoutItsComponentCannotStart) {
    Spawn<UiAdjustCanvasScalerWidthHeightMatch>("Plain");
    const auto errors = TakeCaughtErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0], testing::HasSubstr("Plain has no CanvasScaler"));
}

TEST_F(PopulatorTest, AnAnimationAdjusterShowsItsClipAtThePopulatorsTime) {
    // The two clips end at different scales, 3 and 2, and both start at 0, so one number tells
    // which clip is shown and whether it is shown at its end.
    AddFile("wide.json", R"({"type": "AnimationClip", "tracks": {"scale": [[0, 0], [0.5, 3]]}})");
    AddFile("tall.json", R"({"type": "AnimationClip", "tracks": {"scale": [[0, 0], [0.5, 2]]}})");
    OpenNodes(R"({"type": "UiDataStorageNodeAnimate", "name": "grow"})",
              R"({"name": "Badge", "ClipPlayer": {"clip": "wide", "autoPlay": false},
                  "UiAnimatePopulatorSingleClip": {"animationData": "ui/panel#grow"},
                  "UiAdjustAnimation": {"adjustInfos": [{"screenOrientation": "Portrait", "adjustDelta": "tall"}]}})");
    // The frames let the populator take the End state from its node before any clip is swapped.
    Node<UiDataStorageNodeAnimate>("grow")->SetAnimateState(UiDataStorageNodeAnimate::State::End);
    RunFrames();
    auto& adjuster = The<UiAdjustAnimation>("Badge");
    // A lambda, so that the scale is read anew after each adjustment. No frame runs in between:
    // the adjuster itself must pose the new clip.
    const auto scale = [&] { return View("Badge")->GetTransform().LocalScale().x; };

    adjuster.AdjustUi(UiAdjustDisplayType::iPhoneX, Portrait);
    EXPECT_EQ(The<Engine::ClipPlayer>("Badge").Clip()->Name(), "tall");
    EXPECT_NEAR(scale(), 2, 0.01f);
    // Landscape has no entry, so the authored clip returns, again at its end.
    adjuster.AdjustUi(UiAdjustDisplayType::iPhoneX, LandscapeLeft);
    EXPECT_EQ(The<Engine::ClipPlayer>("Badge").Clip()->Name(), "wide");
    EXPECT_NEAR(scale(), 3, 0.01f);
}

// An animation authored without a clip shows an entry's clip in its case and none again in the others; an animate
// populator left without its node, which stays quiet, shows the clip from its start.
TEST_F(PopulatorTest, AnAnimationAdjusterNeedsNeitherAClipOfItsOwnNorThePopulatorsNode) {
    // This clip starts at 3 and ends at 2, so the scale shows that the start is used.
    AddFile("tall.json", R"({"type": "AnimationClip", "tracks": {"scale": [[0, 3], [0.5, 2]]}})");
    OpenNodes(R"({"type": "UiDataStorageNodeAnimate", "name": "grow"})",
              R"({"name": "Badge", "ClipPlayer": {"autoPlay": false}, "UiAnimatePopulatorSingleClip": {},
                  "UiAdjustAnimation": {"adjustInfos": [{"screenOrientation": "Portrait", "adjustDelta": "tall"}]}})");
    RunFrames();
    auto& adjuster = The<UiAdjustAnimation>("Badge");
    adjuster.AdjustUi(UiAdjustDisplayType::iPhoneX, Portrait);
    EXPECT_EQ(The<Engine::ClipPlayer>("Badge").Clip()->Name(), "tall");
    EXPECT_NEAR(View("Badge")->GetTransform().LocalScale().x, 3, 0.01f);
    // Having no clip is an authored value like any other and is restored as such.
    adjuster.AdjustUi(UiAdjustDisplayType::iPhoneX, LandscapeLeft);
    EXPECT_FALSE(The<Engine::ClipPlayer>("Badge").Clip());
}

}
}
