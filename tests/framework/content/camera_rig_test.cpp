/*
 * Checks a camera rig, an object that carries a camera below it. The rig uses a camera it finds
 * among its children or makes one, places itself on a sphere around a pivot, copies another
 * camera's view and converts points between spaces. Its position and rotation are those of its own
 * transform, while conversion and projection go through the camera, so the two differ as soon as
 * the camera is offset from the rig.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "framework/content/camera/spherical_camera_control.h"
#include "support/engine/near.h"
#include "support/engine/runtime_test.h"

namespace Zelvoran::CameraManagement {
namespace {

using Engine::Animator;
using Engine::Camera;
using Testing::IsNear;

class CameraRigTest : public Testing::RuntimeTest {};

TEST_F(CameraRigTest, ARigWithoutACameraMakesOneAndOnlyAddsAnAnimatorWhenAsked) {
    const auto rig = Spawn<SphericalCameraControl>("rig");
    const auto camera = rig->cameraComponent();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->GetGameObject().Name(), "main_camera");
    // The camera hangs below the rig, so moving or turning the rig carries it along.
    EXPECT_EQ(camera->GetTransform().Parent().Get(), &rig->GetTransform());
    EXPECT_FALSE(camera->GetComponent<Animator>());
    rig->MarkAsAnimatable();
    EXPECT_TRUE(camera->GetComponent<Animator>());
    rig->MarkAsMain();
    EXPECT_EQ(Camera::Main(), camera);

    const auto found = Build(R"({"name": "rig", "children": [{"name": "lens", "Camera": {}, "Animator": {}}],
                                 "SphericalCameraControl": {}})");
    const auto control = found->GetComponent<SphericalCameraControl>();
    EXPECT_EQ(control->cameraComponent()->GetGameObject().Name(), "lens");
    // The child "lens" already has a camera, so no second one may be added beside it.
    EXPECT_EQ(found->GetTransform().ChildCount(), 1);
    const auto hidden = Build(R"({"name": "rig", "children": [{"name": "lens", "active": false, "Camera": {}}],
                                  "SphericalCameraControl": {}})");
    EXPECT_EQ(hidden->GetComponent<SphericalCameraControl>()->cameraComponent()->GetGameObject().Name(), "main_camera")
        << "a switched-off camera is not searched";
    AddFile("zoom.json", R"({"type": "AnimatorController", "parameters": {"zoomed": "bool", "depth": "float"},
                               "states": {"Still": {}}})");
    control->SetRuntimeAnimatorController(Engine::Slot<Engine::Content>().Load<Engine::AnimatorController>("zoom"));
    // Animation values are set by the id of a parameter and not by its name.
    const int zoomed = Engine::ParameterId("zoomed").id;
    control->SetAnimationValue(zoomed, true);
    EXPECT_TRUE(control->cameraComponent()->GetComponent<Animator>()->GetBool(zoomed)) << "the animator found is used";
}

TEST_F(CameraRigTest, TheRigSitsOnTheSphereBehindThePivotLookingAtIt) {
    const auto rig = Spawn<SphericalCameraControl>("rig");
    struct Case {
        Vector3 pivot, direction;
        float radius;
        Vector3 position;
    };
    // The position is pivot - direction * radius: (1, 2, 3) - (1, 0, 0) * -2 gives (3, 2, 3), so a
    // negative radius puts the rig in front of the pivot. The last case looks straight down, where
    // the direction is parallel to the world's up axis.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, 10, {0, 0, -10}},
        {{1, 2, 3}, {1, 0, 0}, -2, {3, 2, 3}},
        {{0, 0, 0}, {0, -1, 0}, 10, {0, 10, 0}},
    };
    for (const auto& [pivot, direction, radius, position] : cases) {
        // Expects a vector of length 1, so each direction in the table has to have that length.
        const auto normal = Maths::Normal::FromNormalisedVector(direction);
        rig->UpdateCamera(pivot, normal, radius);
        EXPECT_TRUE(IsNear(rig->cameraPosition(), position));
        EXPECT_TRUE(IsNear(rig->GetTransform().Forward(), direction));
        // Kept to compare exactly: passing a field of view as well must not turn the rig.
        const Quaternion rotation = rig->cameraRotation();
        rig->UpdateCamera(pivot, normal, radius, Maths::Angle::FromDegrees(35));
        EXPECT_TRUE(IsNear(rig->cameraPosition(), position));
        EXPECT_EQ(rig->cameraRotation(), rotation);
        EXPECT_NEAR(rig->cameraFieldOfView().ToDegrees(), 35, 1e-4);
        EXPECT_NEAR(rig->cameraComponent()->fieldOfView, 35, 1e-4);
    }
}

TEST_F(CameraRigTest, ItCopiesAnotherCameraAndProjectsThroughItsOwn) {
    const auto rig = Spawn<SphericalCameraControl>("rig");
    const auto lens = rig->cameraComponent();
    // Lifts the camera off the rig, so that the checks below can tell which of the two a result
    // was measured from.
    lens->GetTransform().SetLocalPosition({0, 1, 0});

    const auto other = Spawn<Camera>("other");
    other->fieldOfView = 60;
    other->GetTransform().SetPosition({4, 5, 6});
    other->GetTransform().SetRotation(LookRotation({1, 0, 0}));
    rig->CopyFromCamera(*other);
    EXPECT_TRUE(IsNear(rig->cameraPosition(), {4, 5, 6})) << "the rig, not the camera below it";
    // The offset of 1 upwards is kept: (4, 5, 6) + (0, 1, 0). Turning towards the x axis goes
    // round the up axis and leaves it as it is.
    EXPECT_TRUE(IsNear(lens->GetTransform().Position(), {4, 6, 6}));
    EXPECT_TRUE(IsNear(rig->cameraRotation() * Direction::forward, {1, 0, 0}));
    EXPECT_NEAR(rig->cameraFieldOfView().ToDegrees(), 60, 1e-4);

    // Measured from the camera at (4, 6, 6), the point lies 3 along z. The camera looks along x,
    // so its right is -z and the local x is -3. Measured from the rig, y would be 1.
    EXPECT_TRUE(IsNear(rig->WorldSpaceToLocalSpace(Vector3{4, 6, 9}), {-3, 0, 0}));
    EXPECT_TRUE(IsNear(rig->LocalSpaceToWorldSpace(Vector3{-3, 0, 0}), {4, 6, 9}));
    // A normal is only turned, not moved: the world's right is where the camera looks, so it
    // becomes forward.
    EXPECT_TRUE(IsNear(rig->WorldSpaceToLocalSpace(Maths::Normal::right), {0, 0, 1}));
    EXPECT_TRUE(IsNear(rig->LocalSpaceToWorldSpace(Maths::Normal::forward), {1, 0, 0}));
    // A default normal has no direction that could be turned.
    EXPECT_THROW(rig->LocalSpaceToWorldSpace(Maths::Normal()), ArgumentOutOfRangeError);

    // Lies 10 straight ahead of the camera at (4, 6, 6), hence the middle of the view, 0.5 by 0.5,
    // at depth 10.
    const Vector3 ahead{14, 6, 6};
    EXPECT_TRUE(IsNear(rig->WorldToViewportPoint(ahead), {0.5f, 0.5f, 10}));
    EXPECT_TRUE(IsNear(rig->ViewportToWorldPoint({0.5f, 0.5f, 10}), ahead));
    const Vector3 screen = rig->WorldSpaceToScreenSpace(ahead);
    EXPECT_TRUE(IsNear(rig->ScreenSpaceToWorldSpace(screen), ahead));
    // Takes x and y without the depth. The point is in the middle of the screen, so the ray runs
    // along the view direction.
    const Ray ray = rig->ScreenPointToRay({screen.x, screen.y});
    EXPECT_TRUE(IsNear(ray.direction, {1, 0, 0}));
}

}
}
