#include "game/world/tap_detector.h"

#include "support/engine/finger.h"
#include "support/engine/runtime_test.h"

namespace Game {
namespace {

using TapDetectorTest = Testing::RuntimeTest;

TEST_F(TapDetectorTest, OnlyAShortStillTouchThatBeganOnTheWorldIsATap) {
    const Ref<Engine::GameObject> canvas = Build(R"({"Canvas": {}, "CanvasRaycaster": {}, "EventSystem": {},
              "children": [{"name": "Button", "rect": {"size": 4}, "Image": {}}]})");
    RunFrames();
    TapDetector detector;
    int taps = 0;
    Vector2 tapped;
    Testing::Finger finger([&] {
        RunFrames();
        if (const std::optional<Vector2> position = detector.Poll()) {
            ++taps;
            tapped = *position;
        }
    });
    const Vector2 world(100, 100);

    // A touch that begins on the UI is no tap, also where it ends on the world.
    finger.Wait(0.5s);
    finger.Tap(*canvas->FindChild("Button"));
    finger.Press(*canvas->FindChild("Button")).MoveBy({60, 0}, 12).Release();
    EXPECT_EQ(taps, 0);

    // The tap is where the finger lifted; where it came down is kept beside it.
    finger.Press(world).MoveBy({60, 0}, 10).Wait(0.05s).Release();
    EXPECT_EQ(std::exchange(taps, 0), 1);
    EXPECT_EQ(tapped, Vector2(160, 100));
    EXPECT_EQ(detector.LastTap(), world);

    finger.Press(world).MoveBy({6.1f, 0}).Release();
    finger.Hold(world, 0.31s);
    finger.Press(world).Cancel();
    finger.Press({540, 960}).MoveBy({20, 0}, 5).Release();
    Engine::Slot<Engine::Input>().FeedMouseMove(world);
    Engine::Slot<Engine::Input>().FeedWheel(0.1f);
    finger.Wait(1s);
    EXPECT_EQ(taps, 0);
}

}
}
