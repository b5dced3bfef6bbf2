/*
 * Pins down the numeric behaviour of angles, normals, vector helpers, Hermite splines, stepped
 * motion, fixed-point numbers and interpolators, mostly at the edges: past the end of a range, at
 * zero, on overflow and on NaN. Cases whose result is a text run on the running-game fixture, and
 * two of them change the device language and relaunch before they look again. The interpolation
 * cases bring their own small types: a clock, an interpolator that records its log messages and an
 * error correction. The framework's base classes call back into the overrides of the last two.
 */
#include <gmock/gmock.h>

#include <unordered_set>

#include "framework/foundation/maths/fixed_point.h"
#include "framework/foundation/maths/hermite_spline3.h"
#include "framework/foundation/maths/interpolation.h"
#include "framework/foundation/maths/newtonian_motion.h"
#include "support/engine/runtime_test.h"

namespace Zelvoran::Maths {
namespace {

using namespace Base;
using namespace testing;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.0001f; }

// Texts are written in the player's culture, which needs a running game.
using MathsTextTest = Testing::RuntimeTest;

TEST_F(MathsTextTest, AnglesNeverWrap) {
    // Plain arithmetic on the degrees: halfway from 350 to 10 is 180, not the 0 that the shorter
    // way round would give.
    EXPECT_EQ(Angle::Lerp(Angle::FromDegrees(350), Angle::FromDegrees(10), 0.5f).ToString(), "180.0°");
    // 270 / 180 = 1.5. The flag decides whether the ratio is cut off at 1, as in the next line.
    EXPECT_FLOAT_EQ(Angle::degrees270.Normalise(Angle::degrees180, false), 1.5f);
    EXPECT_EQ(Angle::degrees270.Normalise(Angle::degrees180, true), 1);
    // The bounds are given in reverse here, 90 as the lower and 0 as the upper, and the result is
    // the upper one.
    EXPECT_EQ(Angle::degrees180.Clamp(Angle::degrees90, Angle::zero), Angle::zero);
    EXPECT_EQ((EulerAngles::FromDegrees(45, 0, 720) * 2).ToString(), "{90.0°, 0.0°, 1,440.0°}");
    EXPECT_EQ(QuaternionExtensions::GetForward(EulerAngles::FromDegrees(0, 90, 0).ToQuaternion()), Normal::right);
}

TEST_F(MathsTextTest, NormalsAreOfLengthOneOrZero) {
    // A vector too short to give a reliable direction becomes the zero normal instead of being
    // divided by its tiny length.
    EXPECT_EQ(Normal::FromNonNormalisedVector(0, 0.00001f, 0).ToVector3(), Vector3());
    EXPECT_EQ(Normal::Cross(Normal::up, Normal::up), Normal());
    EXPECT_EQ(Normal::Cross(Normal::right, Normal::up), Normal::forward);
    // Removing the part along up leaves (1, 0, 0). The 5 has no effect on the direction that
    // remains.
    EXPECT_EQ(Normal::ProjectOnPlane(Normal::FromNonNormalisedVector(1, 5, 0), Normal::up), Normal::right);
    // Forward to right is a quarter turn, so a factor of 2 goes on to a half turn, which is back.
    EXPECT_EQ(Normal::SlerpUnclamped(Normal::forward, Normal::right, 2), Normal::back);
    // An input that is only slightly off is accepted, yet Y reads exactly 1, so the small error is
    // not carried along.
    EXPECT_EQ(Normal::FromNormalisedVector(0, 0.9998f, 0).Y(), 1);
    EXPECT_EQ(Normal::up.ToString(), "(0.00, 1.00, 0.00)");
    // The message gives the squared length, 2 * 2 = 4, not the length.
    EXPECT_THAT([] { Normal::FromNormalisedVector(0, 0, 2); },
                ThrowsMessage<ArgumentOutOfRangeError>(StrEq("vector is non-normalised. magnitudeSquared=4")));
}

TEST(NormalTest, EqualAndOppositeDirectionsHaveAnAngleDespiteRounding) {
    const Normal slanted = Normal::FromNonNormalisedVector(0, 1, 4);
    // Guards the premise: rounding must push this dot product above 1, where an arc cosine gives
    // NaN. If the normalisation ever rounds differently, another vector is needed here, or the
    // next line no longer covers the case.
    ASSERT_GT(Normal::Dot(slanted, slanted), 1);
    EXPECT_EQ(Normal::AngleBetween(slanted, slanted), Angle::zero);
    EXPECT_EQ(Angle::CalculateAngleBetween(Vector3(1, 4, 0), Vector2(-1, -4)), Angle::degrees180);
}

/// Without a hash there is nothing that could disagree with equality.
template <class Value>
bool HashedSetFindsAnEqual(const Value& stored, const Value& sought) {
    // For a type without an enabled std::hash the requires expression is false. The branch is then
    // discarded at compile time, so the set, which could not compile, is never instantiated.
    if constexpr (requires { std::hash<Value>{}(stored); }) {
        return std::unordered_set<Value>{stored}.contains(sought);
    } else {
        return true;
    }
}

// Equality has a tolerance, so a hash of the components would put equal directions in different buckets.
TEST(NormalTest, EqualDirectionsAreNeverToldApartByAHash) {
    const Normal up = Normal::up, nearlyUp = Normal::FromNonNormalisedVector(0.000001f, 1, 0);
    ASSERT_EQ(up, nearlyUp);
    EXPECT_TRUE(HashedSetFindsAnEqual(up, nearlyUp));
}

TEST_F(MathsTextTest, AnglesAndLengthsArePrintedInThePlayersCulture) {
    // The language has to be set before the relaunch, and the texts below are expected in the
    // German form: comma for decimals, point for thousands.
    platform.device.language = "de";
    Relaunch();
    EXPECT_EQ(EulerAngles::FromDegrees(45, 0, 1440.5f).ToString(), "{45,0°, 0,0°, 1.440,5°}");
    // The number inside an error message follows the culture too: 1.5 * 1.5 is written as 2,25.
    EXPECT_THAT([] { Normal::FromNormalisedVector(0, 0, 1.5f); },
                ThrowsMessage<ArgumentOutOfRangeError>(StrEq("vector is non-normalised. magnitudeSquared=2,25")));
}

TEST(Vector3ExtensionsTest, ToleranceIsRelativeAndProjectionUnlimited) {
    // A difference of 0.0005 passes at a size of 1000, while 0.0000001 fails against zero in the
    // next line, because the tolerance shrinks with the values compared.
    EXPECT_TRUE(Vector3Extensions::Approximately({1000, 0, 0}, {1000.0005f, 0, 0}));
    EXPECT_FALSE(Vector3Extensions::Approximately({0, 0, 0.0000001f}, {}));
    // Only the part along the line counts: from 1 to 3, the x of 4 lies at (4 - 1) / (3 - 1) =
    // 1.5. The 9 is at right angles to the line and drops out, and the result is not held to 1.
    EXPECT_EQ(Vector3Extensions::InverseLerp({1, 0, 0}, {3, 0, 0}, {4, 9, 0}), 1.5f);
}

TEST(HermiteSpline3Test, ComparesNodesByTimeAndRanksANonNumberWithAll) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float x, y;
        // The third member of a node is its time, the only one that differs here. NaN is neither
        // less nor greater than a number, so it gives 0 on either side.
        int order;
    } cases[] = {{0, 1, -1}, {1, 0, 1}, {0.5f, 0.5f, 0}, {nan, 1, 0}, {1, nan, 0}};
    for (const auto& [x, y, order] : cases) {
        EXPECT_EQ(HermiteSpline3::comparer.Compare({{}, {}, x}, {{}, {}, y}), order) << x << y;
    }
}

TEST(HermiteSpline3Test, IsStoredAndReadBackAsItWas) {
    // The later node is given first on purpose, so that the first node read back must have time 0.
    const HermiteSpline3 spline({{Vector3(3, 0, 0), Vector3(0, 1, 0), 1}, {{}, Vector3(1, 0, 0), 0}});
    const Json stored = Writer().Write(spline);
    HermiteSpline3 read;
    // Going through the text, not handing over the Json value, also covers printing and parsing
    // the numbers.
    Reader().Read(read, Json::Parse(stored.ToString()));
    EXPECT_EQ(read.Length(), 3);
    ASSERT_EQ(std::distance(read.begin(), read.end()), 2);
    EXPECT_EQ(read.begin()->NormalisedTime(), 0);
    EXPECT_EQ(read.CalculateValue(0.25f), spline.CalculateValue(0.25f));
}

TEST(HermiteSpline3Test, SortsItsNodesAndGoesOnPastTheEnds) {
    const Vector3 x = Direction::right;
    // The nodes come in the order 0.8, 0, 0.4. Straight steps taken in that order, 3 to 0 and 0 to
    // 1, add up to the 4 expected as length; in order of time they would add up to 3.
    const HermiteSpline3 spline({{x * 3.f, x * 2.f, 0.8f}, {{}, x, 0}, {x, x, 0.4f}});
    EXPECT_EQ(spline.Length(), 4);
    EXPECT_THAT(spline.CalculateValue(0.4f), IsNear(x));
    // The first segment spans 0 to 0.4, so -0.4 is -1 in its own units. Its curve is a straight
    // line there, which carries on to -x.
    EXPECT_THAT(spline.CalculateValue(-0.4f), IsNear(-x));
    // Halfway between the nodes at 0.4 and 0.8 the Hermite weights are 0.5, 0.125, 0.5 and -0.125:
    // 0.5 * 1 + 0.125 * 1 + 0.5 * 3 - 0.125 * 2 = 1.875.
    EXPECT_THAT(spline.CalculateValue(0.6f), IsNear(x * 1.875f));
    // The gradient is the even mix of the two nodes' tangents, (1 + 2) / 2 = 1.5, and not the
    // derivative of the curve, which would be 2.25. Past the last node it stays at that node's 2.
    EXPECT_THAT(spline.CalculateGradient(0.6f), IsNear(x * 1.5f));
    EXPECT_THAT(spline.CalculateGradient(0.9f), IsNear(x * 2.f));
    EXPECT_THROW(HermiteSpline3().CalculateValue(0), InvalidOperationError);
}

TEST(NewtonianMotionTest, StepsInWholeTenths) {
    using namespace NewtonianMotion;
    // Distance 10 in time 2 is a mean speed of 5, and an acceleration of 2 over that time accounts
    // for 2 of it, leaving 3.
    EXPECT_EQ(CalculateInitialVelocity(10, 2, 2), 3);
    // Steps are taken at 0, 0.1 and 0.2, so 0.25 counts as three. Each moves by the present
    // velocity and only then changes it: y falls by 0, 0.1 and 0.2, together 0.3.
    EXPECT_THAT(CalculateFinalPosition({}, {1, 0, 0}, {0, -10, 0}, 0.25f), IsNear(Vector3(0.3f, -0.3f, 0)));
    // Even a time of zero takes one step, still without any effect of the acceleration.
    EXPECT_THAT(CalculateFinalPosition({}, {1, 0, 0}, {0, -10, 0}, 0), IsNear(Vector3(0.1f, 0, 0)));
    EXPECT_THROW(CalculateFinalPosition({}, {}, {}, infinity), ArgumentOutOfRangeError);
    EXPECT_THROW(CalculateTime(1, 1, 1), NotImplementedError);
}

using FixedPointTest = Testing::RuntimeTest;

TEST_F(FixedPointTest, TruncatesAndWraps) {
    // -1.999 * 256 = -511.744, cut towards zero to -511. Rounding would give -512.
    EXPECT_EQ(FixedPoint16<8>(-1.999f).Value(), -511);
    // 200 * 256 = 51200 does not fit into 16 signed bits and wraps to 51200 - 65536 = -14336,
    // which is -56 * 256.
    EXPECT_EQ(FixedPoint16<8>(200.0).ToFloat(), -56);
    EXPECT_EQ(FixedPoint16<0>(-2.9f).Value(), -2);
    EXPECT_EQ(FixedPoint32<16>(0.5f).Value(), 32768);
}

TEST_F(FixedPointTest, TheBitCountIsAShiftModulo32) {
    EXPECT_EQ(FixedPoint32<30>::fractionScale, 1 << 30);
    // 1 << 31 lands on the sign bit, so the scale is negative and positive inputs are stored as
    // negative values: 0.25 becomes -536870912.
    EXPECT_EQ(FixedPoint32<31>::fractionScale, -2147483648.0f);
    EXPECT_EQ(FixedPoint32<31>(0.25).Value(), -536870912);
    EXPECT_EQ(FixedPoint32<32>::fractionScale, 1);
    // 34 modulo 32 is 2, so the scale is 4 and 1.5 is stored as 6. In the same way 32 above shifts
    // by nothing and gives 1.
    EXPECT_EQ(FixedPoint16<34>(1.5f).Value(), 6);
}

TEST_F(FixedPointTest, PrintsInThePlayersCulture) {
    EXPECT_EQ(FixedPoint32<16>(1200.5).ToString(), "1,200.500");
    platform.device.language = "de";
    Relaunch();
    EXPECT_EQ(FixedPoint32<16>(1200.5).ToString(), "1.200,500");
}

// The least a time type needs for the interpolators used here: an order and a way to place a
// moment between two others.
struct Moment {
    float seconds = 0;

    auto operator<=>(const Moment&) const = default;
    // The result is not clamped: from 3 to 4, a now of 5 gives 2, which is what lets interpolators
    // run on past their latest sample. The end must differ from this moment, or the division is by
    // zero.
    ConstantNormalisedTime CreateNormalisedTime(Moment end, Moment now) const {
        return {(now.seconds - seconds) / (end.seconds - seconds)};
    }
};

TEST(InterpolatorTest, WorksFromTheTwoLatestOfThreeSamples) {
    Vector3LinearInterpolator<Moment> line({0}, Vector3(7));
    EXPECT_EQ(line.Interpolate({9}), Vector3(7));
    // Samples arrive out of order and are squares of their times. Those at 3 and 4, with 9 and 16,
    // form the line in use: 5 gives 16 + 7 = 23, and 2 gives 9 - 7 = 2 rather than the sample of 4
    // taken at that time.
    for (const float time : {4, 2, 3, 1}) line.AddDataPoint({time}, Vector3(time * time));
    EXPECT_EQ(line.Interpolate({2}), Vector3(2));
    EXPECT_EQ(line.Interpolate({5}), Vector3(23));

    // A second sample for a time already present does not displace the first, so the value at 4
    // remains 16.
    line.AddDataPoint({4}, Vector3(-1));
    EXPECT_EQ(line.Interpolate({4}), Vector3(16));
    // Three removals leave nothing to work from, and interpolating then throws.
    for (int count = 0; count < 3; ++count) line.RemoveFirst();
    EXPECT_THROW(line.Interpolate({4}), ArgumentOutOfRangeError);
}

TEST(InterpolatorTest, EachKindFollowsItsOwnPath) {
    Vector3CubicHermiteInterpolator<Moment> cubic({0}, {Vector3(0), Vector3(0)});
    cubic.AddDataPoint({10}, {Vector3(1), Vector3(3)});
    // With both starting values zero, halfway gives 0.5 * 1 - 0.125 * 3 = 0.125. The velocity is
    // 1.5 * 1 - 0.25 * 3 = 0.75, per unit of normalised time: the ten seconds between the samples
    // do not scale it.
    EXPECT_EQ(cubic.Interpolate({5}).item1, Vector3(0.125f));
    EXPECT_EQ(cubic.Interpolate({5}).item2, Vector3(0.75f));
    // At the ends the curve gives back the samples exactly.
    const PositionAndVelocity start{Vector3(1, 2, 3), Vector3(-4, 5, 6)}, end{Vector3(7, -8, 9), Vector3(1, 0, -2)};
    using Cubic = Vector3CubicHermiteInterpolator<Moment>;
    EXPECT_EQ(Cubic::CalculateValue(start, end, 0), start.item1);
    EXPECT_EQ(Cubic::CalculateVelocity(start, end, 0), start.item2);
    EXPECT_EQ(Cubic::CalculateValue(start, end, 1), end.item1);
    EXPECT_EQ(Cubic::CalculateVelocity(start, end, 1), end.item2);

    NormalLinearInterpolator<Moment> facing({0}, Normal::forward);
    facing.AddDataPoint({1}, Normal::right);
    QuaternionLinearInterpolator<Moment> turn({0}, Quaternion());
    turn.AddDataPoint({1}, FromEuler({0, 90, 0}));
    // A quarter turn per second makes 270 degrees after three, so forward ends at left, the long
    // way round. The quaternion has to agree.
    EXPECT_EQ(facing.Interpolate({3}), Normal::left);
    EXPECT_EQ(turn.Interpolate({3}) * Normal::forward, Normal::left);
}

/// Hears the diagnostics that the shipped interpolators drop.
class ListeningLine : public BaseInterpolatorOf<Moment, float> {
public:
    using BaseInterpolatorOf::Interpolate;

    ListeningLine(Moment initialTime, float initialData) : BaseInterpolatorOf(initialTime, initialData) {}

    mutable std::vector<std::string> messages;

private:
    void Log(const std::string& message) const override { messages.push_back(message); }
    float Interpolate(const TimeDataPair& from, const TimeDataPair& to, const Moment& now) const override {
        const float t = CalculateNormalisedTimeValue(from, to, now);
        const float result = from.data + (to.data - from.data) * t;
        // The two overloads each report once, first about the samples and then about the result,
        // so one interpolation leaves two messages in this order.
        LogIfDifferent(from, to, now);
        LogIfDifferent(from, to, now, result, t);
        return result;
    }
};

TEST(InterpolatorTest, ReportsOnlyStepsBetweenSamplesOfDifferentTimes) {
    ListeningLine line({0}, 1);
    line.AddDataPoint({0}, 3);
    // Two samples at time 0 give no span to interpolate over. The first sample's value is returned
    // and nothing is logged.
    EXPECT_EQ(line.Interpolate({1}), 1);
    EXPECT_THAT(line.messages, IsEmpty());
    line.AddDataPoint({2}, 5);
    // From 1 at time 0 to 5 at time 2, the middle is 1 + 4 * 0.5 = 3. Starting from the
    // duplicate's 3 would give 4.
    EXPECT_EQ(line.Interpolate({1}), 3);
    EXPECT_THAT(line.messages, ElementsAre(HasSubstr("different times"), HasSubstr("at 0.5")));
}

class FadingCorrection : public BaseInterpolatorErrorCorrectionOf<Moment, Vector3> {
    void Reset(const Moment& start, const Vector3& shown, const Vector3& corrected) override {
        BaseInterpolatorErrorCorrectionOf::Reset(start, shown, corrected);
        // The jump is kept as an offset from the new data, so adding it in full reproduces what
        // was last shown.
        error = shown - corrected;
    }
    bool Apply(const Moment& now, const Vector3& data, Vector3& corrected) override {
        const float progress = CalculateNormalisedTime(now).normalisedValue;
        corrected = Lerp(data + error, data, progress);
        // Returning true reports that the correction is finished, which is when it gets disabled.
        return progress >= 1;
    }
    Moment CalculateEndTime(const Moment& start) const override { return {start.seconds + 2}; }

    Vector3 error;
};

TEST(InterpolationTest, ACorrectionHidesTheJumpAndThenSwitchesItselfOff) {
    const auto correction = MakeShared<FadingCorrection>();
    auto driver = Interpolation<Moment, Vector3>::Create<Vector3LinearInterpolator<Moment>>({0}, {}, correction);
    const Tracked listener;
    std::vector<float> shown;
    IInterpolation<Moment, Vector3>& stream = driver;
    stream.OnUpdate().Add(&listener, [&](const Moment&, const Vector3& data) { shown.push_back(data.x); });

    stream.CalculateInterpolatedData({1});
    stream.AddDataPoint({1}, Vector3(4));
    stream.ResetErrorCorrection({1});
    // The line through 0 and 4 gives 4, 8 and 12 at these times. The offset of -4 fades over two
    // seconds from time 1, so 0, 6 and 12 are shown, after the 0 from before the jump.
    for (const float time : {1, 2, 3}) stream.CalculateInterpolatedData({time});
    EXPECT_THAT(shown, ElementsAre(0, 0, 6, 12));
    EXPECT_EQ(stream.CurrentData(), Vector3(12));
    EXPECT_FALSE(correction->IsEnabled());
}

}
}
