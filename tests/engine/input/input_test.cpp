/*
 * Feeds raw mouse, wheel, text and key events into the input system, then steps frames and checks
 * the touches and key changes a game would read. Events fed between two frames are queued, so most
 * checks follow a RunFrames call.
 */
#include "engine/input/input.h"

#include "engine/input/on_screen_keyboard.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Engine;

class InputTest : public RuntimeTest {
public:
    Input& input = Slot<Input>();
};

TEST_F(InputTest, ClicksWithinOneFrameAreSpreadOverSeveral) {
    // Two whole clicks arrive before a frame runs. One change comes out per frame, so they take
    // four frames and no press is lost.
    for (const bool down : {true, false, true, false}) input.FeedMouseButton(down, {10, 20});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        RunFrames();
        ASSERT_EQ(input.TouchCount(), 1);
        EXPECT_EQ(input.GetTouch(0).phase, phase);
        EXPECT_EQ(input.GetTouch(0).fingerId, 0);
        EXPECT_EQ(input.PrimaryWentUp(), phase == TouchPhase::Ended);
    }
    RunFrames();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, TheWheelIsAPinchThatEndsAsCancelled) {
    const auto spread = [&] { return input.GetTouch(1).position.x - input.GetTouch(0).position.x; };
    input.FeedWheel(1);
    RunFrames();
    const float start = spread();
    EXPECT_FALSE(input.PrimaryWentDown());
    ASSERT_TRUE(RunUntil(1s, [&] { return input.GetTouch(0).IsOver(); }));
    EXPECT_GT(spread(), start);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, EscapeIsTheBackKeyOnlyWithoutAKeyboard) {
    const Shared<OnScreenKeyboard> keyboard = OnScreenKeyboard::Open({.text = "é"});
    input.FeedText("x");
    // The first Escape goes to the open keyboard and closes it; the second finds none and reaches
    // the game.
    for (const bool isBackKey : {false, true}) {
        input.FeedKey(Key::Escape, true);
        input.FeedKey(Key::Escape, false);
        RunFrames();
        EXPECT_EQ(input.KeyWentDown(Key::Escape), isBackKey);
        RunFrames();
        EXPECT_EQ(input.KeyWentUp(Key::Escape), isBackKey);
    }
    EXPECT_EQ(keyboard->GetStatus(), OnScreenKeyboard::Status::Cancelled);
    // Cancelling drops the typed "x" and restores the opening text.
    EXPECT_EQ(keyboard->Text(), "é");
}

}
}
