/*
 * Casts rays at colliders built from descriptions and checks which is hit and where, covering
 * rotation, uneven scale, layers, inactive objects and a box without thickness.
 */
#include "engine/physics/physics.h"

#include "support/engine/near.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Engine;
using PhysicsTest = RuntimeTest;

TEST_F(PhysicsTest, HitsTheNearestActiveColliderOnTheLayers) {
    // Turned by 90 degrees, the long side of 4 lies along z, so the near face is at 10 - 2 = 8.
    const auto box = Build(R"({"position": [0, 0, 10], "rotation": [0, 90, 0], "scale": [4, 1, 1],
        "layer": "Tappable", "BoxCollider": {}})");
    // The offset puts the centre at z = 5, and the largest scale, 2, sets the radius to 1, so the
    // front is at 4.
    const auto ball = Build(R"({"position": [0, 0, 4], "scale": [1, 2, 1], "SphereCollider": {"centre": [0, 0, 1]}})");
    const Ray ray;

    EXPECT_EQ(Physics::Raycast(ray).value().transform, &ball->GetTransform());
    EXPECT_TRUE(IsNear(Physics::Raycast(ray).value().point, {0, 0, 4}));
    EXPECT_TRUE(IsNear(Physics::Raycast(ray, 100, LayerMask::Of(Layers::tappable)).value().point, {0, 0, 8}));
    EXPECT_TRUE(IsNear(box->GetComponent<Collider>()->WorldBounds().size, {1, 1, 4}));
    EXPECT_FALSE(Physics::Raycast(ray, 3));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 10}})) << "one is round the origin and the other behind it";

    ball->SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray).value().collider, box->GetComponent<Collider>());
    // The box is 1 wide in x, so at 0.6 its side just clears the ray.
    box->GetTransform().SetPosition({0.6f, 0, 10});
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsTest, HitsAFlatBox) {
    Build(R"({"scale": [50, 0, 50], "BoxCollider": {}})");
    // From height 3 the ray falls 0.6 per unit: 5 units down its length it has gone 4 along z.
    EXPECT_TRUE(IsNear(Physics::Raycast({{0, 3, 0}, {0, -0.6f, 0.8f}}).value().point, {0, 0, 4}));
}

}
}
