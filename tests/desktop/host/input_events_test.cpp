/*
 * Feeds raw SDL events to the engine's input and checks the touch and the key that come out.
 */
#include "desktop/input_events.h"

#include <SDL_events.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Engine;
using InputEventsTest = RuntimeTest;

TEST_F(InputEventsTest, AClickOnADenseDisplayLandsInPixelsFromTheLowerLeft) {
    Screen::SetSize(1000, 2000);
    const Input& input = Slot<Input>();
    const SDL_Event events[] = {{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 1, .y = 1}},
                                {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50}},
                                {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F11}}}};
    // The window is 500 by 1000 points on 1000 by 2000 pixels, a scale of 2. The left click's
    // middle, (100.5, 50.5), becomes (201, 101) from the top, so y is 2000 - 101 = 1899. The right
    // click makes no touch.
    for (const SDL_Event& event : events) Desktop::FeedInput(event, {500, 1000});
    RunFrames();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_NEAR(input.GetTouch(0).position.x, 201, 0.01);
    EXPECT_NEAR(input.GetTouch(0).position.y, 1899, 0.01);
    EXPECT_TRUE(input.KeyWentDown(Key::F11));
}

}
}
