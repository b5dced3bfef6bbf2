/*
 * Drives DragCameraController in a small scene with simulated fingers, the mouse wheel and pans
 * from code, and reads the outcome from its follow position, zoom level and input flag. Start
 * builds the scene and fills root and camera, so it comes before any use of them; the test of an
 * early setup builds a smaller scene itself. Glides and pans take several frames, so tests let
 * time pass with Run or RunFrames before they read.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "game/ui/camera/drag_camera_controller.h"
#include "support/engine/finger.h"
#include "support/engine/near.h"
#include "support/engine/runtime_test.h"

namespace Game {
namespace {

using Testing::Finger;
using Testing::IsNear;

class DragCameraTest : public Testing::RuntimeTest {
public:
    // The fields are pasted in front of "limitCollider", so text that is not empty has to end with
    // a comma.
    void Start(const std::string& fields = "") {
        // Limits is turned by 90 degrees about y, so its size of 40 by 400 spans 400 along x and
        // 40 along z: the follow position may reach 20 either way in z. With no blend and no
        // damping the view shows a change without easing towards it.
        root = Build(R"({"children": [
            {"name": "Main", "tag": "MainCamera", "Camera": {}, "CameraSelector": {"blendSeconds": 0}},
            {"name": "Ground", "layer": "Ground", "position": [0, -1, 0], "BoxCollider": {"size": [900, 2, 900]}},
            {"name": "Limits", "rotation": [0, 90, 0], "BoxCollider": {"size": [40, 1, 400]}},
            {"name": "Focus"},
            {"name": "Target", "position": [10, 3, 6]},
            {"name": "Menu view", "active": false, "VirtualCamera": {"priority": 100}},
            {"name": "View",
             "FollowZoom": {"damping": 0, "minimumFieldOfView": 25, "maximumFieldOfView": 80},
             "VirtualCamera": {"follow": "Focus", "lookAt": "Focus", "followOffset": [0, 40, -30],
                               "lens": {"orthographicSize": 60}},
             "DragCameraController": {)" +
                     fields + R"("limitCollider": "Limits"}}]})");
        camera = root->GetComponentInChildren<DragCameraController>();
        RunFrames(2);
    }

    Transform& Target() const { return root->FindChild("Target")->GetTransform(); }

    Ref<GameObject> root;
    Ref<DragCameraController> camera;
    Finger finger{*this};
    // Its index of 1 sets it apart from the first finger, so that both can be down in a pinch.
    Finger second{*this, 1};
    const Vector2 middle{540, 960};
};

TEST_F(DragCameraTest, KeepsTheGroundUnderTheFingerThenGlidesToAStopWithinTheLimits) {
    Start();
    finger.Press(middle).MoveBy({200, 100}, 10);
    // The world's origin starts at the middle, (540, 960). Dragged by (200, 100) it has to lie
    // under the finger at (740, 1060), within a pixel.
    EXPECT_TRUE(IsNear(Vector3(Vector2(Engine::Camera::Main()->WorldToScreenPoint({})), 0), {740, 1060, 0}, 1));

    const Vector3 released = camera->FollowPosition();
    finger.Release();
    Run(1s);
    const Vector3 rested = camera->FollowPosition();
    // A drag to the right moves the follow position towards negative x, and the glide has to carry
    // it more than one unit further the same way.
    EXPECT_LT(rested.x, released.x - 1);
    Run(1s);
    EXPECT_TRUE(IsNear(camera->FollowPosition(), rested));

    // A downward fling moves the view towards positive z, far enough to end at the limit of 20.
    finger.Fling({540, 1800}, {0, -900});
    Run(1s);
    EXPECT_NEAR(camera->FollowPosition().z, 20, 0.01f);
}

TEST_F(DragCameraTest, IgnoresAFingerThatBeganOnTheUiAndGesturesThatAreNotAllowed) {
    Start();
    Build(R"({"Canvas": {}, "CanvasRaycaster": {}, "EventSystem": {},
              "children": [{"name": "Button", "rect": {"size": [100, 100]}, "Image": {}}]})");
    RunFrames();
    // The button lies in the middle of the canvas, so this drag begins on it. The next begins
    // clear of it but while only zooming is allowed, and one check afterwards covers both.
    finger.Drag(middle, {400, 0});
    camera->SetAllowedInput(TypeOfInputAllowed::Zoom);
    finger.Drag({100, 100}, {400, 0});
    EXPECT_TRUE(IsNear(camera->FollowPosition(), {}));

    camera->SetAllowedInput(TypeOfInputAllowed::Drag);
    finger.Drag({100, 100}, {400, 0});
    EXPECT_LT(camera->FollowPosition().x, -1);
    // Only the last of the three drags counts; the two refused ones of 400 pixels each add
    // nothing.
    EXPECT_NEAR(camera->distanceDragged, 400, 0.1f);
}

TEST_F(DragCameraTest, PinchesWithoutAJumpAndReportsEachCrossingOfTheThreshold) {
    Start();
    int crossings = 0;
    camera->ZoomLevelChanged.Add(camera.Get(), [&] { ++crossings; });
    finger.Press({0, 960});
    second.Press({1000, 960});
    EXPECT_EQ(camera->ZoomLevel(), 60);

    second.MoveBy({-324, 0}, 4);
    // Closing the fingers from 1000 to 676 pixels apart raises the level from 60 to 72, or one
    // unit for 27 pixels.
    EXPECT_NEAR(camera->ZoomLevel(), 72, 0.01f);
    EXPECT_FALSE(DragCameraController::ShowProgressMeters());
    // At the same rate another 600 pixels would lead to about 94, so the maximum of 80 set in
    // Start has to hold the level.
    second.MoveBy({-600, 0}, 4).Release();
    finger.Release();
    EXPECT_EQ(camera->ZoomLevel(), 80);
    EXPECT_EQ(crossings, 1);

    Engine::Slot<Engine::Input>().FeedWheel(10);
    Run(1s);
    EXPECT_LT(camera->ZoomLevel(), 70);
    // The way out to 80 made one crossing, and the wheel's way back below 70 makes the second.
    EXPECT_EQ(crossings, 2);
}

TEST_F(DragCameraTest, PansInUnscaledTimeAndRestoresTheInput) {
    Start();
    SetTimeScale(0);
    int arrivals = 0;
    camera->PanToTarget(Target(), 1, 30, [&] { ++arrivals; });
    // A pan asked for while another runs is dropped: its completion would add 10 to the arrivals,
    // and its zoom of 90 must not replace the 30.
    camera->PanToTarget(Target(), 0, 90, [&] { arrivals += 10; });
    Run(0.5s);
    EXPECT_FALSE(camera->InputEnabled());
    // Half of the one second has passed, so x is about half way from 0 to the target's 10,
    // although scaled time stands still.
    EXPECT_NEAR(camera->FollowPosition().x, 5, 0.5f);
    Run(0.6s);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(camera->InputEnabled());
    // The target's height of 3 is not taken over; the follow position stays at height 0.
    EXPECT_TRUE(IsNear(camera->FollowPosition(), {10, 0, 6}));
    EXPECT_EQ(camera->ZoomLevel(), 30);
}

// A menu that opens or closes while the view pans says what the input is to be once the pan is over: the flag from
// before the pan would leave the view frozen after the menu has gone, or draggable under an open one.
TEST_F(DragCameraTest, APanKeepsAnInputChangeMadeWhileItRan) {
    Start();
    for (const bool before : {true, false}) {
        camera->SetInputEnabled(before);
        camera->PanToTarget(Target(), 0.5f, -1, {});
        // The change comes 0.2 s into a pan of 0.5 s; the next 0.5 s take it past its end, where
        // the input is settled.
        Run(0.2s);
        camera->SetInputEnabled(!before);
        Run(0.5s);
        EXPECT_EQ(camera->InputEnabled(), !before) << before;
    }
}

// A completion that throws is reported, and a follow of nothing throws before it begins: either way the view is
// left free, where it would otherwise be frozen for good.
TEST_F(DragCameraTest, APanThatFailsLeavesTheViewFree) {
    Start();
    camera->PanToTarget(Target(), 0.2f, -1, [] { throw InvalidOperationError("broken completion"); });
    Run(0.5s);
    EXPECT_EQ(TakeCaughtErrors().size(), 1u);
    EXPECT_TRUE(camera->InputEnabled());
    EXPECT_THROW(camera->FollowTransform({}, 1, true), NullReferenceError);
    int arrivals = 0;
    // A pan of no time completes within the call. It would be dropped, and its completion never
    // called, if one of the failed moves still counted as running.
    camera->PanToTarget(Target(), 0, -1, [&] { ++arrivals; });
    EXPECT_EQ(arrivals, 1);
}

// The game manager sets the camera up in the frame in which its scene arrives, before the scene has started.
TEST_F(DragCameraTest, CanBeSetUpBeforeItHasStarted) {
    root = Build(R"({"children": [
        {"name": "Main", "tag": "MainCamera", "Camera": {}, "CameraSelector": {"blendSeconds": 0}},
        {"name": "Focus"},
        {"name": "View", "FollowZoom": {}, "VirtualCamera": {"follow": "Focus"}, "DragCameraController": {}}]})");
    camera = root->GetComponentInChildren<DragCameraController>();
    ASSERT_NO_THROW(camera->SetExperimentValues(50, 2, 200, {0, 30, -20}, {1, 2, 3}));
    // The scene starts only in these frames, and the values given before must still be there
    // afterwards.
    RunFrames(2);
    EXPECT_EQ(camera->GetComponent<Engine::FollowZoom>()->maximumFieldOfView, 50);
    EXPECT_EQ(camera->GetComponent<Engine::VirtualCamera>()->followOffset, Vector3(0, 30, -20));
}

TEST_F(DragCameraTest, FollowsAfterAPanUntilItsTargetIsGone) {
    Start();
    camera->FollowTransform(Target(), 0.2f, false);
    Run(0.3s);
    // The pan of 0.2 s is over, so this checks the following: the view goes along to z 100, far
    // beyond the limit of 20, and the drag does not pull it away.
    Target().SetPosition({0, 0, 100});
    finger.Drag(middle, {300, 0});
    Run(1s);
    EXPECT_TRUE(IsNear(camera->FollowPosition(), {0, 0, 100}, 0.01f));

    Engine::DestroyNow(Target().GetGameObject());
    RunFrames();
    // With its target gone the view is held by the limits again, which brings it back from 100 to
    // 20.
    EXPECT_NEAR(camera->FollowPosition().z, 20, 0.01f);
}

TEST_F(DragCameraTest, ADragWhileTimeStandsStillLeavesNoGlide) {
    Start();
    SetTimeScale(0);
    finger.Fling(middle, {100, 0});
    // The place at the release is the reference: once time runs again, no speed left from the
    // fling may move the view from it.
    const Vector3 released = camera->FollowPosition();
    SetTimeScale(1);
    Run(1s);
    EXPECT_TRUE(IsNear(camera->FollowPosition(), released));
}

TEST_F(DragCameraTest, AReleaseThatWasMissedEndsTheDrag) {
    Start();
    finger.Press(middle).MoveBy({20, 0}, 2);
    // The finger lifts while the menu's view is active. After that view is off again, a drag still
    // taken as going on would show as a difference between the two readings.
    root->FindChild("Menu view")->SetActive(true);
    finger.Release();
    RunFrames();
    root->FindChild("Menu view")->SetActive(false);
    Run(1s);
    const Vector3 rested = camera->FollowPosition();
    Run(1s);
    EXPECT_TRUE(IsNear(camera->FollowPosition(), rested));
}

TEST_F(DragCameraTest, AScreenScaledGlideEndsOnAWideScreenToo) {
    // The size is set before the scene is built, so that the camera starts on the wide screen.
    Engine::Screen::SetSize(1280, 720);
    Start(R"("useRaycasting": false,)");
    finger.Fling({600, 300}, {0, 60});
    Run(2s);
    // The upward fling of 60 pixels moves z below zero; the upper bound shows that the view moved
    // and the lower one that the glide stayed short.
    EXPECT_THAT(camera->FollowPosition().z, testing::AllOf(testing::Lt(-1), testing::Gt(-5)));
}

}
}
