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
    Pool::Precache(*spark, 1);
    const auto first = Pool::GetObject<PooledParticleSystem>(*spark, nullptr);
    Run(1.5s);
    EXPECT_NE(Pool::GetObject<PooledParticleSystem>(*spark, nullptr), first);
    Run(1s);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(Pool::GetObject<PooledParticleSystem>(*spark, nullptr, {1, 2, 3}), first);
    EXPECT_EQ(first->GetTransform().Position(), Vector3(1, 2, 3));

    EXPECT_THROW(Pool::Recycle(*Spawn<PooledParticleSystem>()), KeyNotFoundError);
}

TEST_F(PoolTest, AParkedCopyWithoutTheAskedForComponentLeavesThePoolUntouched) {
    AddFile("spark.template.json", R"({"PooledParticleSystem": {}, "ParticleSystem": {"duration": 1}})");
    const auto spark = Engine::Slot<Engine::Content>().Load<GameObject>("spark");
    const auto parked = Pool::GetObject<PooledParticleSystem>(*spark, nullptr);
    parked->Disable();
    EXPECT_FALSE(Pool::GetObject<Engine::Button>(*spark, nullptr));
    EXPECT_FALSE(parked->GetGameObject().ActiveSelf());
    EXPECT_NE(Pool::GetObject<PooledParticleSystem>(*spark, nullptr), parked);
}

}
}
