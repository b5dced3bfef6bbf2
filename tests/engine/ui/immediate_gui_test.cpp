/*
 * Checks buttons, toggles and boxes that exist only while they are called. The fixture's component
 * calls a test's draw function in each of its frames, a simulated finger supplies the input, and
 * an offscreen picture shows what was drawn. Controls measure y from the top, whereas the finger
 * and the picture measure it from the bottom, so touch points go through OnScreen first.
 */
#include "engine/ui/immediate_gui.h"

#include "base/reflection.h"
#include "support/engine/finger.h"
#include "support/engine/offscreen.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Engine;

/// Calls its controls every frame, as a debug screen does.
class Controls : public Component {
public:
    void OnFrame() override {
        if (draw) draw();
    }

    std::function<void()> draw;
};
REGISTER_TYPE(Controls);

/// A screen of 200 by 100 pixels.
class ImmediateGuiTest : public RuntimeTest {
public:
    /// From the controls' pixels, y down, to the screen's.
    static Vector2 OnScreen(Vector2 point) { return {point.x, 100 - point.y}; }

    void ExpectAClickInItsFrame() {
        int presses = 0;
        controls->draw = [&] {
            if (ImmediateGui::Button({10, 10, 80, 30}, "Go", ImmediateGui::Skin().button)) ++presses;
        };
        Finger finger(*this);
        // The middle of the button, which on the screen is (50, 75). Pressing alone counts for
        // nothing; the click is complete when the finger lifts.
        finger.Press(OnScreen({50, 25}));
        EXPECT_EQ(presses, 0);
        finger.Release();
        EXPECT_EQ(presses, 1) << "in the frame in which the click ends";
    }

    Offscreen screen{200, 100};
    Ref<Controls> controls = Spawn<Controls>();
};

TEST_F(ImmediateGuiTest, ButtonsAndTogglesAnswerClicksWhileEnabled) {
    int presses = 0;
    bool sound = false;
    controls->draw = [&] {
        if (ImmediateGui::Button({10, 10, 80, 30}, "Go", ImmediateGui::Skin().button)) ++presses;
        // The toggle keeps no state of its own: it returns the new value, which must be passed
        // back in the next frame.
        sound = ImmediateGui::Toggle({10, 50, 80, 30}, sound, "Sound", ImmediateGui::Skin().toggle);
    };
    RunFrames(2);
    Finger finger(*this);
    finger.Tap(OnScreen({50, 25}));
    finger.Tap(OnScreen({50, 65}));
    // The finger goes down beside the button and lifts on top of it.
    finger.Press(OnScreen({150, 25})).MoveTo(OnScreen({50, 25})).Release();
    EXPECT_EQ(presses, 1) << "a click that begins elsewhere is none";
    EXPECT_TRUE(sound);

    // The setting lasts over the following frames, so neither tap may change a value.
    ImmediateGui::SetEnabled(false);
    finger.Tap(OnScreen({50, 25}));
    finger.Tap(OnScreen({50, 65}));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(sound);
}

// Each first use comes before the input exists and before any frame has run.
TEST_F(ImmediateGuiTest, AClickIsSeenInItsFrameAfterAFirstUseOfTheSettings) {
    ImmediateGui::SetEnabled(true);
    ExpectAClickInItsFrame();
}

TEST_F(ImmediateGuiTest, AClickIsSeenInItsFrameAfterAControlOutsideAnyFrame) {
    ImmediateGui::Label({10, 50, 80, 30}, "Ready", ImmediateGui::Skin().label);
    ExpectAClickInItsFrame();
}

TEST_F(ImmediateGuiTest, ABoxIsDrawnWhereItIsCalledAndOnlyWhileItIs) {
    // A copy, so that the changes don't reach the shared skin.
    GuiStyle style = ImmediateGui::Skin().box;
    style.background = Colour(0, 0, 1);
    style.textColour = Colour(1, 1, 0);
    style.fontSize = 40;
    style.alignment = TextAnchor::MiddleCenter;
    const Vector2 size = style.CalcSize("II");
    EXPECT_GT(size.y, 40);
    // Two narrow letters are less wide than one line of them is high.
    EXPECT_LT(size.x, size.y);

    controls->draw = [&] { ImmediateGui::Box({100, 0, 100, 50}, "II", style); };
    RunFrames();
    const Picture picture = screen.Draw();
    // The box covers rows 0 to 50 from the top, which are 50 to 100 in the picture, and columns
    // 100 to 200. The three points lie inside it, left of it and below it.
    EXPECT_EQ(picture.At(105, 95), Colour32(0, 0, 255));
    EXPECT_EQ(picture.At(95, 95), Colour32(0, 0, 0));
    EXPECT_EQ(picture.At(105, 45), Colour32(0, 0, 0)) << "y runs down from the top";
    int yellow = 0;
    // The blue background has no red, so a strong red value can only come from the yellow text.
    // Row 75 is the middle of the box.
    for (int x = 100; x < 200; ++x) yellow += picture.At(x, 75).r > 200;
    EXPECT_GT(yellow, 4) << "the text crosses the middle";

    controls->draw = nullptr;
    // A frame without the call leaves nothing of the box behind.
    RunFrames();
    EXPECT_EQ(screen.Draw().At(105, 95), Colour32(0, 0, 0));
}

}
}
