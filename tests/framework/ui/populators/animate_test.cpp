#include "engine/animation/clip_player.h"
#include "framework/ui/populators/ui_animate_populator.h"
#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

using State = UiDataStorageNodeAnimate::State;

// A selector hands each state's clip to a single-clip populator whose node rests at its end.
class SingleClipTest : public PopulatorTest {
public:
    SingleClipTest() {
        AddFile("wide.json", R"({"type": "AnimationClip", "tracks": {"scale": [[0, 0], [0.5, 3]]}})");
        AddFile("tall.json", R"({"type": "AnimationClip", "tracks": {"scale.y": [[0, 0], [0.5, 2]]}})");
        OpenNodes(R"({"type": "UiDataStorageNodeAnimate", "name": "grow"},
                     {"type": "UiDataStorageNodeSelectorIndex", "name": "look"})",
                  R"({"name": "Badge", "rect": {}, "ClipPlayer": {"clip": "wide", "autoPlay": false},
                      "UiAnimatePopulatorSingleClip": {"animationData": "ui/panel#grow"},
                      "UiSelectorPopulatorAnimation": {"selectorData": "ui/panel#look", "animateSingleClip": ".",
                                                       "stateList": {"0": "wide", "1": "tall"}}})");
        Node<UiDataStorageNodeAnimate>("grow")->SetAnimateState(State::End);
        RunFrames(2);
    }

    Vector3 Scale() const { return View("Badge")->GetTransform().LocalScale(); }
};

// At rest the clip is sampled once; a clip handed over then is shown at once, and alone.
TEST_F(SingleClipTest, AClipSwitchedAtRestIsShownAloneAtOnce) {
    EXPECT_EQ(Scale(), Vector3(3));
    Node<UiDataStorageNodeSelectorIndex>("look")->index.SetValue(1);
    RunFrames(2);
    EXPECT_EQ(Scale(), Vector3(3, 2, 3)) << "the new clip's pose, over what the old one left";
    Node<UiDataStorageNodeSelectorIndex>("look")->index.SetValue(0);
    RunFrames(2);
    EXPECT_EQ(Scale(), Vector3(3));
}

// One that could not be set up stays quiet when it is switched on again.
TEST_F(PopulatorTest, ASingleClipPopulatorWithoutAClipStaysOffWhenEnabled) {
    OpenNodes(R"({"type": "UiDataStorageNodeAnimate", "name": "grow"})",
              R"({"name": "Badge", "rect": {}, "ClipPlayer": {"autoPlay": false},
                  "UiAnimatePopulatorSingleClip": {"animationData": "ui/panel#grow"}})");
    auto& populator = The<UiAnimatePopulatorSingleClip>("Badge");
    ASSERT_FALSE(populator.Enabled());
    populator.SetEnabled(true);
    Node<UiDataStorageNodeAnimate>("grow")->SetAnimateState(State::Forward);
    RunFrames(2);
    EXPECT_FALSE(populator.WasSetup());
    EXPECT_THAT(TakeCaughtErrors(), IsEmpty());
}

}
}
