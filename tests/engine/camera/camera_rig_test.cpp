/*
 * Checks how a CameraSelector moves the real camera to the virtual camera of highest priority, by
 * damping, blending or cutting, and how a BezierPath is measured and travelled. The fixture starts
 * with Station live and Menu inactive; tests switch Menu on and off and read the camera's position
 * and field of view.
 */
#include "engine/camera/bezier_path.h"
#include "engine/camera/camera_selector.h"
#include "engine/render/camera.h"
#include "support/engine/near.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Engine;

class CameraRigTest : public RuntimeTest {
public:
    CameraRigTest() {
        root = Build(R"({"children": [
            {"name": "Main", "Camera": {}, "CameraSelector": {"blendSeconds": 1}},
            {"name": "Focus"},
            {"name": "Station", "FollowZoom": {"width": 20, "maximumFieldOfView": 100},
             "VirtualCamera": {"follow": "Focus", "lookAt": "Focus", "followOffset": [0, 0, -10], "damping": [1, 0, 0]}},
            {"name": "Menu", "active": false, "position": [0, 8, -10],
             "VirtualCamera": {"priority": 100, "lens": {"fieldOfView": 30}}}]})");
        camera = root->GetComponentInChildren<Camera>();
        // Lets the camera reach Station before a test begins, so that later movement comes from
        // the test alone.
        RunFrames();
    }

    Vector3 Position() const { return camera->GetTransform().Position(); }

    Ref<GameObject> root;
    Ref<Camera> camera;
};

TEST_F(CameraRigTest, StartsSettledAndThenDampsEachAxis) {
    EXPECT_TRUE(IsNear(Position(), {0, 0, -10}));
    // FollowZoom fits a width of 20 at a distance of 10: 2 * atan(10 / 10) is 90 degrees.
    EXPECT_NEAR(camera->fieldOfView, 90, 0.01f);

    root->FindChild("Focus")->GetTransform().SetPosition({10, 5, 0});
    root->GetComponentInChildren<FollowZoom>()->width = 1000;
    // A damping of 1 leaves a hundredth of the way after 1 second, so a tenth after 0.5: x reaches
    // 9 of 10, while y has no damping and arrives at once. The zoom is held to its maximum of 100
    // before it is damped, which gives 90 + 0.9 * 10 = 99.
    Run(0.5s);
    EXPECT_TRUE(IsNear(Position(), {9, 5, -10}, 0.01f));
    EXPECT_TRUE(IsNear(camera->GetTransform().Forward(), glm::normalize(Vector3(1, 0, 10)), 0.01f));
    EXPECT_NEAR(camera->fieldOfView, 99, 0.01f);
}

TEST_F(CameraRigTest, BlendsToTheHighestPriorityAndBackWithoutAJump) {
    const auto selector = camera->GetComponent<CameraSelector>();
    root->FindChild("Menu")->SetActive(true);
    // The live camera changes at once, before a frame has run; the picture follows over the next
    // second.
    EXPECT_EQ(selector->LiveCamera()->Name(), "Menu");
    Run(0.5s);
    EXPECT_TRUE(IsNear(Position(), {0, 4, -10}, 0.01f));
    EXPECT_NEAR(camera->fieldOfView, 60, 0.1f);

    // The blend back has to start from the picture as it stands, at y = 4, since the camera it
    // came from no longer exists.
    DestroyNow(root->FindChild("Menu"));
    RunFrames();
    EXPECT_EQ(selector->LiveCamera()->Name(), "Station");
    EXPECT_TRUE(IsNear(Position(), {0, 4, -10}, 0.02f));
    Run(1.1s);
    EXPECT_FALSE(selector->IsBlending());
    EXPECT_TRUE(IsNear(Position(), {0, 0, -10}));
}

// A shot of another place is cut to and cut away from; a blend would cross whatever lies between.
TEST_F(CameraRigTest, ACameraThatCutsIsShownAndLeftWithoutABlend) {
    const Ref<GameObject> elsewhere = root->FindChild("Menu");
    elsewhere->GetComponent<VirtualCamera>()->cuts = true;
    elsewhere->SetActive(true);
    RunFrames();
    EXPECT_TRUE(IsNear(Position(), {0, 8, -10}));
    EXPECT_NEAR(camera->fieldOfView, 30, 0.01f);

    // Station is not marked as a cut, so this shows that the mark also counts on the camera being
    // left.
    elsewhere->SetActive(false);
    RunFrames();
    EXPECT_FALSE(camera->GetComponent<CameraSelector>()->IsBlending());
    EXPECT_TRUE(IsNear(Position(), {0, 0, -10}));
}

TEST_F(CameraRigTest, APathIsMeasuredByDistanceAndByWaypoint) {
    // The turn of 90 degrees lays the path's z along the world's x, so a local z of 1 is found at
    // x = 5 + 1.
    const auto object = Build(R"({"position": [5, 0, 0], "rotation": [0, 90, 0],
        "BezierPath": {"waypoints": [[0, 0, 0], [0, 0, 1], [0, 0, 10]]},
        "children": [{"DollyCart": {"path": "..", "speed": 4}}]})");
    const auto path = object->GetComponent<BezierPath>();
    EXPECT_NEAR(path->Length(), 10, 0.001f);
    EXPECT_TRUE(IsNear(path->PositionAtUnit(1), {6, 0, 0}));
    // The last waypoint is at unit 2, and a larger unit stays there.
    EXPECT_TRUE(IsNear(path->PositionAtUnit(3.1f), {15, 0, 0}));
    EXPECT_TRUE(IsNear(path->PositionAtDistance(7), {12, 0, 0}, 0.01f));

    const auto cart = object->GetComponentInChildren<DollyCart>();
    // At speed 4 the cart could go 12 in this time, but it stops at the path's length of 10.
    Run(3s);
    EXPECT_EQ(cart->position, path->Length());
    EXPECT_TRUE(IsNear(cart->GetTransform().Position(), {15, 0, 0}));
    EXPECT_TRUE(IsNear(cart->GetTransform().Forward(), {1, 0, 0}));

    path->SetWaypoints({{{0, 0, 0}, Vector3(0, 0, 1)}, {{0, 0, 2.5f}, Vector3(0, 0, 1)}});
    EXPECT_NEAR(path->Length(), 2.5f, 0.001f);
}

TEST_F(CameraRigTest, ALoopedPathWraps) {
    const auto path = Build(R"({"BezierPath": {"looped": true,
        "waypoints": [[5, 0, 0], [0, 0, 5], [-5, 0, 0], [0, 0, -5]]}})")
                          ->GetComponent<BezierPath>();
    // One and a quarter rounds end a quarter of the way along, at the second of the four
    // waypoints.
    EXPECT_TRUE(IsNear(path->PositionAtDistance(path->Length() * 1.25f), {0, 0, 5}, 0.01f));
    // Unit 4 is the first waypoint again, where the path heads from the last waypoint towards the
    // second.
    EXPECT_TRUE(IsNear(path->OrientationAtUnit(4) * Direction::forward, {0, 0, 1}, 0.01f));
}

}
}
