/*
 * Takes particle effects from an object pool and checks when they come back and which copy is
 * handed out next. Each test writes its own "spark" template and uses the duration of its systems
 * to decide whether a copy returns by itself during the test. Parked copies are told from those in
 * use by whether their object is active and by the folder that holds them.
 */
#include "template/utilities/pool.h"

#include "engine/content/content.h"
#include "engine/ui/button.h"
#include "support/engine/runtime_test.h"

namespace Template {
namespace {

using PoolTest = Testing::RuntimeTest;

TEST_F(PoolTest, AnEffectComesBackAfterItsLongestSystemAndIsHandedOutAgain) {
    AddFile("spark.template.json", R"({"PooledParticleSystem": {}, "ParticleSystem": {"duration": 1},
                                       "children": [{"name": "Smoke", "ParticleSystem": {"duration": 2}}]})");
    const auto spark = Engine::Slot<Engine::Content>().Load<GameObject>("spark");
    Pool::Precache<PooledParticleSystem>(*spark, 1);
    const auto first = Pool::GetObject<PooledParticleSystem>(*spark, nullptr);
    Run(1.5s);
    // The root system ended after 1 second but Smoke runs for 2, so at 1.5 seconds the first copy
    // is still out and another must be given.
    EXPECT_NE(Pool::GetObject<PooledParticleSystem>(*spark, nullptr), first);
    Run(1s);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    // At 2.5 seconds the first copy is back, while the one taken at 1.5 seconds is still playing,
    // so the first is the one to be reused.
    EXPECT_EQ(Pool::GetObject<PooledParticleSystem>(*spark, nullptr, {1, 2, 3}), first);
    EXPECT_EQ(first->GetTransform().Position(), Vector3(1, 2, 3));

    // One that is not the pool's is switched off, as every recycled object is, and is not parked.
    const Ref<PooledParticleSystem> stranger = Spawn<PooledParticleSystem>();
    EXPECT_THROW(Pool::Recycle(*stranger), KeyNotFoundError);
    EXPECT_FALSE(stranger->GetGameObject().ActiveSelf());
}

TEST_F(PoolTest, ATemplateGetsAFolderOfItsOwnThatPrecachingFillsOnce) {
    AddFile("spark.template.json", R"({"PooledParticleSystem": {}, "ParticleSystem": {"duration": 1}})");
    const auto spark = Engine::Slot<Engine::Content>().Load<GameObject>("spark");
    const Ref<GameObject> parent = GameObject::Create("Hud");
    const auto first = Pool::GetObject<PooledParticleSystem>(*spark, parent);
    EXPECT_EQ(first->GetGameObject().Parent(), parent);
    const Ref<GameObject> poolRoot = Engine::FindObject("ObjectPool");
    ASSERT_TRUE(poolRoot);
    ASSERT_EQ(poolRoot->Children().size(), 1u);
    const GameObject& folder = *poolRoot->Children().front();
    EXPECT_EQ(folder.Name(), spark->Name());

    for (int call = 0; call < 2; ++call) {
        Pool::Precache<PooledParticleSystem>(*spark, 10);
        // The second call finds the ten parked copies and adds none. The copy in use hangs under
        // Hud and is not counted in the folder.
        EXPECT_EQ(folder.Children().size(), 10u);
    }
    for (const auto& parked : folder.Children()) EXPECT_FALSE(parked->ActiveSelf());
}

// A user may set a delayed destroy on a copy and park it before the delay is up.
TEST_F(PoolTest, ACopyDestroyedWhileParkedIsPassedOver) {
    AddFile("spark.template.json", R"({"PooledParticleSystem": {}, "ParticleSystem": {"duration": 5}})");
    const auto spark = Engine::Slot<Engine::Content>().Load<GameObject>("spark");
    const auto doomed = Pool::GetObject<PooledParticleSystem>(*spark, nullptr);
    // The effect lasts 5 seconds, so within the 2 seconds run here it cannot come back by itself;
    // only the delayed destroy acts on it.
    Engine::Destroy(doomed->GetGameObject(), 1);
    Pool::Recycle(*doomed);
    Run(2s);
    ASSERT_FALSE(doomed);
    const auto fresh = Pool::GetObject<PooledParticleSystem>(*spark, nullptr);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->GetGameObject().ActiveSelf());
}

TEST_F(PoolTest, AParkedCopyWithoutTheAskedForComponentLeavesThePoolUntouched) {
    AddFile("spark.template.json", R"({"PooledParticleSystem": {}, "ParticleSystem": {"duration": 1}})");
    const auto spark = Engine::Slot<Engine::Content>().Load<GameObject>("spark");
    const auto parked = Pool::GetObject<PooledParticleSystem>(*spark, nullptr);
    parked->Disable();
    // The template has no button, so the request comes back empty instead of throwing.
    EXPECT_FALSE(Pool::GetObject<Engine::Button>(*spark, nullptr));
    EXPECT_FALSE(parked->GetGameObject().ActiveSelf());
    EXPECT_NE(Pool::GetObject<PooledParticleSystem>(*spark, nullptr), parked);
}

}
}
