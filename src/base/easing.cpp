/*
 * Maps a fraction to its eased value from a few basic shapes that start slowly. Ease limits the
 * input, settles the two ends itself and picks a shape; Out and InOut derive the other variants
 * from it, so a shape needs only its "in" form.
 */
#include "base/easing.h"

#include "base/maths.h"

namespace Base {
namespace {

using Shape = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * pi / 2); }

float Quad(float t) { return t * t; }

float Cubic(float t) { return t * t * t; }

float Back(float t) {
    constexpr float tenPerCentOvershoot = 1.70158f;
    // Negative at first, about -0.088 at t = 0.5; Out turns that into an overshoot above 1.
    return t * t * (t + tenPerCentOvershoot * (t - 1));
}

/// A ball's fall played backwards: three hops, each twice as long as the last, and half of a fourth.
float Bounce(float t) {
    // The hops last 1, 2 and 4 units and the half hop 4, which makes 11. At t = 0.5, time is 5.5,
    // in the hop from 3 to 7, giving (4 - 0.25) / 16, about 0.23.
    const float time = t * 11;
    float start = 0;
    float halfLength = 0.5f;
    for (; time > start + 2 * halfLength; halfLength *= 2) start += 2 * halfLength;
    return (Quad(halfLength) - Quad(time - start - halfLength)) / 16;
}

float Out(Shape in, float t) { return 1 - in(1 - t); }

// The halves meet at 0.5 because each shape reaches 1 at its end. Quad at 0.75 gives (1 + 0.75) /
// 2 = 0.875.
float InOut(Shape in, float t) { return t < 0.5f ? in(2 * t) / 2 : (1 + Out(in, 2 * t - 1)) / 2; }

}

float Ease(Easing easing, float fraction) {
    const float t = Clamp01(fraction);
    // The shapes work in rounded floats, so the exact ends are not left to them.
    if (t == 0 || t == 1) return t;
    switch (easing) {
        case Easing::Linear: break;
        case Easing::InSine: return Sine(t);
        case Easing::OutSine: return Out(Sine, t);
        case Easing::InOutSine: return InOut(Sine, t);
        case Easing::InQuad: return Quad(t);
        case Easing::OutQuad: return Out(Quad, t);
        case Easing::InOutQuad: return InOut(Quad, t);
        case Easing::InCubic: return Cubic(t);
        case Easing::OutCubic: return Out(Cubic, t);
        case Easing::InOutCubic: return InOut(Cubic, t);
        case Easing::InBack: return Back(t);
        case Easing::OutBack: return Out(Back, t);
        case Easing::InOutBack: return InOut(Back, t);
        case Easing::InBounce: return Bounce(t);
        case Easing::OutBounce: return Out(Bounce, t);
        case Easing::InOutBounce: return InOut(Bounce, t);
    }
    return t;
}

}
