/*
 * Checks curves, easings, angles, vectors and damping at known points and in their degenerate
 * cases. Most expected values can be worked out by hand from the formula. Vectors without a usable
 * direction must still give finite results.
 */
#include "base/interpolation.h"

#include <gmock/gmock.h>

#include "base/curve.h"
#include "base/easing.h"
#include "base/errors.h"
#include "base/json.h"

namespace Base {
namespace {

// Compares by distance, as rotated vectors carry rounding errors.
MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.0001f; }

TEST(CurveTest, IsCubicBetweenKeysAndLevelOutside) {
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(Curve::Linear(2, 10, 6, 30).Evaluate(3), 15);
    // 3t² − 2t³ at 0.25 is 0.1875 − 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);

    // The keys are given out of order. The infinite slope holds 1 until time 2, where the later of
    // the two keys wins.
    const Curve stepped({{2, 5}, {0, 1, 0, infinity}, {2, 7}});
    for (const auto& [time, value] : {std::pair(-1.f, 1), {1.99f, 1}, {2, 7}, {9, 7}}) {
        EXPECT_EQ(stepped.Evaluate(time), value) << time;
    }
}

TEST(CurveTest, ContentJoinsKeysWithoutSlopesByStraightLines) {
    // Keys with two numbers are joined straight, so 2.25 lies a quarter of the way from 4 to 0.
    // The last two have level slopes and ease like the curve above.
    const Curve curve = Curve::FromJson(Json::Parse("[[0, 0], [2, 4], [3, 0], [4, 0, 0, 0], [5, 1, 0, 0]]"));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.25f), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(4.25f), 0.15625f);
    EXPECT_EQ(Curve::FromJson(curve.ToJson()), curve);
    EXPECT_EQ(Curve::FromJson("easeInOut"), Curve::EaseInOut());
    // Content must list its keys in order of time, though the constructor takes them in any.
    for (const char* broken : {R"("wobbly")", "[[0, 1, 2]]", "[[1, 0], [0, 1]]", "[0, 1]"}) {
        EXPECT_THROW(Curve::FromJson(Json::Parse(broken)), FormatError) << broken;
    }
}

TEST(EasingTest, EveryKindGetsFromZeroToOneWithoutAJump) {
    for (const Easing easing : EnumValues<Easing>()) {
        EXPECT_EQ(Ease(easing, -1), 0);
        EXPECT_EQ(Ease(easing, 2), 1);
        for (int step = 0; step < 500; ++step) {
            // Catches a gap where an easing made of several pieces changes formula.
            ASSERT_NEAR(Ease(easing, step / 500.f), Ease(easing, (step + 1) / 500.f), 0.015f) << EnumName(easing);
        }
    }
    EXPECT_FLOAT_EQ(Ease(Easing::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Ease(Easing::OutBack, 0.6f), 1);
}

TEST(InterpolationTest, AnglesTakeTheShorterWay) {
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(DeltaAngle(10, -10), -20);
    EXPECT_EQ(PingPong(5, 3), 1);
    EXPECT_FLOAT_EQ(SignedAngle(Direction::forward, -Direction::right, Direction::up), -90);
    // 200 degrees one way are 160 the other, so the 90 degrees are turned backwards.
    const Quaternion turned = RotateTowards(Quaternion(), FromEuler({0, 200, 0}), 90);
    EXPECT_THAT(turned * Direction::forward, IsNear(-Direction::right));
}

TEST(InterpolationTest, DegenerateVectorsGiveNumbers) {
    EXPECT_EQ(Normalised(Vector3()), Vector3());
    EXPECT_EQ(MoveTowards(Vector3(1), Vector3(1), 0), Vector3(1));
    // Opposite directions fix no plane to turn in; the length still goes halfway from 1 to 3.
    EXPECT_THAT(Slerp(Direction::forward, Direction::forward * -3.f, 0.5f), IsNear(Vector3(2, 0, 0)));
    EXPECT_THAT(Slerp(Vector3(), Direction::up, 0.5f), IsNear(Vector3(0, 0.5f, 0)));
    EXPECT_THAT(FromToRotation(Direction::up, -Direction::up) * Direction::up, IsNear(-Direction::up));
}

TEST(InterpolationTest, SmoothDampIsTheSameAtAnyFrameRateAndNeverOvershoots) {
    // Plays one second in equal frames, whatever their number.
    const auto after = [](int frames, float velocity) {
        float position = 0;
        for (int frame = 0; frame < frames; ++frame) position = SmoothDamp(position, 10, velocity, 0.5f, 1.f / frames);
        return position;
    };
    // Critical damping at a rate of 2 / 0.5 = 4 gives 10 × (1 − 5e⁻⁴) after one second.
    EXPECT_NEAR(after(5, 0), 9.084f, 0.001f);
    EXPECT_NEAR(after(120, 0), 9.084f, 0.001f);
    EXPECT_EQ(after(60, 1000), 10);
}

}
}
