/*
 * Checks a whole screen loaded from a mounted sample folder, and then the drawing of a small built
 * one. SampleTest points root at the scene's Screen object, so the fixture's Get searches it just
 * as it does a canvas made by Show.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/rebuild_queue.h"
#include "engine/ui/slider.h"
#include "support/engine/offscreen.h"
#include "ui_fixture.h"

namespace Testing {
namespace {

class SampleTest : public UiTest {
public:
    SampleTest() {
        Mount("tests/engine/ui/sample");
        LoadScene("Boot");
        root = FindObject("Screen");
        RunFrames(3);
    }
};

TEST_F(SampleTest, AnUnchangedScreenRebuildsAndUploadsNothing) {
    Offscreen screen;
    RunFrames(3);
    screen.Draw();
    const RebuildQueue& queue = Slot<RebuildQueue>();
    // Taken after a first draw, so the counts cover only ten idle frames and the draw that
    // follows.
    const std::pair before(queue.LayoutRebuilds(), queue.GraphicRebuilds());
    RunFrames(10);
    screen.Draw();
    EXPECT_EQ(std::pair(queue.LayoutRebuilds(), queue.GraphicRebuilds()), before);
    EXPECT_EQ(screen.Statistics().uploads, 0);
}

TEST_F(SampleTest, TheSliderFollowsAFingerAndItsLimits) {
    Slider& slider = Get<Slider>("Volume");
    std::vector<float> values;
    slider.ValueChanged.Add(&slider, [&](float value) { values.push_back(value); });
    finger.Press(slider).MoveBy({500, 0}).Release();
    slider.SetValue(7);
    slider.SetMaxValue(0.25f);
    // The press in the middle gives 0.5 and the drag 1. SetValue(7) is held at 1, where the slider
    // already stands, so it reports nothing; the lower maximum then pulls the value to 0.25.
    EXPECT_THAT(values, ElementsAre(0.5f, 1, 0.25f));
}

TEST_F(SampleTest, TheFieldFiltersTypingAndEscapeTakesItBack) {
    InputField& field = Get<InputField>("Name");
    finger.Tap(field);
    finger.Type("elm 4 street north").PressKey(Key::Backspace).PressKey(Key::Return);
    // The digit and the second space are dropped and words get capitals. One Backspace leaves 11
    // characters, so the text had stopped at 12, "Elm Street N".
    EXPECT_EQ(field.Text(), "Elm Street ");
    EXPECT_FALSE(field.IsFocused());
    finger.Tap(field);
    finger.Type("x").PressKey(Key::Escape);
    EXPECT_EQ(field.Text(), "Elm Street ");
}

TEST_F(SampleTest, TheKeyboardsBoxCoversTheScreenUntilATapBesideIt) {
    const Shared<OnScreenKeyboard> keyboard = OnScreenKeyboard::Open();
    RunFrames();
    finger.Tap({540, 1500});
    EXPECT_EQ(keyboard->GetStatus(), OnScreenKeyboard::Status::LostFocus);
    EXPECT_FALSE(FindObject("Keyboard"));
}

TEST_F(UiTest, GraphicsAreDrawnInOrderClippedAndFaded) {
    Offscreen screen(100, 100);
    Show(R"({"Image": "#ff0000"},
            {"rect": {"anchor": [0, 0, 0.5, 1]}, "RectMask": {}, "children": [{"rect": {"size": 500}, "Image": "#00ff00"}]},
            {"rect": {"anchor": [0, 0.5, 1, 1]}, "CanvasGroup": {"alpha": 0.5}, "children": [{"Image": "#0000ff"}]})");
    const Picture picture = screen.Draw();
    EXPECT_EQ(picture.At(25, 25), Colour32(0, 255, 0));
    EXPECT_EQ(picture.At(75, 25), Colour32(255, 0, 0));
    // Blue at half alpha over red gives 255 * 0.5 = 127.5 in each channel.
    EXPECT_NEAR(picture.At(75, 75).r, 128, 2);
    EXPECT_NEAR(picture.At(75, 75).b, 128, 2);
}

}
}
