#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/ui/image.h"
#include "game/ui/hud/collect_burst.h"
#include "game/ui/utilities/ui_timer_border.h"
#include "support/engine/runtime_test.h"
#include "template/idle/moving_average.h"

namespace Game {
namespace {

using HudWidgetsTest = Testing::RuntimeTest;

/// A burst whose coins fly to a counter, or, with no counter, linger where they were thrown.
Ref<CollectBurst> MakeBurst(Testing::RuntimeTest& test, int coins, const std::string& target) {
    const auto burst = test.Build(R"({"rect": {}, "active": false, "CollectBurst": {},
        "Animator": {"controller": {"parameters": {"go": "trigger"}}},
        "children": [{"ParticleSystem": {"burst": )" +
                                  std::to_string(coins) +
                                  R"(, "flat": true, "playOnEnable": false, "speed": [50, 200], "lifetime": [0.8, 1],
            "targetName": ")" + target +
                                  R"("}}]})");
    return burst->GetComponent<CollectBurst>();
}

// Each coin that lands takes an equal share of what is left among the coins still flying, so the last takes the rest
// and the shares add up to the amount. Each share is paid a frame after its coin lands.
TEST_F(HudWidgetsTest, ABurstPaysItsAmountShareByShareAsItsCoinsLand) {
    Build(R"({"name": "Counter", "position": [300, 900, 0], "SphereCollider": {"radius": 40}})");
    const Ref<CollectBurst> burst = MakeBurst(*this, 4, "Counter");
    const Ref<Engine::Animator> bounce = burst->GetComponent<Engine::Animator>();
    std::vector<double> shares;
    burst->Burst(100,
                 [&](double share, bool animate) {
                     EXPECT_FALSE(animate);
                     shares.push_back(share);
                 },
                 bounce, {0, 0});
    EXPECT_TRUE(burst->GetGameObject().ActiveSelf());
    Run(3s);
    EXPECT_THAT(shares, ::testing::ElementsAre(25, 25, 25, 25));
    EXPECT_EQ(burst->Amount(), 0);
    EXPECT_TRUE(bounce->GetBool("go"));

    // Ten coins in the air: the first to land takes a tenth, and its share arrives in the next frame.
    const Ref<CollectBurst> lingering = MakeBurst(*this, 10, "");
    shares.clear();
    lingering->Burst(100, [&](double share, bool) { shares.push_back(share); }, {}, {0, 0});
    RunFrames();
    lingering->OnParticleHit();
    EXPECT_EQ(lingering->Amount(), 90);
    EXPECT_TRUE(shares.empty());
    RunFrames();
    EXPECT_THAT(shares, ::testing::ElementsAre(10));
}

// With no coin left in the air a hit pays all that remains, and keeps it for the next.
TEST_F(HudWidgetsTest, AHitWithNoCoinInTheAirPaysTheWholeAmount) {
    const Ref<CollectBurst> burst = MakeBurst(*this, 0, "");
    std::vector<double> shares;
    burst->Burst(40, [&](double share, bool) { shares.push_back(share); }, {}, {0, 0});
    burst->OnParticleHit();
    burst->OnParticleHit();
    RunFrames();
    EXPECT_THAT(shares, ::testing::ElementsAre(40, 40));
    EXPECT_EQ(burst->Amount(), 40);
}

TEST_F(HudWidgetsTest, TheMovingAverageStartsFromItsInitialValue) {
    Template::MovingAverage average(12, 5);
    EXPECT_EQ(average.AddValue(5), 5);
    EXPECT_EQ(average.AddValue(17), 6);
    Template::MovingAverage fromNothing(2, 0);
    EXPECT_EQ(fromNothing.AddValue(4), 2);
    EXPECT_EQ(fromNothing.AddValue(4), 4);
    EXPECT_EQ(fromNothing.AddValue(0), 2);
    EXPECT_THROW(Template::MovingAverage(0, 1), ArgumentOutOfRangeError);
}

// The border empties over its time of scaled play and then stays empty, as it is before it is first started.
TEST_F(HudWidgetsTest, ATimerBorderEmptiesOverItsTimeAndStaysEmpty) {
    const auto object = Build(R"({"rect": {}, "Image": {"fill": "Horizontal"}, "UiTimerBorder": {"image": "."}})");
    UiTimerBorder& border = *object->GetComponent<UiTimerBorder>();
    const Engine::Image& image = *object->GetComponent<Engine::Image>();
    RunFrames();
    EXPECT_EQ(image.FillAmount(), 0);
    EXPECT_EQ(border.time, 10);

    border.StartTimer();
    Run(5s);
    EXPECT_NEAR(image.FillAmount(), 0.5f, 0.02f);
    SetTimeScale(0);
    Run(5s);
    EXPECT_NEAR(image.FillAmount(), 0.5f, 0.02f);
    SetTimeScale(1);
    Run(5.1s);
    EXPECT_EQ(image.FillAmount(), 0);
    Run(2s);
    EXPECT_EQ(image.FillAmount(), 0);

    border.time = 0;
    border.StartTimer();
    RunFrames();
    EXPECT_EQ(image.FillAmount(), 0) << "a run of no time never starts";
}

}
}
